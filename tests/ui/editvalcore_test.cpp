#include "ui/editvalcore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// What the field shows after the author put a text in (EN_UPDATE with the
// focus in the field); "(keep)" when the control leaves the text alone.
template <class T>
std::string ShownAfterTyping(cEditValCore<T>& core, const std::string& typed)
{
    std::string text;
    return core.Change(typed, true, text) ? text : "(keep)";
}

// The author's keys one by one, as the edit takes them: each goes in at the
// caret, the control rewrites the text and puts the caret back where it was,
// so after a "5" rewritten as "20" the next digit lands after the "2". '\b'
// is the backspace key.
template <class T>
std::string TypeKeys(cEditValCore<T>& core, const std::string& keys)
{
    std::string text;
    size_t caret = 0;
    for (char key : keys) {
        if (key == '\b') {
            if (caret > 0)
                text.erase(--caret, 1);
        } else {
            text.insert(caret++, 1, key);
        }
        std::string shown;
        if (core.Change(text, true, shown))
            text = shown;
        caret = std::min(caret, text.size());
    }
    return text;
}

template <class T>
std::string ShownAfterLeaving(cEditValCore<T>& core, const std::string& typed)
{
    std::string text;
    return core.Leave(typed, text) ? text : "(keep)";
}

template <class T>
cEditValCore<T> Core(T minimum, T maximum, T step)
{
    cEditValCore<T> core;
    core.Bind(minimum, maximum, step);
    return core;
}

}

TEST(EditValType, CodeComesFromTheTypeItself)
{
    EXPECT_EQ(EditValTypeCode<char>(), 0);
    EXPECT_EQ(EditValTypeCode<signed char>(), 0);
    EXPECT_EQ(EditValTypeCode<int8_t>(), 0);
    EXPECT_EQ(EditValTypeCode<unsigned char>(), 1);
    EXPECT_EQ(EditValTypeCode<short>(), 2);
    EXPECT_EQ(EditValTypeCode<unsigned short>(), 3);
    EXPECT_EQ(EditValTypeCode<int>(), 4);
    EXPECT_EQ(EditValTypeCode<int32_t>(), 4);
    EXPECT_EQ(EditValTypeCode<unsigned int>(), 5);
    EXPECT_EQ(EditValTypeCode<float>(), 6);
    EXPECT_EQ(EditValTypeCode<double>(), 7);
    EXPECT_EQ(EditValTypeCode<long double>(), -1);
    EXPECT_EQ(cEditValCore<unsigned char>::TypeMax(), 255);
    EXPECT_EQ(cEditValCore<short>::TypeMin(), -32768);
    EXPECT_EQ(cEditValCore<unsigned int>::TypeMax(), 4294967295u);
    EXPECT_FALSE(cEditValCore<int>::Floating());
    EXPECT_TRUE(cEditValCore<double>::Floating());
}

TEST(EditValCore, IntegerFieldWhileTyping)
{
    struct sCase {
        int minimum, maximum;
        const char* typed;
        const char* shown;
    } cases[] = {
        { 0, 999, "007", "7" },
        { 0, 999, "12a3", "123" },
        { -99, 99, "-", "-" },
        { -99, 99, "-0", "-0" },
        { -99, 99, "--5", "-5" },
        { -99, 99, "5-", "5" },
        { -99, 99, "a-5", "-5" },
        { 0, 999, "12.5", "12" },           // pasted: the parse stops at the point
        { 10, 99, "5", "5" },               // short of the minimum: kept while typing
        { 10, 99, "-5", "10" },             // on the other side of 0: the limit at once
        { 0, 100, "1000", "100" },
        { 0, 999, "", "(keep)" },           // emptied: nothing written
        { 0, 999, "abc", "(keep)" },
        { 0, 999, "1\x82\x60" "2", "12" },  // a double-byte character disappears
        { -99, 99, "-\x82\x4f", "-" },      // so does its trail byte, even a '0'
    };
    for (const sCase& c : cases) {
        cEditValCore<int> core = Core<int>(c.minimum, c.maximum, 1);
        EXPECT_EQ(ShownAfterTyping(core, c.typed), c.shown) << c.typed;
    }
}

