/*
 * Answers questions about palette window commands from constant tables. A button's place in its
 * table is the tool or mode number, found by a linear search that gives -1 for an id not listed.
 * The popup menu's states come from a matrix with one row per situation, and PalettePopupStates
 * picks the row.
 */
#include "editor/stage/palettecommands.h"

#include "editor/stage/mainwndrules.h"

// The order is part of the meaning: moving a row changes the number PaletteToolOf returns, for
// example 3 for PltCmdToolFill.
const sPaletteButton PaletteToolButtons[5] = {
    {PltCmdToolPen, "普通"},
    {PltCmdToolLine, "直線"},
    {PltCmdToolRect, "矩形"},
    {PltCmdToolFill, "塗り潰し"},
    {PltCmdToolEdit, "パラメーターの編集"},
};
const sPaletteButton PaletteRightClickButtons[2] = {
    {PltCmdRightEdit, "右クリックでパレットデータの編集"},
    {PltCmdRightMenu, "右クリックでメニュー"},
};

namespace {

// Accelerators of table 105 that act on the stage.
const uint16_t ForwardedCommands[] = {CmdKeyNewStage, CmdKeyOpenStage, CmdKeySaveStage, CmdKeyTestPlay,
                                      CmdKeyRedo,     CmdKeyUndo,      CmdKeyGameTestPlay};

template <size_t N>
int PositionOf(const uint16_t (&ids)[N], uint16_t id)
{
    for (size_t i = 0; i < N; ++i)
        if (ids[i] == id)
            return static_cast<int>(i);
    return -1;
}

template <size_t N>
int PositionOf(const sPaletteButton (&buttons)[N], uint16_t id)
{
    for (size_t i = 0; i < N; ++i)
        if (buttons[i].command == id)
            return static_cast<int>(i);
    return -1;
}

// The popup's states: on entry 0 only the appends may be enabled.
constexpr bool On = true;
constexpr bool Off = false;
constexpr int PopupItems = 8;
// The order must match the rows of PopupStates, which are indexed by these values; PopupRows is
// the row count.
enum ePopupRow { ZeroEmpty, ZeroHeld, EntryEmpty, EntryCopied, EntryCut, PopupRows };
const sPopupItemState PopupStates[PopupRows][PopupItems] = {
    {{PltCmdEdit, Off}, {PltCmdCut, Off}, {PltCmdCopy, Off}, {PltCmdPaste, Off}, {PltCmdInsertCopied, Off},
     {PltCmdInsertNew, Off}, {PltCmdDelete, Off}, {PltCmdAppendCopied, Off}},
    {{PltCmdEdit, Off}, {PltCmdCut, Off}, {PltCmdCopy, Off}, {PltCmdPaste, Off}, {PltCmdInsertCopied, Off},
     {PltCmdInsertNew, Off}, {PltCmdDelete, Off}, {PltCmdAppendCopied, On}},
    {{PltCmdEdit, On}, {PltCmdCut, On}, {PltCmdCopy, On}, {PltCmdPaste, Off}, {PltCmdInsertCopied, Off},
     {PltCmdInsertNew, On}, {PltCmdDelete, On}, {PltCmdAppendCopied, Off}},
    {{PltCmdEdit, On}, {PltCmdCut, On}, {PltCmdCopy, On}, {PltCmdPaste, On}, {PltCmdInsertCopied, On},
     {PltCmdInsertNew, On}, {PltCmdDelete, On}, {PltCmdAppendCopied, On}},
    // A cut entry is inserted, never pasted over another.
    {{PltCmdEdit, On}, {PltCmdCut, On}, {PltCmdCopy, On}, {PltCmdPaste, Off}, {PltCmdInsertCopied, On},
     {PltCmdInsertNew, On}, {PltCmdDelete, On}, {PltCmdAppendCopied, On}},
};

}

int PaletteToolOf(uint16_t id)
{
    return PositionOf(PaletteToolButtons, id);
}

int PaletteRightClickModeOf(uint16_t id)
{
    return PositionOf(PaletteRightClickButtons, id);
}

bool PaletteForwardsToMain(uint16_t id)
{
    // Position 0 is a hit too, so the test is >= 0 and not a plain truth test.
    return PositionOf(ForwardedCommands, id) >= 0;
}

std::span<const sPopupItemState> PalettePopupStates(int idx, bool held, bool cut)
{
    ePopupRow row;
    // Entry 0 ignores cut, and so does another entry while nothing is held: idx 3 with held false
    // and cut true gives EntryEmpty.
    if (idx == 0)
        row = held ? ZeroHeld : ZeroEmpty;
    else
        row = !held ? EntryEmpty : cut ? EntryCut : EntryCopied;
    // The span refers to a constant table with static lifetime, so callers may keep it.
    return PopupStates[row];
}
