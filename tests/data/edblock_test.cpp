/*
 * Checks how a map block is loaded, saved, compared and repaired. PopulatedBlock and EncodeBlock
 * build the expected bytes apart from the block's own code, and BlockTable supplies one value per
 * field for both the fixture and the member checks. Loads and saves find the palettes through the
 * context that a cDataContextScope puts in place, so tests that depend on references open a scope
 * first. Saving also changes the block itself, which several tests read back.
 */
#include "data/edblock.h"

#include "tests/support/entryencoder.h"
#include "tests/support/fakecontext.h"
#include "tests/support/fieldtable.h"
#include "tests/support/recordio.h"
#include "tests/support/recorder.h"

#include <gtest/gtest.h>

namespace {

// Every field of a block with a value of its own, within its range (a flag
// counts as on when nonzero), in file order.
const cFieldTable<cEdBlock>& BlockTable()
{
    // The last two numbers of a row are the lowest and highest value allowed. The values must stay
    // inside them, as a load or a save may correct others and the bytes would no longer match. The
    // indices end at 9 because the lists of the fake context hold ten entries.
    static const cFieldTable<cEdBlock> t = {
        FIELD_ROW_IN(cEdBlock, srcKind, 2, 0, 2), FIELD_ROW_IN(cEdBlock, srcIndex, 5, 0, 9), FIELD_SWITCH(cEdBlock, condJudge, 1),
        FIELD_SWITCH(cEdBlock, condLatch, 9), FIELD_ROW(cEdBlock, graphicNo, 12), FIELD_ROW_IN(cEdBlock, graphicSheet, 4, 0, 4),
        FIELD_ROW(cEdBlock, graphicFrame, 7), FIELD_SWITCH(cEdBlock, inFront, 8), FIELD_SWITCH(cEdBlock, transparent, 1),
        FIELD_ROW_IN(cEdBlock, markMode, 0, 0, 2), FIELD_ROW(cEdBlock, markNo, 119), FIELD_ROW_IN(cEdBlock, blockType, 1, 0, 2),
        FIELD_ROW_IN(cEdBlock, noEffectFaction, 6, -1, 7), FIELD_ROW_IN(cEdBlock, action, 3, 0, 5),
        FIELD_ROW(cEdBlock, actionValue, -999), FIELD_ROW_IN(cEdBlock, itemKind, 2, 0, 2), FIELD_ROW_IN(cEdBlock, itemIndex, 8, 0, 9),
        FIELD_SWITCH(cEdBlock, summonLock, 10),
    };
    return t;
}

cEntryFixture PopulatedBlock()
{
    cEntryFixture f;
    f.fields = TableValues(BlockTable());
    f.name = "岩ブロック";
    f.cellX = 511;
    f.cellY = 7;
    // One value for each of the eleven inheritance flags. The last one is on, so a vector read too
    // short would show.
    f.flags = {1, 0, 1, 0, 0, 0, 0, 0, 1, 0, 1};
    f.conditions = {EncodeCond(693, {{"kind", 1}, {"varNo", 5}, {"value", 3}, {"compare", 2}}),
                    EncodeCond(693, {{"kind", 6}, {"status", 2}, {"compare", 1}})};
    return f;
}

}

TEST(EdBlock, NewBlockHasItsDefaultsAndSavesAsAnEmptyBlock)
{
    cEdBlock b;
    EXPECT_EQ(b.blockType, 1);
    EXPECT_EQ(b.noEffectFaction, -1);
    EXPECT_EQ(b.graphicNo, 0);
    ASSERT_EQ(b.m_bbInherit.Count(), BlockInheritCount);
    for (uint8_t flag : b.m_bbInherit)
        EXPECT_EQ(flag, 0);
    EXPECT_TRUE(b.conditions.empty());

    // An empty block neither blocks nor locks, so its type is written as 0.
    cEntryFixture expected;
    expected.fields = {{"blockType", 0}, {"noEffectFaction", -1}};
    expected.flags.assign(11, 0);
    std::vector<uint8_t> bytes = SaveBytes(b);
    // In file order: field count, 26 bytes of values, string count, length word of the empty name,
    // two cell coordinates of two bytes, flag count, eleven flags, condition count. That makes 61
    // bytes.
    EXPECT_EQ(bytes.size(), 4u + 26u + 4u + 4u + 4u + 4u + 11u + 4u);
    EXPECT_EQ(bytes, EncodeBlock(693, expected));
}

