#pragma once
// One behaviour rule of a character entry (or of the flows a "フローの変更"
// command installs): when it starts, its ID and group, its basic
// conditions, its key conditions and the commands it runs.
#include "base/datarecord.h"
#include "data/datacontext.h"
#include "data/edcommand.h"
#include "data/edcond.h"
#include "data/edkeycond.h"

#include <cstdint>
#include <string>

class cEdFlow : public cDataRecord {
public:
    std::string memo;            // from version 676
    int8_t flowId = 0;           // 0 none, 1..26 "A".."Z"
    int8_t group = 0;            // 0 none, 1..26 "a".."z"
    int8_t testPlayOnly = 0;
    int8_t condJudge = 0;        // CondJudgeNames
    int8_t condLatch = 0;        // once the conditions held, they hold from then on
    int8_t timing = 0;           // FlowTimingNames
    int8_t keyTolerance = 0;     // input tolerance with several key conditions
    int8_t keyRepeat = 0;

    cVector<cEdCond> conditions;
    cVector<cEdKeyCond> keyConditions;
    cVector<cEdCommand> commands;

    cEdFlow() { SetDefaults(); }
    void SetDefaults() override;

    bool Load(cInStream& stream) override;
    bool Save(cOutStream& stream) override;

    void Validate(const cDataContext& context = CurrentDataContext());
    void CheckRefs(const cDataContext& context = CurrentDataContext());

    static bool Equals(const cEdFlow& a, const cEdFlow& b);

protected:
    void RegisterFields(uint32_t version) override;

private:
    void Upgrade(uint32_t version);
};
