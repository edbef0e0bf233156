/*
 * Builds palette files from encoded fixtures, loads them into cPalette and checks the entries or
 * the bytes saved again. A file is the version, 8 bytes of record part and then the block,
 * character and item lists. Loading also changes what it read: it fills short lists, clears the
 * inherit flags, resets entry 0 and drops references that lead nowhere, so the round-trip fixtures
 * are made to need none of this. References are looked up through the cDataContext in force, which
 * cDataContextScope sets for the length of a test, or which is handed to Validate.
 */
#include "data/cmdcatalog.h"
#include "data/palette.h"
#include "data/prjoption.h"

#include "tests/support/entryencoder.h"
#include "tests/support/fakecontext.h"
#include "tests/support/recordio.h"
#include "tests/support/recorder.h"

#include <gtest/gtest.h>
#include <type_traits>

namespace {

// Entry 0 of each list as a palette writes it: a default entry, validated
// (an empty block is written passable).
std::vector<uint8_t> EmptyBlock()
{
    cEntryFixture f;
    f.fields = {{"noEffectFaction", -1}};
    // Zeros, because loading clears the flags and a file with others would not come back byte for
    // byte. Their number differs by kind: 11 for a block, 37 for a character, 13 for an item.
    f.flags.assign(11, 0);
    return EncodeBlock(693, f);
}

std::vector<uint8_t> EmptyChara()
{
    cEntryFixture f;
    f.fields = {{"control", 1}, {"faction", 1}, {"zOrder", 3}, {"startEffectLoop", 1}, {"hp", 10},
                {"graphicSheet", 1}, {"giant", 1}, {"stopEase", 10}, {"fixedDirection", 1}, {"holdsItem", 1}};
    f.flags.assign(37, 0);
    return EncodeChara(693, f);
}

std::vector<uint8_t> EmptyItem()
{
    cEntryFixture f;
    f.fields = {{"graphicSheet", 2}, {"showOverHead", 1}, {"giant", 1}, {"zOrder", 6}};
    f.flags.assign(13, 0);
    return EncodeItem(693, f);
}

// Takes the flags by value, so a test can pass a different number of them; the default is 11
// cleared flags.
std::vector<uint8_t> BlockWith(const cFieldValues& fields, std::vector<uint8_t> flags = std::vector<uint8_t>(11, 0))
{
    cEntryFixture f;
    f.fields = fields;
    f.flags = std::move(flags);
    return EncodeBlock(693, f);
}

// One full entry of each kind, with conditions, flows and commands.
std::vector<uint8_t> FullPalette()
{
    // The item reference, kind 1 and index 1, stays within the two items that this palette ends
    // with.
    cEntryFixture block;
    block.fields = {{"graphicNo", 4}, {"blockType", 1}, {"noEffectFaction", -1}, {"itemKind", 1},
                    {"itemIndex", 1}, {"action", 1}, {"actionValue", 5}};
    block.name = "床";
    block.flags.assign(11, 0);
    block.conditions = {EncodeCond(693, {{"kind", 1}, {"varNo", 3}})};

    cEntryFixture chara;
    chara.fields = {{"control", 0}, {"faction", 1}, {"zOrder", 3}, {"hp", 30}, {"graphicSheet", 1},
                    {"graphicNo", 1}, {"giant", 1}, {"stopEase", 10}, {"holdsItem", 1}, {"invincibleEffect", 1}};
    chara.name = "主人公";
    chara.flags.assign(37, 0);
    chara.conditions = {EncodeCond(693, {{"kind", 5}, {"status", 3}})};
    cCommandFixture wait;
    wait.fields = {{"cmdNumber", CmdWait}, {"muteOffScreen", 1}, {"time", 5}};
    cCommandFixture shot;
    shot.fields = {{"cmdNumber", CmdShot}, {"muteOffScreen", 1}};
    shot.shot = EncodeShot(693, {{"count", 1}, {"enlarge", 1}});
    cFlowFixture flow;
    // Nested parts are encoded from the inside out: the conditions and commands become bytes
    // first, then the flow that holds them, then the character.
    flow.fields = {{"flowId", 1}, {"keyTolerance", 3}};
    flow.conditions = {EncodeCond(693, {{"kind", 7}, {"value", 2}})};
    flow.keyConditions = {EncodeKeyCond(693, {{"pressMin", 1}, {"pressMax", 9}}, std::vector<uint8_t>(19, 1))};
    flow.commands = {EncodeCommand(693, wait), EncodeCommand(693, shot)};
    chara.list = {EncodeFlow(693, flow)};

    cEntryFixture item;
    item.fields = {{"graphicSheet", 2}, {"graphicNo", 3}, {"showOverHead", 1}, {"giant", 1}, {"zOrder", 6},
                   {"takeType", 1}, {"sound", 1}};
    item.name = "回復";
    item.flags.assign(13, 0);
    item.conditions = {EncodeCond(693, {{"kind", 2}, {"value", 1}})};
    item.list = {EncodeCommand(693, wait)};

    // Each list starts with its default entry, since loading resets entry 0 and different contents
    // there would be lost in a round trip. The result has no version; WithVersion puts that in
    // front.
    return EncodePalette({EmptyBlock(), EncodeBlock(693, block)}, {EmptyChara(), EncodeChara(693, chara)},
                         {EmptyItem(), EncodeItem(693, item)});
}

std::string WriteFile(const std::string& name, const std::vector<uint8_t>& bytes)
{
    const std::string path = TestDir() + name;
    EXPECT_TRUE(WriteWholeFile(path.c_str(), bytes.data(), bytes.size()));
    return path;
}

std::vector<uint8_t> ReadFile(const std::string& path)
{
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(ReadWholeFile(path.c_str(), bytes));
    return bytes;
}

}

