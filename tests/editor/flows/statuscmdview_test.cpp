// The status command dialog's state as its updates leave it: only a new left
// status sets ％で指定, the percentage mode and the bar; the operand ranges
// follow the left side, also into a right kind chosen afterwards.
#include "editor/flows/statuscmdview.h"

#include <gtest/gtest.h>

namespace {

constexpr int32_t StatusHp = 1;
constexpr int32_t StatusCharaId = 5;
constexpr int32_t StatusZ = 6;

sStatusCondShown Left(int32_t leftKind, int32_t object, int32_t status, int32_t rightKind = 0)
{
    sStatusCondShown s;
    s.leftKind = leftKind;
    s.subject = object;
    s.status = status;
    s.operandMode = rightKind;
    return s;
}

// The dialog's start: the rules, then both status updates.
sStatusCmdView Opened(const sStatusCondShown& shown)
{
    sStatusCmdView v;
    StatusCmdUpdate(v, shown);
    StatusCmdLeftStatusChanged(v, shown);
    StatusCmdRightStatusChanged(v, shown);
    return v;
}

void ExpectPercent(const sStatusCmdView& v, bool percent, bool mode, bool bar, const char* when)
{
    EXPECT_EQ(v.percent, percent) << when;
    EXPECT_EQ(v.percentMode, mode) << when;
    EXPECT_EQ(v.bar, bar) << when;
}

}

TEST(StatusCmdView, OnlyANewLeftStatusSetsThePercentageControlsAndTheBar)
{
    sStatusCmdView v = Opened(Left(0, 0, StatusHp));
    ExpectPercent(v, false, true, true, "HP of 自分");

    // The left kind, the object and the right side change the rules only.
    StatusCmdUpdate(v, Left(1, 0, StatusHp));
    ExpectPercent(v, false, true, true, "変数");
    EXPECT_TRUE(v.sides.scopeEnabled);
    EXPECT_FALSE(v.sides.subjectEnabled);
    StatusCmdUpdate(v, Left(0, 2, StatusHp, 2));
    ExpectPercent(v, false, true, true, "システム");
    EXPECT_FALSE(v.invincible);
    EXPECT_TRUE(v.sides.statusGame);
    StatusCmdRightStatusChanged(v, Left(0, 2, StatusHp, 2));
    ExpectPercent(v, false, true, true, "right status");

    // The status update reads the object: the system's second status is
    // not a character's HP, so the row's permission decides.
    StatusCmdLeftStatusChanged(v, Left(0, 2, StatusHp, 2));
    ExpectPercent(v, true, false, false, "HP index of システム");

    StatusCmdLeftStatusChanged(v, Left(0, 0, StatusCharaId));
    ExpectPercent(v, false, false, false, "キャラID");

    // A variable on the left turns off the mode and the bar and leaves ％.
    v.percent = true;
    StatusCmdLeftStatusChanged(v, Left(1, 0, StatusCharaId));
    ExpectPercent(v, true, false, false, "変数 on a status change");
}

TEST(StatusCmdView, AStatusListIsRefilledOnlyWhileItsSideShowsAStatus)
{
    sStatusCmdView v = Opened(Left(0, 2, 0));
    EXPECT_TRUE(v.sides.statusGame);
    sStatusCondShown variable = Left(1, 0, 0);
    StatusCmdUpdate(v, variable);
    EXPECT_TRUE(v.sides.statusGame);

    sStatusCondShown right = Left(0, 0, 0, 2);
    right.operandSubject = 2;
    StatusCmdUpdate(v, right);
    EXPECT_FALSE(v.sides.statusGame);
    EXPECT_TRUE(v.sides.operandStatusGame);
    right.operandMode = 0;
    right.operandSubject = 0;
    StatusCmdUpdate(v, right);
    EXPECT_TRUE(v.sides.operandStatusGame);
}

TEST(StatusCmdView, TheRangesFollowTheLeftSideIntoTheRightKindShown)
{
    const sOperandRange wide;
    const sOperandRange charaId{-99, 99};

    sStatusCmdView v = Opened(Left(0, 0, StatusCharaId, 0));
    EXPECT_EQ(v.constant, charaId);
    EXPECT_EQ(v.random, wide);

    // 乱数 chosen after opening gets the left status's range as well.
    StatusCmdUpdate(v, Left(0, 0, StatusCharaId, 1));
    EXPECT_EQ(v.random, charaId);

    // A new status reaches the edits of the kind shown; the others keep theirs.
    StatusCmdLeftStatusChanged(v, Left(0, 1, StatusZ, 1));
    EXPECT_EQ(v.random, (sOperandRange{-8, 8}));
    EXPECT_EQ(v.constant, charaId);

    // A variable on the left takes any value.
    StatusCmdUpdate(v, Left(1, 1, StatusZ, 0));
    EXPECT_EQ(v.constant, wide);
    EXPECT_EQ(v.random, (sOperandRange{-8, 8}));

    // A status or variable on the right has no range to give.
    StatusCmdUpdate(v, Left(0, 0, StatusCharaId, 2));
    EXPECT_EQ(v.constant, wide);

    // A damaged status indexes no row.
    for (int32_t damaged : {-1, 15, 1000}) {
        sStatusCmdView d = Opened(Left(0, 0, damaged, 0));
        EXPECT_EQ(d.constant, wide) << damaged;
        EXPECT_FALSE(d.percent) << damaged;
    }
}
