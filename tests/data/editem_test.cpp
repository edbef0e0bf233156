/*
 * Tests the saved form of cEdItem, the repairs made to its values, and the comparison of two
 * items. Expected bytes come from EncodeItem, fed with a cEntryFixture, while ItemTable gives each
 * field a value that is set on or checked against the members. Loads that look up references run
 * inside a cDataContextScope over a fake context, which has to be set up first and outlive the
 * scope.
 */
#include "data/cmdcatalog.h"
#include "data/editem.h"

#include "tests/support/entryencoder.h"
#include "tests/support/fakecontext.h"
#include "tests/support/fieldtable.h"
#include "tests/support/recordio.h"
#include "tests/support/recorder.h"

#include <gtest/gtest.h>

namespace {

// Names the fields whose defaults the encoder has to be told; the result must give the same bytes
// as a newly built item.
cFieldValues DefaultItemFields()
{
    return {{"graphicSheet", 2}, {"showOverHead", 1}, {"giant", 1}, {"zOrder", 6}};
}

// Every field of an item with a value of its own, within its range (a flag
// counts as on when nonzero), in file order.
const cFieldTable<cEdItem>& ItemTable()
{
    using I = cEdItem;
    // The values stay inside the ranges given beside them, because a value repaired during the
    // load would break the byte comparison. The switches use 3 and 6 as well as 1, so a flag
    // reduced to 0 or 1 would show.
    static const cFieldTable<I> t = {
        FIELD_ROW_IN(I, srcKind, 2, 0, 2), FIELD_ROW_IN(I, srcIndex, 5, 0, 9), FIELD_SWITCH(I, condJudge, 1), FIELD_SWITCH(I, condLatch, 3),
        FIELD_ROW(I, offsetX, -640), FIELD_ROW(I, offsetY, 12), FIELD_ROW(I, graphicNo, 33),
        FIELD_ROW_IN(I, graphicSheet, 4, 0, 4), FIELD_ROW(I, graphicFrame, 9), FIELD_ROW_IN(I, zOrder, 7, 0, 7),
        FIELD_SWITCH(I, transparent, 1), FIELD_ROW_IN(I, markMode, 0, 0, 2), FIELD_ROW(I, markNo, 100),
        FIELD_SWITCH(I, showOverHead, 6), FIELD_ROW_IN(I, takeType, 1, 0, 2), FIELD_ROW_IN(I, giant, 10, 1, 10),
        FIELD_ROW_IN(I, sound, 8, 0, 9),
    };
    return t;
}

// Fills the parts behind the numeric fields too: a name, a cell, one condition and one command. Of
// the 13 flags only the last is set, so a list that is short or shifted shows.
cEntryFixture PopulatedItem()
{
    cEntryFixture f;
    f.fields = TableValues(ItemTable());
    f.name = "コイン";
    f.cellX = 10;
    f.cellY = 20;
    f.flags.assign(13, 0);
    f.flags[12] = 1;
    f.conditions = {EncodeCond(693, {{"kind", 2}, {"varNo", 254}})};
    cCommandFixture wait;
    wait.fields = {{"cmdGroup", 1}, {"cmdNumber", 0}, {"muteOffScreen", 1}};
    f.list = {EncodeCommand(693, wait)};
    return f;
}

}

TEST(EdItem, NewItemSavesTheGoldenBytes)
{
    cEdItem item;
    EXPECT_EQ(item.m_bbInherit.Count(), ItemInheritCount);
    cEntryFixture expected;
    expected.fields = DefaultItemFields();
    expected.flags.assign(13, 0);
    const std::vector<uint8_t> bytes = SaveBytes(item);
    // The 24 are the numeric value bytes: 19 up to the mark, then one each for showOverHead,
    // takeType and giant and two for sound. The 13 are the flags.
    EXPECT_EQ(bytes.size(), 4u + 24u + 4u + 4u + 4u + 4u + 13u + 4u + 4u);
    EXPECT_EQ(bytes, EncodeItem(693, expected));
}

TEST(EdItem, ShowOverHeadIsWrittenBeforeTheTakeType)
{
    cEdItem item;
    item.graphicNo = 1;
    item.showOverHead = 0;
    item.takeType = 2;
    const std::vector<uint8_t> bytes = SaveBytes(item);
    // Numeric fields from byte 4: kind 1, index 2, judge 1, latch 1, offsets
    // 2 + 2, graphic 2, sheet 1, frame 2, z 1, transparent 1, mark 1 + 2.
    const size_t at = 4 + 19;
    EXPECT_EQ(bytes[at], 0);
    EXPECT_EQ(bytes[at + 1], 2);
}

