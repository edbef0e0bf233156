/*
 * Stores a menu entry as its enabled switch, then its text.
 */
#include "data/sysmenuitem.h"

void cSysMenuItem::RegisterFields(uint32_t version)
{
    ClearFields();
    RegisterIntField(&m_nEnabled);
    RegisterStringField(&m_sText);
}
