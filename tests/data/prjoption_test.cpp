/*
 * Checks how cPrjOption loads, upgrades and saves the project options. Most tests fill a
 * cPrjOptionFixture, encode it as a chosen version, load the bytes and compare the result with
 * values worked out from that version. Source kinds and flag vectors lie in nine slots, where slot
 * = situation * 3 + entry kind, so slot 4 is the character of situation 1. Stored values mostly
 * differ from the built-in defaults, which shows whether a value was read or left alone.
 */
#include "data/prjoption.h"

#include "tests/support/entryencoder.h"
#include "tests/support/fieldtable.h"
#include "tests/support/recordio.h"
#include "tests/support/recorder.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// The indices of the flags equal to value. An empty vector also gives an empty set, so tests that
// expect no positions check Count() separately where the length matters.
std::set<int> Positions(const cInheritFlags& flags, uint8_t value)
{
    std::set<int> at;
    for (int i = 0; i < flags.Count(); ++i)
        if (flags[i] == value)
            at.insert(i);
    return at;
}

std::vector<uint8_t> DefaultEntryBlock(int graphic, uint8_t flag)
{
    cEntryFixture f;
    f.fields = {{"graphicNo", graphic}, {"blockType", 1}, {"noEffectFaction", -1}};
    f.flags.assign(11, flag);
    return EncodeBlock(693, f);
}

// Only the character entry is encoded at the file's version. The block and item entries use the
// 693 layout even inside older files.
std::vector<uint8_t> DefaultEntryChara(int graphic, uint8_t flag, uint32_t version = 693)
{
    cEntryFixture f;
    f.fields = {{"control", 1}, {"faction", 1}, {"zOrder", 3}, {"startEffectLoop", 1}, {"hp", 10},
                {"graphicSheet", 1}, {"graphicNo", graphic}, {"giant", 1}, {"stopEase", 10},
                {"fixedDirection", 1}, {"holdsItem", 1}, {"invincibleEffect", 1}};
    f.flags.assign(37, flag);
    return EncodeChara(version, f);
}

std::vector<uint8_t> DefaultEntryItem(int graphic, uint8_t flag)
{
    cEntryFixture f;
    f.fields = {{"graphicSheet", 2}, {"graphicNo", graphic}, {"showOverHead", 1}, {"giant", 1}, {"zOrder", 6}};
    f.flags.assign(13, flag);
    return EncodeItem(693, f);
}

// The same stored choices at every version (as far as a version stores them):
// source kinds 1, 1, 1 / 0, 0, 0 / 0, 0, 0 against the defaults 0 / 1 / 2;
// the default entries with graphic 42 and every flag set; situation 0 flag
// vectors all set, the others all clear, at their pre-88 lengths for blocks
// and items (10 and 12).
cPrjOptionFixture OldFixture(uint32_t version)
{
    cPrjOptionFixture f;
    f.srcKinds = {1, 1, 1, 0, 0, 0, 0, 0, 0};
    f.autoFindGame = 0;
    f.gamePath = "game\\Game.exe";
    f.oldStageFiles = 2;
    f.block = DefaultEntryBlock(42, 1);
    f.chara = DefaultEntryChara(42, 1, version);
    f.item = DefaultEntryItem(42, 1);
    const size_t lengths[3] = {10, 37, 12};
    // The remainder picks the length and the first three slots get set flags: slot 2 holds 12 set
    // flags, slot 4 holds 37 clear ones.
    for (int slot = 0; slot < 9; ++slot)
        f.flags[slot].assign(lengths[slot % 3], slot < 3 ? 1 : 0);
    f.windowX = 5000;
    return f;
}

