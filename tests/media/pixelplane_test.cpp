#include "media/pixelplane.h"

#include "media/bmpfile.h"

#include <cstring>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

// An 8-bit plane whose pixel (x, y) holds x, with padded rows, so that moved
// columns can be read back; rows are told apart by the caller's checks.
struct cPlane8 {
    std::vector<uint8_t> bytes;
    PixelPlane plane;
    cPlane8(int32_t w, int32_t h, int32_t bits = 8)
    {
        plane.width = w;
        plane.height = h;
        plane.bitCount = bits;
        plane.pitch = DibRowBytes(w, bits);
        bytes.assign(static_cast<size_t>(plane.pitch * h), 0xCC);
        plane.bits = bytes.data();
    }
};

TEST(PixelPlane, MirrorWidthMirrorsEachWholeStripAndLeavesTheRest)
{
    // Sheets of three strips, then with 4 and with 2 columns left over
    // (the last one with row padding).
    for (int32_t width : {96, 100, 98}) {
        cPlane8 p(width, 2);
        for (int32_t y = 0; y < 2; ++y)
            for (int32_t x = 0; x < width; ++x)
                *p.plane.At(x, y) = static_cast<uint8_t>(x);
        MirrorCells(p.plane, 32, 0);
        for (int32_t y = 0; y < 2; ++y)
            for (int32_t x = 0; x < width; ++x) {
                int32_t expected = x < 96 ? (x / 32) * 32 + 31 - x % 32 : x;
                ASSERT_EQ(*p.plane.At(x, y), expected) << "width " << width << " x " << x;
            }
        // The row padding is never touched.
        if (p.plane.pitch > width) {
            EXPECT_EQ(p.bytes[p.plane.pitch - 1], 0xCC);
        }
    }
}

TEST(PixelPlane, MirrorHeightAndBothTurnCells)
{
    struct Case {
        int32_t cw, ch;
        int32_t width, height;
    } cases[] = {{0, 3, 4, 7}, {2, 3, 5, 7}, {3, 2, 7, 5}};
    for (const Case& c : cases) {
        // 24-bit pixels holding their own coordinates.
        cPlane8 p(c.width, c.height, 24);
        for (int32_t y = 0; y < c.height; ++y)
            for (int32_t x = 0; x < c.width; ++x) {
                uint8_t* px = p.plane.At(x, y);
                px[0] = uint8_t(x);
                px[1] = uint8_t(y);
                px[2] = 0x55;
            }
        MirrorCells(p.plane, c.cw, c.ch);
        for (int32_t y = 0; y < c.height; ++y)
            for (int32_t x = 0; x < c.width; ++x) {
                int32_t ex = x, ey = y;
                bool inCellsY = c.ch > 0 && y < (c.height / c.ch) * c.ch;
                bool inCellsX = c.cw > 0 && x < (c.width / c.cw) * c.cw;
                if (c.cw == 0 && inCellsY) {
                    ey = (y / c.ch) * c.ch + c.ch - 1 - y % c.ch;
                } else if (inCellsX && inCellsY) {
                    ex = (x / c.cw) * c.cw + c.cw - 1 - x % c.cw;
                    ey = (y / c.ch) * c.ch + c.ch - 1 - y % c.ch;
                }
                const uint8_t* px = p.plane.At(x, y);
                ASSERT_EQ(px[0], ex) << c.cw << "x" << c.ch << " at " << x << "," << y;
                ASSERT_EQ(px[1], ey) << c.cw << "x" << c.ch << " at " << x << "," << y;
                ASSERT_EQ(px[2], 0x55);
            }
    }
}

TEST(PixelPlane, NoMirrorForCellsOfNoSizeOrLargerThanTheImage)
{
    for (auto [cw, ch] : {std::pair{0, 0}, {-32, 0}, {0, -5}, {-1, -1}, {64, 0}, {0, 64}, {40, 40}}) {
        cPlane8 p(32, 32);
        for (size_t i = 0; i < p.bytes.size(); ++i)
            p.bytes[i] = uint8_t(i * 7);
        std::vector<uint8_t> before = p.bytes;
        MirrorCells(p.plane, cw, ch);
        EXPECT_EQ(p.bytes, before) << cw << "," << ch;
    }
}