TEST(Palette, NewPaletteHoldsOneDefaultEntryPerList)
{
    cPalette p;
    EXPECT_EQ(p.blocks.Count(), 1);
    EXPECT_EQ(p.charas.Count(), 1);
    EXPECT_EQ(p.items.Count(), 1);
    EXPECT_EQ(p.EntryCount(EntryItem), 1);
    // 3 is no entry kind, and gives a count of 0.
    EXPECT_EQ(p.EntryCount(static_cast<eEntryKind>(3)), 0);
    // An index past the end gives a null pointer, while a valid one gives the address of the entry
    // in the list itself.
    EXPECT_EQ(p.BlockAt(1), nullptr);
    EXPECT_EQ(p.CharaAt(0), &p.charas[0]);
    EXPECT_STREQ(cPalette::FilePath(), "data\\CommonPalette.cplt4");
}

TEST(Palette, OneEntryOfEachKindRoundTripsByteForByte)
{
    cFakeContext fake;
    cDataContextScope scope(fake.context);
    const std::vector<uint8_t> file = WithVersion(693, FullPalette());
    const std::string in = WriteFile("in.cplt4", file);
    cPalette p;
    ASSERT_EQ(p.LoadFile(in.c_str()), 1);
    // Has to stop the test on failure, as the lines below index entry 1.
    ASSERT_EQ(p.blocks.Count(), 2);
    EXPECT_EQ(p.blocks[1].name, "床");
    ASSERT_EQ(p.charas[1].flows.Count(), 1);
    EXPECT_EQ(p.charas[1].flows[0].commands.Count(), 2);
    EXPECT_EQ(p.items[1].commands.Count(), 1);
    const std::string out = TestDir() + "out.cplt4";
    ASSERT_EQ(p.SaveFile(out.c_str()), 1);
    EXPECT_EQ(ReadFile(out), file);
}

TEST(Palette, ShortListsAreFilledFromTheProjectOptionsDefaults)
{
    // Two blocks, one character and no items, so loading has to add one character and both items.
    const std::vector<uint8_t> file = WithVersion(693, EncodePalette({EmptyBlock(), EmptyBlock()}, {EmptyChara()}, {}));
    const std::string path = WriteFile("short.cplt4", file);

    // Before the project options are read: the built-in defaults.
    cPalette p;
    ASSERT_EQ(p.LoadFile(path.c_str()), 1);
    ASSERT_EQ(p.items.Count(), 2);
    EXPECT_EQ(p.items[0].graphicNo, 0);
    // Default entries are numbered by their place in the list: item 0 gets graphic 0 and item 1
    // gets graphic 1.
    EXPECT_EQ(p.items[1].graphicNo, 1);
    ASSERT_EQ(p.charas.Count(), 2);
    EXPECT_EQ(p.charas[1].graphicNo, 1);
    EXPECT_EQ(p.blocks[1].graphicNo, 0);  // a list of two is not touched

    cPrjOption options;
    options.defItem.graphicNo = 55;
    options.defItem.name = "既定";
    cDataContext context;
    // The same file is loaded again with options in the context, whose default item then replaces
    // the built-in one for entry 1.
    context.options = &options;
    cDataContextScope scope(context);
    cPalette q;
    ASSERT_EQ(q.LoadFile(path.c_str()), 1);
    EXPECT_EQ(q.items[1].graphicNo, 55);
    EXPECT_EQ(q.items[1].name, "既定");
}

