/*
 * Writes the sample project into the test's folder and reads it back through the program's own
 * records and image loader. The fixture writes the project and then sets up the global palette and
 * transparency indexes, which the bitmap checks rely on. Its tests cover folders and default
 * twins, a byte-exact round trip of the data files, the opening stage, and the size and contents
 * of the sheets. The tests without the fixture check cell numbering, folder prefixes, reported
 * failures and the copying of defaults.
 */
#include "tools/sample/sampleproject.h"

#include "base/datastream.h"
#include "media/editorpalette.h"
#include "media/pixelimage.h"
#include "data/projectfolder.h"
#include "tools/sample/samplebitmaps.h"
#include "data/database.h"
#include "data/editconfig.h"
#include "data/gvalinfo.h"
#include "data/palette.h"
#include "data/prjoption.h"
#include "data/stage.h"
#include "data/systemdata.h"
#include "data/worldmap.h"
#include "tests/support/recorder.h"

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>

namespace {

// The data files the program's records write, each with its default twin.
const char* const DataFiles[][2] = {
    {"data\\database\\AnimeSet.dat", "default\\database\\AnimeSet.dat"},
    {"data\\database\\Anime.dat", "default\\database\\Anime.dat"},
    {"data\\database\\Bmp_CharaExc.dat", "default\\database\\Bmp_CharaExc.dat"},
    {"data\\database\\SwordType.dat", "default\\database\\SwordType.dat"},
    {"data\\database\\Effect.dat", "default\\database\\Effect.dat"},
    {"data\\database\\CharaEffect.dat", "default\\database\\CharaEffect.dat"},
    {"data\\database\\ScrEffect.dat", "default\\database\\ScrEffect.dat"},
    {"data\\database\\Picture.dat", "default\\database\\Picture.dat"},
    {"data\\database\\Sound.dat", "default\\database\\Sound.dat"},
    {"data\\database\\Bgm.dat", "default\\database\\Bgm.dat"},
    {"data\\System.dat", "default\\System.dat"},
    {"data\\WorldMap.dat", "default\\WorldMap.dat"},
    {"data\\CommonPalette.cplt4", "default\\CommonPalette.cplt4"},
    {"data\\PrjOption.dat", "default\\PrjOption.dat"},
    {"data\\GValInfo.dat", "default\\GValInfo.dat"},
    {"data\\stg4\\Default.stg4_693", "default\\stg4\\Default.stg4_693"},
};

// The tile sheets the project load reads, as its table gives them: path,
// mask flag, mirror cell width. The two background rows and the composed
// empty rows need no file.
struct TileRow {
    const char* path;
    int32_t mask;
    int32_t mirror;
};
// A sheet that is used facing both ways has two rows, one as drawn and one mirrored within cells
// of the given width, since the mirror width is part of each load.
const TileRow TileRows[] = {
    {"bmp\\Block.bmp", 0, 0},
    {"bmp\\Character1.bmp", 1, 0}, {"bmp\\Character1.bmp", 1, 32},
    {"bmp\\Character2.bmp", 1, 0}, {"bmp\\Character2.bmp", 1, 32},
    {"bmp\\Character3.bmp", 1, 0}, {"bmp\\Character3.bmp", 1, 32},
    {"bmp\\Character4.bmp", 1, 0}, {"bmp\\Character4.bmp", 1, 32},
    {"bmp\\Character5.bmp", 1, 0}, {"bmp\\Character5.bmp", 1, 32},
    {"bmp\\Character6.bmp", 1, 0}, {"bmp\\Character6.bmp", 1, 32},
    {"bmp\\Character7.bmp", 1, 0}, {"bmp\\Character7.bmp", 1, 32},
    {"bmp\\Character8.bmp", 1, 0}, {"bmp\\Character8.bmp", 1, 32},
    {"bmp\\Item.bmp", 1, 0},
    {"bmp\\Item_Mini.bmp", 1, 0},
    {"bmp\\Shot.bmp", 1, 0}, {"bmp\\Shot.bmp", 1, 16},
    {"bmp\\Mark.bmp", 1, 0},
    {"bmp\\WorldMapChip.bmp", 1, 0},
    {"bmp\\WorldEvent.bmp", 1, 0},
    {"bmp\\Symbol.bmp", 1, 0},
    {"bmp\\Accessory.bmp", 1, 0},
};

// Toolbar strips of 16 × 15 buttons and how many buttons the windows take.
const std::pair<const char*, int32_t> ToolStrips[] = {
    {"e_bmp\\ToolBar_Palette.bmp", 3},
    {"e_bmp\\ToolBar_TestPlay.bmp", 2},
    {"e_bmp\\ToolBar_Pen.bmp", 5},
    {"e_bmp\\ToolBar_PltEdit.bmp", 2},
    {"e_bmp\\ToolBar_WorldPalette.bmp", 2},
};

// A failed read is reported with its path but does not stop the test, because GoogleTest's ASSERT
// macros cannot be used in a function that returns a value.
std::vector<uint8_t> Bytes(const std::string& path)
{
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(ReadWholeFile(path.c_str(), bytes)) << path;
    return bytes;
}

// Each test gets a freshly written project, so a test may change files without affecting the
// others.
class SampleProject : public testing::Test {
protected:
    void SetUp() override
    {
        m_Dir = TestDir();
        std::vector<std::string> failed;
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a
        // half-written project.
        ASSERT_TRUE(WriteSampleProject(m_Dir, failed));
        EXPECT_TRUE(failed.empty());
        // The palette step of the project load.
        ASSERT_TRUE(LoadEditorPalette((m_Dir + "bmp\\plt\\Palette.bmp").c_str()));
        // These take colours from the palette just loaded, so the palette has to come first. The
        // indexes are global and must be set before Load reads a masked sheet, as the mask pixels
        // are compared with them.
        SetKeyIndexFromColour(EditorPalette[0]);
        SetMaskIndexFromColour(EditorPalette[15]);
    }
    // Loads at 8 bits per pixel, so Pixel and MaskPixel point at single palette indexes. A failed
    // load is reported, yet the image is still returned.
    cPixelImage Load(const char* path, int32_t mask, int32_t mirror = 0)
    {
        cPixelImage image;
        EXPECT_TRUE(image.Load(MakeSurfaceDesc((m_Dir + path).c_str(), 8, mask, mirror))) << path;
        return image;
    }

