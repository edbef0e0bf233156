/*
 * Runs the project load over a real folder of default data files, with fake tile sheets that note
 * their calls instead of reading bitmaps. The fixture writes the files and palettes, Load marks a
 * stage as open and calls LoadProject, and the tests then compare the call log, the recorded
 * messages, the targets and globals. Around it stand tests of single parts: the sheet table, the
 * composition plan, the special character sheets, the default stage copy and the reopening of the
 * remembered stage. The sheets log through g_Log, so it must be set before they are used.
 */
#include "app/projectload.h"
#include "app/programstage.h"
#include "data/stage.h"

#include "media/editorpalette.h"
#include "data/projectfolder.h"
#include "data/database.h"
#include "data/databaselists.h"
#include "data/datacontext.h"
#include "data/gvalinfo.h"
#include "data/palette.h"
#include "data/prjoption.h"
#include "data/stageload.h"
#include "data/systemdata.h"
#include "data/worldmap.h"
#include "editor/shared/stageedit.h"
#include "tests/support/bmpbuilder.h"
#include "tests/support/recorder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>

namespace {

// A surface that records what the load does with it.
struct sSheetCall {
    std::string what;   // "release", "load", "mirror", "fill", "blt"
    const void* self;
    const void* src;
    std::string path;
    // A fill has no position and keeps its colour in x. A load keeps the descriptor's size in
    // width and height, a mirror leaves both 0.
    int x, y, width, height, sx, sy, flag;   // flag: mirror width of a load, no-mask flag of a copy
};

// Shared by the fake sheets of a test. A load that names a file gives the sheet fileWidth by
// fileHeight, whatever size the descriptor asks for.
struct cSheetLog {
    std::vector<sSheetCall> calls;
    std::set<std::string> failing;   // paths whose load fails
    int fileWidth = 128;
    int fileHeight = 64;
};
// A global, because the code under test creates sheets itself when it resizes a list and could not
// hand them a log.
cSheetLog* g_Log = nullptr;

class cFakeSheet {
public:
    void DeleteDib()
    {
        g_Log->calls.push_back({"release", this, nullptr, "", 0, 0, 0, 0, 0, 0, 0});
        m_W = m_H = 0;
    }
    bool LoadDesc(const SurfaceDesc& d)
    {
        // Logged before the failure check, so a sheet that fails to load still appears, as the
        // last load of a run that stops there.
        g_Log->calls.push_back({"load", this, nullptr, d.path, 0, 0, d.width, d.height, 0, 0, d.mirrorWidth});
        if (g_Log->failing.count(d.path))
            return false;
        // An empty surface has no file to take a size from, so its size comes from the descriptor.
        const bool empty = std::string(d.path) == EmptySurfacePath;
        m_W = empty ? d.width : g_Log->fileWidth;
        m_H = empty ? d.height : g_Log->fileHeight;
        return true;
    }
    // Copies the plain sheet's size; reads no file.
    bool LoadMirroredFrom(const cFakeSheet& plain, const SurfaceDesc& d)
    {
        g_Log->calls.push_back({"mirror", this, &plain, d.path, 0, 0, 0, 0, 0, 0, d.mirrorWidth});
        m_W = plain.m_W;
        m_H = plain.m_H;
        // False when the plain sheet has no size yet, which catches a mirror made before its plain
        // sheet was loaded.
        return m_W > 0;
    }
    bool Load(const char* path, int bits, int mask, int mirrorWidth, int mirrorHeight)
    {
        return LoadDesc(MakeSurfaceDesc(path, bits, mask, mirrorWidth, mirrorHeight));
    }
    void Fill(uint32_t colour) { g_Log->calls.push_back({"fill", this, nullptr, "", int(colour), 0, 0, 0, 0, 0, 0}); }
    void BltMasked(int x, int y, int w, int h, const cFakeSheet& src, int sx, int sy, int noMask)
    {
        g_Log->calls.push_back({"blt", this, &src, "", x, y, w, h, sx, sy, noMask});
    }
    int Width() const { return m_W; }
    int Height() const { return m_H; }

private:
    int m_W = 0, m_H = 0;
};

// The project folder is the current directory for the length of a test.
class cProjectDir {
public:
    // The old directory is read in the initialiser, before the body changes it; the destructor
    // needs that value to go back.
    cProjectDir() : m_Saved(std::filesystem::current_path()) { std::filesystem::current_path(TestDir()); }
    ~cProjectDir() { std::filesystem::current_path(m_Saved); }

private:
    std::filesystem::path m_Saved;
};

// Turns the project's backslash paths into paths the standard library can open on this system.
// Where the preferred separator is the backslash itself, nothing changes.
std::string Host(const std::string& path)
{
    std::string p = path;
    for (char& c : p)
        if (c == '\\')
            c = static_cast<char>(std::filesystem::path::preferred_separator);
    return p;
}

// Writes a 1 by 1 bitmap of 256 colours. Green equals the index, so no two entries are alike, and
// base shifts blue to tell two palettes apart: with base 7, entry 3 has blue 10 and entry 250
// wraps round to blue 1.
bool WritePaletteBmp(const char* path, uint8_t base)
{
    cBmpBuilder b(1, 1, 8);
    for (int i = 0; i < 256; ++i) {
        b.colourTable[4 * i] = uint8_t(base + i);       // blue
        b.colourTable[4 * i + 1] = uint8_t(i);          // green
        b.colourTable[4 * i + 2] = uint8_t(255 - i);    // red
    }
    return b.Write(Host(path));
}

void WriteText(const std::string& path, const std::string& text)
{
    // Binary mode keeps the bytes as given; the palette test also writes bitmaps through this
    // function. A failed ASSERT leaves just this helper, not the test that called it.
    FILE* f = fopen(Host(path).c_str(), "wb");
    ASSERT_TRUE(f);
    fwrite(text.data(), 1, text.size(), f);
    fclose(f);
}

// A project of default data files and both palette bitmaps; the tile sheets
// are fakes.
class ProjectLoad : public testing::Test {
protected:
    // Besides the framework, the missing-file test calls this again to put back the file it
    // removed, so it has to work on a folder that already exists.
    void SetUp() override
    {
        g_Log = &m_Log;
        CreateProjectFolders();
        std::filesystem::create_directories(Host("default\\stg4"));
        cGValInfo names;
        names.emplace_back("");
        names.emplace_back("残り時間");
        ASSERT_TRUE(names.SaveFile(ProjectPath(PathGValInfo)));
        ASSERT_TRUE(cPalette().SaveFile(ProjectPath(PathCommonPalette)));
        ASSERT_TRUE(cPrjOption().SaveFile(ProjectPath(PathPrjOption)));
        ASSERT_TRUE(cDatabase().SaveAll(nullptr));
        cSystemData system;
        // Three different values, so that a swap of two colour bytes shows up in the key colour.
        system.m_TransparentR = 1;
        system.m_TransparentG = 2;
        system.m_TransparentB = 3;
        ASSERT_TRUE(system.SaveFile(ProjectPath(PathSystem)));
        ASSERT_TRUE(cWorldMap().SaveFile(ProjectPath(PathWorldMap)));
        ASSERT_TRUE(WritePaletteBmp("bmp\\plt\\Palette.bmp", 0));
        ASSERT_TRUE(WritePaletteBmp("bmp\\plt\\Palette2.bmp", 7));
        MakeTileSheetTable(m_Table);
        // Cleared so that a later non-null value can only come from the load.
        m_Context.database = nullptr;
    }
    void TearDown() override { g_Log = nullptr; }

