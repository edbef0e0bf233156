/*
 * Stores the ranking settings of a play mode as the on switch followed by a byte list of column
 * switches, which a load brings to five.
 */
#include "data/sysflagset.h"

#include "data/valuevec.h"

void cSysFlagSet::RegisterFields(uint32_t version)
{
    ClearFields();
    RegisterIntField(&m_nOn);
}

bool cSysFlagSet::Load(cInStream& stream)
{
    if (!cDataRecord::Load(stream) || !LoadByteVec(stream, m_Switches))
        return false;
    // The game reads five switches whatever the file held.
    m_Switches.Resize(SwitchCount, 0);
    return true;
}

bool cSysFlagSet::Save(cOutStream& stream)
{
    cDataRecord::Save(stream);
    SaveByteVec(stream, m_Switches);
    return true;
}
