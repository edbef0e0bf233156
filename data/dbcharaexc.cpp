#include "data/dbcharaexc.h"

void cDbCharaExc::SetDefaults()
{
    Clear();
    m_Giant = 0;
    m_GiantSize = 2;
}

void cDbCharaExc::RegisterFields(uint32_t version)
{
    ClearFields();
    RegisterStringField(&m_Name);
    if (version >= 152)
        RegisterIntField(&m_NameFromFile);
    RegisterStringField(&m_File);
    if (version >= 172) {
        RegisterIntField(&m_Giant);
        RegisterIntField(&m_GiantSize);
    }
}

bool cDbCharaExc::Load(cInStream& stream)
{
    if (!LoadFields(stream))
        return false;
    // The check is trusted only from version 153 on; older files start without it.
    if (static_cast<uint32_t>(LoadDataVersion) < 153)
        m_NameFromFile = 0;
    return true;
}