    int Load()
    {
        // Leaves an old stage open on purpose. The last load step clears both fields, so a test
        // can tell from them whether the load ran to its end.
        m_Edit.m_StageOpen = 1;
        m_Edit.m_StagePath = "data\\stg4\\old.stg4_693";
        return LoadProject(m_Targets);
    }
    // The row of a tile surface, or -1.
    int Row(const void* p) const
    {
        // Identifies a sheet by its address in m_Tiles. Sheets of the special character list lie
        // elsewhere and give -1.
        for (int i = 0; i < TileSheetCount; ++i)
            if (p == &m_Tiles[i])
                return i;
        return -1;
    }
    // Rows in the order of the load attempts, failed ones included. Releases and the special
    // character sheets are left out.
    std::vector<int> LoadedRows() const
    {
        std::vector<int> rows;
        for (const sSheetCall& c : m_Log.calls)
            if ((c.what == "load" || c.what == "mirror") && Row(c.self) >= 0)
                rows.push_back(Row(c.self));
        return rows;
    }

    // First member on purpose: members are built in order of declaration and destroyed in reverse,
    // so the test folder is current before the others are built and until they are gone.
    cProjectDir m_Dir;
    cSheetLog m_Log;
    cGValInfo m_Names;
    cDatabase m_Database;
    cSystemData m_System;
    cPalette m_Palette;
    cPrjOption m_Options;
    cWorldMap m_WorldMap;
    cStageEdit m_Edit;
    cFakeSheet m_Tiles[TileSheetCount];
    cVector<cFakeSheet> m_CharaExc;
    cProjectSheets<cFakeSheet> m_Sheets{m_Tiles, m_CharaExc};
    SurfaceDesc m_Table[TileSheetCount];
    PaletteEntry m_Second[BmpPaletteSize] = {};
    cDataContext m_Context;
    cDatabaseLists m_Lists{m_Database};
    // Built from the members above and therefore declared after them.
    cProjectLoadTargets m_Targets{m_Names, m_Database, m_System, m_Palette, m_Options, m_WorldMap,
                                  m_Edit,  m_Sheets,   m_Table,  m_Second,  &m_Context, &m_Lists};
};

// Later steps build on earlier ones: the world map names a background for the tile sheets, and the
// stage state is cleared last so that a failed load leaves it alone. Moving a step has to be a
// deliberate change here too.
TEST_F(ProjectLoad, StepsRunInTheFixedOrder)
{
    std::vector<std::string> names;
    for (int i = 0; i < ProjectLoadStepCount; ++i)
        names.push_back(ProjectLoadSteps[i].what);
    EXPECT_EQ(names, (std::vector<std::string>{"common variable names", "databases", "system settings",
                                               "common palette", "project options", "world map",
                                               "default stage file", "palettes", "tile sheets",
                                               "special character sheets", "no stage open"}));
}

TEST_F(ProjectLoad, DefaultProjectLoadsEverything)
{
    // Values the load must replace; with the expected 0 and 15 already in place, a load that never
    // set them would pass.
    KeyIndex8 = 9;
    MaskIndex8 = 9;
    ASSERT_EQ(Load(), 1);
    EXPECT_TRUE(Recorder().messages.empty());
    // Palettes and the transparency values: entry 15 of the palette is unique,
    // so the mask index is 15; the key colour holds the settings' bytes in order.
    EXPECT_EQ(EditorPalette[3].blue, 3);
    // The second bitmap was written with base 7, so entry 3 has blue 7 + 3 = 10, against 3 in the
    // first palette.
    EXPECT_EQ(m_Second[3].blue, 10);
    EXPECT_EQ(KeyIndex8, 0);
    EXPECT_EQ(MaskIndex8, 15);
    // Red 1 is the lowest byte, green 2 the next and blue 3 the third: 1 + 2 * 256 + 3 * 65536 =
    // 0x030201.
    EXPECT_EQ(KeyColour24, 0x030201u);
    // The documents are read and told to the context; no stage is open.
    ASSERT_EQ(m_Names.Count(), 2);
    EXPECT_EQ(m_Names[1].name, "残り時間");
    EXPECT_EQ(m_Context.database, &m_Lists);
    EXPECT_EQ(m_Context.commonPalette, &m_Palette);
    EXPECT_EQ(m_Context.options, &m_Options);
    EXPECT_EQ(m_Edit.m_StageOpen, 0);
    EXPECT_EQ(m_Edit.m_StagePath, "");
    // Rows 0 and 23 are released without a file name; all others load in order.
    std::vector<int> expected;
    for (int row = 0; row < TileSheetCount; ++row)
        if (row != SheetBack && row != SheetWorldBack)
            expected.push_back(row);
    EXPECT_EQ(LoadedRows(), expected);
    // Each mirrored sheet is made from the plain sheet of its file, the row
    // before it; no file is read twice.
    std::vector<int> mirrored;
    for (const sSheetCall& c : m_Log.calls)
        if (c.what == "mirror") {
            mirrored.push_back(Row(c.self));
            EXPECT_EQ(Row(static_cast<const cFakeSheet*>(c.src)), Row(c.self) - 1);
            EXPECT_STREQ(c.path.c_str(), m_Table[Row(c.self)].path);
            EXPECT_EQ(c.flag, m_Table[Row(c.self)].mirrorWidth);
        }
    // The expected order follows the rows: the mirrored row after each character sheet, then the
    // mirrored shots.
    std::vector<int> mirrorRows;
    for (int j = 0; j < CharaSheetCount; ++j)
        mirrorRows.push_back(CharaSheetRow(j) + 1);
    mirrorRows.push_back(SheetShotMirrored);
    EXPECT_EQ(mirrored, mirrorRows);
    // The special character list holds its two default entries, without files.
    EXPECT_EQ(m_CharaExc.Count(), 2 * m_Database.m_CharaExcs.Count());
}

TEST_F(ProjectLoad, MissingDataFileIsNamedAndStopsTheLoad)
{
    // The animation and sound files are both read by the one databases step, yet the message must
    // name the very file that is missing.
    const eProjectPath cases[] = {PathGValInfo, PathAnimeSet, PathSound,        PathSystem,
                                  PathCommonPalette, PathPrjOption, PathWorldMap};
    for (eProjectPath file : cases) {
        SCOPED_TRACE(ProjectPath(file));
        Recorder().messages.clear();
        m_Log.calls.clear();
        ASSERT_TRUE(Platform().RemoveFile(ProjectPath(file)));
        EXPECT_EQ(Load(), 0);
        ASSERT_EQ(Recorder().messages.size(), 1u);
        EXPECT_EQ(Recorder().messages[0], std::string("エラー: ") + ProjectPath(file) +
                                              " の読み込みに失敗しました！\nこのファイルが存在しない場合は「default」"
                                              "フォルダから「data」フォルダへ同名のファイルをコピーして下さい。");
        EXPECT_TRUE(m_Log.calls.empty()) << "nothing after the failing file is loaded";
        EXPECT_EQ(m_Edit.m_StageOpen, 1) << "the stage state is left as it was";
        // Writes the removed file again, so that the next case lacks exactly one file.
        SetUp();
    }
}

// Without the first palette the load gives up with a message before any sheet is touched. No error
// is announced to the recorder, in contrast to the second palette.
TEST_F(ProjectLoad, FirstPaletteMissing)
{
    ASSERT_TRUE(Platform().RemoveFile("bmp\\plt\\Palette.bmp"));
    EXPECT_EQ(Load(), 0);
    EXPECT_EQ(Recorder().messages,
              std::vector<std::string>{"エラー: パレットの生成に失敗！\nbmp\\plt\\Palette.bmp が見つかりません！"});
    EXPECT_TRUE(m_Log.calls.empty());
}

TEST_F(ProjectLoad, SecondPaletteMissingEndsTheProgram)
{
    ASSERT_TRUE(Platform().RemoveFile("bmp\\plt\\Palette2.bmp"));
    // Announces the one error this test provokes, since a missing second palette also asks for the
    // end of the program.
    Recorder().expectedErrors = 1;
    EXPECT_EQ(Load(), 0);
    EXPECT_EQ(Recorder().messages,
              std::vector<std::string>{"エラー: パレットの生成に失敗！\nbmp\\plt\\Palette2.bmp が見つかりません！"});
    EXPECT_EQ(Recorder().endCount, 1);
}

TEST_F(ProjectLoad, APaletteThatIsThereButUnusableIsNamedAsSuch)
{
    // A valid palette file to cut short. The case below keeps 14 + 40 bytes of headers and 500 of
    // the 1024 bytes of colour table, which is 125 of 256 entries.
    const std::vector<uint8_t> good = cBmpBuilder(1, 1, 8).Build();
    struct Case {
        const char* what;
        const char* path;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"24-bit", "bmp\\plt\\Palette.bmp", cBmpBuilder(4, 4, 24).Build()},
        {"cut in its colour table", "bmp\\plt\\Palette.bmp", std::vector<uint8_t>(good.begin(), good.begin() + 14 + 40 + 500)},
        {"empty", "bmp\\plt\\Palette.bmp", {}},
        {"24-bit second palette", "bmp\\plt\\Palette2.bmp", cBmpBuilder(4, 4, 24).Build()},
    };
    for (const Case& c : cases) {
        // Messages and the end count start afresh, so one case cannot satisfy the next.
        Recorder().Reset();
        const bool second = std::string(c.path).find("Palette2") != std::string::npos;
        Recorder().expectedErrors = second ? 1 : 0;
        WriteText(c.path, std::string(c.bytes.begin(), c.bytes.end()));
        EXPECT_EQ(Load(), 0) << c.what;
        EXPECT_EQ(Recorder().messages, std::vector<std::string>{"エラー: パレットの生成に失敗！\n" + std::string(c.path) +
                                                                " を使用できません！\n256色（8ビット）のビットマップである必要があります。"})
            << c.what;
        EXPECT_EQ(Recorder().endCount, second ? 1 : 0) << c.what;
        // Puts a usable palette back with its usual base, or the next case would fail over this
        // file instead of its own.
        ASSERT_TRUE(WritePaletteBmp(c.path, second ? 7 : 0));
    }
}

