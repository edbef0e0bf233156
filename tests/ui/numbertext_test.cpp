/*
 * Checks the way from typed text to a number and back: filtering keys, converting full-width
 * digits, cleaning, parsing, and choosing and printing decimals. The Japanese literals have to
 * reach the functions as Shift-JIS bytes, where 0x82 is the first half of a two-byte character.
 */
#include "ui/numbertext.h"

#include <gtest/gtest.h>

TEST(NumberText, KeyFilter)
{
    // Only the point separates the two modes. The apostrophe (0x27) passes while the parenthesis
    // right after it (0x28) does not.
    struct sCase {
        unsigned code;
        bool integerPasses, floatingPasses;
    } cases[] = {
        { '5', true, true }, { '0', true, true }, { '-', true, true },
        { '.', false, true },
        { 8, true, true },     // backspace
        { 3, true, true },     // Ctrl+C
        { ' ', true, true }, { '\'', true, true },
        { 0, false, false }, { '(', false, false }, { '+', false, false },
        { 'a', false, false }, { 'E', false, false }, { 0x82, false, false },
    };
    for (const sCase& c : cases) {
        EXPECT_EQ(EditValCharPasses(c.code, false), c.integerPasses) << c.code;
        EXPECT_EQ(EditValCharPasses(c.code, true), c.floatingPasses) << c.code;
    }
}

TEST(NumberText, FullWidthDigitsBecomeAscii)
{
    EXPECT_EQ(FullWidthToAscii("１２．５"), "12.5");
    EXPECT_EQ(FullWidthToAscii("－０９"), "-09");
    EXPECT_EQ(FullWidthToAscii("ＡＢあ"), "");
    EXPECT_EQ(FullWidthToAscii("1２x"), "2");  // single-byte characters of a result are dropped
    EXPECT_EQ(FullWidthToAscii("\x82"), "");     // a lone lead byte at the end
    EXPECT_EQ(FullWidthToAscii(nullptr), "");
}

TEST(NumberText, CleaningKeepsDigitsPointsAndALeadingMinus)
{
    // A minus stays only before the first kept character: "x-5" gives "-5", but "1-2" gives "12".
    // Every point stays, so cleaned text such as "1.2.3" need not be a valid number. One literal
    // is split before its 7 because a hex escape would take that digit in.
    struct sCase {
        const char* text;
        const char* clean;
    } cases[] = {
        { "123", "123" }, { "-12", "-12" }, { "1-2", "12" }, { "--5", "-5" },
        { "x-5", "-5" }, { "1.2.3", "1.2.3" }, { "+7", "7" }, { " 4 ", "4" },
        { "あ1", "1" }, { "\x82\x4f" "7", "7" }, { "\x82", "" }, { "", "" },
    };
    for (const sCase& c : cases)
        EXPECT_EQ(CleanNumberText(c.text), c.clean) << c.text;
}

TEST(NumberText, IntegerPrefixSaturates)
{
    EXPECT_EQ(ParseIntPrefix("12.5"), 12);
    EXPECT_EQ(ParseIntPrefix("-"), 0);
    EXPECT_EQ(ParseIntPrefix("-0"), 0);
    EXPECT_EQ(ParseIntPrefix(""), 0);
    EXPECT_EQ(ParseIntPrefix("-42"), -42);
    // Too long even for 64 bits. The result must stay outside the 32-bit range on the correct
    // side; a wrapped value could pass for a small number.
    EXPECT_GT(ParseIntPrefix(std::string(500, '9')), 4294967295LL);
    EXPECT_LT(ParseIntPrefix("-" + std::string(500, '9')), -4294967296LL);
}

TEST(NumberText, DecimalsFollowTheStep)
{
    // The sign does not matter, and ten decimals are the most: 0.0000000001 gives 10, while 1e-12
    // gives 0.
    struct sCase {
        double step;
        int decimals;
    } cases[] = {
        { 1, 0 }, { 10, 0 }, { 0.5, 1 }, { 0.1, 1 }, { 0.25, 2 }, { 0.05, 2 },
        { 0.001, 3 }, { 1.5, 1 }, { 0.0000000001, 10 }, { 1e-12, 0 }, { -0.5, 1 }, { 0, 0 },
        { 123456789012.0, 0 },
    };
    for (const sCase& c : cases)
        EXPECT_EQ(DecimalsOf(c.step), c.decimals) << c.step;
}

TEST(NumberText, FixedPointPrinting)
{
    // The second argument sets the digits after the point: missing ones are filled with zeros, and
    // with 0 the point goes too.
    EXPECT_EQ(FormatFixed(1.5, 2), "1.50");
    EXPECT_EQ(FormatFixed(1.25, 0), "1");
    EXPECT_EQ(FormatFixed(-3, 1), "-3.0");
}
