/*
 * Checks the text and number helpers that dialogs use: numbered name lists, digit formatting,
 * stepping through values, and record labels. Tables keep an empty record at index 0, so names are
 * usually listed from record 1 and stepping passes over 0. The list builders replace the content
 * of a vector owned by the caller, and that vector can then be handed to a combo box found by its
 * id.
 */
#include "ui/dialoghelpers.h"
#include "ui/namelist.h"

#include "data/dbsound.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// The list builders need no more from a record than its m_Name.
struct sNamed {
    std::string m_Name;
};

cVector<sNamed> Named(std::initializer_list<const char*> names)
{
    cVector<sNamed> table;
    for (const char* n : names)
        table.push_back({ n });
    return table;
}

}

TEST(NameList, ListsRecordsFromOneWithThreeDigits)
{
    // The old lines show that the list is replaced and not added to. A table holding just its
    // record 0 gives no lines, and neither does a table without records.
    cVector<std::string> list(5, "old");
    MakeNameList(list, Named({ "empty" }));
    EXPECT_EQ(list.Count(), 0);
    MakeNameList(list, Named({ "empty", "Slime", "Bat", "Boss" }));
    EXPECT_EQ(list, (cVector<std::string>{ "001 Slime", "002 Bat", "003 Boss" }));
    MakeNameList(list, cVector<sNamed>());
    EXPECT_EQ(list.Count(), 0);
}

// The same call takes records held by shared_ptr and reads the name through the pointer.
TEST(NameList, RecordsHeldThroughPointersAreListedByName)
{
    cVector<std::shared_ptr<sNamed>> table;
    for (const char* n : { "empty", "ブロック" })
        table.push_back(std::make_shared<sNamed>(sNamed{ n }));
    cVector<std::string> list;
    MakeNameList(list, table);
    EXPECT_EQ(list, (cVector<std::string>{ "001 ブロック" }));
}

TEST(NameList, ListsFromAFirstRecordWithWidthOffsetAndFirstText)
{
    const cVector<sNamed> table = Named({ "zero", "one", "two" });
    cVector<std::string> list;
    // The last three arguments are the first record, the number of digits, and an amount added to
    // each number. The given text stands in place of the first record, so "zero" is not listed and
    // numbering goes on with 01.
    MakeNameListFrom(list, table, "なし", 0, 2, 0);
    EXPECT_EQ(list, (cVector<std::string>{ "なし", "01 one", "02 two" }));
    // Without a first text, record 0 is listed like the others, and the added 1 makes its number
    // 001.
    MakeNameListFrom(list, table, nullptr, 0, 3, 1);
    EXPECT_EQ(list, (cVector<std::string>{ "001 zero", "002 one", "003 two" }));
    MakeNameListFrom(list, table, nullptr, 1, 3, 0);
    EXPECT_EQ(list, (cVector<std::string>{ "001 one", "002 two" }));
    // Starting at record 5 of three gives an empty list; not even the first text is written.
    MakeNameListFrom(list, table, "x", 5, 3, 0);
    EXPECT_EQ(list.Count(), 0);
    const cVector<sNamed> many = Named({ "a", "b", "c", "d", "e", "f" });
    MakeNameListFrom(list, many, nullptr, 0, 1, 5);
    EXPECT_EQ(list.back(), "10 f");  // a number wider than the width is written whole
}

TEST(NameList, DatabaseRecordsAreListedByTheirNames)
{
    cVector<cDbSound> sounds(3);
    sounds[1].m_Name = "ジャンプ";
    sounds[2].m_Name = "着地";
    cVector<std::string> list;
    MakeNameListFrom(list, sounds, "なし", 0, 2, 0);
    EXPECT_EQ(list, (cVector<std::string>{ "なし", "01 ジャンプ", "02 着地" }));
}

