#include "editor/flows/mediacmdrules.h"

#include "data/cmdcatalog.h"
#include "data/edcommand.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace {

constexpr int GraphicKindChara = 1;
constexpr int GraphicKindSpecial = 4;
constexpr int GraphicNumberMax = 119;

constexpr int PositionScreen = 3;
constexpr int PositionStage = 4;

constexpr int DisplayUntilKey = 0;
constexpr int DisplayUntilStageEnd = 1;

void SetSlots(cEdCommand& command, std::initializer_list<std::pair<int, int32_t>> slots)
{
    for (const auto& [slot, value] : slots)
        if (command.params.IsIndex(slot))
            command.params[slot] = value;
}

}

int NormalCmdNumber(const cEdCommand& command)
{
    if (command.cmdGroup == CmdGroupNormal)
        return command.cmdNumber;
    if (command.cmdNumber > SysCmdFlowChange && command.cmdNumber < SystemCmdCount)
        return command.cmdNumber + SystemCmdOffset;
    return CmdNone;
}

void SetNewMediaCmdValues(cEdCommand& command)
{
    command.time = 0;
    command.parallel = 1;
    switch (NormalCmdNumber(command)) {
    case CmdChangeGraphic:
        SetSlots(command, {{0, 1}, {1, 1}, {2, 0}});
        break;
    case CmdChangeAnimeSet:
        SetSlots(command, {{0, 0}});
        break;
    case CmdPlayEffect:
        SetSlots(command, {{0, 1}, {6, 100}});
        break;
    case CmdShowPicture:
        SetSlots(command, {{0, 1}, {6, 1}, {7, 100}, {9, 10}});
        break;
    case CmdPlayAnime:
    case CmdCharaEffect:
    case CmdScrEffect:
    case CmdChangeBg:
    case CmdPlaySound:
    case CmdPlayBgm:
        SetSlots(command, {{0, 1}});
        break;
    default:
        break;
    }
}

sGraphicRanges GraphicRangesForKind(int kind, int specialCount)
{
    if (kind == GraphicKindChara)
        return {1, -19, 19, 1, GraphicNumberMax, 1};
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
    e.id = idUsed ? 1 : 0;
    e.pauseForced = -1;
    if (picture == 0)
        return e;
    e.front = 1;
    e.displayTime = 1;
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
    return entry >= 1 && entry < bgmCount;
}