    // Holds TestDir() and so ends in a separator; project paths are appended as they stand.
    std::string m_Dir;
};

TEST_F(SampleProject, HoldsEveryFolderAndDataFileWithItsDefaultTwin)
{
    // Both folder lists end in a null pointer, which stops the inner loop.
    for (const char* const* list : {EditorFolders, ProjectFolders})
        for (const char* const* name = list; *name; ++name)
            EXPECT_TRUE(Platform().DirExists((m_Dir + *name).c_str())) << *name;
    for (const char* name : {"default", "default\\database", "default\\stg4"})
        EXPECT_TRUE(Platform().DirExists((m_Dir + name).c_str())) << name;
    for (const auto& file : DataFiles) {
        std::vector<uint8_t> data = Bytes(m_Dir + file[0]);
        EXPECT_FALSE(data.empty()) << file[0];
        EXPECT_EQ(Bytes(m_Dir + file[1]), data) << file[1];
    }
    // Writing the project must not have shown the user a message either.
    EXPECT_TRUE(Recorder().messages.empty());
}

TEST_F(SampleProject, DataFilesLoadBackIntoTheRecordsUnchanged)
{
    std::vector<std::string> reported;
    cDatabase database;
    // The callback collects the paths that LoadAll reports; a full success returns 1 and reports
    // none.
    ASSERT_EQ(database.LoadAll([&](const char* path) { reported.push_back(path); }, m_Dir), 1);
    EXPECT_TRUE(reported.empty());
    cSystemData system;
    ASSERT_EQ(system.LoadFile((m_Dir + "data\\System.dat").c_str()), 1);
    cWorldMap map;
    ASSERT_EQ(map.LoadFile((m_Dir + "data\\WorldMap.dat").c_str()), 1);
    EXPECT_EQ(map.m_nWidth, 20);
    EXPECT_EQ(map.m_Chips.Count(), 10);
    cGValInfo names;
    ASSERT_EQ(names.LoadFile((m_Dir + "data\\GValInfo.dat").c_str()), 1);
    EXPECT_EQ(names.Count(), 1000);
    cPalette palette;
    ASSERT_EQ(palette.LoadFile((m_Dir + "data\\CommonPalette.cplt4").c_str()), 1);
    EXPECT_EQ(palette.items.Count(), 2);
    cPrjOption options;
    ASSERT_EQ(options.LoadFile((m_Dir + "data\\PrjOption.dat").c_str()), 1);
    cStage stage;
    ASSERT_EQ(stage.LoadFile((m_Dir + "data\\stg4\\Default.stg4_693").c_str()), 1);
    EXPECT_EQ(stage.m_nWidth, 20);

    // Written again from what was read, every file is the same.
    const std::string again = m_Dir + "again\\";
    // The second copy goes into a folder of its own, so the originals stay untouched for the
    // comparison. Its folders must exist before the records are saved.
    Platform().CreateDir(again.c_str());
    CreateSampleFolders(again);
    ASSERT_EQ(database.SaveAll(nullptr, again), 1);
    ASSERT_EQ(system.SaveFile((again + "data\\System.dat").c_str()), 1);
    ASSERT_EQ(map.SaveFile((again + "data\\WorldMap.dat").c_str()), 1);
    ASSERT_EQ(names.SaveFile((again + "data\\GValInfo.dat").c_str()), 1);
    ASSERT_EQ(palette.SaveFile((again + "data\\CommonPalette.cplt4").c_str()), 1);
    ASSERT_EQ(options.SaveFile((again + "data\\PrjOption.dat").c_str()), 1);
    ASSERT_EQ(stage.SaveFile((again + "data\\stg4\\Default.stg4_693").c_str()), 1);
    // Comparing bytes also catches a field that loads without complaint but is written back
    // differently, which the few values checked above would miss.
    for (const auto& file : DataFiles)
        EXPECT_EQ(Bytes(again + file[0]), Bytes(m_Dir + file[0])) << file[0];
}

TEST_F(SampleProject, ConfigurationOpensAPopulatedStageWithOnePlayer)
{
    cEditConfig config;
    ASSERT_EQ(config.LoadFile((m_Dir + "e_data\\EditConfig.dat").c_str()), 1);
    // The configuration keeps the stage path relative to the project folder, so m_Dir goes in
    // front before loading.
    EXPECT_EQ(config.m_StagePath, "data\\stg4\\Sample.stg4_693");
    cStage stage;
    ASSERT_EQ(stage.LoadFile((m_Dir + config.m_StagePath).c_str()), 1);
    EXPECT_EQ(stage.m_nWidth, 40);
    EXPECT_EQ(stage.m_nHeight, 15);
    int32_t x = -1, y = -1;
    ASSERT_TRUE(stage.FindPlayer(x, y));
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 12);
    int players = 0, charas = 0, blocks = 0, items = 0;
    // One index walks all three layers, so they must hold the same number of cells. Graphic number
    // 0 counts as an empty cell, and each comparison adds 0 or 1 to its total.
    for (int i = 0; i < stage.m_CharaLayer.Count(); ++i) {
        const cEdChara& c = stage.m_CharaLayer[i];
        charas += c.graphicNo != 0;
        // FindPlayer gives just one position; this count shows that there is no second player.
        players += c.graphicNo != 0 && c.control == PlayerControl;
        blocks += stage.m_BlockLayer[i].graphicNo != 0;
        items += stage.m_ItemLayer[i].graphicNo != 0;
    }
    EXPECT_EQ(players, 1);
    EXPECT_EQ(charas, 5);
    EXPECT_GT(blocks, 80);
    EXPECT_EQ(items, 5);
}

