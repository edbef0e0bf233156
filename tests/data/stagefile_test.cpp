// The stage file: layout, round trips, the held item, older versions,
// damaged files and stage-palette files.
#include "data/stage.h"

#include "tests/support/entryencoder.h"
#include "tests/support/fakecontext.h"
#include "data/palette.h"
#include "tests/support/stageencoder.h"
#include "data/stagerecovery.h"
#include "tests/support/recorder.h"

#include <filesystem>
#include <gtest/gtest.h>

#ifndef _WIN32
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

std::vector<uint8_t> SaveStage(cStage& s)
{
    cOutStream out;
    out.WriteInt32(DataVersion);
    s.Save(out);
    return out.Bytes();
}

// Loads a whole file image (version first) as the record base would; `left`
// receives the bytes the load did not read.
bool LoadStage(cStage& s, const std::vector<uint8_t>& file, size_t* left = nullptr)
{
    cInStream in(file);
    int32_t version = 0;
    if (!in.ReadInt32(version))
        return false;
    LoadDataVersion = version;
    const bool ok = s.Load(in);
    if (left)
        *left = in.Remaining();
    return ok;
}

template <class T>
std::vector<uint8_t> SaveList(cVector<T> list)
{
    cOutStream out;
    SaveRecordVec(out, list);
    return out.Bytes();
}

cEdBlock Block(int16_t graphic, const char* name = "")
{
    cEdBlock b;
    b.graphicNo = graphic;
    b.name = name;
    return b;
}

cEdChara Chara(int16_t graphic, int8_t control)
{
    cEdChara c;
    c.graphicNo = graphic;
    c.control = control;
    return c;
}

// An encoded entry's fields, name and cell.
cEntryFixture Fx(cFieldValues fields, const char* name = "", int16_t x = 0, int16_t y = 0)
{
    cEntryFixture f;
    f.fields = std::move(fields);
    f.name = name;
    f.cellX = x;
    f.cellY = y;
    return f;
}

cEdItem Item(int16_t graphic)
{
    cEdItem i;
    i.graphicNo = graphic;
    return i;
}

// A stage with something in every part of the file.
cStage Populated()
{
    cStage s;
    s.SetSize(30, 20, 0, 0);
    s.m_Name = "ステージ";
    s.m_Music = 2;
    s.m_ScrollRight = 25;
    s.m_BlockLayer.Set(s.CellIndex(3, 2), Block(5, "壁"));
    s.m_BlockLayer.Set(s.CellIndex(29, 19), Block(6));
    cEdChara enemy = Chara(4, 1);
    enemy.flows.resize(1);
    enemy.flows[0].memo = "walk";
    s.m_CharaLayer.Set(s.CellIndex(7, 7), enemy);
    s.m_CharaLayer.Set(s.CellIndex(1, 1), Chara(2, PlayerControl));
    s.m_ItemLayer.Set(s.CellIndex(7, 7), Item(3));
    s.m_StgBlockList.push_back(Block(9, "palette"));
    s.m_BgList.resize(2);
    s.m_BgList[1].m_Bitmap = "bmp\\bg.bmp";
    s.m_VarNameList[3].name = "鍵";
    return s;
}


// A dense stage: rows that share one record, distinct records, cells that
// inherit from the stage palette, flows and commands, a player, enemies that
// hold items and some that do not.
cStage GoldenStage()
{
    cStage s;
    s.SetSize(40, 24, 0, 0);
    s.m_Name = "golden";
    s.m_StgBlockList.push_back(Block(9, "palette block"));
    cEdBlock follower = Block(7, "own name");
    follower.srcKind = PaletteStage;
    follower.srcIndex = 1;
    follower.m_bbInherit[0] = 1;
    cEdFlow flow;
    flow.memo = "flow";
    flow.commands.resize(1);
    cEdCommand command;
    ForEachCell(s.Grid(), [&](int32_t index, int32_t x, int32_t y) {
        if (y % 4 == 0) {
            if (x == 0)
                s.m_BlockLayer.Set(index, follower);
            else
                s.m_BlockLayer.Share(index, s.m_BlockLayer, s.CellIndex(0, y));
        } else if ((x + y) % 7 != 0) {
            cEdBlock b = Block(static_cast<int16_t>(1 + (x * 7 + y) % 300));
            b.actionValue = x * y;
            b.blockType = static_cast<int8_t>((x + y) % 3);
            s.m_BlockLayer.Set(index, std::move(b));
        }
        if (x % 3 == 1) {
            cEdChara c = Chara(static_cast<int16_t>(1 + y), 1);
            c.hp = x + y;
            c.holdsItem = static_cast<int8_t>(y % 2);
            if ((x + y) % 4 == 0)
                c.flows.push_back(flow);
            s.m_CharaLayer.Set(index, std::move(c));
        }
        if ((x + 2 * y) % 5 < 2) {
            cEdItem i = Item(static_cast<int16_t>(1 + x % 4));
            i.sound = static_cast<int16_t>(y % 5);
            if (x % 6 == 0)
                i.commands.push_back(command);
            s.m_ItemLayer.Set(index, std::move(i));
        }
    });
    s.m_CharaLayer.Set(s.CellIndex(5, 5), Chara(2, PlayerControl));
    return s;
}

