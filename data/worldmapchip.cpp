/*
 * Registers a map chip's fields, the three numbers before the two texts.
 */
#include "data/worldmapchip.h"

void cWorldMapChip::RegisterFields(uint32_t version)
{
    ClearFields();
    RegisterIntField(&m_nFirst);
    RegisterIntField(&m_nImpassable);
    RegisterIntField(&m_nGraphic);
    RegisterStringField(&m_sText);
    RegisterStringField(&m_sName);
}
