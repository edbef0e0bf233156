/*
 * Checks that pictures encoded as bitmap files have the right headers, row order and padding, and
 * that the editor's own readers get the same pixels and colours back. Pattern supplies the pixels
 * and Ramp the colour table; EncodeBmp turns them into bytes in memory, and WriteBmpFile puts them
 * into a file. The bytes are compared with hand-computed header values first and then parsed, so
 * an error shared by writer and reader still shows. An empty vector or a false result is how a
 * refusal is reported.
 */
#include "media/bmpwriter.h"

#include "base/datastream.h"
#include "media/editorpalette.h"
#include "media/pixelimage.h"
#include "tests/support/recorder.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

uint32_t U32At(const std::vector<uint8_t>& b, size_t at)
{
    // Each byte is widened before the shift: as a plain int, a top byte of 0x80 or more would be
    // shifted into the sign bit.
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}

// A picture whose every byte depends on its place, so a swapped, shifted or
// sheared row shows.
cPixelImage Pattern(int32_t width, int32_t height, int32_t bits)
{
    // ASSERT_TRUE returns without a value and so does not compile in a function that returns a
    // picture; EXPECT_TRUE records the failure and goes on.
    cPixelImage image;
    EXPECT_TRUE(image.CreatePlanes(width, height, bits, false));
    PixelPlane plane = image.ImagePlane();
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width * (bits / 8); ++x)
            plane.Row(y)[x] = uint8_t(y * 31 + x * 7 + 1);
    return image;
}

// Gives each entry its own blue value, so a table read from the wrong place cannot match. Entry
// 100 gets blue 100, green 155 and red 300 - 256 = 44.
void Ramp(PaletteEntry table[BmpPaletteSize])
{
    for (int i = 0; i < BmpPaletteSize; ++i)
        table[i] = PaletteEntry{uint8_t(i), uint8_t(255 - i), uint8_t(i * 3), 0};
}

struct SizeCase {
    int32_t width, height, bits;
};

TEST(BmpWriter, RowsComeBackUnshearedAtEveryPadding)
{
    // At both depths these widths need 1, 2 and 3 padding bytes. At 24 bits, widths 1, 2 and 3
    // fill 3, 6 and 9 bytes and are padded by 1, 2 and 3.
    const SizeCase cases[] = {
        {1, 1, 8}, {2, 3, 8}, {3, 2, 8}, {5, 4, 8}, {30, 7, 8},
        {1, 1, 24}, {2, 3, 24}, {3, 2, 24}, {5, 4, 24}, {30, 7, 24},
    };
    PaletteEntry table[BmpPaletteSize];
    Ramp(table);
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " " << c.bits);
        cPixelImage image = Pattern(c.width, c.height, c.bits);
        std::vector<uint8_t> bytes = EncodeBmp(image.ImagePlane(), c.bits == 8 ? table : nullptr);
        ASSERT_FALSE(bytes.empty());

        // The headers as the format lays them out.
        const int64_t row = (int64_t(c.width) * c.bits / 8 + 3) / 4 * 4;
        // 54 is the 14-byte file header plus the 40-byte info header. At 8 bits 256 colours of 4
        // bytes follow, which moves the pixels to 1078.
        const uint32_t offset = 54 + (c.bits == 8 ? 1024 : 0);
        EXPECT_EQ(bytes[0], 'B');
        EXPECT_EQ(bytes[1], 'M');
        EXPECT_EQ(U32At(bytes, 2), bytes.size());
        EXPECT_EQ(U32At(bytes, 10), offset);
        EXPECT_EQ(U32At(bytes, 14), 40u);
        EXPECT_EQ(U32At(bytes, 18), uint32_t(c.width));
        EXPECT_EQ(U32At(bytes, 22), uint32_t(c.height));  // positive: bottom row first
        EXPECT_EQ(U32At(bytes, 30), 0u);
        // The image size counts the padding too: 30 x 7 at 24 bits gives 92 * 7 = 644, not 630.
        EXPECT_EQ(U32At(bytes, 34), uint32_t(row * c.height));
        EXPECT_EQ(U32At(bytes, 46), c.bits == 8 ? 256u : 0u);
        EXPECT_EQ(bytes.size(), offset + row * c.height);
        // The first file row is the picture's bottom row; padding is zero.
        EXPECT_EQ(memcmp(&bytes[offset], image.Pixel(0, c.height - 1), size_t(c.width * c.bits / 8)), 0);
        for (int64_t pad = c.width * c.bits / 8; pad < row; ++pad)
            EXPECT_EQ(bytes[offset + pad], 0);

        // And through the editor's reader.
        BmpInfo info;
        ASSERT_EQ(ParseBmpImage(bytes.data(), bytes.size(), info), eBmpStatus::Ok);
        EXPECT_EQ(info.width, c.width);
        EXPECT_EQ(info.height, c.height);
        EXPECT_EQ(info.bitCount, c.bits);
        // Uses the picture's own pitch, so the rows of both can be compared at the same offsets.
        // Only the bytes that hold pixels are compared.
        std::vector<uint8_t> back(size_t(image.Pitch() * c.height), 0xEE);
        CopyBmpRowsTopDown(info, bytes.data(), back.data(), image.Pitch());
        for (int32_t y = 0; y < c.height; ++y)
            EXPECT_EQ(memcmp(&back[size_t(y * image.Pitch())], image.Pixel(0, y), size_t(c.width * c.bits / 8)), 0)
                << "row " << y;
    }
}