uint64_t Fnv1a(const std::vector<uint8_t>& bytes)
{
    uint64_t h = 14695981039346656037ull;
    for (uint8_t b : bytes)
        h = (h ^ b) * 1099511628211ull;
    return h;
}
}

TEST(StageFile, AnEmptyStageWritesNoCellsAndRoundTrips)
{
    cStage s;
    const auto bytes = SaveStage(s);

    // Items 2 to 11 in their order: settings, palette, three empty layers,
    // backgrounds, variable names, the end marker.
    cOutStream expected;
    expected.WriteInt32(DataVersion);
    s.SaveSettings(expected);
    for (const auto& part : {SaveList(s.m_StgBlockList), SaveList(s.m_StgCharaList), SaveList(s.m_StgItemList)})
        expected.Write(part.data(), part.size());
    for (int i = 0; i < 3; ++i)
        expected.WriteInt32(0);
    for (const auto& part : {SaveList(s.m_BgList), SaveList(s.m_VarNameList)})
        expected.Write(part.data(), part.size());
    expected.WriteInt32(StageEndMarker);
    EXPECT_EQ(bytes, expected.Bytes());

    cStage back;
    ASSERT_TRUE(LoadStage(back, bytes));
    EXPECT_EQ(back.m_nWidth, 20);
    EXPECT_EQ(back.m_nHeight, 15);
    EXPECT_EQ(back.m_VarNameList.Count(), 255);
    EXPECT_EQ(SaveStage(back), bytes);
}

TEST(StageFile, APopulatedStageRoundTripsByteForByte)
{
    cStage s = Populated();
    const auto bytes = SaveStage(s);
    cStage back;
    ASSERT_TRUE(LoadStage(back, bytes));
    EXPECT_EQ(SaveStage(back), bytes);

    EXPECT_EQ(back.m_Name, "ステージ");
    EXPECT_EQ(back.m_nPitch, 32);
    // Column 3, row 2 of a stage 30 wide is cell 67, and the entry knows its cell.
    EXPECT_EQ(back.CellIndex(3, 2), 67);
    EXPECT_EQ(back.m_BlockLayer[67].name, "壁");
    EXPECT_EQ(back.m_BlockLayer[67].cellX, 3);
    EXPECT_EQ(back.m_BlockLayer[67].cellY, 2);
    EXPECT_EQ(back.m_CharaLayer[back.CellIndex(7, 7)].flows[0].memo, "walk");
    EXPECT_EQ(back.m_StgBlockList[1].name, "palette");
    EXPECT_EQ(back.m_BgList[1].m_Bitmap, "bmp\\bg.bmp");
    EXPECT_EQ(back.m_VarNameList[3].name, "鍵");
    EXPECT_TRUE(back.m_ItemLayer.IsSharedEmpty(back.CellIndex(8, 7)));
    EXPECT_TRUE(back.HasPlayer());
}

TEST(StageFile, ACharacterHoldsThePositionOfTheItemInItsCell)
{
    // Item cells 5, 40, 70 and 90 on a pitch of 32; characters on 70 and 41.
    cStage s;
    s.SetSize(30, 4, 0, 0);
    for (int32_t index : {5, 40, 70, 90})
        s.m_ItemLayer.Set(index, Item(1));
    s.m_CharaLayer.Set(70, Chara(3, 1));
    s.m_CharaLayer.Set(41, Chara(3, 1));
    s.m_CharaLayer.Set(90, Chara(3, PlayerControl));
    cEdChara notHolding = Chara(3, 1);
    notHolding.holdsItem = 0;
    s.m_CharaLayer.Set(5, notHolding);

    cStage back;
    ASSERT_TRUE(LoadStage(back, SaveStage(s)));
    EXPECT_EQ(back.m_CharaLayer[70].heldItem, 2);
    EXPECT_EQ(back.m_CharaLayer[41].heldItem, -1);
    EXPECT_EQ(back.m_CharaLayer[90].heldItem, -1);
    EXPECT_EQ(back.m_CharaLayer[5].heldItem, -1);
}

