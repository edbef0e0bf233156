/*
 * Checks that a width is rounded up to a power of two and that the matching shift is returned, so
 * 33 gives 64 and 6.
 */
#include "data/calcpitch.h"

#include <gtest/gtest.h>

TEST(CalcPitch, SmallestPowerOfTwoNotBelowTheWidth)
{
    struct Case {
        int32_t width, pitch, shift;
    };
    const Case cases[] = {
        {1, 1, 0}, {2, 2, 1}, {3, 4, 2}, {20, 32, 5}, {32, 32, 5}, {33, 64, 6}, {200, 256, 8}, {512, 512, 9},
        // No width below 1 halves a negative number.
        {0, 1, 0}, {-5, 1, 0},
        {MaxPitchWidth, MaxPitchWidth, 30}, {MaxPitchWidth + 1, MaxPitchWidth, 30},
    };
    for (const auto& c : cases) {
        int32_t pitch = -1, shift = -1;
        // Widths above MaxPitchWidth stay at shift 30, as the next doubling would overflow
        // int32_t.
        CalcPitch(c.width, pitch, shift);
        EXPECT_EQ(pitch, c.pitch) << c.width;
        EXPECT_EQ(shift, c.shift) << c.width;
    }
}
