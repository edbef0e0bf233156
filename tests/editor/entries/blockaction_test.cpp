#include "editor/entries/blockactionstate.h"
#include "data/entrynames.h"
#include "editor/entries/condpasteguard.h"
#include "tests/support/recorder.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

TEST(BlockActionState, ShowingAnEntryKeepsItsXAndOnlyAnotherPickTakesTheDefault)
{
    cBlockActionState state;
    // Opening on a jump block with X 15: range 1..20, X untouched.
    sBlockActionPick open = state.Pick(1);
    EXPECT_TRUE(open.known);
    EXPECT_TRUE(open.enableX);
    EXPECT_EQ(open.low, 1);
    EXPECT_EQ(open.high, 20);
    EXPECT_FALSE(open.setDefault);
    // The same action again (a handler pass) keeps X too.
    EXPECT_FALSE(state.Pick(1).setDefault);
    // The author picks 移動速度変更: X takes 200 within 0..500.
    sBlockActionPick other = state.Pick(3);
    EXPECT_TRUE(other.setDefault);
    EXPECT_EQ(other.value, 200);
    EXPECT_EQ(other.low, 0);
    EXPECT_EQ(other.high, 500);
    // Stepping to another entry forgets the pick: its X stays.
    state.Forget();
    EXPECT_FALSE(state.Pick(4).setDefault);
}

TEST(BlockActionState, AnActionOnlyShownOnTheWayNeitherSetsXNorMovesTheRemembered)
{
    cBlockActionState state;
    // Opening on 移動速度変更: the author's X stands.
    EXPECT_FALSE(state.Pick(3).setDefault);
    // Stepping past 左移動 and ジャンプ禁止 shows their ranges, no default.
    const sBlockActionPick left = state.Show(4);
    EXPECT_TRUE(left.known);
    EXPECT_TRUE(left.enableX);
    EXPECT_EQ(left.low, 1);
    EXPECT_EQ(left.high, 200);
    EXPECT_FALSE(left.setDefault);
    EXPECT_FALSE(state.Show(2).enableX);
    EXPECT_FALSE(state.Show(2).setDefault);
    EXPECT_FALSE(state.Show(-1).known);
    EXPECT_EQ(state.Remembered(), 3);
    // Settling back on the action the entry had keeps X ...
    EXPECT_FALSE(state.Pick(3).setDefault);
    // ... and settling on another after passing it gives its default.
    state.Show(4);
    const sBlockActionPick settled = state.Pick(4);
    EXPECT_TRUE(settled.setDefault);
    EXPECT_EQ(settled.value, 30);
    EXPECT_EQ(state.Remembered(), 4);
}

TEST(BlockActionState, EveryActionGivesXItsOwnRangeAndDefault)
{
    struct sCase {
        const char* name;
        bool enable;
        int32_t low;
        int32_t high;
        int32_t def;
    };
    // One row per row of the action combo, in its order.
    const sCase cases[] = {
        {"なし", false, 0, 0, 0},
        {"ジャンプ X=高さ(hbl)", true, 1, 20, 7},
        {"ジャンプ禁止", false, 0, 0, 0},
        {"移動速度変更 X=％", true, 0, 500, 200},
        {"左移動 X=移動速度", true, 1, 200, 30},
        {"右移動 X=移動速度", true, 1, 200, 30},
    };
    ASSERT_STREQ(BlockActionNames[std::size(cases)], "");
    for (int action = 0; action < static_cast<int>(std::size(cases)); ++action) {
        const sCase& c = cases[action];
        SCOPED_TRACE(c.name);
        ASSERT_STREQ(BlockActionNames[action], c.name);
        // Showing an entry: the range without the default.
        cBlockActionState shown;
        const sBlockActionPick show = shown.Pick(action);
        EXPECT_TRUE(show.known);
        EXPECT_EQ(show.enableX, c.enable);
        EXPECT_EQ(show.low, c.low);
        EXPECT_EQ(show.high, c.high);
        EXPECT_FALSE(show.setDefault);
        // The author comes from another action: the same range and the default.
        cBlockActionState picked;
        picked.Pick(action == 0 ? 1 : 0);
        const sBlockActionPick pick = picked.Pick(action);
        EXPECT_EQ(pick.enableX, c.enable);
        EXPECT_EQ(pick.low, c.low);
        EXPECT_EQ(pick.high, c.high);
        EXPECT_TRUE(pick.setDefault);
        EXPECT_EQ(pick.value, c.def);
    }
}

TEST(BlockActionState, AnActionOutsideTheTableIsNotLookedUpAndLeavesXAlone)
{
    cBlockActionState state;
    state.Pick(1);
    for (int action : {-1, 6, 127, -128}) {
        sBlockActionPick pick = state.Pick(action);
        EXPECT_FALSE(pick.known) << action;
        EXPECT_FALSE(pick.setDefault) << action;
    }
    // Nor is it remembered: the next real pick compares with the last real one.
    EXPECT_FALSE(state.Pick(1).setDefault);
}

TEST(BlockActionState, AnActionThePageShowsKeepsXAndTheNextSettledOneGivesItsDefault)
{
    // 移動速度変更 shown, then the page shows 左移動 (an inheritance box
    // ticked and unticked brought it from the source): X stays the copy's.
    cBlockActionState state;
    state.Shown(3);
    const sBlockActionPick shown = state.Shown(4);
    EXPECT_TRUE(shown.known);
    EXPECT_FALSE(shown.setDefault);
    EXPECT_EQ(state.Remembered(), 4);
    // The author settles on 左移動 again: nothing to give; on ジャンプ: its default.
    EXPECT_FALSE(state.Pick(4).setDefault);
    const sBlockActionPick jump = state.Pick(1);
    EXPECT_TRUE(jump.setDefault);
    EXPECT_EQ(jump.value, 7);
}

TEST(CondPasteGuard, OneDistanceRowRefusesTheWholePasteWithTheMessage)
{
    cVector<cEdCond> rows;
    rows.Resize(3);
    rows[0].kind = 1;
    rows[1].kind = 4;
    rows[2].kind = 2;
    EXPECT_TRUE(AllowCondPaste(rows));
    EXPECT_TRUE(Recorder().messages.empty());
    rows[1].kind = DistanceCondKind;
    EXPECT_FALSE(AllowCondPaste(rows));
    EXPECT_EQ(Recorder().messages, std::vector<std::string>{"エラー: 「距離条件」の貼り付けはできません！"});
    EXPECT_TRUE(AllowCondPaste(cVector<cEdCond>()));
}
