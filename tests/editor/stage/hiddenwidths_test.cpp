/*
 * Checks how many columns and rows lie outside the scroll limits on each side of a stage, and the
 * text that shows such a width.
 */
#include "editor/stage/hiddenwidths.h"

#include <gtest/gtest.h>

TEST(HiddenWidths, CountTheColumnsAndRowsBeyondTheLimitsHeldToTheSize)
{
    struct sCase {
        int32_t w, h, left, right, top, bottom;
        sHiddenWidths want;
    };
    const sCase cases[] = {
        {20, 15, 0, 19, 0, 14, {0, 0, 0, 0}},
        {40, 15, 0, 19, 0, 14, {0, 20, 0, 0}},      // the width grew, the maximum stayed
        {40, 30, 5, 30, 3, 20, {5, 9, 3, 9}},
        {30, 20, 25, 511, 9, 511, {10, 0, 5, 0}},   // limits beyond the size count as the largest allowed
    };
    for (const sCase& c : cases) {
        // For 40 by 30 with right limit 30 and lower limit 20, 40 - 1 - 30 = 9 and 30 - 1 - 20 = 9
        // are hidden. Left limit 25 at width 30 is held to 30 - 20 = 10.
        const sHiddenWidths got = HiddenWidths(c.w, c.h, c.left, c.right, c.top, c.bottom);
        EXPECT_EQ(got.left, c.want.left) << c.w << "x" << c.h;
        EXPECT_EQ(got.right, c.want.right) << c.w << "x" << c.h;
        EXPECT_EQ(got.top, c.want.top) << c.w << "x" << c.h;
        EXPECT_EQ(got.bottom, c.want.bottom) << c.w << "x" << c.h;
    }
    EXPECT_EQ(HiddenWidthText(20), "隠れる幅 20(bl)");
    EXPECT_EQ(HiddenWidthText(0), "隠れる幅 0(bl)");
}