namespace {

template <class T>
struct sTyped {
    T minimum, maximum, step;
    const char* keys;
    const char* shown;  // while the focus is in the field
    T stored;           // what the dialog stores from it
    const char* left;   // once the focus has left
};

template <class T>
void ExpectTyped(const std::vector<sTyped<T>>& rows)
{
    for (const sTyped<T>& r : rows) {
        cEditValCore<T> core = Core<T>(r.minimum, r.maximum, r.step);
        const std::string shown = TypeKeys(core, r.keys);
        EXPECT_EQ(shown, r.shown) << r.keys;
        EXPECT_EQ(core.Stored(shown), r.stored) << r.keys;
        EXPECT_EQ(ShownAfterLeaving(core, shown), r.left) << r.keys;
    }
}

}

TEST(EditValCore, DigitsShortOfTheMinimumStayAsTypedAndOnlyTheStoredValueIsHeldToTheRange)
{
    ExpectTyped<int>({
        { 20, 200, 1, "25", "25", 25, "25" },
        { 20, 200, 1, "5", "5", 20, "20" },
        { 20, 200, 1, "205", "200", 200, "200" },  // past the maximum: no further digit helps
        { 20, 200, 1, "05", "5", 20, "20" },       // the leading zero still goes
        { 20, 200, 1, "2x5", "25", 25, "25" },
        { 20, 200, 1, "-5", "20", 20, "20" },      // a minus leads away from the range
        { 20, 200, 1, "-", "-", 20, "20" },
        { 20, 200, 1, "5\b", "", 20, "20" },      // emptied: the minimum, filled in on leaving
        { 16, 207, 1, "50", "50", 50, "50" },
        { 16, 207, 1, "180", "180", 180, "180" },
        { 19, 511, 1, "100", "100", 100, "100" },
        { 30, 120, 1, "45", "45", 45, "45" },
        { 5, 999, 1, "12", "12", 12, "12" },
        { 30, 999, 1, "100", "100", 100, "100" },
        // A range below 0: the digits after the minus are short of the maximum.
        { -99, -10, 1, "-50", "-50", -50, "-50" },
        { -99, -10, 1, "-5", "-5", -10, "-10" },
        { -99, -10, 1, "-500", "-99", -99, "-99" },
        { -99, -10, 1, "5", "-10", -10, "-10" },
        { -99, -10, 1, "\b", "", -10, "-10" },     // emptied: 0, held to the range
        { -50, 50, 1, "-70", "-50", -50, "-50" },  // a range around 0 is left at once, either way
        { -50, 50, 1, "70", "50", 50, "50" },
    });
    ExpectTyped<unsigned char>({
        { 16, 207, 1, "50", "50", 50, "50" },
        { 16, 207, 1, "1", "1", 16, "16" },
        { 16, 207, 1, "300", "207", 207, "207" },
    });
    ExpectTyped<double>({
        { 0.1, 1.0, 0.1, "0.5", "0.5", 0.5, "0.5" },
        { 0.1, 1.0, 0.1, "0", "0", 0.1, "0.1" },
        { 0.1, 1.0, 0.1, "0.", "0.", 0.1, "0.1" },
        { 0.1, 1.0, 0.1, "2", "1.0", 1.0, "1.0" },
        { 1.5, 10.0, 0.5, "1.5", "1.5", 1.5, "1.5" },
        { 1.5, 10.0, 0.5, "1", "1", 1.5, "1.5" },
        { -10.0, -1.5, 0.5, "-1", "-1", -1.5, "-1.5" },
        { -10.0, -1.5, 0.5, "-12", "-10.0", -10.0, "-10.0" },
    });
}

