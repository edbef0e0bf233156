/*
 * Loads bitmap files and empty surfaces through cPixelImage or LoadSurface and checks the pixels,
 * the mask and the messages shown on failure. A test writes its file with cBmpBuilder, describes
 * it with MakeSurfaceDesc and reads the messages back from Recorder. The key colour, key index and
 * mask index are globals that loading depends on, so they have to be set before Load. The later
 * tests compare the direct load, and the mirrored copy of an already loaded image, byte by byte
 * with a reference built in separate passes.
 */
#include "media/surfaceloader.h"

#include "base/datastream.h"
#include "base/strutil.h"
#include "media/bmpfile.h"
#include "media/editorpalette.h"
#include "media/pixelimage.h"
#include "tests/support/bmpbuilder.h"
#include "tests/support/recorder.h"

#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace {

// The %s takes the path of the file, or the name "E" when an empty surface could not be made.
const char* const CannotRead = "エラー: %s が読み込めません！";
const char* const Unsupported = "エラー: %s の読み込みに失敗しました！\n256色と24bit色以外の形式には対応していません。";

std::string Expected(const char* format, const std::string& path)
{
    char buf[1024];
    snprintf(buf, sizeof buf, format, path.c_str());
    return buf;
}

// The key and mask settings outlive a test, so SetUp returns them to zero; a test that needs
// others sets them itself.
class SurfaceLoader : public testing::Test {
protected:
    void SetUp() override
    {
        KeyIndex8 = 0;
        MaskIndex8 = 0;
        KeyColour24 = 0;
    }
    std::string Write(const cBmpBuilder& b, const char* name = "sheet.bmp")
    {
        // Files written under the default name replace each other within a test. Two that must
        // exist side by side need names of their own.
        std::string path = TestDir() + name;
        EXPECT_TRUE(b.Write(path));
        return path;
    }
};

TEST_F(SurfaceLoader, EmptySurfaceIsWhiteWithAMask)
{
    cPixelImage image;
    // The name "E" asks for an empty surface instead of a file. Here the depth, 24, and the size,
    // 64 x 32, come from the description.
    ASSERT_TRUE(image.Load(MakeSurfaceDesc("E", 24, 1, 0, 0, 64, 32)));
    EXPECT_EQ(image.Width(), 64);
    EXPECT_EQ(image.Height(), 32);
    EXPECT_EQ(image.BitCount(), 24);
    ASSERT_TRUE(image.HasMask());
    for (int32_t y = 0; y < 32; ++y)
        for (int32_t x = 0; x < 64; ++x) {
            const uint8_t* p = image.Pixel(x, y);
            // The AND of the three bytes is 0xFF only if each of them is 0xFF.
            ASSERT_EQ(p[0] & p[1] & p[2], 0xFF) << x << "," << y;
        }
    EXPECT_TRUE(Recorder().messages.empty());
}

TEST_F(SurfaceLoader, EmptySurfaceThatCannotBeMadeIsReported)
{
    // One reason for refusal per case: a width of 0, a depth of 12 bits, and a size of 40000 *
    // 40000 * 4 = 6.4 billion bytes.
    for (SurfaceDesc desc : {MakeSurfaceDesc("E", 24, 0, 0, 0, 0, 32), MakeSurfaceDesc("E", 12, 0, 0, 0, 8, 8),
             MakeSurfaceDesc("E", 32, 0, 0, 0, 40000, 40000)}) {
        Recorder().messages.clear();
        cPixelImage image;
        EXPECT_FALSE(image.Load(desc));
        EXPECT_TRUE(image.IsEmpty());
        ASSERT_EQ(Recorder().messages.size(), 1u);
        EXPECT_EQ(Recorder().messages[0], Expected(CannotRead, "E"));
    }
}

