// The conversion of one file's bytes: which files are taken, the colour
// mapping, the written palette and the bytes of the output.
#include "editor/stage/bitmapconvert.h"

#include "tests/support/bmpbuilder.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using Bytes = std::vector<uint8_t>;

// Second palette: entry i is blue i alone, so the nearest entry to a colour
// is its blue value.
struct sPalettes {
    PaletteEntry second[BmpPaletteSize];
    PaletteEntry project[BmpPaletteSize];
    sPalettes()
    {
        for (int i = 0; i < BmpPaletteSize; ++i) {
            second[i] = { uint8_t(i), 0, 0, 0 };
            // The entries are blue, green, red, reserved. Red 200 makes each project entry differ
            // from the second palette's entry of the same index, so a colour taken from the wrong
            // palette is noticed.
            project[i] = { 0, uint8_t(i), 200, 0 };
        }
    }
};

// Input colours: 0 transparent, 1 line colour, then one per rule of the mapping.
cBmpBuilder Fixture()
{
    // Seven pixels of one byte are padded to a stride of 8, which leaves one padding byte in each
    // row to check.
    cBmpBuilder b(7, 2, 8);
    const PaletteEntry colours[] = {
        { 90, 90, 90, 0 },    // 0: transparent
        { 40, 0, 0, 0 },      // 1: line colour
        { 100, 0, 0, 0 },     // 2: exact entry 100
        { 0, 2, 1, 0 },       // 3: nearest 0
        { 5, 1, 0, 0 },       // 4: nearest 5
        { 230, 0, 2, 0 },     // 5: nearest 230
        { 255, 3, 3, 0 },     // 6: nearest 255
        { 150, 20, 20, 0 },   // 7: nearest 150
    };
    for (int i = 0; i < 8; ++i)
        std::memcpy(&b.colourTable[i * 4], &colours[i], 4);
    // Row 0 holds 0 to 6 and row 1 holds 7 down to 1, so together they use all eight input
    // colours.
    for (int x = 0; x < 7; ++x) {
        b.Set(x, 0, { uint8_t(x) });
        b.Set(x, 1, { uint8_t(7 - x) });
    }
    return b;
}

// Colour 0 is transparent and colour 1 is the line colour, written as 12.
sBitmapConvSettings BothRules()
{
    sBitmapConvSettings s;
    s.useTransparent = true;
    s.transparentIndex = 0;
    s.replaceLine = true;
    s.lineIn = 1;
    s.lineOut = 12;
    return s;
}

}

TEST(BitmapConvert, FixtureConvertsToTheExpectedBytesAndPalette)
{
    const sPalettes pal;
    Bytes in = Fixture().Build();
    // Row padding stays as read: mark the padding byte of both rows.
    in[ConvPixelOffset + 7] = 0xAB;
    // The second stored row starts 8 bytes after the first, and its padding is the byte at offset
    // 7.
    in[ConvPixelOffset + 8 + 7] = 0xCD;
    Bytes out;
    ASSERT_EQ(ConvertBitmapBytes(in.data(), in.size(), BothRules(), pal.second, pal.project, out), eConvRead::Ok);
    ASSERT_EQ(out.size(), in.size());
    EXPECT_TRUE(std::equal(in.begin(), in.begin() + ConvHeaderBytes, out.begin()));

    for (int i = 0; i < BmpPaletteSize; ++i) {
        PaletteEntry e;
        std::memcpy(&e, &out[ConvHeaderBytes + i * 4], 4);
        // The written palette takes 10 to 15 and 208 to 239 from the project palette and the rest
        // from the second one, whatever palette the input had.
        const bool project = (i >= 10 && i <= 15) || (i >= 208 && i <= 239);
        const PaletteEntry& want = project ? pal.project[i] : pal.second[i];
        EXPECT_EQ(std::memcmp(&e, &want, 4), 0) << i;
    }

    // Rows are stored bottom row first: the file's first row is the builder's last.
    const Bytes bottom(out.begin() + ConvPixelOffset, out.begin() + ConvPixelOffset + 8);
    const Bytes top(out.begin() + ConvPixelOffset + 8, out.begin() + ConvPixelOffset + 16);
    // Traced for inputs 0 to 6: transparent stays 0, the line colour becomes 12, 100 is kept,
    // nearest 0 becomes 52, nearest 5 and 230 become 16, and nearest 255 becomes 31. The padding
    // byte is not mapped.
    EXPECT_EQ(top, (Bytes{ 0, 12, 100, 52, 16, 16, 31, 0xCD }));
    EXPECT_EQ(bottom, (Bytes{ 150, 31, 16, 16, 52, 100, 12, 0xAB }));
}

