/*
 * Checks which of the stage editor's palette windows are shown, from three inputs: whether a stage
 * is open, the edit layer and the shown flags in the configuration. ToggleView flips the flags and
 * reports which window, if there is one, has to move at once. LayerWindowsAction and
 * LayerSwitchAction read the same flags, so a toggle also takes effect on a later change of layer.
 */
#include "editor/stage/layerwindows.h"

#include "editor/stage/mainwndrules.h"

#include <gtest/gtest.h>

namespace {

// All flags start on, so a window that hides does so because of the layer or the missing stage,
// unless a test clears its flag.
cEditConfig Config()
{
    cEditConfig config;
    for (cWindowPos& w : config.m_Windows)
        w.m_Shown = 1;
    return config;
}

}

TEST(LayerWindows, WithoutAStageEveryWindowHides)
{
    cEditConfig config = Config();
    for (int w = 0; w < LayerWindowCount; ++w) {
        EXPECT_EQ(LayerWindowsAction(eLayerWindow(w), 0, false, config), eShowAction::Hide);
        EXPECT_FALSE(ShownAtCreation(eLayerWindow(w), 0, false, config));
    }
}

TEST(LayerWindows, TheEditLayerFollowsItsFlagsAndTheOthersHide)
{
    cEditConfig config = Config();
    config.m_Windows[WndStageChara].m_Shown = 0;
    const eShowAction want[LayerWindowCount] = {eShowAction::Hide, eShowAction::Hide, eShowAction::Show,
                                                eShowAction::Hide, eShowAction::Show, eShowAction::Hide,
                                                eShowAction::Hide};
    // On layer 1 the two windows that show belong to the layer and have their flags on. The stage
    // character window belongs to it too, but its flag is off, so here it hides.
    for (int w = 0; w < LayerWindowCount; ++w)
        EXPECT_EQ(LayerWindowsAction(eLayerWindow(w), 1, true, config), want[w]) << w;
    // A layer switch leaves a window of the new layer alone when its flag is off.
    EXPECT_EQ(LayerSwitchAction(LayerWndStageChara, 1, config), eShowAction::Leave);
    EXPECT_EQ(LayerSwitchAction(LayerWndCommonChara, 1, config), eShowAction::Show);
    EXPECT_EQ(LayerSwitchAction(LayerWndCharaGroup, 2, config), eShowAction::Hide);
    EXPECT_EQ(LayerSwitchAction(LayerWndCommonBlock, 2, config), eShowAction::Hide);
}

TEST(LayerWindows, CommonToggleOnTheItemLayerShowsOrHidesOnlyTheCommonItemWindow)
{
    cEditConfig config = Config();
    sViewToggle t;
    // One command clears the common flags of all three layers, but only the window of the current
    // layer, here the items, is reported to hide.
    ASSERT_TRUE(ToggleView(config, CmdViewCommon, 2, t));
    EXPECT_FALSE(t.checked);
    EXPECT_TRUE(t.hasWindow);
    EXPECT_EQ(t.window, LayerWndCommonItem);
    EXPECT_FALSE(t.show);
    EXPECT_EQ(config.m_Windows[WndCommonBlock].m_Shown, 0);
    EXPECT_EQ(config.m_Windows[WndCommonChara].m_Shown, 0);
    EXPECT_EQ(config.m_Windows[WndCommonItem].m_Shown, 0);
    EXPECT_EQ(config.m_Windows[WndStageItem].m_Shown, 1);
    // Back on the block layer the common block window follows its toggled flag.
    EXPECT_EQ(LayerWindowsAction(LayerWndCommonBlock, 0, true, config), eShowAction::Hide);

    ASSERT_TRUE(ToggleView(config, CmdViewStage, 0, t));
    EXPECT_EQ(t.window, LayerWndStageBlock);
    EXPECT_FALSE(t.show);
    // The same command again turns the flag back on, so the window is to be shown.
    ASSERT_TRUE(ToggleView(config, CmdViewStage, 0, t));
    EXPECT_TRUE(t.checked);
    EXPECT_TRUE(t.show);
}

TEST(LayerWindows, GroupToggleMovesTheGroupWindowOnlyOnTheCharacterLayer)
{
    cEditConfig config = Config();
    sViewToggle t;
    // On the block layer the flag changes but there is no window to move; the next character layer
    // will follow the new flag.
    ASSERT_TRUE(ToggleView(config, CmdViewGroup, 0, t));
    EXPECT_FALSE(t.checked);
    EXPECT_FALSE(t.hasWindow);
    EXPECT_EQ(config.m_Windows[WndCharaGroup].m_Shown, 0);
    ASSERT_TRUE(ToggleView(config, CmdViewGroup, 1, t));
    EXPECT_TRUE(t.checked);
    EXPECT_TRUE(t.hasWindow);
    EXPECT_EQ(t.window, LayerWndCharaGroup);
    EXPECT_TRUE(t.show);
    // Undo is not a view command, so the false result tells the caller to handle it elsewhere.
    EXPECT_FALSE(ToggleView(config, CmdUndo, 1, t));
}
