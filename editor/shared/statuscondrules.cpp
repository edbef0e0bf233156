/*
 * Turns the values held by the status condition dialogs into what their controls show. For the
 * first condition, StatusCondView gathers the enable switches, asks StatusCondOperand for the
 * percentage permission and takes both variable combos from one shared rule. For the second, a
 * subject gives a flag list with an offset, a stored item leads back to its flag, and that flag
 * gives the value names. Nothing is kept between calls.
 */
#include "editor/shared/statuscondrules.h"

#include "data/statustables.h"

namespace {

constexpr int32_t SubjectSystem = 2;
constexpr int32_t LeftStatus = 0;
constexpr int32_t LeftVariable = 1;
constexpr int32_t OperandConstant = 0;
constexpr int32_t OperandRandom = 1;
constexpr int32_t OperandStatus = 2;
constexpr int32_t OperandVariable = 3;
// The first character flag, "消滅", is not offered in a condition.
constexpr int32_t FirstCondCharaFlag = 1;

// The character variable case wins if both switches are set. Only common and stage variables can
// be renamed, and a scope other than 1 falls back to the common list. With neither switch set the
// side stays disabled.
sCondVarSide VarSide(bool charaVariable, bool variable, int32_t scope)
{
    sCondVarSide side;
    if (charaVariable) {
        side.enabled = true;
        side.list = CondVarChara;
    } else if (variable) {
        side.enabled = true;
        side.renameEnabled = true;
        side.list = scope == 1 ? CondVarStage : CondVarCommon;
    }
    return side;
}

}

sCondVarSide StatusCondLeftVar(const sStatusCondShown& s)
{
    // Status 0 of a subject other than the system is the one status that needs a variable picked
    // beside it.
    return VarSide(s.leftKind == LeftStatus && s.subject != SubjectSystem && s.status == 0,
                   s.leftKind == LeftVariable, s.scope);
}

sCondVarSide StatusCondRightVar(const sStatusCondShown& s)
{
    return VarSide(s.operandMode == OperandStatus && s.operandSubject != SubjectSystem && s.operandStatus == 0,
                   s.operandMode == OperandVariable, s.operandScope);
}

sStatusCondView StatusCondView(const sStatusCondShown& s)
{
    sStatusCondView v;
    v.subjectEnabled = s.leftKind == LeftStatus;
    v.scopeEnabled = s.leftKind == LeftVariable;
    v.statusGame = s.subject == SubjectSystem;
    v.operandStatusGame = s.operandSubject == SubjectSystem;
    v.valueEnabled = s.operandMode == OperandConstant;
    v.rangeEnabled = s.operandMode == OperandRandom;
    v.operandStatusEnabled = s.operandMode == OperandStatus;
    v.operandScopeEnabled = s.operandMode == OperandVariable;
    // A variable on the left allows a percentage without any lookup; a status needs the permission
    // of its row; any other left kind gives none.
    v.percentEnabled =
        s.leftKind == LeftVariable || (s.leftKind == LeftStatus && StatusCondOperand(s.status).percent);
    v.left = StatusCondLeftVar(s);
    v.right = StatusCondRightVar(s);
    return v;
}

sStatusOperand StatusCondOperand(int32_t status)
{
    sStatusOperand o;
    // Both ends are tested before the table is read, so -1 or CharaStatusCount returns the
    // defaults set in the struct.
    if (status < 0 || status >= CharaStatusCount)
        return o;
    const cStatusInfo& row = CharaStatusTable[status];
    o.minimum = row.operandMin;
    o.maximum = row.operandMax;
    o.percent = row.percentInCond != 0;
    return o;
}

void StatusCond2Flags(sStatusCond2Flags& out, int32_t subject)
{
    out.names.clear();
    if (subject == SubjectSystem) {
        for (const cStateInfo& flag : ScrollFlagTable)
            out.names.push_back(flag.name);
        out.offset = 0;
        return;
    }
    // Starting at flag 1 shifts the list against the table, which the offset makes good: list
    // position 3 is stored item 4.
    for (int i = FirstCondCharaFlag; i < CharaStatus2Count; ++i)
        out.names.push_back(CharaFlagTable[i].name);
    out.offset = FirstCondCharaFlag;
}

const cStateInfo* StatusCond2Flag(int32_t subject, int32_t item)
{
    // Item 0 is a valid flag for the system but gives null for a character, matching the lists
    // StatusCond2Flags builds.
    if (subject == SubjectSystem)
        return item >= 0 && item < ScrollStatusCount ? &ScrollFlagTable[item] : nullptr;
    return item >= FirstCondCharaFlag && item < CharaStatus2Count ? &CharaFlagTable[item] : nullptr;
}

void StatusCond2Values(cVector<std::string>& names, int32_t& lowest, const cStateInfo* flag)
{
    names.clear();
    lowest = 0;
    if (!flag || !flag->options)
        return;
    lowest = flag->firstValue;
    // The options end at a null pointer or an empty name, and the null test has to come first.
    // With a lowest value of 1, the name at position 2 stands for value 3.
    for (int i = 0; flag->options[i] && flag->options[i][0]; ++i)
        names.push_back(flag->options[i]);
}