TEST(EditValCore, AChangeWithoutTheAuthorsHandShowsTheNearerLimitAtOnce)
{
    // A dialog narrows a field's range from another field: the field shows
    // what it stands for.
    std::string text;
    cEditValCore<int> low = Core<int>(20, 200, 1);
    ASSERT_TRUE(low.Change("5", false, text));
    EXPECT_EQ(text, "20");
    cEditValCore<int> negative = Core<int>(-99, -10, 1);
    ASSERT_TRUE(negative.Change("-5", false, text));
    EXPECT_EQ(text, "-10");
    cEditValCore<double> d = Core<double>(0.1, 1.0, 0.1);
    ASSERT_TRUE(d.Change("0", false, text));
    EXPECT_EQ(text, "0.1");
}

TEST(EditValCore, IntegerReadHoldsTheTypeRange)
{
    cEditValCore<char> c8 = Core<char>(-128, 127, 1);
    EXPECT_EQ(c8.Read("200"), 127);
    EXPECT_EQ(c8.Read("-200"), -128);
    cEditValCore<unsigned char> u8 = Core<unsigned char>(0, 100, 1);
    EXPECT_EQ(u8.Read("300"), 255);
    EXPECT_EQ(u8.Read("-5"), 0);
    EXPECT_EQ(ShownAfterTyping(u8, "300"), "100");
    cEditValCore<int> i32 = Core<int>(INT32_MIN, INT32_MAX, 1);
    EXPECT_EQ(i32.Read("99999999999999999999999"), INT32_MAX);
    EXPECT_EQ(i32.Read("-99999999999999999999999"), INT32_MIN);
    EXPECT_EQ(i32.PendingText(), "");
    cEditValCore<unsigned int> u32 = Core<unsigned int>(0, 4294967295u, 1);
    EXPECT_EQ(u32.Read("4294967295"), 4294967295u);
    EXPECT_EQ(ShownAfterTyping(u32, "4294967295"), "4294967295");
}

TEST(EditValCore, EmptyFieldReadsTheMinimumOrZeroAndIsFilledOnLeaving)
{
    struct sCase {
        int minimum, maximum;
        int read;
        const char* afterLeaving;
        int stored;
    } cases[] = {
        { 3, 10, 3, "3", 3 },
        { 1, 119, 1, "1", 1 },
        { 0, 10, 0, "0", 0 },
        { -5, 10, 0, "0", 0 },
        { -10, -1, 0, "-1", -1 },  // the range excludes 0: the field and the variable get -1
    };
    for (const sCase& c : cases) {
        cEditValCore<int> core = Core<int>(c.minimum, c.maximum, 1);
        EXPECT_EQ(core.Read(""), c.read);
        EXPECT_TRUE(core.IsEmpty());
        EXPECT_EQ(core.Stored(""), c.stored);
        EXPECT_EQ(ShownAfterLeaving(core, ""), c.afterLeaving);
        EXPECT_FALSE(core.IsEmpty());
    }
}

TEST(EditValCore, StoredValueIsAlwaysWithinTheRange)
{
    struct sCase {
        int minimum, maximum;
        const char* text;
        int stored;
        const char* afterLeaving;
    } cases[] = {
        { 10, 99, "-", 10, "10" },
        { 10, 99, "-0", 10, "10" },
        { -99, 99, "-", 0, "0" },
        { 1, 119, "-0", 1, "1" },
        { 0, 50, "77", 50, "50" },
        { 0, 50, "25", 25, "25" },
    };
    for (const sCase& c : cases) {
        cEditValCore<int> core = Core<int>(c.minimum, c.maximum, 1);
        EXPECT_EQ(core.Stored(c.text), c.stored) << c.text;
        EXPECT_EQ(ShownAfterLeaving(core, c.text), c.afterLeaving) << c.text;
    }
}

TEST(EditValCore, BoundValueIsShownClampedAndPendingTextForgotten)
{
    cEditValCore<int> core = Core<int>(0, 100, 1);
    std::string text;
    EXPECT_EQ(ShownAfterTyping(core, "-"), "-");
    ASSERT_TRUE(core.Present(40, text));
    EXPECT_EQ(text, "40");
    EXPECT_EQ(core.Stored(text), 40);
    ASSERT_TRUE(core.Present(500, text));
    EXPECT_EQ(text, "100");
    EXPECT_EQ(core.Stored(text), 100);
    cEditValCore<double> d = Core<double>(0.0, 1.0, 0.1);
    ASSERT_TRUE(d.Present(0.26, text));
    EXPECT_EQ(text, "0.3");  // printed with the step's decimals
}

