// What the status condition dialogs show for the values they hold: the
// enables and lists of the first status condition, the operand range and
// percentage of a picked status, the remembered pick, and the flags and
// values of the second status condition.
#include "data/statustables.h"
#include "editor/shared/statuscondrules.h"

#include <gtest/gtest.h>

namespace {

// The arguments are plain ints given by position: the left side's kind, subject, status and scope,
// then the operand's mode, subject, status and scope. Swapping two of them still compiles and
// quietly turns a case into a different one.
sStatusCondShown Shown(int leftKind, int subject, int status, int scope, int mode, int opSubject, int opStatus,
                       int opScope)
{
    sStatusCondShown s;
    s.leftKind = leftKind;
    s.subject = subject;
    s.status = status;
    s.scope = scope;
    s.operandMode = mode;
    s.operandSubject = opSubject;
    s.operandStatus = opStatus;
    s.operandScope = opScope;
    return s;
}

// One row for the two variable combo tests. The expected list counts only when enabled is true, so
// a disabled row carries CondVarChara merely to fill the field.
struct SideCase {
    const char* what;
    sStatusCondShown shown;
    bool enabled;
    bool rename;
    eCondVarList list;
};

}  // namespace

TEST(StatusCondRules, LeftVariableComboFollowsLeftKindSubjectAndStatus)
{
    // With left kind 0 the combo opens only for status 0 of subject 0 or 1; subject 2 with the
    // same status 0 stays closed. With left kind 1 the scope alone picks the list: the stage row
    // has subject 2, which would close the combo for a status, and still gets CondVarStage from
    // scope 1.
    const SideCase cases[] = {
        {"status キャラ変数 of self", Shown(0, 0, 0, 0, 0, 0, 0, 0), true, false, CondVarChara},
        {"status キャラ変数 of target", Shown(0, 1, 0, 1, 0, 0, 0, 0), true, false, CondVarChara},
        {"system row 0 is 時間, no variable", Shown(0, 2, 0, 0, 0, 0, 0, 0), false, false, CondVarChara},
        {"status HP", Shown(0, 0, 1, 0, 0, 0, 0, 0), false, false, CondVarChara},
        {"common variable", Shown(1, 0, 3, 0, 0, 0, 0, 0), true, true, CondVarCommon},
        {"stage variable", Shown(1, 2, 0, 1, 0, 0, 0, 0), true, true, CondVarStage},
    };
    for (const SideCase& c : cases) {
        SCOPED_TRACE(c.what);
        const sCondVarSide side = StatusCondLeftVar(c.shown);
        EXPECT_EQ(side.enabled, c.enabled);
        EXPECT_EQ(side.renameEnabled, c.rename);
        // A disabled side may report whichever list it likes, so the list is compared only for an
        // enabled one.
        if (c.enabled) {
            EXPECT_EQ(side.list, c.list);
        }
    }
}

TEST(StatusCondRules, OperandVariableComboFollowsOperandModeSubjectAndStatus)
{
    // Operand modes run 0 constant, 1 random, 2 status, 3 variable. The last two rows give the
    // left scope and the operand scope opposite values (1 and 0, then 0 and 1), so code that read
    // the left scope by mistake would return the wrong list and fail.
    const SideCase cases[] = {
        {"constant", Shown(0, 0, 0, 0, 0, 0, 0, 0), false, false, CondVarChara},
        {"random", Shown(0, 0, 0, 0, 1, 0, 0, 0), false, false, CondVarChara},
        {"status キャラ変数", Shown(0, 0, 1, 0, 2, 1, 0, 1), true, false, CondVarChara},
        {"system status", Shown(0, 0, 1, 0, 2, 2, 0, 0), false, false, CondVarChara},
        {"status SP", Shown(0, 0, 1, 0, 2, 0, 2, 0), false, false, CondVarChara},
        {"common variable", Shown(0, 0, 1, 1, 3, 0, 0, 0), true, true, CondVarCommon},
        {"stage variable", Shown(0, 0, 1, 0, 3, 0, 0, 1), true, true, CondVarStage},
    };
    for (const SideCase& c : cases) {
        SCOPED_TRACE(c.what);
        const sCondVarSide side = StatusCondRightVar(c.shown);
        EXPECT_EQ(side.enabled, c.enabled);
        EXPECT_EQ(side.renameEnabled, c.rename);
        if (c.enabled) {
            EXPECT_EQ(side.list, c.list);
        }
    }
}

