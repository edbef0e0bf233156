/*
 * Decides which windows around the map are shown, without touching a window itself. A table gives
 * each window its layer and its flag in the configuration; the action functions compare these with
 * the edit layer and return what the caller has to do. ToggleView is the one function here that
 * changes the configuration.
 */
#include "editor/stage/layerwindows.h"

#include "editor/stage/mainwndrules.h"

namespace {

struct sWindowRow {
    int layer;
    eConfigWindow config;
};

// Indexed by eLayerWindow, so the rows have to stay in the order of that enum.
const sWindowRow Rows[LayerWindowCount] = {
    {0, WndCommonBlock}, {0, WndStageBlock}, {1, WndCommonChara}, {1, WndStageChara},
    {1, WndCharaGroup},  {2, WndCommonItem}, {2, WndStageItem},
};

// The common (stage) palette window of each layer.
const eLayerWindow CommonWindows[3] = {LayerWndCommonBlock, LayerWndCommonChara, LayerWndCommonItem};
const eLayerWindow StageWindows[3] = {LayerWndStageBlock, LayerWndStageChara, LayerWndStageItem};

bool ValidLayer(int layer)
{
    return layer >= 0 && layer < 3;
}

void Flip(cEditConfig& config, eLayerWindow w)
{
    int32_t& shown = config.m_Windows[ConfigRowOfWindow(w)].m_Shown;
    // Any value other than 0 counts as shown and becomes 0.
    shown = shown ? 0 : 1;
}

}

int LayerOfWindow(eLayerWindow w)
{
    return Rows[w].layer;
}

eConfigWindow ConfigRowOfWindow(eLayerWindow w)
{
    return Rows[w].config;
}

bool WindowFlag(const cEditConfig& config, eLayerWindow w)
{
    return config.m_Windows[ConfigRowOfWindow(w)].m_Shown != 0;
}

eShowAction LayerSwitchAction(eLayerWindow w, int layer, const cEditConfig& config)
{
    if (LayerOfWindow(w) != layer)
        return eShowAction::Hide;
    // A window of this layer whose flag is off is left as it is, whereas LayerWindowsAction hides
    // it.
    return WindowFlag(config, w) ? eShowAction::Show : eShowAction::Leave;
}

eShowAction LayerWindowsAction(eLayerWindow w, int layer, bool stageOpen, const cEditConfig& config)
{
    if (!stageOpen || LayerOfWindow(w) != layer)
        return eShowAction::Hide;
    return WindowFlag(config, w) ? eShowAction::Show : eShowAction::Hide;
}

bool ShownAtCreation(eLayerWindow w, int layer, bool stageOpen, const cEditConfig& config)
{
    return LayerWindowsAction(w, layer, stageOpen, config) == eShowAction::Show;
}

bool ToggleView(cEditConfig& config, unsigned command, int layer, sViewToggle& result)
{
    // Cleared first, so a command that is no toggle leaves a default result behind.
    result = sViewToggle();
    switch (command) {
    case CmdViewCommon:
    case CmdViewStage: {
        const eLayerWindow* kind = command == CmdViewCommon ? CommonWindows : StageWindows;
        // Each layer's flag is flipped by itself, whichever layer is edited: 1, 0, 1 becomes 0, 1,
        // 0. The check mark follows the block window alone, so here it goes off although the
        // character window's flag went on.
        for (int l = 0; l < 3; ++l)
            Flip(config, kind[l]);
        result.checked = WindowFlag(config, kind[0]);
        if (ValidLayer(layer)) {
            result.hasWindow = true;
            result.window = kind[layer];
            result.show = WindowFlag(config, kind[layer]);
        }
        return true;
    }
    case CmdViewGroup:
        Flip(config, LayerWndCharaGroup);
        result.checked = WindowFlag(config, LayerWndCharaGroup);
        result.window = LayerWndCharaGroup;
        // The window is named in either case; hasWindow tells the caller whether to act on it now.
        result.hasWindow = layer == 1;
        result.show = result.checked;
        return true;
    default:
        return false;
    }
}
