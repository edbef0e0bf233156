#pragma once
// Which of the seven windows around the map (the common and the stage
// palette window of each layer and the character group window) the main
// editor window shows, by the edit layer and the visibility flags of the
// editor configuration, and what the three view toggles change.
#include "data/editconfig.h"

// The windows in the order the main window creates them.
enum eLayerWindow : int {
    LayerWndCommonBlock,
    LayerWndStageBlock,
    LayerWndCommonChara,
    LayerWndStageChara,
    LayerWndCharaGroup,
    LayerWndCommonItem,
    LayerWndStageItem,
    LayerWindowCount
};

// The layer a window belongs to (the group window to the character layer).
int LayerOfWindow(eLayerWindow w);
// Its visibility flag in the configuration.
eConfigWindow ConfigRowOfWindow(eLayerWindow w);
bool WindowFlag(const cEditConfig& config, eLayerWindow w);

enum class eShowAction { Leave, Show, Hide };

// After a change of the edit layer to `layer`: the windows of the other
// layers hide, those of this layer whose flag is set show, the others stay.
eShowAction LayerSwitchAction(eLayerWindow w, int layer, const cEditConfig& config);
// When the main window shows itself with its windows: without an open stage
// all hide; else the windows of the edit layer follow their flags and the
// others hide.
eShowAction LayerWindowsAction(eLayerWindow w, int layer, bool stageOpen, const cEditConfig& config);
// Whether a window is created shown.
bool ShownAtCreation(eLayerWindow w, int layer, bool stageOpen, const cEditConfig& config);

// A view toggle (40148 common palettes, 40149 stage palettes, 40150 group
// window) flips its flags. The result names the one window that follows its
// new flag now: the window of the toggle's kind on the edit layer, the group
// window only while the character layer is edited.
struct sViewToggle {
    bool checked = false;        // the menu item's new check mark
    bool hasWindow = false;
    eLayerWindow window = LayerWndCommonBlock;
    bool show = false;
};
// False for a command that is no view toggle.
bool ToggleView(cEditConfig& config, unsigned command, int layer, sViewToggle& result);
