/*
 * Keeps one disappearance rule in the stage file: the side switches come first, then the
 * distances, both in eStageSide order.
 */
#include "data/stagevanish.h"

void cStageVanish::Set(int32_t on, int32_t distance)
{
    for (int side = 0; side < SideCount; ++side) {
        m_On[side] = on;
        m_Distance[side] = distance;
    }
}

void cStageVanish::RegisterFields(uint32_t version)
{
    ClearFields();
    // A record of version 124 thus holds five values, one switch and four distances.
    RegisterIntField(&m_On[SideLeft]);
    // Up to version 124 only the left side had a switch.
    if (version > 124) {
        RegisterIntField(&m_On[SideRight]);
        RegisterIntField(&m_On[SideTop]);
        RegisterIntField(&m_On[SideBottom]);
    }
    for (int side = 0; side < SideCount; ++side)
        RegisterIntField(&m_Distance[side]);
}