// Where the insertions put the flag of a group an older layout lacked, for
// a vector of the character's length (set in situations 1 and 2, clear in 0).
std::set<int> CharaInsertions(uint32_t v)
{
    // The sets hold final positions, after later insertions have shifted earlier ones. Each newer
    // range lacks fewer groups, so its set is a subset of the one before, and from 210 on nothing
    // is inserted.
    if (v < 88)
        return {3, 15, 21, 25, 29};
    if (v < 105)
        return {3, 21, 25, 29};
    if (v < 168)
        return {21, 25, 29};
    if (v < 201)
        return {21, 25};
    if (v < 210)
        return {21};
    return {};
}

// The numbers of the options record, in file order: the source kinds by
// situation and entry kind (each situation holding all three palette kinds,
// which the record takes in every slot), then the two switches.
const cFieldTable<cPrjOption>& PrjOptionTable()
{
    using O = cPrjOption;
    // The row order matters: the round trip test takes rows 0 to 8 as the source kinds and rows 9
    // and 10 as the switches. Neighbouring source kinds differ, so two swapped slots would show.
    // The table is static because it is returned by reference.
    static const cFieldTable<O> t = {
        FIELD_ROW_IN_AS(O, "srcKind0", defSrcKind[0], 0, 0, 2), FIELD_ROW_IN_AS(O, "srcKind1", defSrcKind[1], 1, 0, 2),
        FIELD_ROW_IN_AS(O, "srcKind2", defSrcKind[2], 2, 0, 2), FIELD_ROW_IN_AS(O, "srcKind3", defSrcKind[3], 1, 0, 2),
        FIELD_ROW_IN_AS(O, "srcKind4", defSrcKind[4], 2, 0, 2), FIELD_ROW_IN_AS(O, "srcKind5", defSrcKind[5], 0, 0, 2),
        FIELD_ROW_IN_AS(O, "srcKind6", defSrcKind[6], 2, 0, 2), FIELD_ROW_IN_AS(O, "srcKind7", defSrcKind[7], 0, 0, 2),
        FIELD_ROW_IN_AS(O, "srcKind8", defSrcKind[8], 1, 0, 2), FIELD_SWITCH(O, autoFindGame, 0), FIELD_SWITCH(O, oldStageFiles, 1),
    };
    return t;
}

// A platform that notes any question about the screen.
class cNoScreenPlatform : public cRecordingPlatform {
public:
    using cRecordingPlatform::cRecordingPlatform;
    int screenQueries = 0;
    // Counts the call and then passes it on, so the caller still gets the usual answer and only
    // the count reveals the question.
    void GetFullScreenSize(int& width, int& height) override
    {
        ++screenQueries;
        cRecordingPlatform::GetFullScreenSize(width, height);
    }
};

}

TEST(PrjOption, BuiltInDefaults)
{
    cPrjOption o;
    EXPECT_EQ(o.autoFindGame, 1);
    EXPECT_EQ(o.gamePath, "");
    EXPECT_EQ(o.oldStageFiles, 0);
    EXPECT_EQ(o.defBlock.graphicNo, 1);
    EXPECT_EQ(o.defChara.graphicNo, 1);
    EXPECT_EQ(o.defItem.graphicNo, 1);
    EXPECT_EQ(o.defChara.hp, 10);
    const int kinds[9] = {0, 0, 0, 1, 1, 1, 2, 2, 2};
    for (int slot = 0; slot < 9; ++slot)
        EXPECT_EQ(o.defSrcKind[slot], kinds[slot]) << slot;
    EXPECT_EQ(o.InheritCheck(SituationStageEntry, EntryChara), cInheritFlags(37));
    EXPECT_EQ(o.InheritCheck(SituationStageEntry, EntryBlock), cInheritFlags(11));
    // Situations 1 and 2 share the same defaults, with only the listed positions clear. The counts
    // are checked too, since positions alone would not show a vector of the wrong length.
    for (int situation : {1, 2}) {
        EXPECT_EQ(Positions(o.InheritCheck(situation, EntryBlock), 0), (std::set<int>{1}));
        EXPECT_EQ(o.InheritCheck(situation, EntryBlock).Count(), 11);
        EXPECT_EQ(Positions(o.InheritCheck(situation, EntryChara), 0), (std::set<int>{4, 5, 33, 35}));
        EXPECT_EQ(o.InheritCheck(situation, EntryChara).Count(), 37);
        EXPECT_EQ(Positions(o.InheritCheck(situation, EntryItem), 0), (std::set<int>{1}));
        EXPECT_EQ(o.InheritCheck(situation, EntryItem).Count(), 13);
    }
    EXPECT_STREQ(cPrjOption::FilePath(), "data\\PrjOption.dat");
    EXPECT_EQ(BuiltInPrjOption().defItem.graphicNo, 1);
}

