#pragma once
// The ranking settings of one play mode: whether the ranking is kept and
// which of its five columns (score, remaining time, clear time, remaining HP,
// remaining SP) it shows.
#include "base/datarecord.h"

class cSysFlagSet : public cDataRecord {
public:
    static constexpr int SwitchCount = 5;

    int32_t m_nOn = 0;
    cVector<uint8_t> m_Switches;

    cSysFlagSet() { SetDefaults(); }

    void SetDefaults() override
    {
        Clear();
        m_Switches.Reset(SwitchCount);
    }

    bool Load(cInStream& stream) override;
    bool Save(cOutStream& stream) override;

protected:
    void RegisterFields(uint32_t version) override;
};
