#include "data/dbanimeset.h"

const char* const cDbAnimeSet::AnimeNames[AnimeCount] = {"立ち", "立ち移動", "飛行", "飛行移動"};

void cDbAnimeSet::SetDefaults()
{
    Clear();
    m_InvincibleShift = 4;
    m_BlockShift = 8;
    m_FlyShift = 0;
    m_Animes.Resize(AnimeCount);
    for (int i = 0; i < AnimeCount; ++i)
        m_Animes[i].m_Name = AnimeNames[i];
}

void cDbAnimeSet::RegisterFields(uint32_t version)
{
    ClearFields();
    RegisterStringField(&m_Name);
    RegisterIntField(&m_InvincibleShift);
    RegisterIntField(&m_BlockShift);
    if (version >= 119)
        RegisterIntField(&m_FlyShift);
}

bool cDbAnimeSet::Load(cInStream& stream)
{
    if (!LoadFields(stream) || !LoadRecordVec(stream, m_Animes))
        return false;
    // A set always has its four animations; sets before version 119 had no
    // flying ones. Any other count comes from a damaged file and is trimmed
    // or filled up the same way, so that every user can index all four.
    m_Animes.Resize(AnimeCount);
    // Before version 128 the two flying animations were named differently.
    if (static_cast<uint32_t>(LoadDataVersion) < 128) {
        m_Animes[2].m_Name = AnimeNames[2];
        m_Animes[3].m_Name = AnimeNames[3];
    }
    return true;
}

bool cDbAnimeSet::Save(cOutStream& stream)
{
    SaveFields(stream);
    SaveRecordVec(stream, m_Animes);
    return true;
}