TEST(PrjOption, CurrentFileRoundTripsByteForByte)
{
    // The rows are used by index below, so the table is first checked against the full list of
    // names.
    ASSERT_TRUE(TableCovers(PrjOptionTable(), {"srcKind0", "srcKind1", "srcKind2", "srcKind3", "srcKind4", "srcKind5",
                                               "srcKind6", "srcKind7", "srcKind8", "autoFindGame", "oldStageFiles"}));
    cPrjOptionFixture f;
    for (size_t slot = 0; slot < 9; ++slot)
        f.srcKinds[slot] = static_cast<int32_t>(PrjOptionTable()[slot].value);
    f.autoFindGame = static_cast<int32_t>(PrjOptionTable()[9].value);
    f.gamePath = "ゲーム.exe";
    f.oldStageFiles = static_cast<int32_t>(PrjOptionTable()[10].value);
    f.block = DefaultEntryBlock(3, 0);
    f.chara = DefaultEntryChara(4, 0);
    f.item = DefaultEntryItem(5, 0);
    // Nine different lengths, 3 to 11, with set and clear vectors alternating, so a vector that
    // lands in the wrong slot shows. A current file keeps the stored lengths: slot 8 comes back
    // with 11 flags, although a default item vector has 13.
    for (int slot = 0; slot < 9; ++slot)
        f.flags[slot].assign(static_cast<size_t>(3 + slot), static_cast<uint8_t>(slot & 1));
    const std::vector<uint8_t> file = WithVersion(693, EncodePrjOption(693, f));
    // Version, then 11 numbers in 44 bytes.
    EXPECT_EQ(file[4], 11);

    const std::string path = TestDir() + "PrjOption.dat";
    ASSERT_TRUE(WriteWholeFile(path.c_str(), file.data(), file.size()));
    cPrjOption o;
    ASSERT_EQ(o.LoadFile(path.c_str()), 1);
    EXPECT_EQ(o.gamePath, "ゲーム.exe");
    EXPECT_TRUE(HoldsTable(o, PrjOptionTable()));
    EXPECT_EQ(o.defChara.graphicNo, 4);
    EXPECT_EQ(o.DefInheritCheck[8].Count(), 11);
    const std::string out = TestDir() + "out.dat";
    // Saved from the loaded object, not from the fixture, so equal bytes mean that loading and
    // saving together lost nothing.
    ASSERT_EQ(o.SaveFile(out.c_str()), 1);
    std::vector<uint8_t> written;
    ASSERT_TRUE(ReadWholeFile(out.c_str(), written));
    EXPECT_EQ(written, file);
}