TEST_F(SampleProject, PaletteGivesTheTransparencyIndexesTheLoadExpects)
{
    EXPECT_EQ(KeyIndex8, 0);
    EXPECT_EQ(MaskIndex8, 15);
    // The OR of the three channels is 0 only if each is 0. The AND below is 255 only if each is
    // 255: 255, 255, 254 would give 254.
    EXPECT_EQ(EditorPalette[15].red | EditorPalette[15].green | EditorPalette[15].blue, 0) << "masks need black";
    EXPECT_EQ(EditorPalette[255].red & EditorPalette[255].green & EditorPalette[255].blue, 255);
    PaletteEntry second[BmpPaletteSize];
    ASSERT_EQ(ReadBmpPalette(second, (m_Dir + "bmp\\plt\\Palette2.bmp").c_str()), 1);
}

TEST_F(SampleProject, EveryTileSheetLoadsLargeEnoughForWhatIsDrawnFromIt)
{
    for (const TileRow& row : TileRows) {
        cPixelImage image = Load(row.path, row.mask, row.mirror);
        EXPECT_EQ(image.BitCount(), 8) << row.path;
        // A mask must exist exactly when the row asks for one.
        EXPECT_EQ(image.HasMask(), row.mask != 0) << row.path;
    }
    // What the composed picker sheets and the tile drawing reach into.
    struct Reach {
        const char* path;
        int32_t width, height;
    };
    // Sizes are columns times cell width by rows times cell height. Block needs 8 × 32 = 256 by 15
    // × 32 = 480, and Shot 4 × 32 = 128 by 30 × 16 = 480. These are lower bounds, so a larger
    // sheet passes.
    const Reach reaches[] = {
        {"bmp\\Block.bmp", 256, 480},         // 8 columns of 15 graphics
        {"bmp\\Character1.bmp", 640, 480},    // 20 frames of 15 graphics
        {"bmp\\Item.bmp", 512, 480},          // 64-pixel items, 8 columns
        {"bmp\\Item_Mini.bmp", 256, 240},     // 32 × 16 items
        {"bmp\\Shot.bmp", 128, 480},          // 4 columns of 30 shots
        {"bmp\\Mark.bmp", 256, 480},
        {"bmp\\WorldMapChip.bmp", 160, 64},   // the ten default chips, five to a row
    };
    for (const Reach& r : reaches) {
        cPixelImage image = Load(r.path, 1);
        EXPECT_GE(image.Width(), r.width) << r.path;
        EXPECT_GE(image.Height(), r.height) << r.path;
    }
}

