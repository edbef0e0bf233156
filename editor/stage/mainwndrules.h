#pragma once
// The decisions of the main editor window that need no window: what each
// command id does and whether it waits for an open stage, which menu items
// and toolbar buttons are enabled, and the window title.
#include <cstdint>
#include <span>
#include <string>

// Command ids of menu 128, the toolbar and accelerator table 105.
enum eMainCommandId : uint16_t {
    CmdKeyCopy = 40001,
    CmdKeyAppend = 40002,
    CmdKeyNewStage = 40003,
    CmdKeyOpenStage = 40004,
    CmdKeySaveStage = 40005,
    CmdKeyTestPlay = 40006,
    CmdKeyPaste = 40007,
    CmdKeyDelete = 40008,
    CmdKeyCut = 40009,
    CmdKeyRedo = 40010,
    CmdKeyUndo = 40011,
    CmdStageSettings = 40013,
    CmdBlockButton = 40048,
    CmdCharaButton = 40049,
    CmdItemButton = 40050,
    CmdUndo = 40052,
    CmdRedo = 40053,
    CmdLayerBlock = 40054,
    CmdLayerChara = 40055,
    CmdLayerItem = 40056,
    CmdClearBlocks = 40057,
    CmdClearCharas = 40058,
    CmdClearItems = 40059,
    CmdTestPlay = 40060,
    CmdBitmapConv = 40061,
    CmdPrjOption = 40062,
    CmdDatabase = 40063,
    CmdWorldMap = 40064,
    CmdOpenStage = 40074,
    CmdSaveStageAs = 40076,
    CmdSaveStage = 40077,
    CmdNewStage = 40079,
    CmdTestPlayButton = 40081,
    CmdLoadStagePalette = 40083,
    CmdSaveStagePalette = 40084,
    CmdStageOption = 40085,
    CmdSystem = 40122,
    CmdSaveCommonPalette = 40129,
    CmdCloseStage = 40130,
    CmdGameTestPlay = 40131,
    CmdKeyGameTestPlay = 40133,
    CmdGameTestPlayButton = 40134,
    CmdViewCommon = 40148,
    CmdViewStage = 40149,
    CmdViewGroup = 40150,
    CmdClearAll = 40161,
    CmdKeyCtrlD = 40162,
    CmdKeySpace = 40163,
    CmdKeyF5 = 40165,
};

enum class eMainAction {
    None,
    NewStage,
    OpenStage,
    CloseStage,
    SaveStage,            // the common palette, then the stage over its file
    SaveStageAs,          // the common palette, then the stage under a new name
    SaveCommonPalette,
    Undo,
    Redo,
    LayerBlock,
    LayerChara,
    LayerItem,
    ClearAll,
    ClearBlocks,
    ClearCharas,
    ClearItems,
    ViewCommon,
    ViewStage,
    ViewGroup,
    StageSettings,
    LoadStagePalette,
    SaveStagePalette,
    StageOption,
    Database,
    WorldMap,
    System,
    PrjOption,
    TestPlay,
    GameTestPlay,
    BitmapConv,
};

struct sMainCommand {
    uint16_t id;
    eMainAction action;
    bool needsOpen;   // nothing happens while no stage is open
};

std::span<const sMainCommand> MainCommands();
// What a command id does now: None for an id the window does not handle,
// and for one that needs an open stage while none is open.
eMainAction MainCommandAction(unsigned id, bool stageOpen);

// When a menu item or toolbar button is enabled.
enum class eEnableWhen { Always, StageOpen };
struct sEnableRule {
    uint16_t id;
    eEnableWhen when;
};
std::span<const sEnableRule> MenuEnableRules();
std::span<const sEnableRule> ToolbarEnableRules();
inline bool RuleEnabled(const sEnableRule& rule, bool stageOpen)
{
    return rule.when == eEnableWhen::Always || stageOpen;
}

// The toolbar button and the menu item of each edit layer.
constexpr uint16_t LayerButtons[3] = {CmdBlockButton, CmdCharaButton, CmdItemButton};
constexpr uint16_t LayerMenuItems[3] = {CmdLayerBlock, CmdLayerChara, CmdLayerItem};

// The program name alone, or with the stage file after two blanks.
std::string MainWindowTitle(const std::string& stagePath);
