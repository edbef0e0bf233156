/*
 * Exercises cInheritFlags as a resizable value of byte flags: resizing, copying, moving,
 * inserting, loading and bad indexes. Flags and Bytes convert from and to plain vectors, so that
 * whole contents can be compared at once.
 */
#include "data/inheritflags.h"

#include "tests/support/recorder.h"

#include <gtest/gtest.h>
#include <type_traits>

namespace {

cInheritFlags Flags(std::vector<uint8_t> bytes)
{
    cInheritFlags f;
    f.Assign(bytes.data(), static_cast<int>(bytes.size()));
    return f;
}

std::vector<uint8_t> Bytes(const cInheritFlags& f)
{
    return std::vector<uint8_t>(f.begin(), f.end());
}

}

TEST(InheritFlags, ResizeKeepsFlagsAndClearsNewOnesAcrossTheInlineLimit)
{
    cInheritFlags f(3);
    f[2] = 7;
    // The sizes pass 40 both upwards and downwards. The smallest is 3, so the flag at index 2 has
    // to survive each step.
    for (int n : {37, 40, 41, 200, 41, 40, 3}) {
        f.Resize(n);
        ASSERT_EQ(f.Count(), n);
        for (int i = 0; i < n; ++i)
            EXPECT_EQ(f[i], i == 2 ? 7 : 0) << n << " " << i;
    }
    // Dropped flags do not come back.
    f.Resize(2);
    f.Resize(50);
    EXPECT_EQ(Bytes(f), std::vector<uint8_t>(50, 0));
    f.Resize(2);
    f.Resize(3);
    EXPECT_EQ(Bytes(f), std::vector<uint8_t>(3, 0));
}

TEST(InheritFlags, CopiesAreIndependentValues)
{
    cInheritFlags big(100);
    big[99] = 1;
    cInheritFlags copy = big;
    copy[99] = 2;
    EXPECT_EQ(big[99], 1);
    cInheritFlags small(4);
    small = big;
    EXPECT_EQ(small, big);
    big = cInheritFlags(2);
    EXPECT_EQ(big.Count(), 2);
    EXPECT_EQ(small.Count(), 100);
    cInheritFlags& same = small;
    // Assigning an object to itself must not lose its bytes.
    small = same;
    EXPECT_EQ(small[99], 1);
    // Equality takes in the count as well as the flags.
    EXPECT_NE(Flags({1, 0}), Flags({1, 0, 0}));
    EXPECT_NE(Flags({1, 0}), Flags({1, 1}));
}

TEST(InheritFlags, InsertMovesTheLaterFlagsUpAndDropsTheLast)
{
    cInheritFlags f = Flags({1, 2, 3, 4});
    // The count stays at 4: 2 and 3 move up one place and 4 falls off the end.
    f.InsertAt(1, 9);
    EXPECT_EQ(Bytes(f), (std::vector<uint8_t>{1, 9, 2, 3}));
    f.InsertAt(3, 8);
    EXPECT_EQ(Bytes(f), (std::vector<uint8_t>{1, 9, 2, 8}));
    // Index 4 equals the count and is out of range, as is -1, so both calls change nothing.
    f.InsertAt(4, 5);
    f.InsertAt(-1, 5);
    EXPECT_EQ(Bytes(f), (std::vector<uint8_t>{1, 9, 2, 8}));
}

TEST(InheritFlags, LoadChecksTheCountAgainstTheBytesLeft)
{
    cOutStream out;
    Flags({1, 0, 1}).Save(out);
    cInStream in(out.Bytes());
    cInheritFlags f;
    ASSERT_TRUE(f.Load(in));
    EXPECT_EQ(Bytes(f), (std::vector<uint8_t>{1, 0, 1}));

    for (int32_t count : {4, -1, 0x7FFFFFFF}) {
        cOutStream bad;
        bad.WriteInt32(count);
        // The length 3 leaves out the literal's closing zero; with it, the count of 4 would fit.
        bad.Write("\1\1\1", 3);
        cInStream badIn(bad.Bytes());
        EXPECT_FALSE(f.Load(badIn)) << count;
    }
}

TEST(InheritFlags, BadIndexIsReported)
{
    Recorder().expectedErrors = 1;
    cInheritFlags f(2);
    // The write must not reach the two real flags, which are compared below.
    f[5] = 1;
    EXPECT_EQ(Recorder().endCount, 1);
    EXPECT_EQ(Bytes(f), (std::vector<uint8_t>{0, 0}));
}

TEST(InheritFlags, MovesTakeTheBytesAndNeverThrow)
{
    // Standard containers move elements on growth only if the move cannot throw, or if they cannot
    // be copied.
    static_assert(std::is_nothrow_move_constructible<cInheritFlags>::value, "");
    cInheritFlags big(80);
    big[79] = 3;
    const uint8_t* heap = big.data();
    cInheritFlags moved(std::move(big));
    // The same address shows that the buffer changed hands and was not copied.
    EXPECT_EQ(moved.data(), heap);
    EXPECT_EQ(moved[79], 3);
    EXPECT_EQ(big.Count(), 0);
    cInheritFlags small(3);
    small[1] = 1;
    moved = std::move(small);
    EXPECT_EQ(Bytes(moved), (std::vector<uint8_t>{0, 1, 0}));
    EXPECT_TRUE(small.empty());
}
