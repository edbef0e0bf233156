/*
 * Holds the decisions of the game-state command dialogs as plain functions, so that they can run
 * without a window. The SetNew functions fill a command in place: they size its parameters where
 * it uses them, set how it runs and write the starting values. The enabling functions turn the
 * shown choices into a struct of flags, which the caller applies to the controls. The status and
 * flag functions check an index before they read a static table, and no state is kept between
 * calls.
 */
#include "editor/flows/statecmdrules.h"

#include "data/edcommand.h"
#include "data/statustables.h"

#include <iterator>

namespace {

constexpr int32_t ObjectSystem = 2;

// Only a list that is too short is resized. The setters write just the indices they name, so a
// parameter that already exists and is not named keeps its old value.
void EnsureParams(cEdCommand& command, int count)
{
    if (command.params.Count() < count)
        command.params.Resize(count, 0);
}

// Every setter goes through here. Stage clear, game wait and message start serially with 0, the
// other commands in parallel with 1.
void SetRunMode(cEdCommand& command, int8_t parallel)
{
    command.time = 0;
    command.parallel = parallel;
}

}

void SetNewStageClearCmd(cEdCommand& command)
{
    // Nine slots, because the highest index written below is 8. The count has to grow along with
    // any higher index.
    EnsureParams(command, 9);
    SetRunMode(command, 0);
    command.params[1] = 1;
    command.params[8] = 1;
}

void SetNewGameWaitCmd(cEdCommand& command)
{
    EnsureParams(command, 1);
    SetRunMode(command, 0);
    command.params[0] = 20;
}

void SetNewMessageCmd(cEdCommand& command)
{
    EnsureParams(command, 17);
    SetRunMode(command, 0);
    command.text.clear();
    command.params[5] = 1;
    command.params[7] = 30;
    command.params[8] = 1;
    command.params[14] = 1;
    command.params[16] = 1;
}

void SetNewWarpCmd(cEdCommand& command)
{
    // No parameters are sized here: the values of a warp sit in its movement record, which NewMove
    // hands back for writing.
    SetRunMode(command, 1);
    cEdMove& move = NewMove(command.move);
    move.distance = 2;
    move.mirrorX = 0;
}

void SetNewTargetCmd(cEdCommand& command)
{
    EnsureParams(command, 10);
    SetRunMode(command, 1);
    command.params[4] = 1;
    command.params[6] = 1;
}

void SetNewStatusCmd(cEdCommand& command)
{
    EnsureParams(command, 18);
    SetRunMode(command, 1);
    command.params[2] = 1;
    command.params[11] = 1;
    command.params[16] = 1;
}

void SetNewStatus2Cmd(cEdCommand& command)
{
    EnsureParams(command, 3);
    SetRunMode(command, 1);
}

void SetNewItemGetCmd(cEdCommand& command)
{
    EnsureParams(command, 2);
    SetRunMode(command, 1);
    command.params[1] = 1;
}

int8_t MessageParallel(int32_t pause)
{
    // Any nonzero pause counts as pausing, so 0 gives 1 and both 1 and -1 give 0.
    return pause == 0 ? 1 : 0;
}

sStageClearEnable StageClearEnableFor(int32_t transition, bool forceStart, bool moveMap)
{
    return {transition == 1, forceStart, moveMap};
}

sMessageEnable MessageEnableFor(bool erase, bool showVars, bool autoUpdate, int32_t position, int32_t displayTime,
                                bool idUsed)
{
    sMessageEnable e{};
    e.pauseForced = -1;
    // Set before the early return, because a message that erases can still name the ID it acts on.
    e.messageId = idUsed;
    if (erase)
        return e;
    e.layout = true;
    e.autoUpdate = showVars;
    e.interval = showVars && autoUpdate;
    e.coords = position == 7 || position == 8;
    // Enabling and ticking are separate results. For 0 and 1 the pause box stays disabled and its
    // tick is dictated; for 2 it is enabled and pauseForced stays -1, so the user's tick survives.
    switch (displayTime) {
    case 0:
        e.pauseForced = 1;
        break;
    case 1:
        e.follow = true;
        e.pauseForced = 0;
        break;
    case 2:
        e.follow = true;
        e.time = true;
        e.pause = true;
        break;
    default:
        break;
    }
    return e;
}