TEST(EdBlock, PopulatedBlockRoundTripsByteForByte)
{
    cFakeContext fake;
    // The source and the item point into the stage palette, so the scope has to be open before the
    // load and stay open over the saves.
    cDataContextScope scope(fake.context);
    const std::vector<uint8_t> bytes = EncodeBlock(693, PopulatedBlock());
    cEdBlock b;
    // Matches the table with the keys of the version 693 layout first, since a field without a row
    // would go unchecked below.
    ASSERT_TRUE(TableCovers(BlockTable(), LayoutKeys(BlockFields(), 693)));
    ASSERT_TRUE(LoadAt(b, bytes, 693));
    EXPECT_TRUE(HoldsTable(b, BlockTable()));
    EXPECT_EQ(b.name, "岩ブロック");
    EXPECT_EQ(b.cellX, 511);
    ASSERT_EQ(b.conditions.Count(), 2);
    EXPECT_EQ(b.conditions[0].varNo, 5);
    EXPECT_EQ(SaveBytes(b), bytes);

    cEdBlock copy(b);
    EXPECT_TRUE(BlocksEqual(copy, b));
    EXPECT_EQ(SaveBytes(copy), bytes);
    cEdBlock assigned;
    assigned = b;
    EXPECT_EQ(SaveBytes(assigned), bytes);

    // Written from the members, each field lands in its own place.
    cEdBlock fresh;
    // The table sets a graphic, which keeps the block from counting as empty; otherwise the save
    // would write its type and lock as 0.
    SetTable(fresh, BlockTable());
    cEntryFixture written;
    written.fields = TableValues(BlockTable());
    written.flags.assign(11, 0);
    EXPECT_EQ(SaveBytes(fresh), EncodeBlock(693, written));
}

TEST(EdBlock, EmptyBlockIsWrittenPassableAndUnlocked)
{
    cEdBlock b;
    b.blockType = 2;
    b.summonLock = 1;
    // The save corrects the members of b, not just the bytes. A graphic number of 3 is then enough
    // for the same type and lock to survive.
    SaveBytes(b);
    EXPECT_EQ(b.blockType, 0);
    EXPECT_EQ(b.summonLock, 0);
    b.graphicNo = 3;
    b.blockType = 2;
    b.summonLock = 1;
    SaveBytes(b);
    EXPECT_EQ(b.blockType, 2);
    EXPECT_EQ(b.summonLock, 1);
}

// A load applies the inheritance first, which drops only the kind of a
// source outside its list; a save validates, which drops kind and index.
TEST(EdBlock, SourceOutsideItsListIsDroppedOnLoadAndOnSave)
{
    cFakeContext fake;
    fake.stage.counts[EntryBlock] = 5;
    fake.common.counts[EntryBlock] = 3;
    cDataContextScope scope(fake.context);
    // Kind 1 looks in the common palette with its three blocks and kind 2 in the stage palette
    // with five, so {2, 5} is one past the end and {2, 4} the last entry. Kinds 0 and 3 are
    // checked against neither, and index 99 stays.
    struct Case {
        int kind, index, wantKind, wantIndex, wantLoadedIndex;
    } cases[] = {
        {2, 5, 0, 0, 5}, {2, 4, 2, 4, 4}, {1, 3, 0, 0, 3}, {1, 2, 1, 2, 2},
        {1, -1, 0, 0, -1}, {3, 99, 3, 99, 99}, {0, 7, 0, 7, 7},
    };
    for (const Case& c : cases) {
        cEntryFixture f;
        f.fields = {{"graphicNo", 1}, {"srcKind", c.kind}, {"srcIndex", c.index}};
        cEdBlock b;
        ASSERT_TRUE(LoadAt(b, EncodeBlock(693, f), 693));
        EXPECT_EQ(b.srcKind, c.wantKind) << c.kind << " " << c.index;
        EXPECT_EQ(b.srcIndex, c.wantLoadedIndex) << c.kind << " " << c.index;

        // The save needs a block of its own: the loaded one has lost its kind already, and with
        // kind 0 its index would be left as it is.
        cEdBlock saved;
        saved.srcKind = static_cast<int8_t>(c.kind);
        saved.srcIndex = static_cast<int16_t>(c.index);
        SaveBytes(saved);
        EXPECT_EQ(saved.srcKind, c.wantKind);
        EXPECT_EQ(saved.srcIndex, c.wantIndex);
    }
}

TEST(EdBlock, ShotSheetGraphicsMoveUpBelowVersion219)
{
    // Below 219 a number on sheet 3 goes up by one and stops at 119: 50 becomes 51, 118 becomes
    // 119, and both 119 and 32767 end as 119. Other sheets keep their numbers.
    struct Case {
        uint32_t version;
        int sheet, graphic, want;
    } cases[] = {
        {218, 3, 119, 119}, {218, 3, 50, 51}, {218, 3, 118, 119}, {218, 0, 50, 50},
        {219, 3, 50, 50}, {219, 3, 119, 119}, {100, 3, 32767, 119},
    };
    for (const Case& c : cases) {
        cEntryFixture f;
        f.fields = {{"graphicSheet", c.sheet}, {"graphicNo", c.graphic}};
        cEdBlock b;
        ASSERT_TRUE(LoadAt(b, EncodeBlock(c.version, f), static_cast<int32_t>(c.version)));
        EXPECT_EQ(b.graphicNo, c.want) << c.version << " " << c.sheet << " " << c.graphic;
    }
}

