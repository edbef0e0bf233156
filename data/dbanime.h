#pragma once
// A named animation: its frames in playing order, and the graphic the
// editor previews it with.
#include "base/datarecord.h"
#include "data/dbanimepattern.h"

class cDbAnime : public cDataRecord {
public:
    cDbAnime() { SetDefaults(); }
    void SetDefaults() override;
    bool Load(cInStream& stream) override;
    bool Save(cOutStream& stream) override;

    std::string m_Name;
    int16_t m_SampleNumber = 0;
    // 0 block, 1 character, 2 item, 3 shot, 4 special character bitmap.
    uint8_t m_SampleKind = 0;
    // Frame of the sample graphic that pattern frame 0 stands for.
    int16_t m_SampleFirstFrame = 0;
    cVector<cDbAnimePattern> m_Patterns;

protected:
    void RegisterFields(uint32_t version) override;
};
