/*
 * Checks how the editor's palette is loaded from a bitmap file, how transparent colours are turned
 * into palette indices, and how the colour table for surfaces is made. The functions under test
 * work on the globals EditorPalette, KeyIndex8, MaskIndex8 and KeyColour24. The fixture therefore
 * clears the palette and both indices before each test, and a test fills in what it needs. Files
 * are written to the test directory first and then read back by path.
 */
#include "media/editorpalette.h"

#include "tests/support/bmpbuilder.h"
#include "tests/support/recorder.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

class EditorPaletteTest : public testing::Test {
protected:
    void SetUp() override
    {
        memset(EditorPalette, 0, sizeof EditorPalette);
        KeyIndex8 = MaskIndex8 = 0;
    }
};

// An 8-bit file whose table can be predicted for every index: entry 200 is blue 200, green 100,
// red 55. The reserved byte is 1 for odd indices, which shows whether it is carried over.
cBmpBuilder PaletteFile()
{
    cBmpBuilder b(16, 16, 8);
    for (int i = 0; i < 256; ++i) {
        b.colourTable[4 * i] = uint8_t(i);
        b.colourTable[4 * i + 1] = uint8_t(i / 2);
        b.colourTable[4 * i + 2] = uint8_t(255 - i);
        b.colourTable[4 * i + 3] = uint8_t(i & 1);
    }
    return b;
}

TEST_F(EditorPaletteTest, PaletteIsTheFilesColourTable)
{
    // The colour table follows the info header, at byte 54 for 40 bytes and at 138 for 124, so the
    // loader has to go by the size in the file.
    for (uint32_t headerSize : {40u, 124u}) {
        cBmpBuilder b = PaletteFile();
        b.headerSize = headerSize;
        std::string path = TestDir() + "Palette.bmp";
        ASSERT_TRUE(b.Write(path));
        // Without this the second round could pass on the colours loaded by the first.
        memset(EditorPalette, 0, sizeof EditorPalette);
        ASSERT_TRUE(LoadEditorPalette(path.c_str())) << headerSize;
        EXPECT_EQ(EditorPalette[200].blue, 200);
        EXPECT_EQ(EditorPalette[200].green, 100);
        EXPECT_EQ(EditorPalette[200].red, 55);
        EXPECT_EQ(EditorPalette[201].reserved, 1);
    }
}

TEST_F(EditorPaletteTest, MissingOrShortPaletteFailsAndKeepsTheTable)
{
    // A marker that the file would overwrite: its entry 3 has red 255 - 3 = 252.
    EditorPalette[3].red = 99;
    EXPECT_FALSE(LoadEditorPalette((TestDir() + "none.bmp").c_str()));
    std::vector<uint8_t> bytes = PaletteFile().Build();
    // 1000 of the 1024 table bytes are left, 250 whole colours. Entry 3 is among them, so a loader
    // that read straight into EditorPalette would destroy the marker before noticing the short
    // table.
    bytes.resize(14 + 40 + 1000);
    std::string path = TestDir() + "short.bmp";
    FILE* f = fopen(path.c_str(), "wb");
    fwrite(bytes.data(), 1, bytes.size(), f);
    fclose(f);
    PaletteEntry table[BmpPaletteSize] = {};
    EXPECT_EQ(ReadBmpPalette(table, path.c_str()), 0);
    EXPECT_FALSE(LoadEditorPalette(path.c_str()));
    EXPECT_EQ(EditorPalette[3].red, 99);
}

TEST_F(EditorPaletteTest, AFileWithoutAWholeColourTableIsUnusableNotMissing)
{
    std::vector<uint8_t> cut = PaletteFile().Build();
    cut.resize(14 + 40 + 1000);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        ePaletteFile expect;
    } cases[] = {
        {"8-bit", PaletteFile().Build(), ePaletteFile::Read},
        {"24-bit", cBmpBuilder(4, 4, 24).Build(), ePaletteFile::Unusable},
        {"cut", cut, ePaletteFile::Unusable},
        {"empty", {}, ePaletteFile::Unusable},
    };
    for (const Case& c : cases) {
        const std::string path = TestDir() + "Palette.bmp";
        FILE* f = fopen(path.c_str(), "wb");
        ASSERT_TRUE(f);
        // An empty vector may have a null data(), which fwrite must not be given. Opening with
        // "wb" has already left a file of 0 bytes.
        if (!c.bytes.empty())
            fwrite(c.bytes.data(), 1, c.bytes.size(), f);
        fclose(f);
        PaletteEntry table[BmpPaletteSize] = {};
        EXPECT_EQ(ReadPaletteFile(table, path.c_str()), c.expect) << c.what;
    }
    PaletteEntry table[BmpPaletteSize] = {};
    EXPECT_EQ(ReadPaletteFile(table, (TestDir() + "none.bmp").c_str()), ePaletteFile::Missing);
}

TEST_F(EditorPaletteTest, TransparencyIndicesAreFirstMatchesOfTheColour)
{
    EditorPalette[4] = {10, 20, 30, 0};
    // Same colour as entry 4 with another reserved byte: a search must stop at 4.
    EditorPalette[9] = {10, 20, 30, 7};
    EditorPalette[15] = {0, 0, 0, 0};
    SetKeyIndexFromColour(EditorPalette[0]);
    EXPECT_EQ(KeyIndex8, 0);
    // Entry 15 is black, which index 0 already is.
    SetMaskIndexFromColour(EditorPalette[15]);
    EXPECT_EQ(MaskIndex8, 0);
    // The reserved byte does not count.
    SetMaskIndexFromColour(PaletteEntry{10, 20, 30, 5});
    EXPECT_EQ(MaskIndex8, 4);
    // A colour the palette lacks changes nothing.
    SetKeyIndexFromColour(PaletteEntry{1, 2, 3, 0});
    EXPECT_EQ(KeyIndex8, 0);
    SetKeyColour24(0x00B100);
    EXPECT_EQ(KeyColour24, 0x00B100u);
}

TEST_F(EditorPaletteTest, SurfaceColourTableFixesBlackAndWhite)
{
    // Entry 0 starts as 0, 33, 44 and entry 255 as 255, 33, 44, so neither is black or white until
    // the function makes it so.
    for (int i = 0; i < 256; ++i)
        EditorPalette[i] = {uint8_t(i), 33, 44, uint8_t(i)};
    PaletteEntry table[BmpPaletteSize];
    MakeSurfaceColourTable(table);
    // The OR is 0 only if all three channels are 0; the AND on the next line is 255 only if all
    // three are 255.
    EXPECT_EQ(table[0].blue | table[0].green | table[0].red, 0);
    EXPECT_EQ(table[255].blue & table[255].green & table[255].red, 255);
    EXPECT_EQ(table[255].reserved, 255);
    EXPECT_EQ(table[100].blue, 100);
    EXPECT_EQ(table[100].green, 33);
    // Blue goes into the third byte and red into the lowest, the layout of a Windows COLORREF.
    EXPECT_EQ(EntryToColour(PaletteEntry{1, 2, 3, 0}), 0x010203u);
}

}