TEST(BitmapConvert, TransparentColourWinsOverTheLineColour)
{
    const sPalettes pal;
    sBitmapConvSettings s = BothRules();
    // Both rules now claim colour 0. The result must be 0 and not the line colour 12.
    s.lineIn = 0;
    uint8_t map[BmpPaletteSize];
    // All input colours are black, so without a rule each one finds entry 0 as the nearest.
    PaletteEntry input[BmpPaletteSize] = {};
    MakeConvColourMap(map, s, input, pal.second);
    EXPECT_EQ(map[0], 0);
    // Off, neither rule applies: colour 0 is black, nearest entry 0, so 52.
    s.useTransparent = false;
    s.replaceLine = false;
    MakeConvColourMap(map, s, input, pal.second);
    EXPECT_EQ(map[0], 52);
    // Only the line rule: its colour, and the output held to a colour number.
    s.replaceLine = true;
    // 300 does not fit a byte; it is held to 255, where a plain cast would give 44.
    s.lineOut = 300;
    MakeConvColourMap(map, s, input, pal.second);
    EXPECT_EQ(map[0], 255);
    // Colour 1 is not the line colour in these settings, so it takes the ordinary way through
    // nearest entry 0 to 52.
    EXPECT_EQ(map[1], 52);
}

// Output 0 stands for transparency. An opaque colour that became 0 would turn into a hole, which
// is why nearest entry 0 is sent to 52.
TEST(BitmapConvert, OnlyTheTransparentColourBecomesZero)
{
    const sPalettes pal;
    PaletteEntry input[BmpPaletteSize];
    for (int i = 0; i < BmpPaletteSize; ++i)
        input[i] = pal.second[i];
    uint8_t map[BmpPaletteSize];
    MakeConvColourMap(map, BothRules(), input, pal.second);
    // Starts at 1 because colour 0 is the transparent one in these settings.
    for (int p = 1; p < BmpPaletteSize; ++p)
        EXPECT_NE(map[p], 0) << p;
}

TEST(BitmapConvert, NearestIndexMapsToAColourNumberAnAuthorUses)
{
    // The cases stand on both sides of each change: 16 and 17, where numbers start to be kept, 207
    // and 208, where that ends, and 254 and 255. 0 and 255 have results of their own.
    struct sCase {
        int n;
        uint8_t number;
    } cases[] = { { 0, 52 },   { 1, 16 },   { 15, 16 },  { 16, 16 },  { 17, 17 },
                  { 207, 207 }, { 208, 16 }, { 254, 16 }, { 255, 31 } };
    for (const sCase& c : cases)
        EXPECT_EQ(ConvColourNumber(c.n), c.number) << c.n;
}

TEST(BitmapConvert, NearestColourTakesTheFirstOfEqualDistances)
{
    PaletteEntry pal[4] = { { 10, 0, 0, 0 }, { 12, 0, 0, 0 }, { 50, 50, 50, 0 }, { 10, 0, 0, 9 } };
    // Blue 11 is one step from both 10 and 12, so a later entry must be strictly closer to replace
    // an earlier one.
    EXPECT_EQ(NearestColourIndex(pal, 4, { 11, 0, 0, 0 }), 0);
    EXPECT_EQ(NearestColourIndex(pal, 4, { 10, 0, 0, 0 }), 0);   // entry 3 equals 0 but comes later
    EXPECT_EQ(NearestColourIndex(pal, 4, { 12, 1, 0, 0 }), 1);
    // No entry matches exactly; the grey entry 2 is 10, 10 and 5 away in the three channels, far
    // closer than the dark ones.
    EXPECT_EQ(NearestColourIndex(pal, 4, { 40, 60, 45, 0 }), 2);
    // Every channel counts alike: green and red as much as blue.
    PaletteEntry channels[3] = { { 0, 0, 0, 0 }, { 0, 30, 0, 0 }, { 0, 0, 30, 0 } };
    // 20 is 10 away from 30 but 20 away from black, so the single bright channel decides.
    EXPECT_EQ(NearestColourIndex(channels, 3, { 0, 20, 0, 0 }), 1);
    EXPECT_EQ(NearestColourIndex(channels, 3, { 0, 0, 20, 0 }), 2);
}