TEST_F(ProjectLoad, UnreadableSheetStopsTheLoadButBackgroundsDoNot)
{
    // A world background that cannot be read is passed over.
    m_WorldMap.m_sBgFile = "bmp\\back\\world.bmp";
    // The load reads the world map from disk again, so the changed background name has to be saved
    // to take effect.
    ASSERT_TRUE(m_WorldMap.SaveFile(ProjectPath(PathWorldMap)));
    m_Log.failing = {"bmp\\back\\world.bmp", "bmp\\Symbol.bmp"};
    EXPECT_EQ(Load(), 0);
    // The program's surfaces name a file they cannot read (these fakes name
    // none): the load adds no second message.
    EXPECT_TRUE(Recorder().messages.empty());
    EXPECT_STREQ(m_Table[SheetWorldBack].path, "bmp\\back\\world.bmp");
    std::vector<int> rows = LoadedRows();
    ASSERT_FALSE(rows.empty());
    // The failing load is logged too, so the symbol sheet being last shows that the load stopped
    // there.
    EXPECT_EQ(rows.back(), SheetSymbol);
    EXPECT_EQ(m_CharaExc.Count(), 0) << "the special character sheets are not reached";
}

// Fails in the tile sheet step, after the data files and palettes were read. The stage state must
// still be the one Load set up.
TEST_F(ProjectLoad, StageOpenStateIsClearedOnlyAtTheEnd)
{
    m_Log.failing = {"bmp\\Mark.bmp"};
    EXPECT_EQ(Load(), 0);
    EXPECT_EQ(m_Edit.m_StageOpen, 1);
    EXPECT_EQ(m_Edit.m_StagePath, "data\\stg4\\old.stg4_693");
}

