/*
 * Checks the rules behind the main window's commands: which action an id leads to, which toolbar
 * buttons and menu items are enabled, and what the title says. Whether a stage is open is the one
 * state these rules depend on, and it is passed in, so no window is needed. The same command can
 * be reached by menu, key and button ids, which the command table brings together in one action.
 */
#include "editor/stage/mainwndrules.h"

#include <gtest/gtest.h>

#include <set>

TEST(MainWndRules, CommandsThatNeedAStageDoNothingWithoutOne)
{
    struct sCase {
        // needsOpen marks the commands that turn into None without a stage; the others give the
        // same action either way.
        unsigned id;
        eMainAction action;
        bool needsOpen;
    } cases[] = {
        {CmdNewStage, eMainAction::NewStage, false},      {CmdKeyNewStage, eMainAction::NewStage, false},
        {CmdOpenStage, eMainAction::OpenStage, false},    {CmdKeySaveStage, eMainAction::SaveStage, true},
        {CmdSaveStage, eMainAction::SaveStage, true},     {CmdSaveStageAs, eMainAction::SaveStageAs, false},
        {CmdKeyUndo, eMainAction::Undo, true},            {CmdRedo, eMainAction::Redo, true},
        {CmdCharaButton, eMainAction::LayerChara, true},  {CmdLayerItem, eMainAction::LayerItem, true},
        {CmdClearAll, eMainAction::ClearAll, false},      {CmdClearCharas, eMainAction::ClearCharas, false},
        {CmdViewGroup, eMainAction::ViewGroup, true},     {CmdStageSettings, eMainAction::StageSettings, false},
        {CmdWorldMap, eMainAction::WorldMap, false},      {CmdKeyTestPlay, eMainAction::TestPlay, true},
        {CmdKeyF5, eMainAction::TestPlay, true},          {CmdTestPlayButton, eMainAction::TestPlay, true},
        {CmdKeyGameTestPlay, eMainAction::GameTestPlay, false},
        {CmdGameTestPlayButton, eMainAction::GameTestPlay, false},
        {CmdBitmapConv, eMainAction::BitmapConv, false},
    };
    for (const sCase& c : cases) {
        EXPECT_EQ(MainCommandAction(c.id, true), c.action) << c.id;
        // The check belongs to the lookup itself, so a key press is stopped even though it never
        // passes through a disabled button.
        EXPECT_EQ(MainCommandAction(c.id, false), c.needsOpen ? eMainAction::None : c.action) << c.id;
    }
    // Keys of table 105 that belong to the lists, and unknown ids, do nothing.
    for (unsigned id : std::initializer_list<unsigned>{CmdKeyCopy, CmdKeyAppend, CmdKeyPaste, CmdKeyDelete, CmdKeyCut, CmdKeyCtrlD, CmdKeySpace, 0u, 1u})
        EXPECT_EQ(MainCommandAction(id, true), eMainAction::None) << id;
}

TEST(MainWndRules, EachCommandIdOnce)
{
    std::set<unsigned> seen;
    for (const sMainCommand& c : MainCommands())
        EXPECT_TRUE(seen.insert(c.id).second) << c.id;
}

TEST(MainWndRules, WithoutAStageOnlyNewOpenAndWholeGameTestPlayButtonsAreEnabled)
{
    std::set<unsigned> enabled;
    for (const sEnableRule& r : ToolbarEnableRules())
        if (RuleEnabled(r, false))
            enabled.insert(r.id);
    EXPECT_EQ(enabled, (std::set<unsigned>{CmdNewStage, CmdOpenStage, CmdGameTestPlayButton}));
    // With a stage open no button may stay disabled.
    for (const sEnableRule& r : ToolbarEnableRules())
        EXPECT_TRUE(RuleEnabled(r, true)) << r.id;
    // The loops would also pass on a shorter list, so the count makes sure no button has been left
    // out.
    EXPECT_EQ(ToolbarEnableRules().size(), 10u);
}

TEST(MainWndRules, MenuGroups)
{
    std::set<unsigned> always, whileOpen;
    // Sorts each rule by its answer without a stage: those enabled even then go to the first set,
    // the rest to the second.
    for (const sEnableRule& r : MenuEnableRules())
        (RuleEnabled(r, false) ? always : whileOpen).insert(r.id);
    // Whole sets are compared, so a menu rule that is added, removed or moved between the groups
    // has to be changed here too.
    EXPECT_EQ(always, (std::set<unsigned>{40079, 40074, 40129, 40063, 40064, 40122, 40062, 40131, 40061}));
    EXPECT_EQ(whileOpen, (std::set<unsigned>{40130, 40076, 40077, 40052, 40053, 40054, 40055, 40056, 40057, 40058,
                                             40059, 40013, 40083, 40084, 40085, 40060}));
    // Clear all and the view toggles stay as they are.
    for (const sEnableRule& r : MenuEnableRules())
        EXPECT_TRUE(r.id != CmdClearAll && r.id != CmdViewCommon && r.id != CmdViewStage && r.id != CmdViewGroup);
}

TEST(MainWndRules, TitleNamesTheStageFileAfterTwoBlanks)
{
    // Without a file name the two blanks are left out as well.
    EXPECT_EQ(MainWindowTitle(""), "トーヴェイン4");
    // The path is shown as it was given, with its folders and extension.
    EXPECT_EQ(MainWindowTitle("data\\stg4\\a.stg4_693"), "トーヴェイン4  data\\stg4\\a.stg4_693");
}
