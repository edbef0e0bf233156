/*
 * Steps small hand-written animation tables and checks the frames that come out. Table builds the
 * patterns, Steps collects the results, and the tests then look at the player's pattern, entry and
 * counter. An entry is written as frame, duration and a flag that refuses unforced changes; a code
 * in the frame place ends a pattern by restarting, holding or jumping. Tests of broken tables
 * announce the expected error to the shared Recorder before the call that raises it.
 */
#include "media/animplayer.h"
#include "base/log.h"

#include "tests/support/recorder.h"

#include <gtest/gtest.h>

namespace {

cVector<AnimPattern> Table(std::initializer_list<std::initializer_list<AnimEntry>> patterns)
{
    cVector<AnimPattern> table;
    for (const auto& p : patterns)
        table.push_back(AnimPattern(p));
    return table;
}

// The list starts with the result of the next step, so the frame shown before that step is not in
// it.
std::vector<int32_t> Steps(cAnimPlayer& player, int count)
{
    std::vector<int32_t> frames;
    for (int i = 0; i < count; ++i)
        frames.push_back(player.Step());
    return frames;
}

}

TEST(AnimPlayer, StepSequences)
{
    struct Case {
        const char* what;
        cVector<AnimPattern> table;
        std::vector<int32_t> frames;
    };
    // A step counts first and moves on once the count reaches the duration. In the first case step
    // 1 counts 1 of 2 and gives 5, step 2 moves to 7, and step 3 restarts at 5 with the count at
    // 0, so 5 then shows twice. The opening entry thus shows for one step less than its duration.
    const Case cases[] = {
        {"restart: the landing step already shows entry 0",
         Table({{{5, 2, 0}, {7, 1, 0}, {AnimRestart, 0, 0}}}), {5, 7, 5, 5, 7, 5, 5, 7}},
        {"hold keeps the last frame", Table({{{5, 2, 0}, {AnimHold, 0, 0}}}), {5, 5, 5, 5, 5}},
        {"jump switches pattern on the landing step",
         Table({{{3, 1, 0}, {AnimJump, 1, 0}}, {{9, 1, 0}, {AnimRestart, 0, 0}}}), {9, 9, 9}},
        {"durations of 0 or less advance every step",
         Table({{{4, 0, 0}, {6, -5, 0}, {AnimRestart, 0, 0}}}), {6, 4, 6, 4}},
        {"a longer duration", Table({{{1, 3, 0}, {2, 1, 0}, {AnimRestart, 0, 0}}}), {1, 1, 2, 1, 1, 1, 2}},
    };
    for (const auto& c : cases) {
        cAnimPlayer player;
        player.SetPatterns(c.table);
        EXPECT_EQ(Steps(player, static_cast<int>(c.frames.size())), c.frames) << c.what;
    }
}

TEST(AnimPlayer, EmptyTableStepsToZeroAndChangesNothing)
{
    cAnimPlayer player;
    EXPECT_EQ(player.Step(), 0);
    EXPECT_EQ(player.Step(), 0);
    EXPECT_EQ(player.Counter(), 0);
    EXPECT_EQ(player.EntryIndex(), 0);
}

TEST(AnimPlayer, UninterruptibleEntryRefusesAnUnforcedChange)
{
    cAnimPlayer player;
    // Entry 0 carries the flag and lasts 3: steps 1 and 2 give 5, and step 3 reaches entry 1,
    // whose 0 lets an unforced change through.
    player.SetPatterns(Table({{{5, 3, 1}, {6, 1, 0}, {AnimRestart, 0, 0}}, {{8, 1, 0}, {AnimHold, 0, 0}}}));
    EXPECT_EQ(player.Step(), 5);
    EXPECT_FALSE(player.SetPattern(1, false));
    EXPECT_EQ(player.Step(), 5);   // the animation goes on
    EXPECT_EQ(player.Step(), 6);
    EXPECT_EQ(player.Counter(), 0);
    EXPECT_TRUE(player.SetPattern(1, false));
    EXPECT_EQ(player.GetFrame(), 8);
    player.SetPatterns(Table({{{5, 3, 1}, {AnimHold, 0, 0}}, {{8, 1, 0}, {AnimHold, 0, 0}}}));
    EXPECT_TRUE(player.SetPattern(1, true));
    EXPECT_EQ(player.PatternIndex(), 1);
}

