#pragma once
// The command ids of a palette window (menu 168, popup menu 179, toolbar
// and the main window's accelerator table 105) and the decisions on them
// that need no window: which commands go on to the main window, which tool
// or right-click mode a button selects, and the states of the popup menu.
#include <cstdint>
#include <span>

enum ePaletteCommandId : uint16_t {
    PltCmdToolPen = 40044,
    PltCmdToolLine = 40045,
    PltCmdToolRect = 40046,
    PltCmdToolFill = 40047,
    PltCmdToolEdit = 40087,
    PltCmdSetCount = 40088,
    PltCmdMoveData = 40089,
    PltCmdRightEdit = 40139,
    PltCmdRightMenu = 40140,
    PltCmdEdit = 40141,
    PltCmdCut = 40142,
    PltCmdCopy = 40143,
    PltCmdPaste = 40144,
    PltCmdDelete = 40145,
    PltCmdInsertNew = 40146,
    PltCmdInsertCopied = 40147,
    PltCmdAppendCopied = 40151,
    PltCmdAppendNew = 40152,
};

// A toolbar button of a palette window: its command and its tooltip.
struct sPaletteButton {
    uint16_t command;
    const char* tip;
};
// The tool buttons in toolbar order (tool 0 to 4) and the two right-click
// buttons (mode 0 and 1); each group's images follow this order in its strip.
extern const sPaletteButton PaletteToolButtons[5];
extern const sPaletteButton PaletteRightClickButtons[2];

// The tool (0..4) or right-click mode (0, 1) of a button; -1 for any other id.
int PaletteToolOf(uint16_t id);
int PaletteRightClickModeOf(uint16_t id);

// Whether an accelerator command goes on to the main window (new, open,
// save, test play, redo, undo and test play of the whole game); the table's
// other commands do nothing in a palette window.
bool PaletteForwardsToMain(uint16_t id);

// The state of one popup menu item.
struct sPopupItemState {
    uint16_t id;
    bool enabled;
};
// The items whose state the popup menu sets for a right click on entry idx,
// with or without a held copy, cut or copied. The last item ("末尾へ新規作成")
// keeps its state and is not listed.
std::span<const sPopupItemState> PalettePopupStates(int idx, bool held, bool cut);
