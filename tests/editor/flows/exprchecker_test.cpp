// The code command's check: what it accepts, what it computes with its
// stand-in values, and the exact messages it reports.
#include "editor/flows/exprchecker.h"

#include "editor/flows/random15.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The expected texts are spelled out here rather than taken from the checker, so a single changed
// character in one of its messages fails the tests. The helpers below put the quoted piece in
// unchanged.
const std::string MissingClose = "\")\"が見つかりません！";
std::string BadArguments(const std::string& s) { return "関数 " + s + " の引数が不正です！"; }
std::string BadConstant(const std::string& s) { return "定数 \"" + s + "\" が認識できません！"; }
std::string BadObject(const std::string& s) { return "オブジェクト \"" + s + ".\" が認識できません！"; }
std::string BadOperator(const std::string& s) { return "演算子 \"" + s + "\" の使い方が不正です！"; }
std::string DivisionByZero(const std::string& s) { return "0除算が行われました！(" + s + ")"; }

// A checker whose messages are kept and whose draws are given in turn.
struct sCheck {
    // Declared before the checker because members are built in this order, and the checker's
    // callbacks write to these three.
    std::vector<std::string> messages;
    std::vector<int> draws;
    size_t drawn = 0;
    // Both callbacks capture this, so a copy of an sCheck would still report to and draw from the
    // original; build each one in place. When the listed draws run out, the source gives 0.
    cExprChecker checker{[this](const std::string& m) { messages.push_back(m); },
                         [this] { return drawn < draws.size() ? draws[drawn++] : 0; }};
};

// The value is compared only when passes is 1; failing rows hold 0 there as filler. The messages
// must match in number and order.
struct sCase {
    const char* text;
    int passes;
    int value;
    std::vector<std::string> messages;
};

void ExpectCases(const std::vector<sCase>& cases)
{
    for (const sCase& c : cases) {
        sCheck check;
        check.draws = {7};
        EXPECT_EQ(check.checker.CheckExpression(c.text, nullptr), c.passes) << c.text;
        EXPECT_EQ(check.messages, c.messages) << c.text;
        if (c.passes) {
            // A second sCheck is needed because checking evaluates rand as well and may have used
            // up the 7; parsing with the same one would then draw 0.
            sCheck again;
            again.draws = {7};
            EXPECT_EQ(again.checker.ParseExpression(c.text, nullptr), c.value) << c.text;
        }
    }
}

}

TEST(ExprChecker, AcceptsAndComputes)
{
    // An operator needs blanks around it, so in "  +5   -3 " the signs belong to the numbers, and
    // of two values side by side the last counts: -3. Division cuts towards zero. Assignment
    // limits the result by its target: C1 and S1 stop at 999999 either way and hp at 0, while time
    // takes the full int. An empty rand argument is dropped, so rand(1,,2) is 1 + 7 % 2 = 2, but a
    // nested group is resolved first and "1,2" is no constant.
    ExpectCases({
        {"", 1, 0, {}},
        {"()", 1, 0, {}},
        {"   ", 1, 0, {}},
        {"hp = hp + 10", 1, 11, {}},   // stand-ins read 1
        {"sys.time = tg.v3", 1, 1, {}},
        {"C5 = rand(0,5)", 1, 1, {}},   // 0 + 7 mod 6
        {"2 + 3 * 4", 1, 14, {}},
        {"1 + 6 / 2", 1, 4, {}},
        {"1 + 7 % 4", 1, 4, {}},
        {"9 - 6 / 3", 1, 7, {}},
        {"10 - 7 % 4", 1, 7, {}},
        {"7 - 2 - 1", 1, 4, {}},
        {"-7 / 2", 1, -3, {}},
        {"-7 % 2", 1, -1, {}},
        {"7 % -2", 1, 1, {}},
        {"C1 = 2000000", 1, 999999, {}},
        {"S1 = -2000000", 1, -999999, {}},
        {"hp = -5", 1, 0, {}},
        {"time = 2147483647", 1, 2147483647, {}},
        {"Cabc = 1", 1, 1, {}},
        {"my.hp", 1, 1, {}},
        {"hp", 1, 1, {}},
        {"my.", 1, 0, {}},
        {"1 2", 1, 2, {}},
        {"  +5   -3 ", 1, -3, {}},
        {"(2 + 3) * 4", 1, 20, {}},
        {"((2))", 1, 2, {}},
        {"C1 = C2 / C3", 1, 1, {}},
        {"(C1 = 0) + 10 / (C2)", 1, 10, {}},
        {"rand(1,,2)", 1, 2, {}},   // 1 + 7 mod 2
        {"rand((1,2),3)", 0, 0, {BadConstant("1,2")}},
    });
}

TEST(ExprChecker, ArithmeticWrapsAndSaturates)
{
    // Results wrap at 32 bits (65536 * 65536 is 2^32, so 0), while a literal too long for an int
    // stops at the nearest limit. The full-range rand has a span of 2^32, which no int holds, and
    // still gives low bound plus draw: -2147483648 + 7. The minimum is written as -2147483647 - 1
    // because 2147483648 by itself does not fit an int.
    ExpectCases({
        {"2147483647 + 1", 1, -2147483647 - 1, {}},
        {"-2147483648 - 1", 1, 2147483647, {}},
        {"65536 * 65536", 1, 0, {}},
        {"-2147483648 / -1", 1, -2147483647 - 1, {}},
        {"-2147483648 % -1", 1, 0, {}},
        {"99999999999999999999999", 1, 2147483647, {}},
        {"-99999999999999999999999", 1, -2147483647 - 1, {}},
        {"rand(-2147483648,2147483647)", 1, -2147483641, {}},
    });
}

