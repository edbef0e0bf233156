#include "editor/stage/stageresizeplan.h"

#include <gtest/gtest.h>

TEST(StageResizePlan, RaisesToOneScreenRefusesGrowthWithoutMemoryAndNeverChecksAShrink)
{
    struct sCase {
        int32_t typedW, typedH, curW, curH;
        uint64_t freeMemory;
        int32_t width, height;
        eStageResize step;
    };
    const uint64_t plenty = 1ull << 40;
    const sCase cases[] = {
        {5, 15, 20, 15, plenty, 20, 15, eStageResize::Unchanged},   // 5 is raised to 20, which it is already
        {5, 1, 40, 40, 0, 20, 15, eStageResize::Resize},            // shrinking both ways: no memory asked
        {40, 15, 20, 15, 0, 40, 15, eStageResize::Refused},
        {40, 15, 20, 15, plenty, 40, 15, eStageResize::Resize},
        {30, 15, 20, 30, 0, 30, 15, eStageResize::Refused},          // wider though lower
        {20, 40, 20, 15, 0, 20, 40, eStageResize::Refused},
        // Exactly two snapshots of the new size (pitch 64, 15 rows) are enough.
        {40, 15, 20, 15, 2ull * 64 * 15 * 2293, 40, 15, eStageResize::Resize},
        {40, 15, 20, 15, 2ull * 64 * 15 * 2293 - 1, 40, 15, eStageResize::Refused},
    };
    for (const sCase& c : cases) {
        const sStageResizePlan plan = PlanStageResize(c.typedW, c.typedH, c.curW, c.curH, c.freeMemory);
        EXPECT_EQ(plan.width, c.width) << c.typedW << "x" << c.typedH;
        EXPECT_EQ(plan.height, c.height) << c.typedW << "x" << c.typedH;
        EXPECT_EQ(plan.step, c.step) << c.typedW << "x" << c.typedH << " from " << c.curW << "x" << c.curH;
    }
}
