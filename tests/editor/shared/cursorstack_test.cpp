/*
 * Checks a stack of mouse positions that starts with one record and is left with at least one by
 * the pops tried here. Each mode's effect on the current record is tested, and so is when Previous
 * gives the record below the top or null.
 */
#include "editor/shared/cursorstack.h"

#include <gtest/gtest.h>

namespace {

CursorPos At(int x, int y)
{
    return CursorPos{x, y, x * 32, y * 32};
}

bool Same(const CursorPos& a, const CursorPos& b)
{
    return a.x == b.x && a.y == b.y && a.viewX == b.viewX && a.viewY == b.viewY;
}

}

TEST(CursorStack, StartsWithOneZeroRecord)
{
    cCursorStack s;
    EXPECT_EQ(s.Count(), 1);
    EXPECT_TRUE(Same(s.Current(), CursorPos{}));
    EXPECT_EQ(s.Previous(), nullptr);
}

TEST(CursorStack, PopOnOneRecordOnlyClearsPrevious)
{
    cCursorStack s;
    s.Current() = At(2, 3);
    for (int mode : {0, 1, 2}) {
        s.Pop(mode);
        EXPECT_EQ(s.Count(), 1);
        EXPECT_TRUE(Same(s.Current(), At(2, 3)));
        EXPECT_EQ(s.Previous(), nullptr);
    }
}

// Mode 1 starts the new top as a copy of the old one, mode 0 as zeros. Previous reads (4, 5) after
// both pushes, the second time from the copy.
TEST(CursorStack, PushModes)
{
    cCursorStack s;
    s.Current() = At(4, 5);
    s.Push(1);
    EXPECT_EQ(s.Count(), 2);
    EXPECT_TRUE(Same(s.Current(), At(4, 5)));
    ASSERT_NE(s.Previous(), nullptr);
    EXPECT_TRUE(Same(*s.Previous(), At(4, 5)));
    s.Push(0);
    EXPECT_TRUE(Same(s.Current(), CursorPos{}));
    EXPECT_TRUE(Same(*s.Previous(), At(4, 5)));
}

// With (1, 1) below and (7, 8) on top, mode 0 zeroes the uncovered record, mode 1 leaves it, and
// mode 2 carries the popped position down into it.
TEST(CursorStack, PopModes)
{
    struct Case {
        int mode;
        CursorPos newTop;
    };
    const Case cases[] = {{0, CursorPos{}}, {1, At(1, 1)}, {2, At(7, 8)}};
    for (const auto& c : cases) {
        cCursorStack s;
        s.Current() = At(1, 1);
        s.Push(1);
        s.Current() = At(7, 8);   // the mouse moved on while the menu was open
        s.Pop(c.mode);
        EXPECT_EQ(s.Count(), 1);
        EXPECT_TRUE(Same(s.Current(), c.newTop)) << c.mode;
        EXPECT_EQ(s.Previous(), nullptr);
    }
}

TEST(CursorStack, PointersFollowTheRecordsAcrossGrowth)
{
    cCursorStack s;
    // Round i writes (i, i) and covers it with a zero record, so 20 rounds leave 21 records with
    // (20, 20) just below the top.
    for (int i = 1; i <= 20; ++i) {
        s.Current() = At(i, i);
        s.Push(0);
    }
    EXPECT_EQ(s.Count(), 21);
    EXPECT_TRUE(Same(*s.Previous(), At(20, 20)));
    s.Pop(1);
    EXPECT_TRUE(Same(s.Current(), At(20, 20)));
    EXPECT_TRUE(Same(*s.Previous(), At(19, 19)));
    s.Reset();
    EXPECT_EQ(s.Count(), 1);
    EXPECT_TRUE(Same(s.Current(), CursorPos{}));
    EXPECT_EQ(s.Previous(), nullptr);
}
