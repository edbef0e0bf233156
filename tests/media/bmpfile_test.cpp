/*
 * Checks which bitmap files the parser accepts, which status the others get, and that rows and
 * colour tables come out of accepted files unharmed. Each test describes a file in a cBmpBuilder,
 * turns it into bytes and hands them to the parser or to the colour table reader. The BmpInfo
 * filled by a successful parse tells CopyBmpRowsTopDown how to find the rows, so parsing comes
 * first and the same bytes must still be there for the copy. ReadBmpColourTable needs no BmpInfo
 * and works from the bytes alone.
 */
#include "media/bmpfile.h"

#include "tests/support/bmpbuilder.h"

#include <climits>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>

namespace {

eBmpStatus Parse(const std::vector<uint8_t>& bytes, BmpInfo& info)
{
    // An exact-size copy, so that a read past the end is caught by the sanitizer.
    std::vector<uint8_t> exact(bytes);
    exact.shrink_to_fit();
    // An empty vector may return a non-null data(), so null is passed explicitly: a file of 0
    // bytes is tested as a null pointer with size 0.
    return ParseBmpImage(exact.empty() ? nullptr : exact.data(), exact.size(), info);
}

eBmpStatus Parse(const std::vector<uint8_t>& bytes)
{
    BmpInfo info;
    return Parse(bytes, info);
}

// Overwrites four bytes in little-endian order, as bitmap headers store numbers: 0x12345678
// becomes 78 56 34 12. There is no bounds check, so at + 4 must not exceed the size of b.
void PutU32(std::vector<uint8_t>& b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = uint8_t(v >> (8 * i));
}

struct HeaderCase {
    const char* name;
    // Applied to a fresh 5 x 3 builder at 24 bits before the file is built.
    std::function<void(cBmpBuilder&)> change;
    eBmpStatus expected;
};

TEST(BmpFile, HeadersAreCheckedBeforeAnythingIsTrusted)
{
    // The most negative height has no positive counterpart in 32 bits, so it has to be recognised
    // by its sign and not by negating it. A picture of 30000 x 30000 at 24 bits takes 90000 bytes
    // a row, 2.7 billion in all. Pixel offset 20 falls inside the 14 + 40 header bytes, while
    // offset 0 counts as not given.
    const HeaderCase cases[] = {
        {"plain 24-bit", [](cBmpBuilder&) {}, eBmpStatus::Ok},
        {"108-byte header", [](cBmpBuilder& b) { b.headerSize = 108; }, eBmpStatus::Ok},
        {"124-byte header", [](cBmpBuilder& b) { b.headerSize = 124; }, eBmpStatus::Ok},
        {"12-byte core header", [](cBmpBuilder& b) { b.headerSize = 12; }, eBmpStatus::Unreadable},
        {"64-byte header", [](cBmpBuilder& b) { b.headerSize = 64; }, eBmpStatus::Unreadable},
        {"no planes", [](cBmpBuilder& b) { b.planes = 0; }, eBmpStatus::Unreadable},
        {"16 bits", [](cBmpBuilder& b) { b.bitCount = 16; }, eBmpStatus::Unsupported},
        {"4 bits", [](cBmpBuilder& b) { b.bitCount = 4; }, eBmpStatus::Unsupported},
        {"0 bits", [](cBmpBuilder& b) { b.bitCount = 0; }, eBmpStatus::Unreadable},
        {"48 bits", [](cBmpBuilder& b) { b.bitCount = 48; }, eBmpStatus::Unreadable},
        {"run-length compressed", [](cBmpBuilder& b) { b.compression = 1; }, eBmpStatus::Unsupported},
        {"masks on 24 bits", [](cBmpBuilder& b) { b.compression = 3; }, eBmpStatus::Unsupported},
        {"width 0", [](cBmpBuilder& b) { b.width = 0; }, eBmpStatus::Unreadable},
        {"negative width", [](cBmpBuilder& b) { b.width = -4; }, eBmpStatus::Unreadable},
        {"height 0", [](cBmpBuilder& b) { b.height = 0; }, eBmpStatus::Unreadable},
        {"top-down", [](cBmpBuilder& b) { b.height = -3; }, eBmpStatus::Unsupported},
        {"most negative height", [](cBmpBuilder& b) { b.height = INT_MIN; }, eBmpStatus::Unsupported},
        {"side beyond the limit", [](cBmpBuilder& b) { b.width = MaxBmpSide + 1; }, eBmpStatus::Unreadable},
        {"more memory than the limit", [](cBmpBuilder& b) { b.width = b.height = 30000; }, eBmpStatus::Unreadable},
        {"rows claimed beyond the file", [](cBmpBuilder& b) { b.height = 4; }, eBmpStatus::Unreadable},
        {"pixel offset beyond the file", [](cBmpBuilder& b) { b.offBits = 100000; }, eBmpStatus::Unreadable},
        {"pixel offset inside the headers", [](cBmpBuilder& b) { b.offBits = 20; }, eBmpStatus::Unreadable},
        {"pixel offset 0 is where the rows are", [](cBmpBuilder& b) { b.offBits = 0; }, eBmpStatus::Ok},
        {"more than 256 colours used", [](cBmpBuilder& b) { b.colourUsed = 257; }, eBmpStatus::Unreadable},
        {"last row without padding", [](cBmpBuilder& b) { b.dropLastRowPadding = true; }, eBmpStatus::Ok},
    };
    for (const HeaderCase& c : cases) {
        // A new builder for each case keeps one case's change out of the next.
        cBmpBuilder b(5, 3, 24);
        c.change(b);
        EXPECT_EQ(Parse(b.Build()), c.expected) << c.name;
    }
}

TEST(BmpFile, ThirtyTwoBitsTakeOnlyTheStandardChannelMasks)
{
    for (uint32_t headerSize : {40u, 108u}) {
        cBmpBuilder b(3, 2, 32);
        b.headerSize = headerSize;
        b.compression = 3;
        b.writeMasks = true;
        EXPECT_EQ(Parse(b.Build()), eBmpStatus::Ok) << headerSize;
        // Red in the lowest byte and blue in the third is the standard order reversed; loading it
        // as usual would swap the two colours.
        b.masks[0] = 0x000000FFu;
        b.masks[2] = 0x00FF0000u;
        EXPECT_EQ(Parse(b.Build()), eBmpStatus::Unsupported) << headerSize;
    }
    // The masks a 40-byte header promises are missing altogether.
    cBmpBuilder b(1, 1, 32);
    b.compression = 3;
    // 54 is 14 + 40, so the pixels claim the very place where the three masks would start. Which
    // refusal comes back is left open; only Ok would be wrong.
    b.offBits = 54;
    std::vector<uint8_t> bytes = b.Build();
    EXPECT_NE(Parse(bytes), eBmpStatus::Ok);
}

TEST(BmpFile, EveryShortenedFileIsRefused)
{
    for (uint16_t bits : {8, 24, 32}) {
        cBmpBuilder b(7, 5, bits);
        std::vector<uint8_t> full = b.Build();
        BmpInfo info;
        ASSERT_EQ(Parse(full, info), eBmpStatus::Ok);
        // Padding bytes at the end of a row of 7 pixels: 8 - 7 = 1 at 8 bits, 24 - 21 = 3 at 24
        // bits, 28 - 28 = 0 at 32 bits.
        size_t lastPadding = static_cast<size_t>(info.fileRowBytes) - 7u * (bits / 8);
        for (size_t n = 0; n < full.size(); ++n) {
            std::vector<uint8_t> cut(full.begin(), full.begin() + n);
            // Only the padding of the last row may be missing. At 24 bits the three longest cuts
            // still load; at 32 bits there is no padding, so losing a single byte is already too
            // much.
            eBmpStatus expected = n >= full.size() - lastPadding ? eBmpStatus::Ok : eBmpStatus::Unreadable;
            ASSERT_EQ(Parse(cut), expected) << bits << " bits cut to " << n;
        }
    }
}

TEST(BmpFile, ColourUsedAndHeaderSizeMoveThePixels)
{
    cBmpBuilder b(2, 2, 8);
    b.headerSize = 124;
    b.colourUsed = 16;
    // Four bytes for each of the 16 colours; the pixel values 9 and 7 set below stay within them.
    b.colourTable.resize(16 * 4);
    b.Set(0, 0, {9});
    b.Set(1, 1, {7});
    std::vector<uint8_t> bytes = b.Build();
    PutU32(bytes, 10, 0);  // no pixel offset: the rows follow the 16 colours
    BmpInfo info;
    ASSERT_EQ(Parse(bytes, info), eBmpStatus::Ok);
    EXPECT_EQ(info.colourCount, 16);
    EXPECT_EQ(info.pixelOffset, 14u + 124u + 64u);
    uint8_t dst[2 * 4] = {};
    // Two pixels of one byte are padded to a row of 4, so the second picture row starts at dst[4].
    CopyBmpRowsTopDown(info, bytes.data(), dst, 4);
    EXPECT_EQ(dst[0], 9);
    EXPECT_EQ(dst[4 + 1], 7);
}

TEST(BmpFile, RowsOfAnOddWidthLoadUnsheared)
{
    // 30 pixels at 24 bits: 90 bytes a row, padded to 92 in the file.
    cBmpBuilder b(30, 4, 24);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 30; ++x)
            b.Set(x, y, {uint8_t(x), uint8_t(y), uint8_t(x + y)});
    std::vector<uint8_t> bytes = b.Build();
    BmpInfo info;
    ASSERT_EQ(Parse(bytes, info), eBmpStatus::Ok);
    EXPECT_EQ(info.fileRowBytes, 92);
    // The row size computed for memory must agree with the one found in the file. Stepping by the
    // unpadded 90 bytes would shift each row by two more bytes than the one before.
    EXPECT_EQ(DibRowBytes(30, 24), 92);
    // The largest value expected below is 29 + 3 = 32, so a byte the copy never wrote still shows
    // as 0xEE.
    std::vector<uint8_t> dst(92 * 4, 0xEE);
    CopyBmpRowsTopDown(info, bytes.data(), dst.data(), 92);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 30; ++x) {
            const uint8_t* p = &dst[y * 92 + x * 3];
            ASSERT_EQ(p[0], x) << x << "," << y;
            ASSERT_EQ(p[1], y) << x << "," << y;
            ASSERT_EQ(p[2], x + y) << x << "," << y;
        }
}

