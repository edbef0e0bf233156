/*
 * Checks that StepLinePoint moves a point towards a target cell by about one cell per call, and
 * returns true once the point is in that cell.
 */
#include "base/linestep.h"

#include <gtest/gtest.h>

TEST(LineStep, OneCellPerCallAlongTheMajorAxis)
{
    double x = 0.5, y = 0.5;
    EXPECT_FALSE(StepLinePoint(x, y, 3, 0, 1.0));
    EXPECT_NEAR(x, 1.5, 1e-9);
    EXPECT_FALSE(StepLinePoint(x, y, 3, 0, 1.0));
    EXPECT_NEAR(x, 2.5, 1e-9);
    EXPECT_TRUE(StepLinePoint(x, y, 3, 0, 1.0));
    EXPECT_GE(x, 2.99);
    EXPECT_LE(x, 3.11);   // within its first five or six steps
    EXPECT_DOUBLE_EQ(y, 0.5);
}

TEST(LineStep, PointInItsTargetCellStillMovesOnBothAxes)
{
    // Cell 3 spans 3.0 to 4.0, so the point has already arrived, yet it moves by 0.1 on both axes
    // before the call returns true.
    double x = 3.5, y = 3.5;
    EXPECT_TRUE(StepLinePoint(x, y, 3, 3, 1.0));
    EXPECT_NEAR(x, 3.6, 1e-9);
    EXPECT_NEAR(y, 3.6, 1e-9);
}

TEST(LineStep, WalksAnyDirectionToItsTarget)
{
    struct Case {
        double x, y;
        int tx, ty;
    };
    const Case cases[] = {{0.5, 0.5, 5, 2}, {5.5, 5.5, 1, 3}, {2.5, 0.5, 4, 9}, {6.5, 6.5, 6, 0}, {0.5, 0.5, 4, 4}};
    for (const auto& c : cases) {
        double x = c.x, y = c.y;
        int calls = 0;
        // The limit of 200 only ends a walk that never arrives.
        while (!StepLinePoint(x, y, c.tx, c.ty, 1.0) && calls < 200)
            ++calls;
        EXPECT_LT(calls, 20) << c.tx << "," << c.ty;
        EXPECT_EQ(static_cast<int>(x), c.tx);
        EXPECT_EQ(static_cast<int>(y), c.ty);
    }
}
