/*
 * Maps command ids to actions, lists when menu items and toolbar buttons are enabled, and builds
 * the window title, all from constant tables and the arguments. The window passes an id to
 * MainCommandAction and acts on the answer; the enable rules are read separately. The two do not
 * imply each other: closing a stage is greyed while none is open, yet its id still yields its
 * action then. A change to when a command may run therefore has to be checked in both places.
 */
#include "editor/stage/mainwndrules.h"

#include "base/strutil.h"

namespace {

using enum eMainAction;

// An id has one row here, while an action may have several: the menu item, the button and the
// accelerator of test play share one. An id without a row, such as CmdKeyCopy, gives None.
const sMainCommand Commands[] = {
    {CmdNewStage, NewStage, false},
    {CmdKeyNewStage, NewStage, false},
    {CmdOpenStage, OpenStage, false},
    {CmdKeyOpenStage, OpenStage, false},
    {CmdCloseStage, CloseStage, false},
    {CmdSaveStage, SaveStage, true},
    {CmdKeySaveStage, SaveStage, true},
    {CmdSaveStageAs, SaveStageAs, false},
    {CmdSaveCommonPalette, SaveCommonPalette, false},
    {CmdUndo, Undo, true},
    {CmdKeyUndo, Undo, true},
    {CmdRedo, Redo, true},
    {CmdKeyRedo, Redo, true},
    {CmdLayerBlock, LayerBlock, true},
    {CmdBlockButton, LayerBlock, true},
    {CmdLayerChara, LayerChara, true},
    {CmdCharaButton, LayerChara, true},
    {CmdLayerItem, LayerItem, true},
    {CmdItemButton, LayerItem, true},
    {CmdClearAll, ClearAll, false},
    {CmdClearBlocks, ClearBlocks, false},
    {CmdClearCharas, ClearCharas, false},
    {CmdClearItems, ClearItems, false},
    {CmdViewCommon, ViewCommon, true},
    {CmdViewStage, ViewStage, true},
    {CmdViewGroup, ViewGroup, true},
    {CmdStageSettings, StageSettings, false},
    {CmdLoadStagePalette, LoadStagePalette, false},
    {CmdSaveStagePalette, SaveStagePalette, false},
    {CmdStageOption, StageOption, false},
    {CmdDatabase, Database, false},
    {CmdWorldMap, WorldMap, false},
    {CmdSystem, System, false},
    {CmdPrjOption, PrjOption, false},
    {CmdTestPlay, TestPlay, true},
    {CmdKeyTestPlay, TestPlay, true},
    {CmdTestPlayButton, TestPlay, true},
    // F5 reaches the window twice, as this accelerator and as the key the
    // keyboard hook forwards; the key is left alone so one press starts
    // one test play.
    {CmdKeyF5, TestPlay, true},
    {CmdGameTestPlay, GameTestPlay, false},
    {CmdKeyGameTestPlay, GameTestPlay, false},
    {CmdGameTestPlayButton, GameTestPlay, false},
    {CmdBitmapConv, BitmapConv, false},
};

// Short names that keep the two rule tables below readable.
constexpr eEnableWhen A = eEnableWhen::Always;
constexpr eEnableWhen B = eEnableWhen::StageOpen;

// Items of neither group (clear all and the view toggles) are never greyed.
const sEnableRule MenuRules[] = {
    {CmdNewStage, A},      {CmdOpenStage, A},         {CmdSaveCommonPalette, A}, {CmdDatabase, A},
    {CmdWorldMap, A},      {CmdSystem, A},            {CmdPrjOption, A},         {CmdGameTestPlay, A},
    {CmdBitmapConv, A},    {CmdCloseStage, B},        {CmdSaveStageAs, B},       {CmdSaveStage, B},
    {CmdUndo, B},          {CmdRedo, B},              {CmdLayerBlock, B},        {CmdLayerChara, B},
    {CmdLayerItem, B},     {CmdClearBlocks, B},       {CmdClearCharas, B},       {CmdClearItems, B},
    {CmdStageSettings, B}, {CmdLoadStagePalette, B},  {CmdSaveStagePalette, B},  {CmdStageOption, B},
    {CmdTestPlay, B},
};

// New, open, save, undo and redo use the same ids as their menu items; the layer and test play
// buttons have ids of their own.
const sEnableRule ToolbarRules[] = {
    {CmdNewStage, A},    {CmdOpenStage, A},   {CmdGameTestPlayButton, A}, {CmdSaveStage, B},
    {CmdUndo, B},        {CmdRedo, B},        {CmdBlockButton, B},        {CmdCharaButton, B},
    {CmdItemButton, B},  {CmdTestPlayButton, B},
};

const char* const ProgramTitle = "トーヴェイン4";

}

std::span<const sMainCommand> MainCommands()
{
    return Commands;
}

eMainAction MainCommandAction(unsigned id, bool stageOpen)
{
    // The search stops at the first row with the id. With no stage open, CmdUndo gives None, while
    // CmdStageSettings still gives StageSettings because its row does not ask for a stage.
    for (const sMainCommand& c : Commands)
        if (c.id == id)
            return c.needsOpen && !stageOpen ? None : c.action;
    return None;
}

std::span<const sEnableRule> MenuEnableRules()
{
    return MenuRules;
}

std::span<const sEnableRule> ToolbarEnableRules()
{
    return ToolbarRules;
}

std::string MainWindowTitle(const std::string& stagePath)
{
    // The path alone decides, so a stage that is open but has no path yet also shows the bare
    // program name.
    if (stagePath.empty())
        return ProgramTitle;
    return Format("%s  %s", ProgramTitle, stagePath.c_str());
}