TEST_F(SurfaceLoader, KeyColourPixelsTurnBlackWithAWhiteMask)
{
    SetKeyColour24(0x00B100);  // stored bytes 0, 177, 0
    cBmpBuilder b(4, 2, 24);
    for (int32_t x = 0; x < 4; ++x)
        for (int32_t y = 0; y < 2; ++y)
            b.Set(x, y, {50, 60, 70});
    b.Set(1, 0, {0, 177, 0});
    b.Set(3, 1, {0, 177, 0});
    cPixelImage image;
    // The 8 in the description does not decide the depth of a file: this one loads with its own 24
    // bits.
    ASSERT_TRUE(image.Load(MakeSurfaceDesc(Write(b).c_str(), 8, 1)));
    for (int32_t y = 0; y < 2; ++y)
        for (int32_t x = 0; x < 4; ++x) {
            bool key = (x == 1 && y == 0) || (x == 3 && y == 1);
            const uint8_t* p = image.Pixel(x, y);
            const uint8_t* m = image.MaskPixel(x, y);
            for (int i = 0; i < 3; ++i) {
                ASSERT_EQ(p[i], key ? 0 : 50 + 10 * i) << x << "," << y;
                ASSERT_EQ(m[i], key ? 0xFF : 0) << x << "," << y;
            }
        }
}

TEST_F(SurfaceLoader, DepthsOtherThan8_24And32AreRefusedByName)
{
    cBmpBuilder b(2, 2, 16);
    // Two pixels of 2 bytes make a 4-byte row without padding, and two rows make 8 bytes.
    b.pixels.assign(8, 0);
    std::string path = Write(b);
    cPixelImage image;
    EXPECT_FALSE(image.Load(MakeSurfaceDesc(path.c_str(), 8, 1)));
    EXPECT_TRUE(image.IsEmpty());
    ASSERT_EQ(Recorder().messages.size(), 1u);
    EXPECT_EQ(Recorder().messages[0], Expected(Unsupported, path));

    cBmpBuilder b32(2, 2, 32);
    b32.Set(1, 1, {1, 2, 3, 4});
    // The refused load before this one leaves the image usable. The fourth byte of a 32-bit pixel
    // is kept as stored, and mask 0 means that no mask plane is made.
    ASSERT_TRUE(image.Load(MakeSurfaceDesc(Write(b32, "s32.bmp").c_str(), 8, 0)));
    EXPECT_EQ(image.BitCount(), 32);
    EXPECT_EQ(memcmp(image.Pixel(1, 1), "\x01\x02\x03\x04", 4), 0);
    EXPECT_FALSE(image.HasMask());
}

TEST_F(SurfaceLoader, EightBitPixelsStayIndicesOfTheEditorPalette)
{
    // The file's own colour table is reversed; the pixels keep their indices.
    KeyIndex8 = 0;
    MaskIndex8 = 15;
    cBmpBuilder b(3, 1, 8);
    for (int i = 0; i < 256; ++i)
        for (int k = 0; k < 3; ++k)
            b.colourTable[4 * i + k] = uint8_t(255 - i);
    b.Set(0, 0, {0});
    b.Set(1, 0, {7});
    b.Set(2, 0, {200});
    cPixelImage image;
    ASSERT_TRUE(image.Load(MakeSurfaceDesc(Write(b).c_str(), 8, 1)));
    EXPECT_EQ(*image.Pixel(0, 0), 0);
    EXPECT_EQ(*image.Pixel(1, 0), 7);
    EXPECT_EQ(*image.Pixel(2, 0), 200);
    // At 8 bits the mask holds palette indices: 255 where the pixel equals KeyIndex8 and
    // MaskIndex8, here 15, elsewhere.
    EXPECT_EQ(*image.MaskPixel(0, 0), 255);
    EXPECT_EQ(*image.MaskPixel(1, 0), 15);
}

