#pragma once
// One frame of a sword motion: which piece of the sword bitmap is shown
// where around the character, in which attack direction, for how long.
#include "base/datarecord.h"

// Names of the attack directions 0..3, ended by an empty string.
extern const char* const SwordDirectionNames[5];

class cDbSwordFrame : public cDataRecord {
public:
    cDbSwordFrame() { SetDefaults(); }
    void SetDefaults() override;

    int32_t m_OffsetX = 0;
    int32_t m_OffsetY = 0;
    int32_t m_InvertXRight = 0;  // mirror offset X when facing right
    int32_t m_InvertYRight = 0;  // mirror offset Y when facing right
    int32_t m_Direction = 0;     // 0 front, 1 back, 2 up, 3 down
    int32_t m_SourceX = 0;
    int32_t m_SourceY = 0;
    int32_t m_Width = 0;
    int32_t m_Height = 0;
    int32_t m_Time = 0;  // tenths of a second

protected:
    void RegisterFields(uint32_t version) override;
};
