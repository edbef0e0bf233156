/*
 * Keeps a sword type as its registered fields followed by its motion frames, in the same order for
 * Load and Save.
 */
#include "data/dbswordtype.h"

void cDbSwordType::SetDefaults()
{
    Clear();
    // Leaves one frame in the list, so that index 0 exists for the next line.
    m_Frames.Reset(1);
    m_Frames[0].m_Time = 1;
}

void cDbSwordType::RegisterFields(uint32_t version)
{
    ClearFields();
    RegisterStringField(&m_Name);
    if (version >= 151)
        RegisterIntField(&m_NameFromFile);
    RegisterStringField(&m_BitmapLeft);
    RegisterStringField(&m_BitmapRight);
}

bool cDbSwordType::Load(cInStream& stream)
{
    if (!LoadFields(stream) || !LoadRecordVec(stream, m_Frames))
        return false;
    // The check is trusted only from version 153 on; older files start without it.
    if (static_cast<uint32_t>(LoadDataVersion) < 153)
        m_NameFromFile = 0;
    return true;
}

bool cDbSwordType::Save(cOutStream& stream)
{
    SaveFields(stream);
    SaveRecordVec(stream, m_Frames);
    return true;
}
