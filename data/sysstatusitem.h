#pragma once
// One field of the game's status window (world score, score, HP, SP,
// remaining lives) as the system settings keep it.
#include "base/datarecord.h"

#include <string>

class cSysStatusItem : public cDataRecord {
public:
    int32_t m_nShown = 0;
    int32_t m_nSymbol = 0;
    std::string m_sLabel;
    // HP and SP only.
    int32_t m_nShowNumber = 0;
    int32_t m_nMaxDigits = 0;
    // HP and SP only: the bar changes colour at or below this value.
    int32_t m_nBarThreshold = 0;
    // 0 absolute value, 1 percent.
    int32_t m_nThresholdUnit = 0;

    cSysStatusItem() { SetDefaults(); }

    bool Load(cInStream& stream) override;

protected:
    void RegisterFields(uint32_t version) override;
};