TEST(TileSheetTable, RowsAsTheLoadReadsThem)
{
    SurfaceDesc t[TileSheetCount];
    MakeTileSheetTable(t);
    EXPECT_STREQ(t[SheetBack].path, "bmp\\Back.bmp");
    EXPECT_EQ(t[SheetBlock].mask, 0);
    // Character sheets take two rows each, plain and then mirrored, both naming the same file.
    // File numbers start at 1: sheet 0 is Character1.bmp.
    for (int j = 0; j < CharaSheetCount; ++j) {
        std::string file = "bmp\\Character" + std::to_string(j + 1) + ".bmp";
        EXPECT_EQ(file, t[CharaSheetRow(j)].path);
        EXPECT_EQ(file, t[CharaSheetRow(j) + 1].path);
        EXPECT_EQ(t[CharaSheetRow(j)].mirrorWidth, 0);
        EXPECT_EQ(t[CharaSheetRow(j) + 1].mirrorWidth, 32);
        EXPECT_EQ(t[CharaSheetRow(j) + 1].mask, 1);
    }
    EXPECT_STREQ(t[SheetShotMirrored].path, "bmp\\Shot.bmp");
    EXPECT_EQ(t[SheetShotMirrored].mirrorWidth, 16);
    EXPECT_STREQ(t[SheetAccessory].path, "bmp\\Accessory.bmp");
    EXPECT_EQ(t[SheetWorldBack].mask, 0);
    // The rows from SheetBlockSet on are targets of the composition and have no bitmap of their
    // own, so the table itself must give their size.
    for (int row = SheetBlockSet; row < TileSheetCount; ++row) {
        EXPECT_STREQ(t[row].path, "E");
        EXPECT_EQ(t[row].emptyBits, 8);
        EXPECT_EQ(t[row].mask, 1);
        EXPECT_EQ(t[row].width, 256);
        EXPECT_EQ(t[row].height, 480);
    }
}

