#pragma once
// One frame of an animation: which frame of the graphic, for how long, and
// whether the game runs a command on it.
#include "base/datarecord.h"

class cDbAnimePattern : public cDataRecord {
public:
    cDbAnimePattern() { SetDefaults(); }
    void SetDefaults() override;

    int32_t m_Frame = 0;
    int32_t m_Time = 0;        // tenths of a second
    int32_t m_RunCommand = 0;  // 1: the frame runs a command

protected:
    void RegisterFields(uint32_t version) override;
};