TEST(PrjOption, OlderFilesLoadToTheirExpectedValues)
{
    // Mostly pairs on either side of a layout change, such as 69 and 70 or 87 and 88, with the
    // current version last.
    const uint32_t versions[] = {49,  50,  51,  69,  70,  71,  80,  81,  87,  88,  91,  92,  100, 104,
                                 105, 119, 120, 129, 130, 141, 142, 167, 168, 200, 201, 209, 210, 693};
    const cPrjOption defaults;
    for (uint32_t v : versions) {
        SCOPED_TRACE(v);
        cPrjOption o;
        ASSERT_TRUE(LoadAt(o, EncodePrjOption(v, OldFixture(v)), static_cast<int32_t>(v)));

        // Situations 0 and 2 are read from version 51 on, situation 1 from 70 on; otherwise the
        // defaults 0, 1 and 2 stay. Version 69 thus gives 1, 1, 1 / 1, 1, 1 / 0, 0, 0, where the
        // middle three are defaults and not the stored zeros.
        const int kinds[9] = {v > 50 ? 1 : 0, v > 50 ? 1 : 0, v > 50 ? 1 : 0,
                              v >= 70 ? 0 : 1, v >= 70 ? 0 : 1, v >= 70 ? 0 : 1,
                              v > 50 ? 0 : 2, v > 50 ? 0 : 2, v > 50 ? 0 : 2};
        for (int slot = 0; slot < 9; ++slot)
            EXPECT_EQ(o.defSrcKind[slot], kinds[slot]) << slot;
        EXPECT_EQ(o.autoFindGame, 0);
        EXPECT_EQ(o.gamePath, "game\\Game.exe");
        EXPECT_EQ(o.oldStageFiles, v >= 142 ? 2 : 0);

        EXPECT_EQ(o.defBlock.graphicNo, v >= 120 ? 42 : 1);
        EXPECT_EQ(o.defChara.graphicNo, v >= 120 ? 42 : 1);
        EXPECT_EQ(o.defItem.graphicNo, v >= 120 ? 42 : 1);
        // The fixture stores these entries with every flag set, yet none may be set after loading.
        // Below 120 the entries keep their defaults, which are clear as well.
        EXPECT_EQ(Positions(o.defBlock.m_bbInherit, 1), std::set<int>());
        EXPECT_EQ(Positions(o.defChara.m_bbInherit, 1), std::set<int>());
        EXPECT_EQ(Positions(o.defItem.m_bbInherit, 1), std::set<int>());

        for (int situation = 0; situation < 3; ++situation) {
            SCOPED_TRACE(situation);
            // The flag vectors start one version before the source kinds: at version 50 the
            // vectors are read while the source kinds keep their defaults.
            const bool read = v >= 50 && (situation != 1 || v >= 70);
            const cInheritFlags& block = o.InheritCheck(situation, EntryBlock);
            const cInheritFlags& chara = o.InheritCheck(situation, EntryChara);
            const cInheritFlags& item = o.InheritCheck(situation, EntryItem);
            if (!read) {
                // Not in the file: the current defaults, untouched by the upgrades.
                EXPECT_EQ(block, defaults.InheritCheck(situation, EntryBlock));
                EXPECT_EQ(chara, defaults.InheritCheck(situation, EntryChara));
                EXPECT_EQ(item, defaults.InheritCheck(situation, EntryItem));
                continue;
            }
            // Situation 0 was stored all set and gains clear flags; the
            // others were stored clear and gain set flags.
            const uint8_t inserted = situation == 0 ? 0 : 1;
            EXPECT_EQ(chara.Count(), 37);
            EXPECT_EQ(Positions(chara, inserted), CharaInsertions(v));
            if (v < 88) {
                // Ten stored block flags and one inserted at 5 make 11, and twelve item flags and
                // one inserted at 7 make 13.
                EXPECT_EQ(block.Count(), 11);
                EXPECT_EQ(Positions(block, inserted), (std::set<int>{5}));
                EXPECT_EQ(item.Count(), 13);
                EXPECT_EQ(Positions(item, inserted), (std::set<int>{7}));
            } else {
                // Growing to 11 below 92 adds a clear flag at the end.
                EXPECT_EQ(block.Count(), v < 92 ? 11 : 10);
                if (situation == 0) {
                    EXPECT_EQ(Positions(block, 0), v < 92 ? std::set<int>{10} : std::set<int>());
                } else {
                    // Here the flag added at the end is clear like the stored ones, so only the
                    // count above can show it.
                    EXPECT_EQ(Positions(block, 1), std::set<int>());
                }
                EXPECT_EQ(item.Count(), 12);
                EXPECT_EQ(Positions(item, inserted), std::set<int>());
            }
        }
    }
}

