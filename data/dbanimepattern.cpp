/*
 * Describes one animation frame as three integers; a fresh frame lasts one time unit.
 */
#include "data/dbanimepattern.h"

void cDbAnimePattern::SetDefaults()
{
    Clear();
    m_Time = 1;
}

void cDbAnimePattern::RegisterFields(uint32_t version)
{
    ClearFields();
    RegisterIntField(&m_Frame);
    RegisterIntField(&m_Time);
    RegisterIntField(&m_RunCommand);
}
