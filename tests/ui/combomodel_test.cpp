/*
 * Checks the arithmetic between the rows of a combo box and the value bound to it, using plain
 * variables and no window. Several tests bind a model to a numbered list through ListModel and
 * convert both ways: a value is its position plus the offset, unless a value table supplies it.
 * Position -1 stands for no selection. The later tests cover what becomes of a selection when the
 * entries or the offset change.
 */
#include "ui/combomodel.h"

#include <gtest/gtest.h>

namespace {

// A fifth string follows the empty one, so a count of 3 shows that reading stops there instead of
// skipping it.
const char* const Colours[] = { "赤", "緑", "青", "", "黒" };
const std::string Sizes[] = { "小", "中", "大", "" };

// var lives only for this call, so the tests hand a bound variable of their own to Apply and
// SetMin.
template <class T>
cComboModel<T> ListModel(const cVector<std::string>* list, int32_t offset)
{
    CtrlComboParam<T> param;
    T var{};
    param.SetList(1000, &var, list, offset);
    cComboModel<T> model;
    model.Bind(param);
    return model;
}

cVector<std::string> Lines(int count)
{
    cVector<std::string> lines;
    for (int i = 0; i < count; ++i)
        lines.push_back(std::to_string(i));
    return lines;
}

}

TEST(ComboParam, SettersFillOneSourceEach)
{
    int16_t var = 0;
    CtrlComboParam<int16_t> p;
    p.SetTable(1100, &var, Colours, 2);
    EXPECT_EQ(p.id, 1100);
    EXPECT_EQ(p.var, &var);
    EXPECT_EQ(p.table, Colours);
    EXPECT_EQ(p.list, nullptr);
    EXPECT_EQ(p.offset, 2);
    const cVector<std::string> list = Lines(3);
    p.SetList(1101, &var, &list, 0);
    EXPECT_EQ(p.table, nullptr);
    EXPECT_EQ(p.list, &list);
    EXPECT_EQ(p.offset, 0);
    EXPECT_EQ(p.valueTable, nullptr);
}

TEST(ComboModel, EntriesOfATableEndAtTheFirstEmptyString)
{
    cComboModel<int> model;
    model.SetStringTable(Colours);
    EXPECT_EQ(model.Count(), 3);
    EXPECT_STREQ(model.Text(2), "青");
    EXPECT_STREQ(model.Text(3), "");
    model.SetStringTable(Sizes);
    EXPECT_EQ(model.Count(), 3);
    EXPECT_STREQ(model.Text(0), "小");
    const cVector<std::string> list = Lines(4);
    model.SetStrings(&list);
    EXPECT_EQ(model.Count(), 4);
    model.SetStrings(nullptr);
    EXPECT_EQ(model.Count(), 0);
}

TEST(ComboModel, PositionsAndValuesDifferByTheOffset)
{
    const cVector<std::string> list = Lines(4);
    cComboModel<int16_t> model = ListModel<int16_t>(&list, 1);
    struct sCase {
        int position;
        int16_t value;
    } cases[] = { { 0, 1 }, { 1, 2 }, { 2, 3 }, { 3, 4 } };
    // With offset 1, position 3 gives 3 + 1 = 4, and value 4 gives back 4 - 1 = 3. Values 0 and 5
    // would land on -1 and 4, just outside positions 0 to 3.
    for (const sCase& c : cases) {
        EXPECT_EQ(model.PosToData(c.position), c.value);
        EXPECT_EQ(model.DataToPos(c.value), c.position);
    }
    EXPECT_EQ(model.DataToPos(0), -1);  // no entry: no selection
    EXPECT_EQ(model.DataToPos(5), -1);
    EXPECT_EQ(model.PosToData(-1), 0);  // no selection reads as offset - 1
}

TEST(ComboModel, NoSelectionKeepsTheBoundValue)
{
    const cVector<std::string> list = Lines(4);
    cComboModel<int> model = ListModel<int>(&list, 1);
    int bound = 0;
    EXPECT_EQ(model.DataToPos(bound), -1);
    EXPECT_FALSE(model.Apply(-1, bound));
    EXPECT_EQ(bound, 0);
    EXPECT_TRUE(model.Apply(2, bound));
    EXPECT_EQ(bound, 3);
}