TEST(NameList, FillComboNamesGivesTheLinesToTheComboOfThatId)
{
    struct sFakeCombo {
        const cVector<std::string>* lines = nullptr;
        void SetStrings(const cVector<std::string>* list) { lines = list; }
    };
    cVector<cCtrlElem<sFakeCombo, uint16_t>> combos = { { {}, 1100 }, { {}, 1101 } };
    cVector<std::string> list;
    FillComboNames(combos, 1101, list, Named({ "empty", "Slime" }));
    // The combo receives the address of the caller's vector, so the vector has to outlive the
    // combo's use of it.
    EXPECT_EQ(combos[1].m_Ctrl.lines, &list);
    EXPECT_EQ(combos[0].m_Ctrl.lines, nullptr);
    EXPECT_EQ(list, (cVector<std::string>{ "001 Slime" }));
}

// The width counts digits and leaves out the sign, so -5 at width 3 takes four characters, "-005".
// With keepZeros off the padding is blanks. The value -32768 needs care, because 32768 does not
// fit in 16 bits and the digits cannot come from a negated int16_t.
TEST(DialogHelpers, SixteenBitDigits)
{
    struct sCase {
        int16_t value;
        int width;
        bool keepZeros, plus;
        const char* text;
    } cases[] = {
        { 5, 3, true, false, "005" },   { -5, 3, true, false, "-005" }, { 1234, 2, true, false, "1234" },
        { 5, 3, false, false, "  5" },  { 0, 3, false, false, "  0" },  { 7, 0, true, true, "+7" },
        { -32768, 0, true, false, "-32768" }, { 32767, 6, true, false, "032767" },
    };
    std::string out;
    for (const sCase& c : cases)
        EXPECT_EQ(IntToDigits16(out, c.value, c.width, c.keepZeros, c.plus), c.text) << c.value;
    EXPECT_EQ(IntToDigitsDefault(out, 5, 3), "005");
    EXPECT_EQ(IntToDigitsDefault(out, -5, 3), "-005");
    // Zero still has one digit, and a minus sign is not counted.
    EXPECT_EQ(DigitCount16(0), 1);
    EXPECT_EQ(DigitCount16(-32768), 5);
    EXPECT_EQ(DigitCount16(99), 2);
}

// A step past one end lands exactly on the other end, and the excess is dropped: 5 + 30 in 1 to 9
// gives 1, not a remainder. The last case would overflow an int when added directly, yet it has to
// wrap to 0. The result is both returned and stored in the variable.
TEST(DialogHelpers, AddWrapWrapsToTheOtherEnd)
{
    struct sCase {
        int value, delta, lowest, highest, result;
    } cases[] = {
        { 1, -1, 1, 9, 9 }, { 9, 1, 1, 9, 1 }, { 5, 3, 1, 9, 8 }, { 5, 30, 1, 9, 1 },
        { 3, 0, 1, 9, 3 }, { 1, 1, 1, 0, 1 },  // an empty range leaves the value
        { 2147483647, 1, 0, 2147483647, 0 },
    };
    for (const sCase& c : cases) {
        int v = c.value;
        EXPECT_EQ(AddWrap(&v, c.delta, c.lowest, c.highest), c.result);
        EXPECT_EQ(v, c.result);
    }
}

// The third argument is the number of entries including the empty entry 0, so with 5 the valid
// ones are 1 to 4. Going down from 1 leads to 4, and going up from 4 leads to 1.
TEST(DialogHelpers, StepEntrySkipsTheEmptyEntry)
{
    EXPECT_EQ(StepEntryIndex(1, -1, 5), 4);
    EXPECT_EQ(StepEntryIndex(4, 1, 5), 1);
    EXPECT_EQ(StepEntryIndex(2, 1, 5), 3);
    EXPECT_EQ(StepEntryIndex(1, 1, 1), 1);  // only the empty entry: never stepped onto
}

// A sound can be played when its index is above 0 and below the count. Index 0 is the empty entry,
// and with a count of 5 the last playable sound is 4.
TEST(DialogHelpers, NumberLabelAndPlayableSound)
{
    EXPECT_EQ(NoText(12), "No.12");
    EXPECT_FALSE(IsPlayableSound(0, 5));
    EXPECT_TRUE(IsPlayableSound(1, 5));
    EXPECT_TRUE(IsPlayableSound(4, 5));
    EXPECT_FALSE(IsPlayableSound(5, 5));
    EXPECT_FALSE(IsPlayableSound(-1, 5));
}
