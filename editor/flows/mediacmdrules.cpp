/*
 * Answers the media dialogs' questions from plain numbers, so the rules work without a window.
 * Apart from SetNewMediaCmdValues, which writes into the command it is given, the functions only
 * compute a result, and the dialog has to ask again whenever a control they depend on changes.
 */
#include "editor/flows/mediacmdrules.h"

#include "data/cmdcatalog.h"
#include "data/edcommand.h"

#include <algorithm>

namespace {

constexpr int GraphicKindChara = 1;
constexpr int GraphicKindSpecial = 4;
constexpr int GraphicNumberMax = 119;

constexpr int PositionScreen = 3;
constexpr int PositionStage = 4;

constexpr int DisplayUntilKey = 0;
constexpr int DisplayUntilStageEnd = 1;

struct sSlotValue {
    int slot;
    int32_t value;
};

// The slots a new command of each kind starts with, besides the zeros.
struct sNewCmdSlots {
    // count must equal the pairs written in the row: unused pairs are zero, so a larger count
    // would reset slot 0 to 0.
    int command;
    int count;
    sSlotValue slots[4];
};

constexpr sNewCmdSlots NewCmdSlots[] = {
    {CmdChangeGraphic, 2, {{0, 1}, {1, 1}}},
    {CmdPlayAnime, 1, {{0, 1}}},
    {CmdPlayEffect, 2, {{0, 1}, {6, 100}}},
    {CmdCharaEffect, 1, {{0, 1}}},
    {CmdScrEffect, 1, {{0, 1}}},
    {CmdShowPicture, 4, {{0, 1}, {6, 1}, {7, 100}, {9, 10}}},
    {CmdChangeBg, 1, {{0, 1}}},
    {CmdPlaySound, 1, {{0, 1}}},
    {CmdPlayBgm, 1, {{0, 1}}},
};

}

int NormalCmdNumber(const cEdCommand& command)
{
    if (command.cmdGroup == CmdGroupNormal)
        return command.cmdNumber;
    // System commands up to and including SysCmdFlowChange have no normal counterpart and give
    // CmdNone, as do numbers past the end.
    if (command.cmdNumber > SysCmdFlowChange && command.cmdNumber < SystemCmdCount)
        return command.cmdNumber + SystemCmdOffset;
    return CmdNone;
}

// Writes only the listed slots and leaves the others as they are, so the caller provides the
// zeros. A new CmdShowPicture gets slots 0=1, 6=1, 7=100 and 9=10; a slot beyond the parameter
// list is skipped.
void SetNewMediaCmdValues(cEdCommand& command)
{
    command.time = 0;
    command.parallel = 1;
    const int number = NormalCmdNumber(command);
    for (const sNewCmdSlots& row : NewCmdSlots) {
        if (row.command != number)
            continue;
        for (int i = 0; i < row.count; ++i)
            if (command.params.IsIndex(row.slots[i].slot))
                command.params[row.slots[i].slot] = row.slots[i].value;
    }
}

sGraphicRanges GraphicRangesForKind(int kind, int specialCount)
{
    if (kind == GraphicKindChara)
        return {1, -19, 19, 1, GraphicNumberMax, 1};
    // With specialCount 5 the numbers run 1..4.
    if (kind == GraphicKindSpecial)
        // Entry 0 is no bitmap: with nothing else the range stays 1..1.
        return {1, -239, 239, 1, std::max(1, specialCount - 1), 0};
    return {0, -999, 999, 1, GraphicNumberMax, 1};
}

sPlaceEnable PlaceEnableFor(int entry, int position)
{
    if (entry == 0)
        return {0, 0};
    return {1, position == PositionScreen || position == PositionStage ? 1 : 0};
}

sPictureEnable PictureEnableFor(int picture, int position, int displayTime, int idUsed)
{
    sPictureEnable e{};
    e.place = PlaceEnableFor(picture, position);
    // Set before the early return: the ID edit follows its own box even with no picture chosen.
    e.id = idUsed ? 1 : 0;
    e.pauseForced = -1;
    if (picture == 0)
        return e;
    e.front = 1;
    e.displayTime = 1;
    // Waiting for a key forces the pause on and lasting until the stage ends forces it off; in
    // both cases the pause box stays disabled. Other choices enable it and keep its tick.
    if (displayTime == DisplayUntilKey) {
        e.pauseForced = 1;
    } else if (displayTime == DisplayUntilStageEnd) {
        e.follow = 1;
        e.pauseForced = 0;
    } else {
        e.follow = e.time = e.pause = 1;
    }
    return e;
}

sScreenColourEnable ScreenColourEnableFor(int restore, int flash)
{
    // Restoring wins over flash: the sliders go off, the flash box is to be unticked and the count
    // is disabled.
    if (restore)
        return {0, 1, 0};
    return {1, 0, flash ? 1 : 0};
}

int8_t ParallelFromPause(int32_t pause)
{
    return pause == 0 ? 1 : 0;
}

bool IsPlayableBgm(int entry, int bgmCount)
{
    // Also rejects -1, an empty combo selection; a count of 0 or 1 leaves nothing to play.
    return entry >= 1 && entry < bgmCount;
}