sWarpEnable WarpEnableFor(int32_t aimMode, int32_t coordBase)
{
    sWarpEnable e{};
    // With an aim other than 2 untickFlips stays false, so the flip boxes are disabled but keep
    // their ticks.
    if (aimMode != 2) {
        e.byDirection = true;
        return e;
    }
    e.byTarget = true;
    e.flips = coordBase == 0;
    // Base 0 gives flips on and no unticking; base 1 gives flips off and clears both boxes.
    e.untickFlips = !e.flips;
    return e;
}

sTargetEnable TargetEnableFor(int32_t target, bool allFactions, bool useCharaId)
{
    sTargetEnable e{};
    if (target != 2 && target != 3)
        return e;
    e.range = target == 2;
    e.filters = true;
    e.faction = !allFactions;
    e.charaId = useCharaId;
    return e;
}

sStatusCmdPercent StatusCmdPercentFor(int32_t leftKind, int32_t object, int32_t status)
{
    sStatusCmdPercent p;
    if (leftKind == 1)
        return p;
    p.applyRange = true;
    // A status outside the table leaves the full default range in place and switches the
    // percentage box off.
    if (status < 0 || status >= CharaStatusCount) {
        p.percentEnable = 0;
        return p;
    }
    const cStatusInfo& row = CharaStatusTable[status];
    p.operandMin = row.operandMin;
    p.operandMax = row.operandMax;
    // Status 1 of object 0 turns the percentage box off and opens the mode and the bar. The same
    // status of the system takes the box from percentInCmd and leaves the other two closed.
    if (object != ObjectSystem && (status == 1 || status == 2)) {
        p.percentEnable = 0;
        p.mode = true;
        p.bar = true;
    } else {
        p.percentEnable = row.percentInCmd != 0 ? 1 : 0;
    }
    return p;
}

bool StatusCmdInvincibleEnabled(int32_t leftKind, int32_t object)
{
    return leftKind == 0 && (object == 0 || object == 1);
}

void Status2ValueNames(cVector<std::string>& names, int32_t& lowest, const cStateInfo* flag)
{
    names.clear();
    // Written before the null check so that the caller gets an offset of 0 even without a flag.
    // With a first value of -1, row 2 of the list stands for the value 1.
    lowest = flag ? flag->firstValue : 0;
    if (!flag)
        return;
    // An empty string ends the options and a null list gives no names. A null entry inside a list
    // would be dereferenced, so each table must end with the empty string.
    for (const char* const* option = flag->options; option && **option; ++option)
        names.push_back(*option);
}

// Names are added in table order, so a row of the list is also the index that Status2Flag expects
// for the same object.
void Status2FlagNames(cVector<std::string>& names, int32_t object)
{
    names.clear();
    if (object == ObjectSystem) {
        for (const cStateInfo& flag : ScrollFlagTable)
            names.push_back(flag.name);
    } else if (object == 0 || object == 1) {
        for (const cStateInfo& flag : CharaFlagTable)
            names.push_back(flag.name);
    }
}

// The result points into a static table; the caller must not free it and must expect null for an
// unknown object or index.
const cStateInfo* Status2Flag(int32_t object, int32_t flag)
{
    if (object == ObjectSystem)
        return flag >= 0 && flag < ScrollStatusCount ? &ScrollFlagTable[flag] : nullptr;
    if (object != 0 && object != 1)
        return nullptr;
    return flag >= 0 && flag < CharaStatus2Count ? &CharaFlagTable[flag] : nullptr;
}

int ItemGetPaletteCount(int editSource)
{
    return editSource == 2 ? 1 : 2;
}

sFlowChangeEnable FlowChangeEnableFor(int32_t operation)
{
    switch (operation) {
    case 0:
        return {true, false, true};
    case 1:
        return {true, true, true};
    case 2:
        return {true, true, false};
    // An unknown operation clears the known flag too, which lets the caller tell it apart from a
    // valid one.
    default:
        return {false, false, false};
    }
}