// An item and a character that inheritance empties are neither counted nor
// written, and the held item counts only the items really written.
TEST(StageFile, EntriesEmptiedByInheritanceAreLeftOutConsistently)
{
    cStage s;
    s.SetSize(30, 4, 0, 0);
    s.m_StgItemList.Resize(2);       // entry 1: an empty item
    s.m_StgCharaList.Resize(2);      // entry 1: an empty character
    cEdItem vanishing = Item(1);
    vanishing.srcKind = PaletteStage;
    vanishing.srcIndex = 1;
    vanishing.m_bbInherit[4] = 1;    // the graphic
    s.m_ItemLayer.Set(5, vanishing);
    s.m_ItemLayer.Set(40, Item(1));
    s.m_ItemLayer.Set(70, Item(1));
    s.m_CharaLayer.Set(70, Chara(3, 1));
    cEdChara ghost = Chara(3, 1);
    ghost.srcKind = PaletteStage;
    ghost.srcIndex = 1;
    ghost.m_bbInherit[9] = 1;        // the graphic
    s.m_CharaLayer.Set(10, ghost);

    const auto bytes = SaveStage(s);
    cStage back;
    ASSERT_TRUE(LoadStage(back, bytes));
    EXPECT_EQ(back.m_ItemLayer[5].graphicNo, 0);
    EXPECT_EQ(back.m_CharaLayer[10].graphicNo, 0);
    EXPECT_EQ(back.m_CharaLayer[70].heldItem, 1);
    EXPECT_EQ(SaveStage(back), bytes);
}

TEST(StageFile, SavingKeepsTheUndoSnapshotsShared)
{
    cStage s = Populated();
    SaveStage(s);
    const cCellLayer<cEdBlock> snapshot = s.m_BlockLayer;
    const cCellLayer<cEdChara> charas = s.m_CharaLayer;
    SaveStage(s);
    for (int32_t i = 0; i < s.m_BlockLayer.Count(); ++i)
        ASSERT_TRUE(s.m_BlockLayer.SharesRecord(i, snapshot, i)) << i;
    for (int32_t i = 0; i < s.m_CharaLayer.Count(); ++i)
        ASSERT_TRUE(s.m_CharaLayer.SharesRecord(i, charas, i)) << i;
}

// A record painted over many cells stays one record through a save and a
// load: the save writes each cell's own position without giving the cells
// records of their own, and the load shares a record that repeats the one
// read before it but for the cell.
TEST(StageFile, CellsThatShareARecordStayShared)
{
    cStage s = GoldenStage();
    const int32_t row = s.CellIndex(0, 4);
    SaveStage(s);
    for (int32_t x = 1; x < s.m_nWidth; ++x)
        ASSERT_TRUE(s.m_BlockLayer.SharesRecord(row + x, s.m_BlockLayer, row)) << x;

    cStage back;
    ASSERT_TRUE(LoadStage(back, SaveStage(s)));
    for (int32_t y : {0, 4, 8}) {
        const int32_t first = back.CellIndex(0, y);
        for (int32_t x = 1; x < back.m_nWidth; ++x)
            ASSERT_TRUE(back.m_BlockLayer.SharesRecord(first + x, back.m_BlockLayer, first)) << x << "," << y;
    }
    // Records that differ are not shared, even in a row.
    EXPECT_FALSE(back.m_BlockLayer.SharesRecord(back.CellIndex(1, 1), back.m_BlockLayer, back.CellIndex(2, 1)));
    EXPECT_EQ(back.m_BlockLayer[back.CellIndex(5, 4)].name, "palette block");
}