TEST_F(SampleProject, CellsDifferFromTheirNeighbours)
{
    cPixelImage block = Load("bmp\\Block.bmp", 0);
    for (int32_t col = 0; col < 8; ++col)
        for (int32_t row = 0; row < 15; ++row) {
            // Samples the middle of a 32-pixel cell. The next cell's middle is 32 further on,
            // hence the 48: for column 2, row 3 the centre is (80, 112), its right neighbour (112,
            // 112) and the one below (80, 144).
            const uint8_t centre = *block.Pixel(col * 32 + 16, row * 32 + 16);
            // The last column has no right neighbour: 7 × 32 + 48 = 272 lies beyond the 256 pixels
            // the sheet must have. The last row is left out below for the same reason, at 496
            // against 480.
            if (col < 7) {
                EXPECT_NE(centre, *block.Pixel(col * 32 + 48, row * 32 + 16)) << col << "," << row;
            }
            if (row < 14) {
                EXPECT_NE(centre, *block.Pixel(col * 32 + 16, row * 32 + 48)) << col << "," << row;
            }
        }
    for (const auto& [path, buttons] : ToolStrips) {
        cPixelImage strip;
        // Loaded at 24 bits, so a pixel takes three bytes, which is the length compared below.
        ASSERT_TRUE(strip.Load(MakeSurfaceDesc((m_Dir + path).c_str(), 24, 0))) << path;
        EXPECT_EQ(strip.Width(), buttons * 16) << path;
        EXPECT_EQ(strip.Height(), 15) << path;
        // Compares the same spot in neighbouring buttons: b × 16 + 19 is (b + 1) × 16 + 3. For
        // button 0 these are columns 3 and 19. The loop stops one short, as the last button has no
        // successor.
        for (int32_t b = 0; b + 1 < buttons; ++b)
            EXPECT_NE(memcmp(strip.Pixel(b * 16 + 3, 12), strip.Pixel(b * 16 + 19, 12), 3), 0) << path << " " << b;
    }
}