TEST(BmpWriter, ColourTableIsWhereThePaletteReaderLooks)
{
    PaletteEntry table[BmpPaletteSize];
    Ramp(table);
    cPixelImage image = Pattern(16, 16, 8);
    const std::string path = TestDir() + "Palette.bmp";
    ASSERT_TRUE(WriteBmpFile(path.c_str(), image.ImagePlane(), table));

    std::vector<uint8_t> bytes;
    ASSERT_TRUE(ReadWholeFile(path.c_str(), bytes));
    PaletteEntry fromHeader[BmpPaletteSize];
    ASSERT_TRUE(ReadBmpColourTable(bytes.data(), bytes.size(), fromHeader));
    EXPECT_EQ(memcmp(fromHeader, table, sizeof table), 0);
    // The project load skips a fixed 14 + 40 bytes to the table.
    PaletteEntry fixed[BmpPaletteSize];
    // The table is found at byte 54 only as long as the writer keeps to a 40-byte header; a longer
    // one would move it.
    ASSERT_EQ(ReadBmpPalette(fixed, path.c_str()), 1);
    EXPECT_EQ(memcmp(fixed, table, sizeof table), 0);
}

TEST(BmpWriter, RefusesWhatItCannotWrite)
{
    PaletteEntry table[BmpPaletteSize];
    Ramp(table);
    cPixelImage eight = Pattern(4, 4, 8);
    cPixelImage deep = Pattern(4, 4, 32);
    cPixelImage shallow;
    ASSERT_TRUE(shallow.CreatePlanes(4, 4, 16, false));
    EXPECT_TRUE(EncodeBmp(eight.ImagePlane(), nullptr).empty()) << "8 bits without a colour table";
    EXPECT_TRUE(EncodeBmp(deep.ImagePlane(), nullptr).empty()) << "32 bits";
    EXPECT_TRUE(EncodeBmp(shallow.ImagePlane(), nullptr).empty()) << "16 bits";
    EXPECT_TRUE(EncodeBmp(PixelPlane{}, table).empty()) << "no pixels";
    // A plane is only a view, so changing the pitch of this copy leaves the picture alone. Four
    // pixels at 8 bits need 4 bytes a row and cannot fit into 2.
    PixelPlane narrow = eight.ImagePlane();
    narrow.pitch = 2;
    EXPECT_TRUE(EncodeBmp(narrow, table).empty()) << "rows shorter than the width";

    const std::string nowhere = TestDir() + "missing" + "/" + "x.bmp";
    // Picture and table are the accepted kind, so the directory that does not exist is the only
    // reason to fail.
    EXPECT_FALSE(WriteBmpFile(nowhere.c_str(), eight.ImagePlane(), table));
}

}