TEST(StageFile, Version150ComesBackWithItsUpgrades)
{
    cStageFileFixture f;
    f.settings = {{"width", 20}, {"height", 15}, {"pitch", 32}, {"shift", 5}, {"hitLevel", 10}, {"gravity", 0.4},
                  {"pWalkCharaW", 20}, {"pWalkCharaH", 28}, {"eWalkCharaW", 14}, {"eWalkCharaH", 26},
                  {"showClear", 1}};
    f.name = "old";
    f.ranking = {1, 1, 1, 1, 1};
    cEntryFixture empty;
    f.blocks = {EncodeBlock(150, empty), EncodeBlock(150, Fx({{"graphicNo", 4}}, "wall"))};
    f.charas = {EncodeChara(150, empty)};
    f.items = {EncodeItem(150, empty)};
    cEntryFixture placed = Fx({{"graphicNo", 4}}, "wall", 3, 2);
    f.blockCells = {{67, EncodeBlock(150, placed)}};
    f.bgs = {EncodeStageBg(150, {{"colourNo", 40}, {"speedX", 2.0}, {"shown", 0}})};
    f.varNames = {"a", "b"};
    f.marker = false;

    cStage s;
    ASSERT_TRUE(LoadStage(s, f.Encode(150)));
    EXPECT_EQ(s.m_Name, "old");
    EXPECT_EQ(s.m_MusicLoop, 1);
    EXPECT_EQ(s.m_KeepMusic, 0);
    EXPECT_EQ(s.m_StatusWindow, 1);
    EXPECT_EQ(s.m_QuickClear, 0);
    EXPECT_EQ(s.m_ShowReady, 0);
    EXPECT_EQ(s.m_ShowClear, 1);
    EXPECT_EQ(s.m_PlayerRange[PlayerFlyCharaW], 20);
    EXPECT_EQ(s.m_PlayerRange[PlayerFlyCharaH], 28);
    EXPECT_EQ(s.m_EnemyRange[EnemyFlyCharaW], 14);
    EXPECT_EQ(s.m_PlayerRangePos[PosWalkChara], 0);
    EXPECT_EQ(s.m_PlayerRange[PlayerWalkBlockH], 24);
    EXPECT_EQ(s.m_EnemyRange[EnemyWalkBlockH], 30);
    EXPECT_EQ(s.m_RangeColour[ShowBlock], 5);
    EXPECT_EQ(s.m_BlockLayer[67].name, "wall");
    EXPECT_EQ(s.m_StgBlockList[1].name, "wall");
    ASSERT_EQ(s.m_BgList.Count(), 1);
    EXPECT_EQ(s.m_BgList[0].m_ColourNo, 40);
    EXPECT_DOUBLE_EQ(s.m_BgList[0].m_SpeedX, 2.0);
    EXPECT_EQ(s.m_BgList[0].m_ShownAtStart, 0);
    // The list is read at the size it was saved with.
    ASSERT_EQ(s.m_VarNameList.Count(), 2);
    EXPECT_EQ(s.m_VarNameList[1].name, "b");
    // Lists shorter than two entries are filled.
    EXPECT_EQ(s.m_StgCharaList.Count(), 2);
}

TEST(StageFile, TheEndMarkerIsReadFromVersion173)
{
    auto file = [](uint32_t version, bool marker) {
        cStageFileFixture f;
        f.settings = {{"width", 20}, {"height", 15}, {"pitch", 32}, {"shift", 5}, {"hitLevel", 10}};
        f.blocks = {EncodeBlock(version, {})};
        f.charas = {EncodeChara(version, {})};
        f.items = {EncodeItem(version, {})};
        f.varNames = {""};
        f.marker = marker;
        return f.Encode(version);
    };
    for (uint32_t version : {172u, 173u, 174u, 693u}) {
        auto bytes = file(version, true);
        cStage s;
        size_t left = 99;
        ASSERT_TRUE(LoadStage(s, bytes, &left)) << version;
        // From 173 on the marker is consumed with the rest of the file.
        EXPECT_EQ(left, 0u) << version;
        // Whatever follows the marker is not read.
        bytes.push_back(1);
        cStage t;
        EXPECT_TRUE(LoadStage(t, bytes, &left)) << version;
        EXPECT_EQ(left, 1u) << version;
        // Without its marker the file of 172 is complete; a later one still
        // loads when nothing but the marker is missing.
        cStage u;
        EXPECT_TRUE(LoadStage(u, file(version, false))) << version;
    }
    // A file of 172 has no marker to read: four bytes where a later file
    // holds it are left alone.
    auto bytes = file(172, false);
    cOutStream marker;
    marker.WriteInt32(StageEndMarker);
    bytes.insert(bytes.end(), marker.Bytes().begin(), marker.Bytes().end());
    cStage s;
    size_t left = 0;
    ASSERT_TRUE(LoadStage(s, bytes, &left));
    EXPECT_EQ(left, 4u);
}