TEST(EdItem, PopulatedItemRoundTripsByteForByte)
{
    cFakeContext fake;
    cDataContextScope scope(fake.context);
    const std::vector<uint8_t> bytes = EncodeItem(693, PopulatedItem());
    cEdItem item;
    // Fails when the 693 layout has a field without a row in the table, which the checks below
    // would otherwise pass over.
    ASSERT_TRUE(TableCovers(ItemTable(), LayoutKeys(ItemFields(), 693)));
    ASSERT_TRUE(LoadAt(item, bytes, 693));
    EXPECT_TRUE(HoldsTable(item, ItemTable()));
    ASSERT_EQ(item.commands.Count(), 1);
    EXPECT_EQ(SaveBytes(item), bytes);
    cEdItem copy = item;
    EXPECT_TRUE(ItemsEqual(copy, item));

    // Written from the members, each field lands in its own place.
    cEdItem fresh;
    SetTable(fresh, ItemTable());
    cEntryFixture written;
    written.fields = TableValues(ItemTable());
    written.flags.assign(13, 0);
    EXPECT_EQ(SaveBytes(fresh), EncodeItem(693, written));
}

TEST(EdItem, GiantAndSoundAreRepaired)
{
    cFakeContext fake;
    // Six sounds make 0 to 5 the known range: 5 is kept, while 6 and -1 become 0. A giant value
    // below 1 becomes 1.
    fake.db.counts[DbSound] = 6;
    cDataContextScope scope(fake.context);
    struct Case {
        int giant, sound, wantGiant, wantSound;
    } cases[] = {{-3, 6, 1, 0}, {0, 5, 1, 5}, {1, -1, 1, 0}, {10, 0, 10, 0}};
    for (const Case& c : cases) {
        cEntryFixture f;
        f.fields = DefaultItemFields();
        f.fields["giant"] = c.giant;
        f.fields["sound"] = c.sound;
        cEdItem item;
        ASSERT_TRUE(LoadAt(item, EncodeItem(693, f), 693));
        EXPECT_EQ(item.giant, c.wantGiant) << c.giant;
        EXPECT_EQ(item.sound, c.wantSound) << c.sound;
        // The load has already repaired the item, so the bad values are put back to test the save
        // on its own.
        item.giant = static_cast<int8_t>(c.giant);
        item.sound = static_cast<int16_t>(c.sound);
        // Called for its effect on the item: saving repairs the members themselves, not just the
        // bytes written.
        SaveBytes(item);
        EXPECT_EQ(item.giant, c.wantGiant);
        EXPECT_EQ(item.sound, c.wantSound);
    }
}

TEST(EdItem, ShotSheetGraphicsMoveUpBelowVersion219)
{
    struct Case {
        uint32_t version;
        // Only sheet 3 in a file older than 219 is changed, where graphic 10 becomes 11. Graphic
        // 119 stays, as does the same graphic 10 on sheet 2 or in version 219.
        int sheet, graphic, want;
    } cases[] = {{218, 3, 119, 119}, {218, 3, 10, 11}, {218, 2, 10, 10}, {219, 3, 10, 10}};
    for (const Case& c : cases) {
        cEntryFixture f;
        f.fields = DefaultItemFields();
        f.fields["graphicSheet"] = c.sheet;
        f.fields["graphicNo"] = c.graphic;
        cEdItem item;
        ASSERT_TRUE(LoadAt(item, EncodeItem(c.version, f), static_cast<int32_t>(c.version)));
        EXPECT_EQ(item.graphicNo, c.want) << c.version << " " << c.graphic;
    }
}

TEST(EdItem, SamenessForTheFillTool)
{
    cEdItem emptyA, emptyB;
    // While neither item has a graphic number set, the two extra commands make no difference.
    emptyB.commands.resize(2);
    EXPECT_TRUE(ItemsEqual(emptyA, emptyB));
    cEdItem a;
    a.graphicNo = 5;
    a.commands.resize(1);
    cEdItem b = a;
    // The cell is where an item stands and does not count in the comparison.
    b.cellY = 100;
    EXPECT_TRUE(ItemsEqual(a, b));
    // Works only if the copy has commands of its own; with a shared list, a would change along
    // with b and they would still be equal.
    b.commands[0].time = 4;
    EXPECT_TRUE(ItemsDiffer(a, b));
    cEdItem c = a;
    c.takeType = 1;
    EXPECT_TRUE(ItemsDiffer(a, c));
}

// Resets the item's own fields, here zOrder from 1 back to 6, and leaves both lists at their
// lengths.
TEST(EdItem, SetDefaultsKeepsCommandsAndConditions)
{
    cEdItem item;
    item.commands.resize(2);
    item.conditions.resize(3);
    item.zOrder = 1;
    item.SetDefaults();
    EXPECT_EQ(item.commands.Count(), 2);
    EXPECT_EQ(item.conditions.Count(), 3);
    EXPECT_EQ(item.zOrder, 6);
}

TEST(EdItem, DamagedBytesFailTheLoad)
{
    // The populated item is used so that cuts can also fall inside the name, the condition and the
    // command.
    EXPECT_TRUE(EveryPrefixFails<cEdItem>(EncodeItem(693, PopulatedItem()), 693));
}
