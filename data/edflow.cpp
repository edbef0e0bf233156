/*
 * Moves a flow between memory and a stream as a block of plain fields followed by three lists:
 * conditions, key conditions and commands. Load and Save follow the same order, so a change to one
 * needs the same change in the other. After reading, values from older versions are upgraded first
 * and validated second; Save validates before it writes.
 */
#include "data/edflow.h"

void cEdFlow::RegisterFields(uint32_t version)
{
    ClearFields();
    // From version 676 on the memo comes ahead of the flow ID, so this test has to stay first.
    if (version >= 676)
        RegisterStringField(&memo);
    RegisterByteField(&flowId);
    RegisterByteField(&group);
    RegisterByteField(&testPlayOnly);
    RegisterByteField(&condJudge);
    RegisterByteField(&condLatch);
    RegisterByteField(&timing);
    RegisterByteField(&keyTolerance);
    RegisterByteField(&keyRepeat);
}

void cEdFlow::SetDefaults()
{
    Clear();
    keyTolerance = 3;
}

bool cEdFlow::Load(cInStream& stream)
{
    // The chain stops at the first failure: the lists after it are not read, and neither Upgrade
    // nor Validate runs.
    if (!LoadFields(stream) || !LoadRecordVec(stream, conditions) || !LoadRecordVec(stream, keyConditions) ||
        !LoadRecordVec(stream, commands))
        return false;
    const uint32_t version = static_cast<uint32_t>(LoadDataVersion);
    if (version < static_cast<uint32_t>(DataVersion))
        Upgrade(version);
    Validate(CurrentDataContext());
    return true;
}

bool cEdFlow::Save(cOutStream& stream)
{
    Validate(CurrentDataContext());
    SaveFields(stream);
    SaveRecordVec(stream, conditions);
    SaveRecordVec(stream, keyConditions);
    SaveRecordVec(stream, commands);
    return true;
}

// Timings were inserted into the timing list twice; each step sees the
// results of the one before.
void cEdFlow::Upgrade(uint32_t version)
{
    // A timing of 11 from version 100 becomes 12 here and 14 in the last step; a 10 skips this
    // step and ends as 12, and a 4 stays 4.
    if (version <= 131 && timing >= 11)
        ++timing;
    if (version < 163 && timing != 0)
        group = 0;
    if (version < 164 && timing >= 5)
        timing = static_cast<int8_t>(timing + 2);
}

void cEdFlow::Validate(const cDataContext& context)
{
    for (auto& cond : conditions)
        cond.Validate();
    for (auto& keyCond : keyConditions)
        keyCond.Validate();
    for (auto& command : commands)
        command.Validate(context);
}

void cEdFlow::CheckRefs(const cDataContext& context)
{
    for (auto& command : commands)
        command.CheckRefs(context);
}

bool cEdFlow::Equals(const cEdFlow& a, const cEdFlow& b)
{
    if (!cDataRecord::Equals(a, b) || !CondListsEqual(a.conditions, b.conditions))
        return false;
    // Equal counts are settled first, because the loops below index both sides with the count of
    // a.
    if (a.keyConditions.Count() != b.keyConditions.Count() || a.commands.Count() != b.commands.Count())
        return false;
    for (int i = 0; i < a.keyConditions.Count(); ++i)
        if (!cEdKeyCond::Equals(a.keyConditions[i], b.keyConditions[i]))
            return false;
    for (int i = 0; i < a.commands.Count(); ++i)
        if (!cEdCommand::Equals(a.commands[i], b.commands[i]))
            return false;
    return true;
}