TEST(PrjOption, NamedOldVersions)
{
    // Version 69: situations 0 and 2 only; situation 1 keeps 1, 1, 1.
    cPrjOption v69;
    ASSERT_TRUE(LoadAt(v69, EncodePrjOption(69, OldFixture(69)), 69));
    EXPECT_EQ(v69.defSrcKind[3], 1);
    EXPECT_EQ(v69.defSrcKind[6], 0);
    // Version 100: the legacy head and eleven window placements are skipped,
    // the default entries keep their defaults, and the character vectors
    // receive the insertions at 3, 27, 24 and 21.
    cPrjOption v100;
    ASSERT_TRUE(LoadAt(v100, EncodePrjOption(100, OldFixture(100)), 100));
    EXPECT_EQ(v100.defChara.graphicNo, 1);
    // Each insertion moves the flags behind it. The one at 3 stays, the one at 27 moves to 28 and
    // then 29, and the one at 24 moves to 25 when 21 goes in.
    EXPECT_EQ(Positions(v100.InheritCheck(SituationStagePlaced, EntryChara), 1),
              (std::set<int>{3, 21, 25, 29}));
    // 141 forgets the stage-file choice, 142 keeps it.
    cPrjOption v141, v142;
    ASSERT_TRUE(LoadAt(v141, EncodePrjOption(141, OldFixture(141)), 141));
    ASSERT_TRUE(LoadAt(v142, EncodePrjOption(142, OldFixture(142)), 142));
    EXPECT_EQ(v141.oldStageFiles, 0);
    EXPECT_EQ(v142.oldStageFiles, 2);
}

TEST(PrjOption, SkippingOldWindowPlacementsNeedsNoScreen)
{
    cNoScreenPlatform platform(DefaultPlatform());
    SetPlatform(&platform);
    for (uint32_t v : {71u, 100u, 121u, 122u, 129u}) {
        cPrjOption o;
        // EXPECT rather than ASSERT, so that a failure still reaches the end, where the recorder
        // replaces this local platform before it is destroyed.
        EXPECT_TRUE(LoadAt(o, EncodePrjOption(v, OldFixture(v)), static_cast<int32_t>(v))) << v;
    }
    EXPECT_EQ(platform.screenQueries, 0);
    SetPlatform(&Recorder());
}

TEST(PrjOption, DamagedFilesFailAndFailedWritesReturnFailure)
{
    const std::vector<uint8_t> bytes = EncodePrjOption(693, OldFixture(693));
    // Cuts inside the first number, in the middle, and one byte before the end; each must make the
    // load fail.
    for (size_t cut : {size_t(3), bytes.size() / 2, bytes.size() - 1}) {
        cPrjOption o;
        EXPECT_FALSE(LoadAt(o, std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<ptrdiff_t>(cut)), 693))
            << cut;
    }
    // A flag count beyond the bytes that remain.
    cPrjOptionFixture f = OldFixture(50);
    std::vector<uint8_t> hostile = EncodePrjOption(50, f);
    // Removes the last vector with its four-byte count: 12 flags and 4 bytes, 16 in all. The count
    // put in its place announces 1073741824 flags with no byte behind it.
    hostile.resize(hostile.size() - f.flags[8].size() - 4);
    cFieldEncoder e;
    e.Raw(hostile).I32(1 << 30);
    cPrjOption o;
    EXPECT_FALSE(LoadAt(o, e.bytes, 50));

    cPrjOption p;
    // Nothing here creates the folder "none", so both the save and the load must return 0.
    EXPECT_EQ(p.SaveFile((TestDir() + "none\\PrjOption.dat").c_str()), 0);
    EXPECT_EQ(p.LoadFile((TestDir() + "none\\PrjOption.dat").c_str()), 0);
}
