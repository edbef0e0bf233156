#pragma once
// One frame of an effect: a cell of the effect's bitmap and how long it shows.
#include "base/datarecord.h"

class cDbEffectFrame : public cDataRecord {
public:
    cDbEffectFrame() { SetDefaults(); }
    void SetDefaults() override;

    int32_t m_Frame = 0;
    int32_t m_Time = 0;  // tenths of a second

protected:
    void RegisterFields(uint32_t version) override;
};