TEST(TileComposition, SheetsAreComposedCellByCell)
{
    // Every row gets its own width and height, so an operation that takes its size from the wrong
    // sheet, or swaps the two, is noticed.
    int w[TileSheetCount], h[TileSheetCount];
    for (int i = 0; i < TileSheetCount; ++i) {
        w[i] = 100 + i;
        h[i] = 200 + i;
    }
    std::vector<sSheetOp> ops = TileCompositionOps(w, h);
    // Block: one copy, no fill; characters, items: fill and eight columns;
    // shots: fill and 4 × 30 cells; marks: fill and one copy.
    ASSERT_EQ(ops.size(), 1u + 9 + 9 + 121 + 2);
    // The plan is a flat list: 0 block copy, 1 fill and 2 to 9 characters, 10 fill and 11 to 18
    // items, 19 fill and 20 to 139 shots, 140 fill and 141 marks. The indices below are built from
    // these starts.
    auto at = [&](size_t i) { return ops.at(i); };
    EXPECT_FALSE(at(0).fill);
    EXPECT_EQ(at(0).dest, SheetBlockSet);
    EXPECT_EQ(at(0).width, w[SheetBlock]);
    EXPECT_EQ(at(0).height, h[SheetBlock]);
    EXPECT_TRUE(at(1).fill);
    EXPECT_EQ(at(1).dest, SheetCharaSet);
    // Character sheet 3: its first column, as high as the sheet, at x = 96.
    const sSheetOp c3 = at(2 + 3);
    EXPECT_EQ(c3.src, CharaSheetRow(3));
    EXPECT_EQ(c3.x, 96);
    EXPECT_EQ(c3.width, 32);
    EXPECT_EQ(c3.height, h[CharaSheetRow(3)]);
    EXPECT_EQ(c3.sx, 0);
    // Item column 5 comes from x = 320 of the item sheet.
    const sSheetOp i5 = at(11 + 5);
    EXPECT_EQ(i5.dest, SheetItemSet);
    EXPECT_EQ(i5.src, SheetItem);
    EXPECT_EQ(i5.x, 160);
    EXPECT_EQ(i5.sx, 320);
    // Shot column 1, row 16: source (32, 256), centred in cell (1, 1) of block pair 1.
    EXPECT_TRUE(at(19).fill);
    // Each shot column has 30 cells, laid out as two columns of 15. Row 16 is 15 + 1, so it lands
    // in the second column, second line: x = 64 + 32 + 8 = 104 and y = 32 + 8 = 40. The 8 centres
    // a 16-pixel shot in a 32-pixel cell.
    const sSheetOp s = at(20 + 1 * 30 + 16);
    EXPECT_EQ(s.dest, SheetShotSet);
    EXPECT_EQ(s.src, SheetShot);
    EXPECT_EQ(s.sx, 32);
    EXPECT_EQ(s.sy, 256);
    EXPECT_EQ(s.x, 32 + 64 + 8);
    EXPECT_EQ(s.y, 32 + 8);
    EXPECT_EQ(s.width, 16);
    EXPECT_EQ(s.height, 16);
    const sSheetOp last = ops.back();
    EXPECT_EQ(last.dest, SheetMarkSet);
    EXPECT_EQ(last.src, SheetMark);
    EXPECT_EQ(last.width, w[SheetMark]);
}