TEST(ExprChecker, ReportsEachFaultWithItsMessage)
{
    // Checking goes on after a fault, inner groups first and from left to right, so one text can
    // yield several messages. Division messages show computed operands: 10 / (2 - 2) is reported
    // as "10 / 0". Names are case-sensitive, and a point makes whatever stands before it an object
    // name, hence "1" for 1.5.
    ExpectCases({
        {"1+2", 0, 0, {BadConstant("1+2")}},
        {"rand(1)", 0, 0, {BadArguments("rand")}},
        {"rand()", 0, 0, {BadArguments("rand")}},
        {"rand(1,2,3)", 0, 0, {BadArguments("rand")}},
        {"rand (1,2)", 0, 0, {BadConstant("1,2"), BadConstant("rand")}},   // a plain group
        {"10 / (2 - 2)", 0, 0, {DivisionByZero("10 / 0")}},
        {"10 % 0", 0, 0, {DivisionByZero("10 % 0")}},
        {"(1 + 2", 0, 0, {MissingClose}},
        {"1 + 2)", 0, 0, {BadConstant("2)")}},
        {"1.5", 0, 0, {BadObject("1")}},
        {".hp", 0, 0, {BadObject("")}},
        {"MY.hp", 0, 0, {BadObject("MY")}},
        {"c1 = 1", 0, 0, {BadConstant("c1")}},
        {"HP", 0, 0, {BadConstant("HP")}},
        {"1\t+ 2", 0, 0, {BadConstant("1\t+")}},   // only the blank separates
        {"+-5", 0, 0, {BadConstant("+-5")}},
        {"5 +", 0, 0, {BadOperator("+")}},
        {"+ 5", 0, 0, {BadOperator("+")}},
        {"=", 0, 0, {BadOperator("=")}},
        {"1 + 2 = 3", 0, 0, {BadOperator("=")}},
        {"C1 = C2 = 5", 0, 0, {BadOperator("=")}},
        {"1 + * 2", 0, 0, {BadOperator("*")}},
        {"1 * + 2", 0, 0, {BadOperator("*")}},
        {"(1 / 0) + (2 / 0)", 0, 0, {DivisionByZero("1 / 0"), DivisionByZero("2 / 0")}},
        {"foo( (1 / 0) )", 0, 0, {DivisionByZero("1 / 0"), BadConstant("foo(")}},
        {"rand(1 / 0,2,3)", 0, 0, {DivisionByZero("1 / 0"), BadArguments("rand")}},
        {"(rand(1)) + x", 0, 0, {BadArguments("rand"), BadConstant("x")}},
    });
}

TEST(ExprChecker, RandDrawsBetweenItsArgumentsInEitherOrder)
{
    for (int r : {0, 1, 4, 5, 32767}) {
        sCheck check;
        check.draws = {r};
        // The smaller argument is the base whichever comes first: a draw of 4 gives 5, 5 starts
        // again at 1, and 32767 gives 1 + 2 = 3.
        EXPECT_EQ(check.checker.ParseExpression("rand(5,1)", nullptr), 1 + r % 5) << r;
        EXPECT_TRUE(check.messages.empty());
    }
}

TEST(ExprChecker, DivisionByADrawFailsOnlyForZero)
{
    for (int r : {0, 1, 2, 3}) {
        sCheck check;
        check.draws = {r};
        // rand(0,1) yields r % 2, which is both the divisor and the expected outcome: odd draws
        // divide by 1 and pass, even ones divide by 0 and fail.
        EXPECT_EQ(check.checker.CheckExpression("10 / rand(0,1)", nullptr), r % 2) << r;
        if (r % 2 == 0) {
            EXPECT_EQ(check.messages, std::vector<std::string>{DivisionByZero("10 / 0")});
        }
    }
}

TEST(ExprChecker, EachCheckStartsClear)
{
    // One checker serves both calls on purpose: the fault of the first must not carry over into
    // the second.
    sCheck check;
    EXPECT_EQ(check.checker.CheckExpression("1 / 0", nullptr), 0);
    EXPECT_EQ(check.checker.CheckExpression("1 / 1", nullptr), 1);
    EXPECT_EQ(check.checker.Failed(), 0);
}

TEST(Random15, StaysInFifteenBitsAndRepeatsFromItsSeed)
{
    cRandom15 a(42), b(42);
    bool high = false, low = false;
    for (int i = 0; i < 1000; ++i) {
        const int n = a.Next();
        ASSERT_GE(n, 0);
        ASSERT_LE(n, 32767);
        // b steps once per round, so the two sequences stay aligned; equal seeds must agree at
        // each position.
        EXPECT_EQ(n, b.Next());
        high |= n >= 16384;
        low |= n < 16384;
    }
    // 16384 halves the range 0 to 32767. Values in both halves rule out a generator that is stuck
    // or loses its top bit.
    EXPECT_TRUE(high && low);
}