TEST(StatusCondRules, ViewEnablesOneOperandGroupAndPicksStatusLists)
{
    // Each mode from 0 to 3 switches on exactly one of the four operand groups, so the true values
    // form a diagonal.
    struct Case {
        int mode;
        bool value, range, status, scope;
    } const cases[] = {
        {0, true, false, false, false},
        {1, false, true, false, false},
        {2, false, false, true, false},
        {3, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        const sStatusCondView v = StatusCondView(Shown(0, 0, 1, 0, c.mode, 0, 1, 0));
        EXPECT_EQ(v.valueEnabled, c.value);
        EXPECT_EQ(v.rangeEnabled, c.range);
        EXPECT_EQ(v.operandStatusEnabled, c.status);
        EXPECT_EQ(v.operandScopeEnabled, c.scope);
    }
    // The two views mirror each other. Here the left side is a status of subject 2 and the operand
    // has subject 0, so only the left list is the game one; the second view has a variable on the
    // left and subject 2 in the operand, which turns the results round.
    const sStatusCondView status = StatusCondView(Shown(0, 2, 1, 0, 2, 0, 0, 0));
    EXPECT_TRUE(status.subjectEnabled);
    EXPECT_FALSE(status.scopeEnabled);
    EXPECT_TRUE(status.statusGame);
    EXPECT_FALSE(status.operandStatusGame);
    const sStatusCondView variable = StatusCondView(Shown(1, 0, 1, 1, 2, 2, 0, 0));
    EXPECT_FALSE(variable.subjectEnabled);
    EXPECT_TRUE(variable.scopeEnabled);
    EXPECT_FALSE(variable.statusGame);
    EXPECT_TRUE(variable.operandStatusGame);
}

TEST(StatusCondRules, OperandRangeAndPercentComeFromTheCharacterStatusRow)
{
    // Every range is symmetric around zero, and the percentage is offered for rows 1 and 2 alone.
    // The last three rows test both sides of the valid indices 0 to 14: a status outside them must
    // give a usable range and no percentage.
    struct Case {
        int status;
        int minimum, maximum;
        bool percent;
    } const cases[] = {
        {0, -999999, 999999, false},   // キャラ変数
        {1, -999999, 999999, true},    // HP
        {2, -999999, 999999, true},    // SP
        {3, -999999, 999999, false},   // 最大HP
        {5, -99, 99, false},           // キャラID
        {6, -8, 8, false},             // Z座標
        {8, -40, 40, false},           // 視界範囲
        {14, -999999, 999999, false},  // last row
        {-1, -999999, 999999, false},  // outside: no read, widest range
        {15, -999999, 999999, false},
        {127, -999999, 999999, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        const sStatusOperand o = StatusCondOperand(c.status);
        EXPECT_EQ(o.minimum, c.minimum);
        EXPECT_EQ(o.maximum, c.maximum);
        EXPECT_EQ(o.percent, c.percent);
    }
}

// ％で指定 is the same for a condition however it was reached: a status on
// the left by its row, a variable on the left whatever status it keeps.
TEST(StatusCondRules, PercentFollowsTheLeftStatusRowAndStaysOpenForAVariable)
{
    // Subject 2 does not change the answer, because status 1 is looked up in the character rows
    // either way. For left kind 1 the kept status is ignored, so statuses 0 and 5, which refuse
    // the percentage under kind 0, allow it here. Kind 2 refuses it even with status 1.
    struct Case {
        const char* what;
        sStatusCondShown shown;
        bool percent;
    } const cases[] = {
        {"status HP", Shown(0, 0, 1, 0, 0, 0, 0, 0), true},
        {"status キャラ変数", Shown(0, 0, 0, 0, 0, 0, 0, 0), false},
        {"status キャラID", Shown(0, 1, 5, 0, 1, 0, 0, 0), false},
        {"system row 1 read as the character row HP", Shown(0, 2, 1, 0, 0, 0, 0, 0), true},
        {"variable keeping キャラ変数", Shown(1, 0, 0, 0, 0, 0, 0, 0), true},
        {"variable keeping キャラID", Shown(1, 0, 5, 1, 2, 0, 1, 0), true},
        {"left kind outside the table", Shown(2, 0, 1, 0, 0, 0, 0, 0), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(StatusCondView(c.shown).percentEnabled, c.percent);
    }
}

TEST(StatusCondRules, PickMemoryAsksForClampOnlyWhenAnotherStatusFollowsOne)
{
    // The order of these calls is the test: each Picked compares its status with the one
    // remembered from the call before and then remembers the new one.
    cStatusPickMemory memory;
    EXPECT_FALSE(memory.Picked(5));   // nothing picked before
    EXPECT_FALSE(memory.Picked(5));
    EXPECT_TRUE(memory.Picked(1));
    // Going back to 5 asks for the clamp again, which shows that the pick of 1 had replaced the
    // first 5.
    EXPECT_TRUE(memory.Picked(5));
    memory.Forget();
    // Status 2 differs from the last pick, 5, yet no clamp is asked for, since after Forget it
    // counts as a first pick.
    EXPECT_FALSE(memory.Picked(2));
}

TEST(StatusCondRules, FlagsOfACharacterSkip消滅AndTheSystemHasScrollFlags)
{
    // One object serves all the calls, so the later count of 2 also proves that a call replaces
    // the names of the one before instead of adding to them.
    sStatusCond2Flags flags;
    for (int subject : {0, 1}) {
        StatusCond2Flags(flags, subject);
        // ASSERT leaves the test here if the count is wrong, before the names are indexed.
        ASSERT_EQ(flags.names.Count(), 6);
        // The offset turns a list row into a table row: with offset 1, names[0] belongs to table
        // row 1 and names[4] to row 5.
        EXPECT_EQ(flags.offset, 1);
        EXPECT_EQ(flags.names[0], "透明");
        EXPECT_EQ(flags.names[4], "巨大化");
    }
    StatusCond2Flags(flags, 2);
    ASSERT_EQ(flags.names.Count(), 2);
    EXPECT_EQ(flags.offset, 0);
    EXPECT_EQ(flags.names[0], "横スクロール");
    EXPECT_EQ(flags.names[1], "縦スクロール");
}

TEST(StatusCondRules, StoredFlagNamesATableRowOrNothing)
{
    // Item is a table row, not a row of the shown list. For a character 1 to 6 are valid, so 6 is
    // the last list row 5 plus the offset 1, while the scroll flags start at 0. The result is
    // compared by address, so it must point into the table itself and not to an equal copy.
    struct Case {
        int subject, item;
        const cStateInfo* flag;
    } const cases[] = {
        {0, 0, nullptr},   // 消滅 is not a condition flag
        {0, 1, &CharaFlagTable[1]},
        {1, 6, &CharaFlagTable[6]},
        {0, 7, nullptr},
        {0, -1, nullptr},
        {2, 0, &ScrollFlagTable[0]},
        {2, 1, &ScrollFlagTable[1]},
        {2, 2, nullptr},
        {2, -1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.subject << "/" << c.item);
        EXPECT_EQ(StatusCond2Flag(c.subject, c.item), c.flag);
    }
}

TEST(StatusCondRules, ValueNamesStartAtTheFlagsLowestValue)
{
    cVector<std::string> names;
    // Starting at -1, which is none of the expected results, makes a call that leaves lowest unset
    // fail.
    int32_t lowest = -1;
    // This flag's values begin at 1, so names[0] stands for value 1; a stored value becomes a list
    // row by subtracting lowest.
    StatusCond2Values(names, lowest, &CharaFlagTable[CharaStateEnlarge]);
    EXPECT_EQ(lowest, 1);
    ASSERT_GT(names.Count(), 1);
    EXPECT_EQ(names[0], "しない");
    // The same vector and lowest are passed again, so the call has to drop the earlier names and
    // bring lowest back from 1 to 0.
    StatusCond2Values(names, lowest, &CharaFlagTable[1]);
    EXPECT_EQ(lowest, 0);
    ASSERT_EQ(names.Count(), 2);
    EXPECT_EQ(names[0], "OFF");
    StatusCond2Values(names, lowest, &ScrollFlagTable[0]);
    EXPECT_EQ(lowest, 0);
    ASSERT_EQ(names.Count(), 2);
    EXPECT_EQ(names[0], "主人公の位置に合わせてスクロール");
    // A null flag is a valid argument: it empties the list, which held two names, and leaves
    // lowest at 0.
    StatusCond2Values(names, lowest, nullptr);
    EXPECT_EQ(lowest, 0);
    EXPECT_EQ(names.Count(), 0);
}