TEST(EditValCore, FloatingFieldKeepsTheTextAsTypedAndRoundsWhatItReads)
{
    cEditValCore<double> core = Core<double>(0.0, 10.0, 0.1);
    EXPECT_EQ(ShownAfterTyping(core, "1.27"), "1.27");
    EXPECT_DOUBLE_EQ(core.Read("1.27"), 1.3);
    EXPECT_DOUBLE_EQ(core.Stored("1.27"), 1.3);
    EXPECT_EQ(ShownAfterTyping(core, "1."), "1.");
    EXPECT_EQ(ShownAfterTyping(core, "12"), "10.0");  // out of range: the formatted limit
    EXPECT_EQ(ShownAfterTyping(core, "1.x5"), "1.5");

    cEditValCore<double> fine = Core<double>(0.0, 10.0, 0.05);
    EXPECT_EQ(ShownAfterTyping(fine, "1.5"), "1.5");
    EXPECT_EQ(ShownAfterLeaving(fine, "1.5"), "1.50");
    EXPECT_DOUBLE_EQ(fine.Read("1.2.3"), 1.2);
    EXPECT_EQ(ShownAfterLeaving(fine, "1.2.3"), "1.20");
    EXPECT_EQ(ShownAfterLeaving(fine, "-0"), "0.00");
    EXPECT_EQ(ShownAfterLeaving(fine, std::string(1023, '9')), "10.00");
}

TEST(EditValCore, SpinStepsWithinTheRangeWithoutWrapping)
{
    std::string text;
    cEditValCore<char> c8 = Core<char>(-128, 127, 10);
    ASSERT_TRUE(c8.Spin("120", 1, text));
    EXPECT_EQ(text, "127");
    ASSERT_TRUE(c8.Spin("-120", -1, text));
    EXPECT_EQ(text, "-128");

    cEditValCore<unsigned char> u8 = Core<unsigned char>(0, 255, 1);
    ASSERT_TRUE(u8.Spin("0", -1, text));
    EXPECT_EQ(text, "0");

    cEditValCore<int> i32 = Core<int>(0, 50, 5);
    ASSERT_TRUE(i32.Spin("50", 1, text));
    EXPECT_EQ(text, "50");
    ASSERT_TRUE(i32.Spin("20", -2, text));
    EXPECT_EQ(text, "10");
    ASSERT_TRUE(i32.Spin("-", 1, text));  // a pending "-" is 0, then one step
    EXPECT_EQ(text, "5");
    EXPECT_EQ(i32.PendingText(), "");

    cEditValCore<int> full = Core<int>(INT32_MIN, INT32_MAX, 1000000);
    ASSERT_TRUE(full.Spin("2147483000", 1, text));
    EXPECT_EQ(text, "2147483647");
    ASSERT_TRUE(full.Spin("0", INT32_MIN, text));
    EXPECT_EQ(text, "-2147483648");

    cEditValCore<int> fromEmpty = Core<int>(3, 9, 1);
    ASSERT_TRUE(fromEmpty.Spin("", 1, text));  // an empty field starts from the minimum
    EXPECT_EQ(text, "4");

    cEditValCore<double> d = Core<double>(0.0, 1.0, 0.25);
    ASSERT_TRUE(d.Spin("0.9", 1, text));
    EXPECT_EQ(text, "1.00");
    ASSERT_TRUE(d.Spin("0.5", -1, text));
    EXPECT_EQ(text, "0.25");
}

TEST(EditValCore, RangeCanBeChangedAfterBinding)
{
    cEditValCore<short> core = Core<short>(0, 10, 1);
    core.SetRange(-10, -1);
    EXPECT_EQ(core.Minimum(), -10);
    EXPECT_EQ(core.Maximum(), -1);
    EXPECT_EQ(core.Stored("5"), -1);
    EXPECT_EQ(core.Step(), 1);
}
