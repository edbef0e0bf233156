#include "editor/stage/stagememoryestimate.h"

#include <gtest/gtest.h>

// One snapshot of a 20 x 15 stage: 15 rows of pitch 32 at 2293 bytes a cell.
constexpr uint64_t Screen = 15ull * 32 * 2293;

TEST(StageMemoryEstimate, IsForTheTypedSizeWhateverTheStageWillBeRaisedTo)
{
    // Width 5 (pitch 8) is estimated as typed, though applying it gives 20.
    const uint64_t typed = 15ull * 8 * 2293;
    const sStageMemoryEstimate e = EstimateStageMemory(5, 15, 20, 15, 1000000);
    EXPECT_EQ(e.need, 2 * typed);
    EXPECT_EQ(e.limit, Screen + 1000000);
    EXPECT_EQ(e.steps, static_cast<int32_t>((Screen + 1000000 - 2 * typed) / typed));
    EXPECT_EQ(MemoryEstimateText(e), "      537 KB\r\n     2051 KB\r\n");
}

TEST(StageMemoryEstimate, NoStepsWhenFreeMemoryAndOneSnapshotFallShortOfTheNeed)
{
    const sStageMemoryEstimate e = EstimateStageMemory(512, 512, 20, 15, 100u << 20);
    EXPECT_LT(e.limit, e.need);
    EXPECT_EQ(e.steps, 0);
    EXPECT_EQ(UndoChangeText(e, 3), "※元に戻せる回数 3 → 0");
}

TEST(StageMemoryEstimate, UndoTextOnlyWhenFewerStepsFitThanTheStageKeeps)
{
    struct sCase {
        uint64_t freeMemory;
        int32_t undoCount;
        const char* text;
    };
    // 20 x 15 on itself: the limit is one snapshot plus the free memory.
    const sCase cases[] = {
        {0, 1, "※元に戻せる回数 1 → 0"},
        {Screen, 1, "※元に戻せる回数 1 → 0"},   // exactly the two snapshots, no step
        {2 * Screen, 1, ""},
        {3 * Screen, 3, "※元に戻せる回数 3 → 2"},
        {4 * Screen, 3, ""},
        {4 * Screen, 0, ""},
    };
    for (const sCase& c : cases) {
        const sStageMemoryEstimate e = EstimateStageMemory(20, 15, 20, 15, c.freeMemory);
        EXPECT_EQ(UndoChangeText(e, c.undoCount), c.text) << c.freeMemory << " " << c.undoCount;
    }
}

TEST(StageMemoryEstimate, FreeMemoryBeyondFourGigabytesDoesNotWrap)
{
    const uint64_t free = 1ull << 42;
    const sStageMemoryEstimate e = EstimateStageMemory(20, 15, 20, 15, free);
    EXPECT_EQ(e.limit, Screen + free);
    EXPECT_EQ(MemoryEstimateText(e), "     2149 KB\r\n4294968370 KB\r\n");
    EXPECT_EQ(e.steps, static_cast<int32_t>((free - Screen) / Screen));
    EXPECT_EQ(UndoChangeText(e, 99), "");
}