TEST_F(ProjectLoad, CompositionUsesEachSourceMask)
{
    ASSERT_EQ(Load(), 1);
    int fills = 0, copies = 0;
    for (const sSheetCall& c : m_Log.calls) {
        if (c.what == "fill") {
            ++fills;
            EXPECT_EQ(c.x, 0) << "filled with colour 0";
        } else if (c.what == "blt") {
            ++copies;
            EXPECT_EQ(c.flag, 0) << "the source's mask is used";
            EXPECT_GE(Row(c.self), SheetBlockSet);
            EXPECT_LT(Row(c.src), SheetBlockSet);
        }
    }
    // Four of the five composed sheets are filled first; the block sheet is not, as a single
    // unmasked source covers it.
    EXPECT_EQ(fills, 4);
    EXPECT_EQ(copies, 1 + 8 + 8 + 120 + 1);
}

TEST_F(ProjectLoad, SpecialCharacterSheetsAndTheirMirrors)
{
    // Entry 0 has a file but is passed over, entry 2 has none. Entry i owns sheets 2 * i and 2 * i
    // + 1, so entry 1 uses 2 and 3, and entry 3 uses 6 and 7. The giant of size 3 is mirrored in
    // widths of 3 * 32 = 96.
    cVector<cDbCharaExc> list(4);
    list[0].m_File = "bmp\\chara_sp\\zero.bmp";
    list[1].m_File = "bmp\\chara_sp\\a.bmp";
    list[3].m_File = "bmp\\chara_sp\\giant.bmp";
    list[3].m_Giant = 1;
    list[3].m_GiantSize = 3;
    // Three sheets from an earlier load, whose release must come before the list takes its new
    // size.
    m_CharaExc.Resize(3);
    ASSERT_EQ(LoadCharaExcSurfaces(m_CharaExc, list), 1);
    ASSERT_EQ(m_CharaExc.Count(), 8);
    std::vector<std::string> seen;
    for (const sSheetCall& c : m_Log.calls) {
        // No index here: the released sheets belonged to the list before it was resized, so their
        // addresses need not lie in the present one.
        if (c.what == "release")
            seen.push_back("release");
        else
            seen.push_back(c.what + " " + std::to_string(static_cast<const cFakeSheet*>(c.self) - &m_CharaExc[0]) +
                           " " + c.path + " " + std::to_string(c.flag));
    }
    // Each mirrored copy is made from its sheet, which is read once.
    EXPECT_EQ(seen, (std::vector<std::string>{"release", "release", "release", "load 2 bmp\\chara_sp\\a.bmp 0",
                                              "mirror 3 bmp\\chara_sp\\a.bmp 32", "load 6 bmp\\chara_sp\\giant.bmp 0",
                                              "mirror 7 bmp\\chara_sp\\giant.bmp 96"}));

    m_Log.failing = {"bmp\\chara_sp\\giant.bmp"};
    EXPECT_EQ(LoadCharaExcSurfaces(m_CharaExc, list), 0);
    EXPECT_EQ(Recorder().messages, std::vector<std::string>{"エラー: bmp\\chara_sp\\giant.bmp の読み込みに失敗！"});
}

