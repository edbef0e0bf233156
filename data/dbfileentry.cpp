#include "data/dbfileentry.h"

void cDbFileEntry::RegisterFields(uint32_t version)
{
    ClearFields();
    RegisterStringField(&m_Name);
    if (version >= 151)
        RegisterIntField(&m_NameFromFile);
    RegisterStringField(&m_File);
}

bool cDbFileEntry::Load(cInStream& stream)
{
    if (!LoadFields(stream))
        return false;
    // The check is trusted only from version 153 on; older files start without it.
    if (static_cast<uint32_t>(LoadDataVersion) < 153)
        m_NameFromFile = 0;
    return true;
}