TEST(StageFile, DamagedFilesAreRejectedWithoutHarm)
{
    const auto good = SaveStage(*std::make_unique<cStage>(Populated()));
    // Any cut before the marker fails.
    for (size_t n = 0; n + 4 < good.size(); n += 13) {
        cStage s;
        EXPECT_FALSE(LoadStage(s, std::vector<uint8_t>(good.begin(), good.begin() + static_cast<ptrdiff_t>(n)))) << n;
    }

    cEntryFixture empty;
    auto file = [&](cFieldValues settings, std::vector<cCellFixture> cells) {
        cStageFileFixture f;
        f.settings = settings;
        f.blocks = {EncodeBlock(693, empty)};
        f.charas = {EncodeChara(693, empty)};
        f.items = {EncodeItem(693, empty)};
        f.blockCells = std::move(cells);
        return f.Encode(693);
    };
    const cFieldValues size = {{"width", 20}, {"height", 15}, {"pitch", 32}, {"shift", 5}};
    auto sized = [&](double w, double h) {
        cFieldValues v = size;
        v["width"] = w;
        v["height"] = h;
        return v;
    };
    const auto cell = EncodeBlock(693, Fx({{"graphicNo", 1}}));
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        bool ok;
    };
    const Case cases[] = {
        {"a good file", file(size, {{67, cell}}), true},
        {"size 1 x 1", file(sized(1, 1), {{0, cell}}), true},
        {"size 512 x 512", file(sized(512, 512), {{511 + (511 << 9), cell}}), true},
        {"width 0", file(sized(0, 15), {}), false},
        {"height 0", file(sized(20, 0), {}), false},
        {"negative width", file(sized(-3, 15), {}), false},
        {"width 513", file(sized(513, 15), {}), false},
        {"height 100000", file(sized(20, 100000), {}), false},
        {"cell past the layer", file(size, {{32 * 15, cell}}), false},
        {"negative cell", file(size, {{-1, cell}}), false},
        {"cell beyond the width", file(size, {{25, cell}}), false},
    };
    for (const auto& c : cases) {
        cStage s;
        EXPECT_EQ(LoadStage(s, c.bytes), c.ok) << c.what;
    }
    EXPECT_EQ(Recorder().endCount, 0);
}

TEST(StageFile, EntriesCheckAgainstThePaletteBeingRead)
{
    // The program's stage palette holds one block entry; the file's holds five.
    cFakeContext fake;
    fake.stage.counts[EntryBlock] = 1;
    cDataContextScope scope(fake.context);

    cStageFileFixture f;
    f.settings = {{"width", 20}, {"height", 15}, {"pitch", 32}, {"shift", 5}, {"hitLevel", 10}};
    cEntryFixture empty;
    for (int i = 0; i < 5; ++i)
        f.blocks.push_back(EncodeBlock(693, empty));
    f.charas = {EncodeChara(693, empty)};
    f.items = {EncodeItem(693, empty)};
    f.blockCells = {{1, EncodeBlock(693, Fx({{"graphicNo", 1}, {"srcKind", 2}, {"srcIndex", 3}}))},
                    {2, EncodeBlock(693, Fx({{"graphicNo", 1}, {"srcKind", 2}, {"srcIndex", 5}}))}};
    cStage s;
    ASSERT_TRUE(LoadStage(s, f.Encode(693)));
    EXPECT_EQ(s.m_BlockLayer[1].srcKind, PaletteStage);
    EXPECT_EQ(s.m_BlockLayer[1].srcIndex, 3);
    EXPECT_EQ(s.m_BlockLayer[2].srcKind, PaletteNone);
}

namespace {

class StagePaletteFile : public testing::Test {
protected:
    std::string Path(const char* name) { return TestDir() + name; }
};

}

