#include "ui/dbcstext.h"
#include "ui/textlimit.h"

#include <gtest/gtest.h>

namespace {

// Shift-JIS "あ" and "表" (whose trail byte is '\'), written as bytes so the
// test reads the same in any source encoding.
const std::string A = "\x82\xa0";
const std::string Hyo = "\x95\x5c";

std::string Repeat(const std::string& s, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

sTextLimits SingleLine(int n, int dbcs)
{
    // What a dialog's one-line binding of n characters gives after the defaults.
    sTextLimits l;
    l.bufferSize = n + 1;
    l.dbcs = dbcs;
    l.lineLimit = dbcs ? n : 1024;
    l.maxLines = 1;
    return l;
}

}

TEST(DbcsText, PairsAndCounts)
{
    EXPECT_EQ(IsDbcsPair(A.c_str()), 1);
    EXPECT_EQ(IsDbcsPair(Hyo.c_str()), 1);
    EXPECT_EQ(IsDbcsPair("ab"), 0);
    EXPECT_EQ(IsDbcsPair("\x82"), 0);   // lead byte without a trail
    EXPECT_EQ(IsDbcsPair(""), 0);
    EXPECT_EQ(DbcsCharCount("\r\n"), 1);
    EXPECT_EQ(DbcsCharCount(A + "x"), 2);
    EXPECT_EQ(DbcsCharCount(Hyo + Hyo + "\n"), 2);
    EXPECT_EQ(DbcsCharCount(std::string("ab\x82")), 3);
}

TEST(DbcsText, NoLoneLeadByteSurvivesACut)
{
    struct Case {
        std::string in, want;
    } cases[] = {
        { "abc", "abc" },
        { "ab\x82", "ab" },
        { A + Hyo, A + Hyo },
        { A + "\x95", A },
        { "", "" },
    };
    for (Case c : cases) {
        TrimLoneLeadByte(c.in);
        EXPECT_EQ(c.in, c.want);
    }
}

TEST(DbcsText, ReadLimitsNeverExceedTheReadBuffer)
{
    EXPECT_EQ(ClampDlgTextLimit(8191), 5120);
    EXPECT_EQ(ClampDlgTextLimit(260), 260);
    EXPECT_EQ(TextReadLimit(SingleLine(12, 1)), 25);
    EXPECT_EQ(TextReadLimit(SingleLine(259, 0)), 260);
    sTextLimits big;
    big.bufferSize = 4096;
    big.dbcs = 1;
    EXPECT_EQ(TextReadLimit(big), 5120);
}

TEST(TextLimit, ADoubleByteFieldOfTwelveRefusesTheThirteenthCharacter)
{
    sTextLimits l = SingleLine(12, 1);
    std::string twelve = Repeat(A, 12);
    for (const std::string& typed : { std::string("x"), A }) {
        std::string read = twelve.substr(0, 10) + typed + twelve.substr(10);
        int caret = 10 + static_cast<int>(typed.size());
        sTextChange c = LimitTextChange(l, read, caret, caret, twelve, false, false);
        EXPECT_EQ(c.text, twelve);
        EXPECT_EQ(c.start, caret);   // the caret stays where the keystroke left it
        EXPECT_EQ(c.end, caret);
    }
    // Typed at the end, the caret is limited to the text.
    sTextChange c = LimitTextChange(l, twelve + A, 26, 26, twelve, false, false);
    EXPECT_EQ(c.text, twelve);
    EXPECT_EQ(c.start, 24);
}

TEST(TextLimit, TextWithinTheLimitsIsAccepted)
{
    sTextLimits l = SingleLine(12, 1);
    std::string eleven = Repeat(A, 11) + "z";
    sTextChange c = LimitTextChange(l, eleven, 23, 23, Repeat(A, 11), false, false);
    EXPECT_EQ(c.text, eleven);
    EXPECT_EQ(c.start, 23);
}

TEST(TextLimit, MultiLineTextWrapsLongLines)
{
    sTextLimits l;
    l.bufferSize = 100;
    l.dbcs = 0;
    l.lineLimit = 4;
    l.maxLines = 3;
    sTextChange c = LimitTextChange(l, "abcdef\r\ngh", 6, 6, "abcde\r\ngh", false, false);
    EXPECT_EQ(c.text, "abcd\r\nefgh");
    EXPECT_EQ(c.start, 8);   // after "ef": the caret follows its character into the new line
    // A change that would need a fourth line is refused.
    sTextChange r = LimitTextChange(l, "abcd\r\nefgh\r\nijkl\r\nm", 19, 19, "abcd\r\nefgh\r\nijkl", false, false);
    EXPECT_EQ(r.text, "abcd\r\nefgh\r\nijkl");
    EXPECT_EQ(r.start, 16);
}

TEST(TextLimit, BackspaceDoesNotJoinOntoAFullLine)
{
    sTextLimits l;
    l.bufferSize = 100;
    l.lineLimit = 4;
    l.maxLines = 3;
    std::string accepted = "abcd\r\nef";
    sTextChange c = LimitTextChange(l, "abcdef", 4, 4, accepted, true, false);
    EXPECT_EQ(c.text, accepted);
    // Onto a short line the join is taken.
    sTextChange j = LimitTextChange(l, "abef", 2, 2, "ab\r\nef", true, false);
    EXPECT_EQ(j.text, "abef");
}

TEST(TextLimit, AttachingCutsABoundTextThatDoesNotFit)
{
    sTextLimits l = SingleLine(12, 1);
    std::string longText = Repeat(A, 20);
    sTextChange c = LimitTextChange(l, longText, 0, 0, longText, false, true);
    EXPECT_EQ(c.text, Repeat(A, 12));
    // A bound text with a line break shows its first line, so the field stays editable.
    std::string broken = "abc\r\ndef";
    sTextChange b = LimitTextChange(l, broken, 0, 0, broken, false, true);
    EXPECT_EQ(b.text, "abc");
    sTextChange next = LimitTextChange(l, "abcx", 4, 4, b.text, false, false);
    EXPECT_EQ(next.text, "abcx");
}

TEST(TextLimit, CaretOnALineFeedMovesPastIt)
{
    sTextLimits l;
    l.bufferSize = 100;
    l.lineLimit = 10;
    l.maxLines = 3;
    sTextChange c = LimitTextChange(l, "ab\r\ncd", 3, 3, "ab\r\nc", false, false);
    EXPECT_EQ(c.start, 4);
}