TEST_F(SampleProject, CharactersAreClearAroundAndFaceTheOtherWayMirrored)
{
    // The first frame of graphic 0: its nose points right; mirrored, left.
    cPixelImage right = Load("bmp\\Character1.bmp", 1, 0);
    // Mirroring within a 32-pixel cell moves column x to 31 - x, so the nose at column 28 lands at
    // 3, and the clear pixel at 3 goes to 28.
    cPixelImage left = Load("bmp\\Character1.bmp", 1, 32);
    EXPECT_EQ(*right.Pixel(0, 0), KeyIndex8);
    EXPECT_EQ(*right.MaskPixel(0, 0), 255) << "clear pixels let the map show through";
    // Where the character is drawn, the mask holds the black index instead of 255.
    EXPECT_EQ(*right.MaskPixel(16, 16), MaskIndex8);
    EXPECT_EQ(*right.Pixel(28, 11), 15);
    EXPECT_EQ(*right.Pixel(3, 11), KeyIndex8);
    EXPECT_EQ(*left.Pixel(3, 11), 15);
    EXPECT_EQ(*left.Pixel(28, 11), KeyIndex8);
}

TEST(SampleProjectCells, NumbersFollowTheSheetLayouts)
{
    // The return type is spelled out because plain deduction would return a copy of the table
    // entry. An unknown path fails the test and falls back to the first entry, so that there is
    // still something to refer to.
    auto sheet = [](const char* path) -> const SampleBitmap& {
        for (int i = 0; i < SampleBitmapCount; ++i)
            if (std::string(SampleBitmaps[i].path) == path)
                return SampleBitmaps[i];
        ADD_FAILURE() << path;
        return SampleBitmaps[0];
    };
    struct Case {
        const char* path;
        int32_t column, row, graphic, frame;
    };
    // The expected numbers work out as follows. Block: 1 × 15 + 2 = 17. Character2: 15 + 3 = 18,
    // the column being the frame. Item: column 3 is the second frame of the second pair of
    // columns, so 15 + 4 = 19, frame 1. Shot: column 2 opens the second pair, so 30 + 29 = 59,
    // frame 0. WorldMapChip: 1 × 5 + 2 = 7.
    const Case cases[] = {
        {"bmp\\Block.bmp", 1, 2, 17, 0},         // 15 down each column
        {"bmp\\Character2.bmp", 7, 3, 18, 7},    // file 2 holds graphics 15 to 29
        {"bmp\\Item.bmp", 3, 4, 19, 1},          // two frames a graphic
        {"bmp\\Shot.bmp", 2, 29, 59, 0},         // thirty to a column
        {"bmp\\WorldMapChip.bmp", 2, 1, 7, 0},   // five to a row
        {"bmp\\WorldEvent.bmp", 1, 3, 3, 1},     // world-0 picture beside the world picture
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SampleCellGraphic(sheet(c.path), c.column, c.row), c.graphic) << c.path;
        EXPECT_EQ(SampleCellFrame(sheet(c.path), c.column), c.frame) << c.path;
    }
}

