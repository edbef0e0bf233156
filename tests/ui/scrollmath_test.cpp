/*
 * Checks the two halves of scroll bar arithmetic: ScrollRequestPos turns a request code into a
 * wanted position, and LimitScrollPos brings a position into the range the bar can reach.
 */
#include "ui/scrollmath.h"

#include <gtest/gtest.h>

TEST(ScrollMath, RequestsMoveByLinePageOrToTheEnds)
{
    struct Case {
        int code, pos, want;
    } cases[] = {
        { ScrollLineUp, 10, 9 },   { ScrollLineDown, 10, 11 }, { ScrollPageUp, 10, 0 },
        { ScrollPageDown, 10, 20 }, { ScrollThumbTrack, 10, 42 }, { ScrollTop, 10, 0 },
        { ScrollBottom, 10, 100 }, { ScrollThumbPos, 10, 10 },   { ScrollEnd, 10, 10 },
        { 99, 10, 10 },
    };
    // With a page of 10, a range of 0 to 100 and a thumb at 42, only ScrollThumbTrack yields 42,
    // and the unknown code 99 leaves the position alone.
    for (const Case& c : cases)
        EXPECT_EQ(ScrollRequestPos(c.code, c.pos, 10, 0, 100, 42), c.want) << c.code;
}

TEST(ScrollMath, ABarWithAPageSettlesAtTheLastFullPage)
{
    // Both ends count, so the last full page starts at 100 - 10 + 1 = 91.
    EXPECT_EQ(LimitScrollPos(100, 0, 100, 10), 91);   // SB_BOTTOM asks for the maximum
    EXPECT_EQ(LimitScrollPos(-5, 0, 100, 10), 0);
    EXPECT_EQ(LimitScrollPos(50, 0, 100, 0), 50);
    EXPECT_EQ(LimitScrollPos(150, 0, 100, 1), 100);
    EXPECT_EQ(LimitScrollPos(5, 0, 3, 10), 0);        // page larger than the range
}