TEST(BitmapConvert, FilesOutsideWhatTheToolTakesAreRefusedBeforeAnythingIsRead)
{
    struct sCase {
        const char* what;
        // A change to the builder, applied to a fresh fixture so that no case inherits the damage
        // of another.
        void (*change)(cBmpBuilder&);
        eConvRead result;
    } cases[] = {
        { "24 bits", [](cBmpBuilder& b) { b = cBmpBuilder(4, 2, 24); }, eConvRead::NotEightBit },
        { "4 bits", [](cBmpBuilder& b) { b.bitCount = 4; }, eConvRead::NotEightBit },
        { "longer header", [](cBmpBuilder& b) { b.headerSize = 124; }, eConvRead::Unreadable },
        { "compressed", [](cBmpBuilder& b) { b.compression = 1; }, eConvRead::Unreadable },
        { "top-down", [](cBmpBuilder& b) { b.height = -2; }, eConvRead::Unreadable },
        { "no width", [](cBmpBuilder& b) { b.width = 0; }, eConvRead::Unreadable },
        { "16 colours", [](cBmpBuilder& b) { b.colourUsed = 16; b.colourTable.resize(64); }, eConvRead::Unreadable },
        { "rows apart", [](cBmpBuilder& b) { b.offBits = ConvPixelOffset + 4; }, eConvRead::Unreadable },
        { "rows cut", [](cBmpBuilder& b) { b.pixels.resize(7); }, eConvRead::Unreadable },
        { "huge height", [](cBmpBuilder& b) { b.height = 0x7FFFFFFF; }, eConvRead::Unreadable },
        { "256 colours named", [](cBmpBuilder& b) { b.colourUsed = 256; }, eConvRead::Ok },
    };
    const sPalettes pal;
    // Besides plain format errors the table holds sizes that do not fit the file. A height of
    // 0x7FFFFFFF with a stride of 8 needs about 17 billion bytes, more than 32 bits can count, so
    // the size has to be worked out in a wider type before it is compared.
    for (const sCase& c : cases) {
        cBmpBuilder b = Fixture();
        c.change(b);
        const Bytes in = b.Build();
        // Filled beforehand, so that the check below can tell an untouched output from one that
        // was cleared.
        Bytes out = { 1, 2, 3 };
        EXPECT_EQ(ConvertBitmapBytes(in.data(), in.size(), BothRules(), pal.second, pal.project, out), c.result)
            << c.what;
        if (c.result != eConvRead::Ok) {
            EXPECT_EQ(out, (Bytes{ 1, 2, 3 })) << c.what;
        }
    }
    // Cut inside the headers.
    const Bytes in = Fixture().Build();
    sConvLayout layout;
    // The arguments are the bytes at hand and then the size of the whole file. One byte too few in
    // either is refused, even when the other is large enough.
    EXPECT_EQ(CheckConvHeaders(in.data(), ConvHeaderBytes - 1, in.size(), layout), eConvRead::Unreadable);
    EXPECT_EQ(CheckConvHeaders(in.data(), ConvHeaderBytes, ConvHeaderBytes - 1, layout), eConvRead::Unreadable);
    EXPECT_EQ(CheckConvHeaders(in.data(), ConvHeaderBytes, in.size(), layout), eConvRead::Ok);
    // Width 7 rounds up to a stride of 8, and two such rows make the 16 bytes after the pixel
    // offset.
    EXPECT_EQ(layout.stride, 8);
    EXPECT_EQ(layout.fileBytes, ConvPixelOffset + 16);
}

TEST(BitmapConvert, BytesAfterTheRowsAreNotWritten)
{
    const sPalettes pal;
    Bytes in = Fixture().Build();
    const size_t size = in.size();
    // The output size follows from the headers and not from the input's length, so these five
    // bytes are dropped.
    in.insert(in.end(), { 9, 9, 9, 9, 9 });
    Bytes out;
    ASSERT_EQ(ConvertBitmapBytes(in.data(), in.size(), BothRules(), pal.second, pal.project, out), eConvRead::Ok);
    EXPECT_EQ(out.size(), size);
}