TEST_F(SurfaceLoader, MirroredSheetKeepsItsMaskInStep)
{
    // A 96-pixel sheet of three 32-pixel cells, each with a key pixel at its
    // left edge: after the mirror the key (and the mask) sits at the right edge.
    SetKeyColour24(0x0000FF);
    cBmpBuilder b(96, 1, 24);
    for (int32_t x = 0; x < 96; ++x)
        b.Set(x, 0, {uint8_t(x + 1), 1, 1});
    for (int32_t c = 0; c < 3; ++c)
        b.Set(32 * c, 0, {0xFF, 0, 0});
    cPixelImage image;
    ASSERT_TRUE(image.Load(MakeSurfaceDesc(Write(b).c_str(), 8, 1, 32)));
    for (int32_t c = 0; c < 3; ++c) {
        EXPECT_EQ(image.MaskPixel(32 * c + 31, 0)[0], 0xFF) << c;
        EXPECT_EQ(image.Pixel(32 * c + 31, 0)[0], 0) << c;
        EXPECT_EQ(image.MaskPixel(32 * c, 0)[0], 0) << c;
        // The first byte was x + 1, so the pixel from the right edge of cell 1, x = 63, brings 64
        // = 32 * 1 + 32 to its left edge.
        EXPECT_EQ(image.Pixel(32 * c, 0)[0], 32 * c + 32) << c;
    }
}

TEST_F(SurfaceLoader, UnreadableFilesAreReportedAndLeaveNothing)
{
    cBmpBuilder good(5, 5, 24);
    std::vector<uint8_t> bytes = good.Build();
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    // A 5-pixel row of 24 bits takes 15 bytes, padded to 16. Cutting 20 bytes thus removes one
    // whole row and part of another, while the headers stay intact.
    std::vector<Case> cases = {
        {"empty.bmp", {}},
        {"text.bmp", {'h', 'e', 'l', 'l', 'o'}},
        {"cut.bmp", std::vector<uint8_t>(bytes.begin(), bytes.end() - 20)},
    };
    for (const Case& c : cases) {
        Recorder().messages.clear();
        std::string path = TestDir() + c.name;
        FILE* f = fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        // The file is created even when there is nothing to write, so this case differs from the
        // missing file below.
        if (!c.bytes.empty())
            fwrite(c.bytes.data(), 1, c.bytes.size(), f);
        fclose(f);
        cPixelImage image;
        EXPECT_FALSE(image.Load(MakeSurfaceDesc(path.c_str(), 8, 1))) << c.name;
        EXPECT_TRUE(image.IsEmpty()) << c.name;
        ASSERT_EQ(Recorder().messages.size(), 1u) << c.name;
        EXPECT_EQ(Recorder().messages[0], Expected(CannotRead, path)) << c.name;
    }
    Recorder().messages.clear();
    std::string missing = TestDir() + "missing.bmp";
    cPixelImage image;
    EXPECT_FALSE(image.Load(MakeSurfaceDesc(missing.c_str(), 8, 1)));
    ASSERT_EQ(Recorder().messages.size(), 1u);
    EXPECT_EQ(Recorder().messages[0], Expected(CannotRead, missing));
}

// A store that cannot make any bitmap, like a system out of GDI resources.
class cFailingStore : public iSurfaceStore {
public:
    // The loader gets this far only with a readable file, so the failure tested with this store is
    // that of making the bitmap, not of reading.
    bool CreatePlanes(int32_t, int32_t, int32_t, bool) override { return false; }
    PixelPlane ImagePlane() override { return {}; }
    PixelPlane MaskPlane() override { return {}; }
};

TEST_F(SurfaceLoader, ABitmapThatCannotBeMadeFailsWithTheMessageOnlyFor8Bits)
{
    cFailingStore store;
    cBmpBuilder b8(2, 2, 8), b24(2, 2, 24);
    std::string p8 = Write(b8, "a.bmp"), p24 = Write(b24, "b.bmp");
    EXPECT_FALSE(LoadSurface(store, MakeSurfaceDesc(p8.c_str(), 8, 1)));
    ASSERT_EQ(Recorder().messages.size(), 1u);
    EXPECT_EQ(Recorder().messages[0], Expected(CannotRead, p8));
    // The count stays at 1: for 24 bits the false result is the only sign of failure, so a caller
    // cannot rely on a message having been shown.
    EXPECT_FALSE(LoadSurface(store, MakeSurfaceDesc(p24.c_str(), 8, 1)));
    EXPECT_EQ(Recorder().messages.size(), 1u);
}