TEST(EdBlock, SamenessForTheFillTool)
{
    cEdBlock a;
    a.graphicNo = 4;
    a.conditions.resize(1);
    a.conditions[0].value = 3;
    cEdBlock b = a;
    // The position doesn't take part in the comparison, so equal blocks in different cells count
    // as the same.
    b.cellX = 9;
    b.cellY = 2;
    EXPECT_TRUE(BlocksEqual(a, b));

    // Without a graphic both blocks are empty, and their names and types are ignored. For a, which
    // has graphic 4, a different name alone is a difference.
    cEdBlock emptyA, emptyB;
    emptyA.name = "あ";
    emptyB.name = "い";
    emptyB.blockType = 2;
    EXPECT_TRUE(BlocksEqual(emptyA, emptyB));

    cEdBlock c = a;
    c.conditions[0].value = 4;
    EXPECT_TRUE(BlocksDiffer(a, c));
    cEdBlock d = a;
    d.m_bbInherit[10] = 1;
    EXPECT_TRUE(BlocksDiffer(a, d));
    cEdBlock e = a;
    // The length of the flag vector is compared as well as its values.
    e.m_bbInherit.Resize(12);
    EXPECT_TRUE(BlocksDiffer(a, e));
    cEdBlock g = a;
    g.name = "x";
    EXPECT_TRUE(BlocksDiffer(a, g));
}

TEST(EdBlock, SetDefaultsKeepsTheCellAndTheConditions)
{
    cEdBlock b;
    b.cellX = 3;
    b.cellY = 4;
    b.conditions.resize(2);
    b.graphicNo = 8;
    b.srcKind = 1;
    // A wrong length, to show that SetDefaults brings the vector back to BlockInheritCount.
    b.m_bbInherit.Resize(20);
    b.SetDefaults();
    EXPECT_EQ(b.cellX, 3);
    EXPECT_EQ(b.cellY, 4);
    EXPECT_EQ(b.conditions.Count(), 2);
    EXPECT_EQ(b.graphicNo, 0);
    EXPECT_EQ(b.srcKind, 0);
    EXPECT_EQ(b.m_bbInherit.Count(), BlockInheritCount);
}

TEST(EdBlock, ObtainedItemOutsideItsListIsDropped)
{
    cFakeContext fake;
    fake.common.counts[EntryItem] = 4;
    fake.stage.counts[EntryItem] = 2;
    // Kind 1 has the four common items and kind 2 the two stage items, so an index equal to the
    // count is already outside. Kind and index are dropped together. Kinds 0 and 5 name no list
    // and keep index 9.
    struct Case {
        int kind, index, wantKind, wantIndex;
    } cases[] = {{1, 4, 0, 0}, {1, 3, 1, 3}, {2, 2, 0, 0}, {2, -3, 0, 0}, {0, 9, 0, 9}, {5, 9, 5, 9}};
    for (const Case& c : cases) {
        cEdBlock b;
        b.itemKind = static_cast<int8_t>(c.kind);
        b.itemIndex = static_cast<int16_t>(c.index);
        b.CheckItemRef(fake.context);
        EXPECT_EQ(b.itemKind, c.wantKind) << c.kind << " " << c.index;
        EXPECT_EQ(b.itemIndex, c.wantIndex) << c.kind << " " << c.index;
    }
}

TEST(EdBlock, DamagedBytesFailTheLoad)
{
    const std::vector<uint8_t> bytes = EncodeBlock(693, PopulatedBlock());
    EXPECT_TRUE(EveryPrefixFails<cEdBlock>(bytes, 693));

    // A flag count beyond the bytes that remain.
    cFieldEncoder e;
    // After the fields and the empty name come the two cell coordinates, the flag count and the
    // condition count. Only four bytes follow the claimed million flags, so the load has to refuse
    // the count.
    e.Record(BlockFields(), 693, {}, {""}).Num(int16_t(0)).Num(int16_t(0)).I32(1000000).I32(0);
    cEdBlock b;
    EXPECT_FALSE(LoadAt(b, e.bytes, 693));
    // A condition count beyond them.
    cFieldEncoder c;
    c.Record(BlockFields(), 693, {}, {""}).Num(int16_t(0)).Num(int16_t(0)).I32(0).I32(0x7FFFFFFF);
    EXPECT_FALSE(LoadAt(b, c.bytes, 693));
}