TEST(Palette, LoadClearsFlagsAndResetsEntryZero)
{
    // The file holds set flags, 11 for block 0 and 14 for block 1; loading keeps their number and
    // clears their values.
    std::vector<uint8_t> flags(11, 1);
    const std::vector<uint8_t> file = WithVersion(
        693, EncodePalette({BlockWith({{"graphicNo", 5}, {"blockType", 2}, {"markNo", 3}}, flags),
                            BlockWith({{"graphicNo", 2}}, std::vector<uint8_t>(14, 1))},
                           {EmptyChara(), EmptyChara()}, {EmptyItem(), EmptyItem()}));
    cPalette p;
    ASSERT_EQ(p.LoadFile(WriteFile("flags.cplt4", file).c_str()), 1);
    EXPECT_EQ(p.blocks[0].m_bbInherit, cInheritFlags(11));
    EXPECT_EQ(p.blocks[1].m_bbInherit, cInheritFlags(14));
    // Entry 0 is the empty entry whatever the file held (and, being empty,
    // it is validated passable).
    EXPECT_EQ(p.blocks[0].graphicNo, 0);
    // The file had 3 here and block type 2, so these zeros come from the reset.
    EXPECT_EQ(p.blocks[0].markNo, 0);
    EXPECT_EQ(p.blocks[0].noEffectFaction, -1);
    EXPECT_EQ(p.blocks[0].blockType, 0);
}

TEST(Palette, ObtainedItemsAreCheckedAfterAllListsAreRead)
{
    // Block 1 names item 2, which is past the end of a list of two; block 2 names item 1, the last
    // valid one.
    const std::vector<uint8_t> file = WithVersion(
        693, EncodePalette({EmptyBlock(), BlockWith({{"graphicNo", 1}, {"itemKind", 1}, {"itemIndex", 2}}),
                            BlockWith({{"graphicNo", 1}, {"itemKind", 1}, {"itemIndex", 1}})},
                           {EmptyChara(), EmptyChara()}, {EmptyItem(), EmptyItem()}));
    cPalette p;
    cDataContext context;
    // The palette is its own common palette, so its references are looked up in the lists being
    // loaded.
    context.commonPalette = &p;
    cDataContextScope scope(context);
    ASSERT_EQ(p.LoadFile(WriteFile("items.cplt4", file).c_str()), 1);
    EXPECT_EQ(p.blocks[1].itemKind, 0);
    EXPECT_EQ(p.blocks[1].itemIndex, 0);
    // The items come after the blocks in the file. A check made while the blocks were read would
    // find just the one item of a new palette and drop this valid reference.
    EXPECT_EQ(p.blocks[2].itemKind, 1);
    EXPECT_EQ(p.blocks[2].itemIndex, 1);
}

TEST(Palette, EntriesCheckTheirSourceAgainstTheWholeList)
{
    // Block 1 names block 2 of the same palette, which is read after it.
    const std::vector<uint8_t> file = WithVersion(
        693, EncodePalette({EmptyBlock(), BlockWith({{"graphicNo", 1}, {"srcKind", 1}, {"srcIndex", 2}}),
                            BlockWith({{"graphicNo", 1}})},
                           {EmptyChara(), EmptyChara()}, {EmptyItem(), EmptyItem()}));
    cPalette p;
    cDataContext context;
    context.commonPalette = &p;
    cDataContextScope scope(context);
    ASSERT_EQ(p.LoadFile(WriteFile("src.cplt4", file).c_str()), 1);
    EXPECT_EQ(p.blocks[1].srcKind, 1);
    // Checking against the entries read so far would have cleared this, as block 2 follows block
    // 1.
    EXPECT_EQ(p.blocks[1].srcIndex, 2);
}

TEST(Palette, ValidateChecksReferencesOnlyWhenAsked)
{
    cPalette p;
    p.blocks.Resize(2);
    p.items.Resize(2);
    p.blocks[1].graphicNo = 1;
    p.blocks[1].itemKind = PaletteCommon;
    // One past the end of the two items, so the reference is invalid from the start.
    p.blocks[1].itemIndex = 2;
    cDataContext context;
    context.commonPalette = &p;
    // With 0 the bad index is left alone; with 1 it is looked up in the context's palette and set
    // to 0. The context is passed in, so no scope is needed.
    p.Validate(0, context);
    EXPECT_EQ(p.blocks[1].itemIndex, 2);
    p.Validate(1, context);
    EXPECT_EQ(p.blocks[1].itemIndex, 0);
}