TEST(AnimPlayer, SetPatternsCopiesAndStartsAfresh)
{
    cAnimPlayer player;
    cVector<AnimPattern> table = Table({{{1, 1, 0}, {2, 1, 0}, {AnimRestart, 0, 0}}});
    player.SetPatterns(table);
    // This step reaches entry 1, so the index 0 expected below has to come from the new table.
    player.Step();
    table[0][0].frame = 99;   // the player holds its own copy
    player.SetPatterns(Table({{{3, 1, 0}, {AnimHold, 0, 0}}}));
    EXPECT_EQ(player.PatternIndex(), 0);
    EXPECT_EQ(player.EntryIndex(), 0);
    EXPECT_EQ(player.Counter(), 0);
    EXPECT_EQ(player.GetFrame(), 3);
}

// A pattern without a closing code, a jump to a missing pattern or an empty
// pattern is a programming error: it is reported once (the author is asked
// whether to quit), and the player holds instead of asking on every tick.
TEST(AnimPlayer, BrokenPatternsAreReportedOnceAndHeld)
{
    std::string log = TestDir() + "Report_Editor.txt";
    ASSERT_EQ(CreateReportLog(log.c_str()), 1);
    struct Case {
        const char* what;
        cVector<AnimPattern> table;
        std::vector<int32_t> frames;
        std::string report;
    };
    // A pattern's element size is that of a vector on the build's target.
    const std::string missingPattern = "err V[4] ( 1 , " + std::to_string(sizeof(AnimPattern)) + " )\n";
    // A report gives the index asked for, then the size and the element size. In the first case
    // step 1 reaches entry 1 and step 2 asks for entry 2 of 2, so frame 6 stays.
    const Case cases[] = {
        {"no closing code", Table({{{5, 1, 0}, {6, 1, 0}}}), {6, 6, 6, 6}, "err V[2] ( 2 , 12 )\n"},
        {"jump to a missing pattern", Table({{{5, 1, 0}, {AnimJump, 4, 0}}}), {5, 5, 5}, missingPattern},
        {"empty pattern", Table({{}}), {0, 0, 0}, "err V[0] ( 0 , 12 )\n"},
    };
    for (const auto& c : cases) {
        // The counts and the log start empty for each case, because the checks below compare
        // totals and the whole log text.
        Recorder().Reset();
        Recorder().expectedErrors = 1;
        ASSERT_EQ(CreateReportLog(log.c_str()), 1);
        cAnimPlayer player;
        player.SetPatterns(c.table);
        EXPECT_EQ(Steps(player, static_cast<int>(c.frames.size())), c.frames) << c.what;
        EXPECT_EQ(Recorder().closeCount, 1) << c.what;
        EXPECT_EQ(Recorder().endCount, 0) << c.what;
        EXPECT_TRUE(player.Halted()) << c.what;
        EXPECT_EQ(ReadLogText(log), c.report) << c.what;
    }
}

TEST(AnimPlayer, SetPatternToAMissingPatternIsReportedAndRefused)
{
    cAnimPlayer player;
    player.SetPatterns(Table({{{5, 1, 0}, {AnimHold, 0, 0}}}));
    Recorder().expectedErrors = 1;
    // Force overrides the flag of an entry but not the range check: the table has one pattern, so
    // 0 stays selected.
    EXPECT_FALSE(player.SetPattern(3, true));
    EXPECT_EQ(Recorder().closeCount, 1);
    EXPECT_EQ(player.PatternIndex(), 0);
    EXPECT_EQ(player.Step(), 5);
    // A new table plays again.
    player.SetPatterns(Table({{{7, 1, 0}, {AnimHold, 0, 0}}}));
    EXPECT_FALSE(player.Halted());
    EXPECT_EQ(player.Step(), 7);
}