TEST(BmpFile, ColourTableHonoursTheFileAndRefusesShortTables)
{
    cBmpBuilder b(1, 1, 8);
    b.colourUsed = 2;
    b.colourTable = {1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<uint8_t> bytes = b.Build();
    PaletteEntry table[BmpPaletteSize];
    // The filler proves that the reader itself clears the entries past the file's two colours,
    // instead of leaving them as they were.
    memset(table, 0xAB, sizeof table);
    ASSERT_TRUE(ReadBmpColourTable(bytes.data(), bytes.size(), table));
    EXPECT_EQ(table[1].blue, 5);
    EXPECT_EQ(table[1].reserved, 8);
    EXPECT_EQ(table[2].red, 0);  // beyond the file's colours: black
    EXPECT_EQ(table[255].blue, 0);

    // Keeps 6 of the 8 table bytes: the first colour is whole, the second is cut. The reader must
    // refuse before it stores anything, so even entry 0 keeps the filler.
    std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + 14 + 40 + 6);
    memset(table, 0xAB, sizeof table);
    EXPECT_FALSE(ReadBmpColourTable(cut.data(), cut.size(), table));
    EXPECT_EQ(table[0].blue, 0xAB);

    // A 24-bit picture holds its colours in the pixels, so there is no table to read.
    cBmpBuilder noTable(1, 1, 24);
    bytes = noTable.Build();
    EXPECT_FALSE(ReadBmpColourTable(bytes.data(), bytes.size(), table));
}

}