TEST_F(SurfaceLoader, ReloadReplacesTheImage)
{
    cBmpBuilder small(2, 2, 8), large(40, 3, 24);
    cPixelImage image;
    ASSERT_TRUE(image.Load(MakeSurfaceDesc(Write(small, "s.bmp").c_str(), 8, 1)));
    ASSERT_TRUE(image.Load(MakeSurfaceDesc(Write(large, "l.bmp").c_str(), 8, 0)));
    EXPECT_EQ(image.Width(), 40);
    EXPECT_EQ(image.BitCount(), 24);
    // 40 pixels of 3 bytes are 120, already a multiple of 4, so the row has no padding. The mask
    // of the first load must be gone as well.
    EXPECT_EQ(image.Pitch(), 120);
    EXPECT_FALSE(image.HasMask());
}


// The load as separate passes over a white surface: the rows, the mirroring,
// the mask, the blackening.
cPixelImage LoadInPasses(const std::vector<uint8_t>& file, const SurfaceDesc& desc)
{
    BmpInfo info;
    EXPECT_EQ(ParseBmpImage(file.data(), file.size(), info), eBmpStatus::Ok);
    cPixelImage image;
    EXPECT_TRUE(image.CreatePlanes(info.width, info.height, info.bitCount, desc.mask != 0));
    const PixelPlane plane = image.ImagePlane();
    CopyBmpRowsTopDown(info, file.data(), plane.bits, plane.pitch);
    // The order matters. Mirroring comes before the mask, so that the mask is built from pixels in
    // their final places. Blackening comes last, because it wipes out the key colour that
    // BuildMaskRow looks for.
    MirrorCells(plane, desc.mirrorWidth, desc.mirrorHeight);
    if (desc.mask)
        for (int32_t y = 0; y < plane.height; ++y)
            BuildMaskRow(plane, image.MaskPlane(), y, KeyIndex8, MaskIndex8, KeyColour24);
    // Blackening does not depend on desc.mask: key pixels turn black even when no mask is wanted.
    // At 8 bits the call leaves the indices alone.
    for (int32_t y = 0; y < plane.height; ++y)
        BlackenKeyColourRow(plane, y, KeyColour24);
    return image;
}

void ExpectSameBytes(cPixelImage& a, cPixelImage& b)
{
    // The sizes have to agree before the bytes are compared, or memcmp could run past the smaller
    // plane. A failed ASSERT leaves this function but not the calling test.
    ASSERT_EQ(a.Width(), b.Width());
    ASSERT_EQ(a.Height(), b.Height());
    ASSERT_EQ(a.Pitch(), b.Pitch());
    ASSERT_EQ(a.HasMask(), b.HasMask());
    // Counts whole rows, padding included, and serves for both planes, as the mask has the pitch
    // of the image.
    const size_t bytes = static_cast<size_t>(a.Pitch() * a.Height());
    EXPECT_EQ(memcmp(a.ImagePlane().bits, b.ImagePlane().bits, bytes), 0);
    if (a.HasMask()) {
        EXPECT_EQ(memcmp(a.MaskPlane().bits, b.MaskPlane().bits, bytes), 0);
    }
}