TEST(Palette, ListInsertAndErase)
{
    cVector<cEdBlock> list(3);
    cEdBlock marked;
    marked.name = "挿入";
    // An index beyond the end appends: 10 in a list of three puts the entry at index 3.
    list.InsertAt(10, marked);
    ASSERT_EQ(list.Count(), 4);
    EXPECT_EQ(list[3].name, "挿入");
    list.InsertAt(1, marked);
    EXPECT_EQ(list[1].name, "挿入");
    cVector<cEdBlock> empty;
    empty.InsertAt(0, marked);
    EXPECT_EQ(empty.Count(), 1);

    cVector<cEdItem> items(4);
    // Five entries are asked for but just two follow index 2, so the range is cut at the end of
    // the list and two remain.
    EXPECT_EQ(items.EraseAt(2, 5), 0);
    EXPECT_EQ(items.Count(), 2);
    // Returns 1 here, where the erase empties the list, and 0 above, where entries were left.
    EXPECT_EQ(items.EraseAt(0, 2), 1);
    EXPECT_TRUE(items.empty());
}

TEST(Palette, DamagedOrMissingFilesFailTheLoad)
{
    cPalette p;
    EXPECT_EQ(p.LoadFile((TestDir() + "missing.cplt4").c_str()), 0);

    std::vector<uint8_t> file = WithVersion(693, FullPalette());
    // Three bytes short, so the data ends inside the last list.
    std::vector<uint8_t> cut(file.begin(), file.end() - 3);
    EXPECT_EQ(p.LoadFile(WriteFile("cut.cplt4", cut).c_str()), 0);

    cFieldEncoder hostile;
    // Version, the two zeros of the 8-byte record part, then a block count that no data backs up.
    hostile.I32(693).I32(0).I32(0).I32(0x7FFFFFFF);
    EXPECT_EQ(p.LoadFile(WriteFile("count.cplt4", hostile.bytes).c_str()), 0);
}

TEST(Palette, FailedWritesReturnFailure)
{
    cPalette p;
    EXPECT_EQ(p.SaveFile((TestDir() + "no\\such\\folder\\p.cplt4").c_str()), 0);
}

TEST(Palette, SaveWritesAtLeastTwoEntriesPerList)
{
    cPalette p;
    cOutStream out;
    ASSERT_TRUE(p.Save(out));
    // Saving fills up the lists of the palette itself, so p is changed as well as written.
    EXPECT_EQ(p.blocks.Count(), 2);
    cInStream in(out.Bytes());
    // The stream is loaded directly and not through LoadFile, so the version has to be set by hand
    // before Load.
    LoadDataVersion = 693;
    cPalette back;
    ASSERT_TRUE(back.Load(in));
    EXPECT_EQ(in.Remaining(), 0u);
    EXPECT_EQ(back.items.Count(), 2);
    EXPECT_EQ(back.items[1].graphicNo, 1);
}

// Lists of entries move their entries when they grow, never copy them.
static_assert(std::is_nothrow_move_constructible<cEdBlock>::value, "");
static_assert(std::is_nothrow_move_constructible<cEdChara>::value, "");
static_assert(std::is_nothrow_move_constructible<cEdItem>::value, "");

TEST(Palette, ListsAloneAreTheFileWithoutItsRecordPart)
{
    cFakeContext fake;
    cDataContextScope scope(fake.context);
    const std::vector<uint8_t> payload = FullPalette();
    // Skips the record part, which leaves the list bytes that ReadLists and WriteLists deal in.
    const std::vector<uint8_t> lists(payload.begin() + 8, payload.end());
    LoadDataVersion = 693;
    cInStream in(lists);
    cPalette p;
    ASSERT_TRUE(p.ReadLists(in));
    // Nothing may be left over: unread bytes would mean that the lists were read with a wrong
    // layout.
    EXPECT_EQ(in.Remaining(), 0u);
    EXPECT_EQ(p.charas[1].name, "主人公");
    cOutStream out;
    p.WriteLists(out);
    EXPECT_EQ(out.Bytes(), lists);
}