// The project goes into the folder named: its paths start after one
// separator, whether or not the name ends in one, and a name ending in "表"
// (last byte 0x5C) is no name ending in a separator.
TEST(SampleProjectFolder, PathsStartAfterOneSeparatorBehindTheFolder)
{
    // A forward slash at the end is replaced, not doubled. In Shift-JIS "ソ" is the bytes 0x83
    // 0x5C, so a check of the last byte alone would take it for a name ending in a separator and
    // add none.
    const struct {
        const char* folder;
        const char* prefix;
    } cases[] = {
        {"", ""},
        {"s", "s\\"},
        {"s\\", "s\\"},
        {"s/", "s\\"},
        {"一覧表", "一覧表\\"},
        {"一覧表\\", "一覧表\\"},
        {"ソ", "ソ\\"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SampleFolderPrefix(c.folder), c.prefix) << c.folder;

    // Passed without a closing separator and not created beforehand, so the writer has to make the
    // folder as well as join the paths.
    const std::string folder = TestDir() + "一覧表";
    std::vector<std::string> failed;
    EXPECT_TRUE(WriteSampleProject(folder, failed));
    EXPECT_TRUE(failed.empty());
    EXPECT_TRUE(Platform().FileExists((folder + "\\data\\System.dat").c_str()));
    EXPECT_TRUE(Platform().FileExists((folder + "\\bmp\\Block.bmp").c_str()));
    EXPECT_FALSE(Platform().FileExists((folder + "data").c_str())) << "written beside the folder";
}

TEST(SampleProjectFailure, FolderThatCannotBeWrittenIsNamed)
{
    // An ordinary file stands where the folder should be, so nothing can be created below it.
    const std::string blocker = TestDir() + "file";
    ASSERT_TRUE(WriteWholeFile(blocker.c_str(), "x", 1));
    std::vector<std::string> failed;
    EXPECT_FALSE(WriteSampleProject(blocker, failed));
    ASSERT_FALSE(failed.empty());
    // Finding both a data file and a bitmap in the list shows that writing goes on after the first
    // failure and names each of these by its full path.
    EXPECT_NE(std::find(failed.begin(), failed.end(), blocker + "\\data\\System.dat"), failed.end());
    EXPECT_NE(std::find(failed.begin(), failed.end(), blocker + "\\bmp\\Block.bmp"), failed.end());
}

}

namespace {

// Calls the copy step by itself on a folder holding just two stage files, so what it takes and
// what it leaves can be told apart.
TEST(SampleProjectDefaults, DefaultStageCopyKeepsItsNumber)
{
    const std::string dir = TestDir();
    CreateSampleFolders(dir);
    const std::string older = dir + "data\\stg4\\Default.stg4_650";
    const std::string stage = dir + "data\\stg4\\Default.stg4_693";
    // The two files differ in content, so a copy made from the wrong one would show in the
    // comparison.
    ASSERT_TRUE(WriteWholeFile(older.c_str(), "old", 3));
    ASSERT_TRUE(WriteWholeFile(stage.c_str(), "stage", 5));
    std::vector<std::string> failed;
    // Data files that are absent do not count as failures: the copy succeeds and names none.
    EXPECT_TRUE(CopySampleDefaults(dir, failed));
    EXPECT_TRUE(failed.empty());
    // The twin keeps the full name, number included, and the stage numbered 650 gets no twin.
    EXPECT_EQ(Bytes(dir + "default\\stg4\\Default.stg4_693"), Bytes(stage));
    EXPECT_FALSE(Platform().FileExists((dir + "default\\stg4\\Default.stg4_650").c_str()));
    // Data files that were never written have no twin.
    EXPECT_FALSE(Platform().FileExists((dir + "default\\System.dat").c_str()));
}

}