TEST(ComboModel, EightBitComboRoundTripsEveryPosition)
{
    const cVector<std::string> list = Lines(256);
    // An offset only rotates the 256 byte values, so no two positions share one: with offset -3,
    // position 255 is 252, stored as -4, and must still read back as 255.
    for (int32_t offset : { 0, 1, -3 }) {
        cComboModel<int8_t> model = ListModel<int8_t>(&list, offset);
        for (int position = 0; position < 256; ++position) {
            int8_t bound = 0;
            ASSERT_TRUE(model.Apply(position, bound));
            EXPECT_EQ(model.DataToPos(bound), position) << offset;
        }
    }
    cComboModel<int8_t> model = ListModel<int8_t>(&list, 0);
    EXPECT_EQ(model.PosToData(200), -56);  // stored as the byte the files hold
    // With few entries, wrapping must not invent a match: -56 less the offset 1 is -57, or 199 as
    // a byte, far past the last position 3.
    const cVector<std::string> few = Lines(4);
    cComboModel<int8_t> small = ListModel<int8_t>(&few, 1);
    EXPECT_EQ(small.DataToPos(0), -1);
    EXPECT_EQ(small.DataToPos(-56), -1);
}

TEST(ComboModel, RefillKeepsAValueThatStillHasAnEntryElseSelectsTheFirst)
{
    const cVector<std::string> six = Lines(6), three = Lines(3), none;
    cComboModel<int16_t> model = ListModel<int16_t>(&three, 1);
    // The argument is the position held before the refill, not a value; as a value, 1 would lie at
    // position 0 here.
    EXPECT_EQ(model.RefillPos(1), 1);
    EXPECT_EQ(model.RefillPos(5), 0);  // its value has no entry any more
    EXPECT_EQ(model.RefillPos(-1), 0);
    model.SetStrings(&six);
    EXPECT_EQ(model.RefillPos(5), 5);
    model.SetStrings(&none);
    // An empty list has no first entry to fall back on, so the result is no selection.
    EXPECT_EQ(model.RefillPos(2), -1);
    EXPECT_EQ(model.PosToData(-1), 0);

    const cVector<std::string> many = Lines(220);
    cComboModel<int8_t> wide = ListModel<int8_t>(&many, 0);
    EXPECT_EQ(wide.RefillPos(200), 200);
}

TEST(ComboModel, AdjustHoldsTheSelectionToTheEntries)
{
    const cVector<std::string> list = Lines(3);
    cComboModel<int> model = ListModel<int>(&list, 10);
    EXPECT_EQ(model.AdjustPos(-1), 0);
    EXPECT_EQ(model.AdjustPos(1), 1);
    EXPECT_EQ(model.AdjustPos(7), 2);
}

TEST(ComboModel, SetMinRaisesTheBoundValue)
{
    const cVector<std::string> list = Lines(3);
    cComboModel<int> model = ListModel<int>(&list, 0);
    int bound = 1;
    EXPECT_TRUE(model.SetMin(2, bound));
    EXPECT_EQ(model.Offset(), 2);
    EXPECT_EQ(bound, 2);
    bound = 4;
    // The minimum becomes the new offset, and success is reported even when the value, already
    // high enough, stays put. Value 4 is now at position 4 - 3 = 1.
    EXPECT_TRUE(model.SetMin(3, bound));
    EXPECT_EQ(bound, 4);
    EXPECT_EQ(model.DataToPos(4), 1);
}

TEST(ComboModel, ValueTableMapsPositionsToItsEntries)
{
    const cVector<std::string> list = Lines(3);
    const cVector<int> values = { 10, 20, 40 };
    CtrlComboParam<int> param;
    int bound = 20;
    param.SetList(1000, &bound, &list, 0);
    param.valueTable = &values;
    cComboModel<int> model;
    model.Bind(param);
    EXPECT_EQ(model.DataToPos(40), 2);
    EXPECT_EQ(model.DataToPos(30), -1);
    EXPECT_EQ(model.PosToData(1), 20);
    bool ok = true;
    // A table could hold -1 as a real value, so the flag is what tells a failed lookup apart.
    EXPECT_EQ(model.PosToData(3, &ok), -1);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(model.Apply(3, bound));  // a failed mapping stores nothing
    EXPECT_EQ(bound, 20);
    // The table fixes the values, so a minimum is refused and the offset stays 0.
    EXPECT_FALSE(model.SetMin(5, bound));
    EXPECT_EQ(model.Offset(), 0);
    EXPECT_EQ(model.AdjustPos(2), 2);
}
