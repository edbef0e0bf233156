#pragma once
// An animation set: the four basic animations of a character (standing,
// moving, flying, moving while flying) and the frame shifts of its special
// states.
#include "base/datarecord.h"
#include "data/dbanime.h"

class cDbAnimeSet : public cDataRecord {
public:
    static constexpr int AnimeCount = 4;
    static const char* const AnimeNames[AnimeCount];

    cDbAnimeSet() { SetDefaults(); }
    void SetDefaults() override;
    bool Load(cInStream& stream) override;
    bool Save(cOutStream& stream) override;

    std::string m_Name;
    int32_t m_InvincibleShift = 0;
    int32_t m_BlockShift = 0;
    int32_t m_FlyShift = 0;
    cVector<cDbAnime> m_Animes;

protected:
    void RegisterFields(uint32_t version) override;
};
