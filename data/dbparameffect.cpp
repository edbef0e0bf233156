/*
 * Registers name, kind and parameter array; defaults pick kind 1, since 0 means no effect.
 */
#include "data/dbparameffect.h"

void cDbParamEffect::SetDefaults()
{
    Clear();
    m_Kind = 1;
}

void cDbParamEffect::RegisterFields(uint32_t version)
{
    ClearFields();
    RegisterStringField(&m_Name);
    RegisterIntField(&m_Kind);
    RegisterIntField(m_Params, EffectParamCount);
}
