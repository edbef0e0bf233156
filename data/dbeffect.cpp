/*
 * Keeps an effect as two stored parts, its registered fields and then its frame list; Load and
 * Save go through them in the same order, and a change to one needs the same change in the other.
 */
#include "data/dbeffect.h"

void cDbEffect::SetDefaults()
{
    Clear();
    m_CellWidth = 32;
    m_CellHeight = 32;
    m_AllowEnlarge = 0;
}

void cDbEffect::RegisterFields(uint32_t version)
{
    ClearFields();
    RegisterStringField(&m_Name);
    if (version >= 151)
        RegisterIntField(&m_NameFromFile);
    RegisterStringField(&m_File);
    RegisterIntField(&m_CellWidth);
    RegisterIntField(&m_CellHeight);
    RegisterIntField(&m_AllowEnlarge);
}

bool cDbEffect::Load(cInStream& stream)
{
    // Files of version 151 or 152 register m_NameFromFile, but their value is replaced by 0 below.
    if (!LoadFields(stream) || !LoadRecordVec(stream, m_Frames))
        return false;
    // The check is trusted only from version 153 on; older files start without it.
    if (static_cast<uint32_t>(LoadDataVersion) < 153)
        m_NameFromFile = 0;
    return true;
}

bool cDbEffect::Save(cOutStream& stream)
{
    SaveFields(stream);
    SaveRecordVec(stream, m_Frames);
    return true;
}