TEST_F(StagePaletteFile, ExportAndImportGiveTheSameListsWithEntry0)
{
    cStage s = Populated();
    s.m_StgBlockList[0].name = "entry 0";
    s.m_StgCharaList.push_back(Chara(5, 1));
    ASSERT_EQ(s.ExportPalette(Path("p.plt4").c_str()), 1);

    std::vector<uint8_t> file;
    ASSERT_TRUE(ReadWholeFile(Path("p.plt4").c_str(), file));
    cOutStream expected;
    expected.WriteInt32(DataVersion);
    for (const auto& part : {SaveList(s.m_StgBlockList), SaveList(s.m_StgCharaList), SaveList(s.m_StgItemList)})
        expected.Write(part.data(), part.size());
    EXPECT_EQ(file, expected.Bytes());

    cStage t;
    // A cell that follows the stage palette follows the imported one.
    cEdBlock follower = Block(1);
    follower.srcKind = PaletteStage;
    follower.srcIndex = 1;
    follower.m_bbInherit[0] = 1;
    t.m_BlockLayer.Set(4, follower);
    ASSERT_EQ(t.ImportPalette(Path("p.plt4").c_str()), 1);
    EXPECT_EQ(t.m_StgBlockList[0].name, "entry 0");
    EXPECT_EQ(t.m_StgBlockList[1].name, "palette");
    EXPECT_EQ(t.m_StgCharaList.Count(), s.m_StgCharaList.Count());
    EXPECT_EQ(t.m_BlockLayer[4].name, "palette");
}

// An imported palette larger than the stage's own keeps the references its
// entries make to its later entries: they are checked against the palette
// read, not the one it replaces.
TEST_F(StagePaletteFile, ImportedEntriesKeepReferencesBeyondTheOldPalettesSize)
{
    cStage s;
    s.m_StgBlockList.Reset(5);
    s.m_StgCharaList.Reset(4);
    s.m_StgItemList.Reset(6);
    s.m_StgBlockList[3].name = "source";
    s.m_StgBlockList[4].srcKind = PaletteStage;
    s.m_StgBlockList[4].srcIndex = 3;
    s.m_StgBlockList[2].itemKind = PaletteStage;
    s.m_StgBlockList[2].itemIndex = 5;
    s.m_StgCharaList[3].srcKind = PaletteStage;
    s.m_StgCharaList[3].srcIndex = 2;
    s.m_StgItemList[5].srcKind = PaletteStage;
    s.m_StgItemList[5].srcIndex = 4;
    ASSERT_EQ(s.ExportPalette(Path("large.plt4").c_str()), 1);

    // The importing stage's palette has one entry of each kind.
    cStage t;
    ASSERT_EQ(t.ImportPalette(Path("large.plt4").c_str()), 1);
    ASSERT_EQ(t.m_StgBlockList.Count(), 5);
    struct {
        const char* what;
        int kind, index;
        int expectedIndex;
    } refs[] = {
        {"block source", t.m_StgBlockList[4].srcKind, t.m_StgBlockList[4].srcIndex, 3},
        {"block's item", t.m_StgBlockList[2].itemKind, t.m_StgBlockList[2].itemIndex, 5},
        {"character source", t.m_StgCharaList[3].srcKind, t.m_StgCharaList[3].srcIndex, 2},
        {"item source", t.m_StgItemList[5].srcKind, t.m_StgItemList[5].srcIndex, 4},
    };
    for (const auto& r : refs) {
        EXPECT_EQ(r.kind, PaletteStage) << r.what;
        EXPECT_EQ(r.index, r.expectedIndex) << r.what;
    }
}

TEST_F(StagePaletteFile, AnUnreadableFileChangesNothing)
{
    cStage s = Populated();
    ASSERT_EQ(s.ExportPalette(Path("p.plt4").c_str()), 1);
    std::vector<uint8_t> file;
    ASSERT_TRUE(ReadWholeFile(Path("p.plt4").c_str(), file));
    file.resize(file.size() - 3);
    ASSERT_TRUE(WriteWholeFile(Path("cut.plt4").c_str(), file.data(), file.size()));

    cStage t;
    t.m_StgBlockList[0].name = "mine";
    EXPECT_EQ(t.ImportPalette(Path("cut.plt4").c_str()), 0);
    EXPECT_EQ(t.ImportPalette(Path("missing.plt4").c_str()), 0);
    ASSERT_EQ(t.m_StgBlockList.Count(), 1);
    EXPECT_EQ(t.m_StgBlockList[0].name, "mine");
    EXPECT_EQ(t.ExportPalette(Path("no/such/folder/x.plt4").c_str()), 0);
}