TEST(PixelPlane, MaskAndKeyColourOf24And32Bits)
{
    const uint32_t key = 0x00B100;  // stored bytes 0, 177, 0
    for (int32_t bits : {24, 32}) {
        cPlane8 image(3, 1, bits), mask(3, 1, bits);
        int32_t n = bits / 8;
        uint8_t pixels[3][4] = {{0, 177, 0, 0xFF}, {0, 177, 1, 0}, {10, 20, 30, 40}};
        for (int32_t x = 0; x < 3; ++x)
            memcpy(image.plane.At(x, 0), pixels[x], n);
        BuildMaskRow(image.plane, mask.plane, 0, 0, 0, key);
        BlackenKeyColourRow(image.plane, 0, key);
        // The fourth byte of a 32-bit pixel plays no part in transparency.
        for (int32_t i = 0; i < n; ++i) {
            EXPECT_EQ(image.plane.At(0, 0)[i], 0) << bits;
            EXPECT_EQ(mask.plane.At(0, 0)[i], 0xFF) << bits;
            EXPECT_EQ(mask.plane.At(1, 0)[i], 0) << bits;
            EXPECT_EQ(mask.plane.At(2, 0)[i], 0) << bits;
            EXPECT_EQ(image.plane.At(1, 0)[i], pixels[1][i]) << bits;
            EXPECT_EQ(image.plane.At(2, 0)[i], pixels[2][i]) << bits;
        }
    }
}

TEST(PixelPlane, MaskOf8BitsUsesTheKeyAndMaskIndices)
{
    cPlane8 image(4, 1), mask(4, 1);
    const uint8_t pixels[4] = {3, 0, 255, 3};
    memcpy(image.plane.bits, pixels, 4);
    BuildMaskRow(image.plane, mask.plane, 0, 3, 15, 0);
    BlackenKeyColourRow(image.plane, 0, 0x000003);
    EXPECT_EQ(mask.bytes[0], 255);
    EXPECT_EQ(mask.bytes[1], 15);
    EXPECT_EQ(mask.bytes[2], 15);
    EXPECT_EQ(mask.bytes[3], 255);
    // 8-bit images keep their indices.
    EXPECT_EQ(image.bytes[0], 3);
}

// The row operations are specialised by pixel size; these references move
// one byte at a time as the rules say, for every depth.
struct cRefPlane {
    std::vector<uint8_t> bytes;
    PixelPlane plane;
    cRefPlane(int32_t w, int32_t h, int32_t bits, uint32_t seed) : bytes(0)
    {
        plane.width = w;
        plane.height = h;
        plane.bitCount = bits;
        plane.pitch = DibRowBytes(w, bits);
        bytes.resize(static_cast<size_t>(plane.pitch * h));
        for (uint8_t& b : bytes) {
            seed = seed * 1103515245u + 12345u;
            b = static_cast<uint8_t>(seed >> 16);
        }
        plane.bits = bytes.data();
    }
    cRefPlane(const cRefPlane& other) : bytes(other.bytes), plane(other.plane) { plane.bits = bytes.data(); }
};

// The mirrored copies take the byte shuffle or not while one lives; the
// default is back after it.
struct cByteShufflePath {
    explicit cByteShufflePath(bool allowed) { AllowByteShuffle(allowed); }
    ~cByteShufflePath() { AllowByteShuffle(true); }
};

// Pixel (x, y) of from, with its cell of the width mirrored left-right
// (cells right of the last whole one stay).
const uint8_t* RefMirroredPixel(const PixelPlane& from, int32_t x, int32_t y, int32_t cw)
{
    if (cw > 0 && x < from.width / cw * cw)
        x = x / cw * cw + cw - 1 - x % cw;
    return from.At(x, y);
}

