#pragma once
// One background layer of a stage: a bitmap or a plain palette colour,
// drawn behind or in front of the characters, scrolling at its own speed.
#include "base/datarecord.h"

#include <cstdint>
#include <string>

class cStageBg : public cDataRecord {
public:
    int32_t m_ShownAtStart = 0;  // visible from the start of the stage
    int32_t m_ColourOn = 0;      // a plain colour instead of the bitmap
    int32_t m_ColourNo = 0;      // palette index of that colour
    int32_t m_InFront = 0;       // drawn in front of the characters
    double m_SpeedX = 0;         // 1.0 moves with the player
    double m_SpeedY = 0;
    int32_t m_AutoScrollX = 0;   // the layer moves by itself
    int32_t m_AutoScrollY = 0;
    std::string m_Bitmap;        // relative to the project folder
    // Kept, copied and saved for the game program; the editor never sets them.
    double m_Reserved[2] = {};

    cStageBg() { SetDefaults(); }
    void SetDefaults() override;

protected:
    void RegisterFields(uint32_t version) override;
};
