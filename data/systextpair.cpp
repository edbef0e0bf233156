/*
 * Registers both numbers before both strings, unlike the declaration order of the members.
 */
#include "data/systextpair.h"

void cSysTextPair::RegisterFields(uint32_t version)
{
    ClearFields();
    RegisterIntField(&m_nKind);
    RegisterIntField(&m_nNumber);
    RegisterStringField(&m_sKey);
    RegisterStringField(&m_sText);
}