TEST(PixelPlane, RowOperationsOfEveryDepthMatchAByteByByteReference)
{
    const uint32_t key = 0xA530B1C2;  // stored bytes C2, B1, 30; the top byte plays no part
    // Widths whose rows end in one to three bytes of padding at 8 and 24
    // bits and in two at 16 (rows of 32 bits have none).
    for (int32_t width : {99, 101}) {
        for (int32_t bits : {8, 16, 24, 32}) {
            const int32_t n = bits / 8;
            ASSERT_EQ(DibRowBytes(width, bits) > width * n, bits != 32) << width << " pixels of " << bits << " bits";
            for (int32_t cw : {0, 1, 3, 5, 8, 16, 17, 32, 33, 64, 100, 101}) {
                SCOPED_TRACE(testing::Message() << width << " wide, " << bits << " bits, cells of " << cw);
                const int32_t height = 3;
                const cRefPlane from(width, height, bits, static_cast<uint32_t>(bits * 131 + cw));
                // Keyed pixels here and there, and pixels one byte short of the key.
                cRefPlane image = from;
                for (int32_t x = 0; x < width; x += 3) {
                    uint8_t* p = image.plane.At(x, 1);
                    if (n >= 3) {
                        p[0] = 0xC2;
                        p[1] = 0xB1;
                        p[2] = x % 9 == 0 ? 0x31 : 0x30;
                    } else {
                        p[0] = 3;
                    }
                }

                // The mirrored copy: every byte of the row, padding included, by
                // the byte shuffle (where the processor has one) and without it.
                std::vector<uint8_t> mirrored;
                for (bool shuffle : {true, false}) {
                    SCOPED_TRACE(shuffle ? "byte shuffle allowed" : "no byte shuffle");
                    const cByteShufflePath path(shuffle);
                    cRefPlane to(width, height, bits, 7);
                    CopyPlaneMirrored(to.plane, from.plane, cw);
                    for (int32_t y = 0; y < height; ++y) {
                        for (int32_t x = 0; x < width; ++x)
                            for (int32_t i = 0; i < n; ++i)
                                ASSERT_EQ(to.plane.At(x, y)[i], RefMirroredPixel(from.plane, x, y, cw)[i])
                                    << x << "," << y;
                        for (int64_t b = static_cast<int64_t>(width) * n; b < from.plane.pitch; ++b)
                            ASSERT_EQ(to.plane.Row(y)[b], from.plane.Row(y)[b]) << "padding";
                    }
                    mirrored = to.bytes;
                }

                // The same in place, row by row and over the plane.
                cRefPlane byRows = from, whole = from;
                for (int32_t y = 0; y < height; ++y)
                    MirrorRowCells(byRows.plane, y, cw);
                MirrorCells(whole.plane, cw, 0);
                EXPECT_EQ(byRows.bytes, cw > 0 ? mirrored : from.bytes);
                EXPECT_EQ(whole.bytes, byRows.bytes);

                // Cells of the width and of two rows turned by 180 degrees.
                cRefPlane turned = from;
                MirrorCells(turned.plane, cw, 2);
                for (int32_t y = 0; y < height; ++y)
                    for (int32_t x = 0; x < width; ++x) {
                        const bool inCell = y < 2 && (cw == 0 || x < width / cw * cw);
                        const uint8_t* expected =
                            !inCell ? from.plane.At(x, y) : RefMirroredPixel(from.plane, x, 1 - y, cw);
                        for (int32_t i = 0; i < n; ++i)
                            ASSERT_EQ(turned.plane.At(x, y)[i], expected[i]) << x << "," << y;
                    }

                if (cw != 0)
                    continue;
                // The mask and the blackening, one depth each.
                cRefPlane mask(width, height, bits, 9);
                cRefPlane blackened = image;
                for (int32_t y = 0; y < height; ++y) {
                    BuildMaskRow(image.plane, mask.plane, y, 3, 15, key);
                    BlackenKeyColourRow(blackened.plane, y, key);
                }
                for (int32_t y = 0; y < height; ++y) {
                    for (int32_t x = 0; x < width; ++x) {
                        const uint8_t* p = image.plane.At(x, y);
                        const bool keyed = n >= 3 && p[0] == 0xC2 && p[1] == 0xB1 && p[2] == 0x30;
                        for (int32_t i = 0; i < n; ++i) {
                            uint8_t m = 0;   // 16 bits have no mask rule
                            if (n == 1)
                                m = p[0] == 3 ? 255 : 15;
                            else if (n >= 3)
                                m = keyed ? 0xFF : 0;
                            ASSERT_EQ(mask.plane.At(x, y)[i], m) << x << "," << y;
                            ASSERT_EQ(blackened.plane.At(x, y)[i], keyed ? 0 : p[i]) << x << "," << y;
                        }
                    }
                    for (int64_t b = static_cast<int64_t>(width) * n; b < mask.plane.pitch; ++b)
                        ASSERT_EQ(mask.plane.Row(y)[b], 0) << "padding";
                }
            }
        }
    }
}

TEST(PixelPlane, WhiteFillAndAllowedSizes)
{
    cPlane8 p(3, 2, 32);
    FillPlaneWhite(p.plane);
    for (int32_t x = 0; x < 3; ++x) {
        const uint8_t* px = p.plane.At(x, 1);
        EXPECT_EQ(px[0] & px[1] & px[2], 0xFF);
        EXPECT_EQ(px[3], 0);
    }
    cPlane8 q(3, 2, 8);
    FillPlaneWhite(q.plane);
    EXPECT_EQ(q.bytes[2], 255);
    EXPECT_EQ(q.bytes[3], 0xCC);  // padding

    EXPECT_TRUE(IsSurfaceSizeAllowed(256, 480, 8));
    EXPECT_TRUE(IsSurfaceSizeAllowed(1, 1, 16));
    EXPECT_FALSE(IsSurfaceSizeAllowed(0, 32, 24));
    EXPECT_FALSE(IsSurfaceSizeAllowed(32, -1, 24));
    EXPECT_FALSE(IsSurfaceSizeAllowed(32, 32, 12));
    EXPECT_FALSE(IsSurfaceSizeAllowed(MaxBmpSide + 1, 1, 8));
    EXPECT_FALSE(IsSurfaceSizeAllowed(20000, 20000, 32));
}

}