// With two default stages to choose from, the one numbered 693 is copied and 100 is not; the copy
// keeps the number in its name.
TEST_F(ProjectLoad, DefaultStageIsCopiedWithItsNumber)
{
    WriteText("default\\stg4\\Default.stg4_693", "stage");
    WriteText("default\\stg4\\Default.stg4_100", "older");
    CopyDefaultStageFile();
    EXPECT_EQ(ReadFileText(Host(TestDir() + "data\\stg4\\Default.stg4_693")), "stage");
    EXPECT_FALSE(Platform().FileExists("data\\stg4\\Default.stg4_100"));
}

// Killed half-way, a plain copy would leave a torn default stage that every
// later start keeps (it copies only where there is no file). The copy goes
// to the temporary name and is moved over, never written in place; a copy
// that fails leaves nothing under the stage's name.
TEST_F(ProjectLoad, DefaultStageIsCopiedThroughATemporaryFile)
{
    WriteText("default\\stg4\\Default.stg4_693", "stage");
    const char* const stage = "data\\stg4\\Default.stg4_693";
    // The stage's file name with its dot turned into an underscore, between a leading tilde and
    // the temporary extension.
    const char* const temp = "data\\stg4\\~Default_stg4_693.tv4tmp";
    Recorder().writtenFiles.clear();
    Recorder().replaced.clear();
    // First round: the move fails, and neither the stage nor the temporary file may remain. The
    // second round then starts from a clean folder and must succeed.
    Recorder().failReplace = true;
    CopyDefaultStageFile();
    Recorder().failReplace = false;
    EXPECT_FALSE(Platform().FileExists(stage));
    EXPECT_FALSE(Platform().FileExists(temp));

    Recorder().writtenFiles.clear();
    Recorder().replaced.clear();
    CopyDefaultStageFile();
    EXPECT_EQ(Recorder().writtenFiles, std::vector<std::string>{temp});
    EXPECT_EQ(Recorder().replaced, std::vector<std::string>{std::string(temp) + " -> " + stage});
    EXPECT_EQ(ReadFileText(Host(TestDir() + stage)), "stage");
}

