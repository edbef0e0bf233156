#include "editor/entries/blockactionstate.h"
#include "editor/entries/condpasteguard.h"
#include "tests/support/recorder.h"

#include <gtest/gtest.h>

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

TEST(BlockActionState, ActionsWithoutRangeDisableX)
{
    struct sCase {
        int action;
        bool enable;
        int32_t def;
    };
    const sCase cases[] = {{0, false, 0}, {1, true, 7}, {2, false, 0}, {3, true, 200}, {4, true, 30}, {5, true, 30}};
    for (const sCase& c : cases) {
        cBlockActionState state;
        state.Pick(c.action == 0 ? 1 : 0);
        sBlockActionPick pick = state.Pick(c.action);
        EXPECT_EQ(pick.enableX, c.enable) << c.action;
        EXPECT_TRUE(pick.setDefault) << c.action;
        EXPECT_EQ(pick.value, c.def) << c.action;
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
