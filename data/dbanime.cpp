/*
 * Stores an animation as its own fields followed by its frame patterns; Load and Save must keep
 * that same order.
 */
#include "data/dbanime.h"

void cDbAnime::SetDefaults()
{
    Clear();
    // A fresh animation has one frame, and its preview sample is a character.
    m_Patterns.Reset(1);
    m_SampleKind = 1;
}

void cDbAnime::RegisterFields(uint32_t version)
{
    ClearFields();
    RegisterStringField(&m_Name);
    // The preview sample arrived in version 55; older files keep the defaults.
    if (version >= 55) {
        RegisterShortField(&m_SampleNumber);
        RegisterByteField(&m_SampleKind);
        RegisterShortField(&m_SampleFirstFrame);
    }
}

bool cDbAnime::Load(cInStream& stream)
{
    // Patterns are read only if the fields before them were.
    return LoadFields(stream) && LoadRecordVec(stream, m_Patterns);
}

bool cDbAnime::Save(cOutStream& stream)
{
    SaveFields(stream);
    SaveRecordVec(stream, m_Patterns);
    return true;
}
