/*
 * Runs the string, integer and point helpers over small tables of inputs and expected results,
 * after pinning down which bytes the source literals hold. The tests share no state: each builds
 * its own strings and buffers. Where a helper writes into an argument, the argument often starts
 * with old contents, so that a result which was appended, left alone or not terminated shows up as
 * a difference.
 */
#include "base/point.h"
#include "base/strutil.h"

#include <climits>
#include <gtest/gtest.h>

TEST(StrUtil, SourceLiteralsAreShiftJisAtRunTime)
{
    // "表" has the trail byte 0x5C, the backslash: the reason path code walks characters.
    EXPECT_EQ(std::string("表示"), std::string("\x95\x5C\x8E\xA6"));
}

TEST(StrUtil, IntToDigits)
{
    struct Case {
        int value, width;
        bool keepZeros, showPlus;
        const char* expected;
    };
    // The width counts digits, not the sign, and padding goes between the two: -5 at width 2 gives
    // "- 5", or "-05" with zeros kept. A width at or below the digit count, zero and negative
    // widths included, cuts nothing. A plus sign also goes before zero.
    const Case cases[] = {
        {7, 3, false, false, "  7"},
        {7, 3, true, false, "007"},
        {0, 1, false, false, "0"},
        {0, 3, false, false, "  0"},
        {-5, 2, false, false, "- 5"},
        {-5, 2, true, false, "-05"},
        {12, 1, false, false, "12"},
        {12, 0, false, false, "12"},
        {12, -4, false, false, "12"},
        {5, 0, false, true, "+5"},
        {0, 2, true, true, "+00"},
        {-5, 1, false, true, "-5"},
        {100, 5, false, false, "  100"},
        {INT_MAX, 0, false, false, "2147483647"},
        {INT_MIN, 0, false, false, "-2147483648"},
        {INT_MIN, 12, true, false, "-002147483648"},
    };
    for (const auto& c : cases) {
        std::string out = "old";
        IntToDigits(out, c.value, c.width, c.keepZeros, c.showPlus);
        EXPECT_EQ(out, c.expected) << c.value << " width " << c.width;
    }
}

TEST(StrUtil, DigitCount)
{
    // The sign is not counted and zero has one digit. INT_MIN needs its own case because its
    // negation does not fit an int.
    const std::pair<int, int> cases[] = {
        {0, 1}, {9, 1}, {10, 2}, {-9, 1}, {-123, 3}, {999999999, 9}, {1000000000, 10}, {INT_MAX, 10}, {INT_MIN, 10},
    };
    for (const auto& [value, digits] : cases)
        EXPECT_EQ(DigitCount(value), digits) << value;
}

TEST(StrUtil, StrMid)
{
    struct Case {
        int position, count;
        const char* expected;
    };
    // A negative count means "up to the end". A negative position also shortens the count: -2 with
    // 4 leaves 2 characters, "ab", and -2 with 2 leaves none. With -10 and 4 the count becomes -6,
    // which again reads as "up to the end" and gives the whole text.
    const Case cases[] = {
        {-2, 4, "ab"}, {4, -1, "ef"}, {7, 1, ""}, {6, 3, ""}, {0, 0, ""}, {1, 2, "bc"},
        {3, 99, "def"}, {-2, 2, ""}, {-10, 4, "abcdef"}, {0, 6, "abcdef"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StrMid("abcdef", c.position, c.count), c.expected) << c.position << ", " << c.count;
}

TEST(StrUtil, ClampTestsTheLowBoundFirst)
{
    struct Case {
        int value, low, high, expected;
    };
    const Case cases[] = {
        {5, 0, 10, 5}, {-1, 0, 10, 0}, {11, 0, 10, 10}, {0, 0, 10, 0}, {10, 0, 10, 10},
        // Low above high: low below it, high for everything else.
        {1, 5, 3, 5}, {4, 5, 3, 5}, {6, 5, 3, 3}, {9, 5, 3, 3},
    };
    for (const auto& c : cases) {
        int v = c.value;
        // The result is both returned and written back through the pointer, so both are checked.
        EXPECT_EQ(Clamp(&v, c.low, c.high), c.expected);
        EXPECT_EQ(v, c.expected);
    }
}

TEST(StrUtil, PointIsInsideExcludesTheRightAndBottomEdges)
{
    struct Case {
        int x, y;
        bool inside;
    };
    const Case cases[] = {{0, 0, true}, {9, 4, true}, {10, 0, false}, {0, 5, false}, {-1, 0, false}, {0, -1, false}};
    for (const auto& c : cases) {
        cPoint p{c.x, c.y};
        // The bounds go x from, x to, y from, y to. With 0, 10, 0, 5 the last point inside is (9,
        // 4).
        EXPECT_EQ(p.IsInside(0, 10, 0, 5), c.inside) << c.x << "," << c.y;
    }
    cPoint p{3, 4};
    p.Clear();
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, 0);
}

TEST(StrUtil, FormatStringCutsAt5119Bytes)
{
    std::string big(6000, 'x');
    std::string out;
    FormatString(out, "%s", big.c_str());
    EXPECT_EQ(out.size(), 5119u);
    // The same string is used again to show that formatting replaces what it held.
    FormatString(out, "%d-%s", 42, "ok");
    EXPECT_EQ(out, "42-ok");
    std::string appended = "a";
    AppendFormat(appended, "%s", big.c_str());
    // The limit applies to the formatted piece, not to the whole string: 1 old byte plus 5119 new
    // ones.
    EXPECT_EQ(appended.size(), 5120u);
    EXPECT_EQ(Format("%s", big.c_str()).size(), 5119u);
}

TEST(StrUtil, EmptyStringsGiveValidCStrings)
{
    std::string empty;
    ASSERT_NE(CStr(empty), nullptr);
    EXPECT_STREQ(CStr(empty), "");
    std::string s = "x";
    // A null source empties the string, which held "x", and null is handed back.
    EXPECT_EQ(StrAssignCStr(s, nullptr), nullptr);
    EXPECT_TRUE(StrIsEmpty(s));
    EXPECT_STREQ(StrAssignCStr(s, "abc"), "abc");
    EXPECT_TRUE(StrNotEmpty(s));
}

TEST(StrUtil, StrSyncCStrDropsEverythingFromTheFirstZero)
{
    // The length is passed because the constructor would otherwise stop at the zero inside the
    // literal.
    std::string s("ab\0cd", 5);
    EXPECT_EQ(StrSyncCStr(s), 2);
    EXPECT_EQ(s, "ab");
    std::string big(6000, 'y');
    EXPECT_EQ(StrSyncCStr(big), 5119);
}

TEST(StrUtil, CopyToBufferAlwaysTerminates)
{
    // Filled with non-zero bytes, so a missing terminator cannot pass unnoticed. The size passed
    // includes the terminator, which leaves room for three characters.
    char buf[4] = {'z', 'z', 'z', 'z'};
    CopyToBuffer(buf, sizeof buf, "abcdef");
    EXPECT_STREQ(buf, "abc");
    CopyToBuffer(buf, sizeof buf, nullptr);
    EXPECT_STREQ(buf, "");
}
