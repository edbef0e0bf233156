/*
 * Registers a frame's two numbers; a new frame lasts one tenth of a second.
 */
#include "data/dbeffectframe.h"

void cDbEffectFrame::SetDefaults()
{
    Clear();
    m_Time = 1;
}

void cDbEffectFrame::RegisterFields(uint32_t version)
{
    ClearFields();
    RegisterIntField(&m_Frame);
    RegisterIntField(&m_Time);
}