TEST_F(SurfaceLoader, RowByRowDecodingAndMirroredCopiesMatchTheLoadInPasses)
{
    KeyIndex8 = 3;
    MaskIndex8 = 15;
    SetKeyColour24(0x00B100);
    // With cells 4 wide, columns 0 to 7 are mirrored and 8 to 10 stay. With cells 2 or 3 high,
    // rows 0 to 5 change and row 6 stays. A width and a height together turn the cell by 180
    // degrees.
    struct sCase {
        uint16_t bits;
        int32_t mask, mirrorWidth, mirrorHeight;
    } cases[] = {
        {8, 1, 0, 0}, {8, 1, 4, 0}, {8, 0, 4, 0}, {24, 1, 3, 0}, {32, 1, 4, 2}, {24, 1, 0, 3}, {32, 0, 5, 0},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(Format("%d bits, mask %d, mirror %d x %d", c.bits, c.mask, c.mirrorWidth, c.mirrorHeight));
        // 11 pixels wide: rows with padding, and pixels right of the last whole cell.
        cBmpBuilder b(11, 7, c.bits);
        for (int32_t y = 0; y < 7; ++y)
            for (int32_t x = 0; x < 11; ++x) {
                const uint8_t v = static_cast<uint8_t>(x * 13 + y * 7);
                // v is at most 10 * 13 + 6 * 7 = 172, so v + 1 never reaches 177 and only the
                // pixels chosen here carry the key colour.
                const bool key = (x + 2 * y) % 4 == 0;
                const uint8_t p0 = key ? 0 : v, p1 = key ? 177 : static_cast<uint8_t>(v + 1),
                              p2 = key ? 0 : static_cast<uint8_t>(v + 2);
                if (c.bits == 8)
                    b.Set(x, y, {static_cast<uint8_t>((x + y) % 5)});
                else if (c.bits == 24)
                    b.Set(x, y, {p0, p1, p2});
                else
                    b.Set(x, y, {p0, p1, p2, 9});
            }
        const std::string path = Write(b);
        std::vector<uint8_t> file;
        ASSERT_TRUE(ReadWholeFile(path.c_str(), file));
        const SurfaceDesc desc = MakeSurfaceDesc(path.c_str(), 8, c.mask, c.mirrorWidth, c.mirrorHeight);
        cPixelImage expected = LoadInPasses(file, desc);
        cPixelImage decoded;
        ASSERT_TRUE(decoded.Load(desc));
        ExpectSameBytes(decoded, expected);

        const SurfaceDesc plainDesc = MakeSurfaceDesc(path.c_str(), 8, c.mask);
        // This holds for the first case too, which has no mirroring at all; LoadMirroredFrom then
        // has to give a plain copy.
        ASSERT_TRUE(MirrorsOf(desc, plainDesc));
        cPixelImage plain, mirrored;
        ASSERT_TRUE(plain.Load(plainDesc));
        // The plain image is already masked and blackened. Mirroring only moves pixels, so doing
        // it last on both planes must give the same bytes as doing it first.
        ASSERT_TRUE(mirrored.LoadMirroredFrom(plain, desc));
        ExpectSameBytes(mirrored, expected);
    }
    EXPECT_TRUE(Recorder().messages.empty());
}

TEST_F(SurfaceLoader, OnlyAnUnmirroredLoadOfTheSameFileAndMaskIsMirrored)
{
    // A source must have the same file name and mask setting and must not be mirrored itself, or
    // its cells would be turned twice. Empty surfaces named "E" never qualify, even when all but
    // the mirroring agrees.
    const SurfaceDesc mirrored = MakeSurfaceDesc("bmp\\Shot.bmp", 0, 1, 16);
    EXPECT_TRUE(MirrorsOf(mirrored, MakeSurfaceDesc("bmp\\Shot.bmp", 0, 1)));
    EXPECT_FALSE(MirrorsOf(mirrored, MakeSurfaceDesc("bmp\\Mark.bmp", 0, 1)));
    EXPECT_FALSE(MirrorsOf(mirrored, MakeSurfaceDesc("bmp\\Shot.bmp", 0, 0)));
    EXPECT_FALSE(MirrorsOf(mirrored, MakeSurfaceDesc("bmp\\Shot.bmp", 0, 1, 16)));
    EXPECT_FALSE(MirrorsOf(MakeSurfaceDesc("E", 8, 1, 16), MakeSurfaceDesc("E", 8, 1)));
}

}