// The bytes of a stage file as this program has always written them: any
// change to the writer that moves a byte shows here. The file written
// through the record base streams in blocks and puts each layer's count in
// front of its cells afterwards; it holds the same bytes, also when the
// blocks are small enough that the counts lie in blocks already written.
TEST(StageFile, TheWrittenBytesStayAsTheyWere)
{
    cStage s = GoldenStage();
    const auto bytes = SaveStage(s);
    EXPECT_EQ(bytes.size(), 147262u);
    EXPECT_EQ(Fnv1a(bytes), 0xfb35f9227cfb8366ull);

    const std::string path = TestDir() + "golden.stg4_693";
    ASSERT_EQ(s.SaveFile(path.c_str()), 1);
    std::vector<uint8_t> file;
    ASSERT_TRUE(ReadWholeFile(path.c_str(), file));
    EXPECT_EQ(file, bytes);

    for (size_t block : {size_t{16}, size_t{4096}}) {
        FILE* f = Platform().OpenFile((TestDir() + "streamed").c_str(), "w+b");
        ASSERT_NE(f, nullptr);
        {
            cOutStream out(f, block);
            out.WriteInt32(DataVersion);
            ASSERT_TRUE(s.Save(out));
            ASSERT_TRUE(out.Finish());
        }
        std::vector<uint8_t> streamed(bytes.size() + 1);
        rewind(f);
        streamed.resize(fread(streamed.data(), 1, streamed.size(), f));
        fclose(f);
        EXPECT_EQ(streamed, bytes) << block;
    }

    // Read back, the stage writes the same bytes again; also when it is read
    // in blocks so small that records and runs of shared records cross them.
    cStage back;
    ASSERT_EQ(back.LoadFile(path.c_str()), 1);
    EXPECT_EQ(SaveStage(back), bytes);
    cInStream small(fopen(path.c_str(), "rb"), file.size(), 64);
    int32_t version = 0;
    ASSERT_TRUE(small.ReadInt32(version));
    LoadDataVersion = version;
    cStage again;
    ASSERT_TRUE(again.Load(small));
    EXPECT_EQ(SaveStage(again), bytes);
    const int32_t row = again.CellIndex(0, 8);
    for (int32_t x = 1; x < again.m_nWidth; ++x)
        EXPECT_TRUE(again.m_BlockLayer.SharesRecord(row + x, again.m_BlockLayer, row)) << x;
}

#ifndef _WIN32
// A save killed at any moment leaves the old file or the new one, never a
// mix and never a cut file, and the file loads; the next save clears away
// the temporary file the killed one left.
TEST(StageFile, ASaveKilledMidWriteLeavesTheOldFileOrTheNew)
{
    auto stage = [](int16_t graphic) {
        auto s = std::make_unique<cStage>();
        s->SetSize(160, 120, 0, 0);
        ForEachCell(s->Grid(), [&](int32_t index, int32_t x, int32_t y) {
            cEdBlock b = Block(static_cast<int16_t>(graphic + (x + y) % 50));
            b.actionValue = x * y;
            s->m_BlockLayer.Set(index, std::move(b));
            s->m_ItemLayer.Set(index, Item(static_cast<int16_t>(1 + x % 9)));
        });
        return s;
    };
    auto a = stage(1), b = stage(100);
    const auto bytesA = SaveStage(*a), bytesB = SaveStage(*b);
    ASSERT_NE(bytesA, bytesB);
    const std::string path = TestDir() + "killed.stg4_693";
    const std::string temp = path + "~tmp";
    ASSERT_EQ(a->SaveFile(path.c_str()), 1);

    for (int delayMs : {3, 15, 40, 90, 160}) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (;;) {
                b->SaveFile(path.c_str());
                a->SaveFile(path.c_str());
            }
        }
        usleep(static_cast<useconds_t>(delayMs) * 1000);
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);

        std::vector<uint8_t> file;
        ASSERT_TRUE(ReadWholeFile(path.c_str(), file));
        EXPECT_TRUE(file == bytesA || file == bytesB) << delayMs << " ms: " << file.size() << " bytes";
        cStage back;
        EXPECT_EQ(back.LoadFile(path.c_str()), 1) << delayMs;
    }
    ASSERT_EQ(a->SaveFile(path.c_str()), 1);
    EXPECT_FALSE(Platform().FileExists(temp.c_str()));
}
#endif
