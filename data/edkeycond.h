#pragma once
// A key condition of a flow: a pattern of controller keys (each not tested,
// pressed or released), how long "押" must be held, and how the keys combine.
#include "base/datarecord.h"
#include "data/cmdnames.h"

#include <cstdint>

class cEdKeyCond : public cDataRecord {
public:
    int8_t frontBack = 0;        // read "→" as front and "←" as back
    int16_t pressMin = 0;        // 1/60 s
    int16_t pressMax = 0;        // 1/60 s
    int8_t pressUnbounded = 0;   // no upper bound
    int8_t judge = 0;            // KeyJudgeNames
    // One state per key of KeyNames: 0 not tested, 1 pressed, 2 released.
    // Kept at the length a file stores, whatever it is.
    cVector<uint8_t> keyStates;

    cEdKeyCond() { SetDefaults(); }
    void SetDefaults() override;

    bool Load(cInStream& stream) override;
    bool Save(cOutStream& stream) override;
    void Validate() {}

    static bool Equals(const cEdKeyCond& a, const cEdKeyCond& b);

protected:
    void RegisterFields(uint32_t version) override;
};