// Any default stage in the data folder prevents the copy, even one with a lower number: 500 is
// there, so 693 stays out.
TEST_F(ProjectLoad, DefaultStageOfDataIsKept)
{
    WriteText("default\\stg4\\Default.stg4_693", "default");
    WriteText("data\\stg4\\Default.stg4_500", "own");
    CopyDefaultStageFile();
    EXPECT_FALSE(Platform().FileExists("data\\stg4\\Default.stg4_693"));
    EXPECT_EQ(ReadFileText(Host(TestDir() + "data\\stg4\\Default.stg4_500")), "own");
}

// A missing default stage is no error: the step has nothing to copy and the load still returns 1.
TEST_F(ProjectLoad, WithoutAnyDefaultStageTheLoadGoesOn)
{
    EXPECT_EQ(Load(), 1);
    std::vector<std::string> names;
    Platform().ListFiles("data\\stg4", "*", names);
    for (const std::string& n : names)
        EXPECT_EQ(n.find("Default"), std::string::npos) << n;
}

TEST_F(ProjectLoad, RememberedStageIsReopened)
{
    cStage saved;
    ASSERT_EQ(saved.SetSize(40, 20, 0, 0), 1);
    ASSERT_EQ(saved.SaveFile("data\\stg4\\a.stg4_693"), 1);
    // Undo buffers follow the stage: the one read, or the empty 32 by 32
    // stage that takes the place of one that cannot be read.
    struct sCase {
        const char* path;
        bool opened;
        // A stage 40 wide is held with a pitch of 64, so its undo block has 64 * 20 = 1280 cells,
        // against 32 * 32 = 1024 for the empty stage.
        int pitch, height;
    } cases[] = {{"data\\stg4\\a.stg4_693", true, 64, 20},
                 {"data\\stg4\\gone.stg4_693", false, 32, 32},
                 {"", false, 32, 32}};
    Recorder().fakeFreeMemory = 1ull << 32;
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.path);
        cStageEdit edit;
        // A leftover path that must be replaced in every case, by an empty one where nothing was
        // opened.
        edit.m_StagePath = "before";
        EXPECT_EQ(AfterProjectLoad(edit, c.path), c.opened);
        EXPECT_EQ(edit.m_StageOpen, c.opened ? 1 : 0);
        EXPECT_EQ(edit.m_StagePath, c.opened ? c.path : "");
        ASSERT_GT(edit.m_UndoBlocks.Count(), 0);
        EXPECT_EQ(edit.m_UndoBlocks[0].Count(), c.pitch * c.height);
    }
    // The last case opened nothing, so the program's stage is the empty one, 32 wide.
    EXPECT_EQ(ProgramStage().m_nWidth, 32);
}

// A damaged file and a missing one give the same message. An empty path means that no stage was
// remembered and stays silent, as does a stage that opens.
TEST_F(ProjectLoad, ARememberedStageThatCannotBeReadIsNamedAsTheOpenCommandNamesIt)
{
    cStage saved;
    ASSERT_EQ(saved.SetSize(40, 20, 0, 0), 1);
    ASSERT_EQ(saved.SaveFile("data\\stg4\\a.stg4_693"), 1);
    WriteText("data\\stg4\\cut.stg4_693", "cut");
    Recorder().fakeFreeMemory = 1ull << 32;
    const struct {
        const char* path;
        std::vector<std::string> messages;
    } cases[] = {
        {"data\\stg4\\cut.stg4_693", {"エラー: ステージファイル data\\stg4\\cut.stg4_693 の読み込みに失敗しました！"}},
        {"data\\stg4\\gone.stg4_693", {"エラー: ステージファイル data\\stg4\\gone.stg4_693 の読み込みに失敗しました！"}},
        {"data\\stg4\\a.stg4_693", {}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        Recorder().messages.clear();
        cStageEdit edit;
        AfterProjectLoad(edit, c.path);
        EXPECT_EQ(Recorder().messages, c.messages);
    }
    EXPECT_EQ(std::string(StageReadFailedText), "ステージファイル %s の読み込みに失敗しました！");
}

}
