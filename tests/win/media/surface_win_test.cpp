/*
 * Exercises cSurface by drawing into small in-memory bitmaps and comparing the pixels that come
 * back. Images are built with cBmpBuilder, written to the test's folder and loaded from there, so
 * the loaders run on real files. PixelColour reads 24- and 32-bit memory directly; 8-bit sheets
 * are first drawn onto a 32-bit canvas and checked there. The palette and the key values are
 * globals that loading and drawing depend on, so the fixture clears them before each test, and a
 * test sets its own before it loads an image.
 */
#include "media/surface_win.h"

#include "base/containers.h"
#include "tests/support/bmpbuilder.h"
#include "tests/support/recorder.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

const COLORREF Blue = RGB(0, 0, 255);
const COLORREF White = RGB(255, 255, 255);

// The colour of a pixel of a 24- or 32-bit surface, as 0x00BBGGRR.
COLORREF PixelColour(const cSurface& s, int x, int y)
{
    // Pitch is the length of a row in bytes, padding included, so rows are stepped by it and not
    // by width times pixel size. At 24 bits pixel 29 of row 6 in a surface of pitch 92 starts at
    // 92 * 6 + 87.
    const uint8_t* p = s.Pixels() + static_cast<size_t>(s.Pitch()) * y + x * (s.BitCount() / 8);
    // The bytes lie in memory as blue, green, red, while RGB() takes red first.
    return RGB(p[2], p[1], p[0]);
}

class SurfaceWin : public testing::Test {
protected:
    // These are globals of the program, not members of the surface: a key or palette left by one
    // test would change what is transparent in the next.
    void SetUp() override
    {
        memset(EditorPalette, 0, sizeof EditorPalette);
        KeyIndex8 = MaskIndex8 = 0;
        KeyColour24 = 0;
    }
    std::string Write(const cBmpBuilder& b, const char* name)
    {
        std::string path = TestDir() + name;
        EXPECT_TRUE(b.Write(path));
        return path;
    }
    // A 32-bit canvas filled blue.
    static void BlueCanvas(cSurface& canvas, int w, int h)
    {
        // ASSERT_TRUE returns from the function it stands in, so this helper has to be void and
        // gives the canvas back by reference.
        ASSERT_TRUE(canvas.Create(w, h, 32, 0));
        canvas.Fill(Blue);
    }
};

TEST_F(SurfaceWin, EmptySurfaceIsWhiteWithAMask)
{
    cSurface s;
    // No file is written for this one: the blank surface takes its size from the last two values.
    ASSERT_TRUE(s.LoadDesc(MakeSurfaceDesc("E", 24, 1, 0, 0, 64, 32)));
    EXPECT_EQ(s.Width(), 64);
    EXPECT_EQ(s.Height(), 32);
    EXPECT_EQ(s.BitCount(), 24);
    EXPECT_TRUE(s.HasMask());
    EXPECT_EQ(PixelColour(s, 0, 0), White);
    EXPECT_EQ(PixelColour(s, 63, 31), White);
    // Read through the device context this time, to show that GDI and the pixel pointer see the
    // same bitmap.
    EXPECT_EQ(GetPixel(s.Dc(), 10, 10), White);
}

TEST_F(SurfaceWin, FillAndFillRgbCoverEveryPixel)
{
    cSurface s;
    // A row of 30 pixels takes 90 bytes and is padded to 92, so a fill that ignored the padding
    // would go wrong from the second row on.
    ASSERT_TRUE(s.Create(30, 7, 24, 0));
    s.Fill(RGB(10, 20, 30));
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 30; ++x)
            ASSERT_EQ(PixelColour(s, x, y), RGB(10, 20, 30)) << x << "," << y;
    // The entry holds blue, green, red in that order, hence RGB(3, 2, 1) below.
    PaletteEntry entry = {1, 2, 3, 0};
    s.FillRGB(&entry);
    EXPECT_EQ(PixelColour(s, 29, 6), RGB(3, 2, 1));
}

TEST_F(SurfaceWin, MaskedCopyKeepsTheDestinationWhereTheSourceIsTransparent)
{
    SetKeyColour24(0x00B100);  // stored bytes 0, 177, 0
    cBmpBuilder b(2, 2, 24);
    // Set takes the bytes in file order, blue first: {40, 50, 60} is read back as RGB(60, 50, 40).
    b.Set(0, 0, {0, 177, 0});
    b.Set(1, 0, {40, 50, 60});
    b.Set(0, 1, {70, 80, 90});
    b.Set(1, 1, {0, 177, 0});
    cSurface sprite;
    ASSERT_TRUE(sprite.Load(Write(b, "sprite.bmp").c_str(), 8, 1, 0, 0));

    cSurface canvas;
    BlueCanvas(canvas, 4, 4);
    // Sprite pixel (x, y) lands on canvas (x + 1, y + 1), so the two key pixels are looked for at
    // (1, 1) and (2, 2).
    canvas.BltMasked(1, 1, 2, 2, sprite, 0, 0);
    EXPECT_EQ(PixelColour(canvas, 1, 1), Blue);
    EXPECT_EQ(PixelColour(canvas, 2, 1), RGB(60, 50, 40));
    EXPECT_EQ(PixelColour(canvas, 1, 2), RGB(90, 80, 70));
    EXPECT_EQ(PixelColour(canvas, 2, 2), Blue);
    EXPECT_EQ(PixelColour(canvas, 0, 0), Blue);

    // Without the mask the transparent pixels show as the black they were made.
    canvas.BltMasked(1, 1, 2, 2, sprite, 0, 0, 1);
    EXPECT_EQ(PixelColour(canvas, 1, 1), RGB(0, 0, 0));

    // Doubled, each source pixel covers two by two.
    canvas.Fill(Blue);
    // Canvas (3, 0) comes from sprite (1, 0), and (3, 3) from the key pixel (1, 1).
    canvas.StretchMasked(0, 0, 4, 4, sprite, 0, 0, 2, 2);
    EXPECT_EQ(PixelColour(canvas, 1, 1), Blue);
    EXPECT_EQ(PixelColour(canvas, 3, 0), RGB(60, 50, 40));
    EXPECT_EQ(PixelColour(canvas, 0, 3), RGB(90, 80, 70));
    EXPECT_EQ(PixelColour(canvas, 3, 3), Blue);

    // Onto a plain device context, as a picture control receives it.
    cSurface target;
    BlueCanvas(target, 2, 2);
    cSurface::BltMasked(target.Dc(), 0, 0, 2, 2, sprite, 0, 0);
    EXPECT_EQ(PixelColour(target, 0, 0), Blue);
    EXPECT_EQ(PixelColour(target, 1, 0), RGB(60, 50, 40));
}

TEST_F(SurfaceWin, EightBitImagesShowInTheEditorPalette)
{
    // Entry i is blue i, green 255 - i, red 100, so index 7 must show as RGB(100, 248, 7) and
    // index 200 as RGB(100, 55, 200).
    for (int i = 1; i < 255; ++i)
        EditorPalette[i] = {uint8_t(i), uint8_t(255 - i), 100, 0};
    EditorPalette[0] = {9, 9, 9, 0};     // shown black all the same
    EditorPalette[15] = {0, 0, 0, 0};
    SetKeyIndexFromColour(EditorPalette[0]);
    // Entry 255 is still zero from SetUp, so black is in the palette twice; the check for 15 shows
    // that the lower index is taken.
    SetMaskIndexFromColour(EditorPalette[15]);
    ASSERT_EQ(MaskIndex8, 15);
    // The file's own colour table is all red; it is not used.
    cBmpBuilder b(3, 1, 8);
    // Four bytes per entry, red at offset 2.
    for (int i = 0; i < 256; ++i)
        b.colourTable[4 * i + 2] = 255;
    b.Set(0, 0, {0});
    b.Set(1, 0, {7});
    b.Set(2, 0, {200});
    cSurface sheet;
    ASSERT_TRUE(sheet.Load(Write(b, "sheet8.bmp").c_str(), 8, 1, 0, 0));
    EXPECT_EQ(sheet.BitCount(), 8);

    cSurface canvas;
    BlueCanvas(canvas, 3, 1);
    canvas.BltMasked(0, 0, 3, 1, sheet, 0, 0);
    EXPECT_EQ(PixelColour(canvas, 0, 0), Blue);
    EXPECT_EQ(PixelColour(canvas, 1, 0), RGB(100, 248, 7));
    EXPECT_EQ(PixelColour(canvas, 2, 0), RGB(100, 55, 200));
    // The last argument of 1 leaves the mask out. Index 0 then shows black, not the 9, 9, 9 of its
    // palette entry.
    canvas.BltMasked(0, 0, 3, 1, sheet, 0, 0, 1);
    EXPECT_EQ(PixelColour(canvas, 0, 0), RGB(0, 0, 0));
}

TEST_F(SurfaceWin, MirroredSheetDrawsEachCellTurned)
{
    // Three cells of 32 pixels. Each pixel's blue is its x plus 1, so every position can be told
    // apart and none equals the key colour 0.
    cBmpBuilder b(96, 1, 24);
    for (int x = 0; x < 96; ++x)
        b.Set(x, 0, {uint8_t(x + 1), 0, 0});
    cSurface mirrored;
    ASSERT_TRUE(mirrored.Load(Write(b, "chara.bmp").c_str(), 8, 1, 32, 0));
    for (int c = 0; c < 3; ++c) {
        // Cells keep their places and only their insides turn: for c = 1, pixel 32 shows what
        // stood at 63 (blue 64) and pixel 63 what stood at 32 (blue 33).
        EXPECT_EQ(PixelColour(mirrored, 32 * c, 0), RGB(0, 0, 32 * c + 32)) << c;
        EXPECT_EQ(PixelColour(mirrored, 32 * c + 31, 0), RGB(0, 0, 32 * c + 1)) << c;
    }
}

TEST_F(SurfaceWin, LinesFramesAndGrids)
{
    cSurface s;
    ASSERT_TRUE(s.Create(70, 70, 32, 0));
    s.Fill(RGB(0, 0, 0));
    ASSERT_TRUE(s.SelectPen(PS_SOLID, 1, White));
    s.Line(0, 0, 10, 0);
    EXPECT_EQ(PixelColour(s, 9, 0), White);
    EXPECT_EQ(PixelColour(s, 10, 0), RGB(0, 0, 0));  // the end point is not drawn
    // The far sides are drawn at x + width and y + height, here 30 and 25, so the frame spans 11
    // by 6 pixels.
    s.FrameRect(20, 20, 10, 5);
    EXPECT_EQ(PixelColour(s, 30, 25), White);
    EXPECT_EQ(PixelColour(s, 20, 25), White);
    EXPECT_EQ(PixelColour(s, 25, 22), RGB(0, 0, 0));
    EXPECT_TRUE(s.RestorePen());
    // Nothing is left to restore, which the second call reports; the same answer serves below to
    // show that DrawGrid left no pen selected.
    EXPECT_FALSE(s.RestorePen());

    // A 64 × 64 grid of 32-pixel cells: lines at 0, 32 and the closing 63.
    s.Fill(RGB(0, 0, 0));
    s.DrawGrid(0, 0, 64, 64, 32, 32, White);
    EXPECT_FALSE(s.RestorePen());  // the grid puts its pen back
    for (int x : {0, 32, 63})
        EXPECT_EQ(PixelColour(s, x, 10), White) << x;
    // 62 lies just inside the closing line and 65 beyond the grid, yet still on the 70-pixel
    // surface.
    for (int x : {1, 31, 33, 62, 65})
        EXPECT_EQ(PixelColour(s, x, 10), RGB(0, 0, 0)) << x;
    for (int y : {0, 32, 63})
        EXPECT_EQ(PixelColour(s, 10, y), White) << y;
    // A cell size of 0 draws nothing (and never divides by it).
    s.Fill(RGB(0, 0, 0));
    s.DrawGrid(0, 0, 64, 64, 0, 32, White);
    s.DrawGrid(0, 0, 64, 64, 32, -1, White);
    // The first line of either direction would pass through this pixel, so one read covers both
    // calls.
    EXPECT_EQ(PixelColour(s, 0, 0), RGB(0, 0, 0));
}

// Rows of a 32-bit surface that hold any non-black pixel.
std::vector<int> InkedRows(const cSurface& s)
{
    // Each row is entered once, from the top down, so front and back are the first and last inked
    // rows. The background has to be pure black.
    std::vector<int> rows;
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x)
            if (PixelColour(s, x, y) != 0) {
                rows.push_back(y);
                break;
            }
    return rows;
}

TEST_F(SurfaceWin, TextLinesAre20PixelsApart)
{
    cSurface s;
    ASSERT_TRUE(s.Create(120, 60, 32, 0));
    ASSERT_TRUE(s.CreateFont("ＭＳ ゴシック", 6, 12));
    ASSERT_NE(s.Font(), nullptr);
    s.Fill(RGB(0, 0, 0));
    // The font is 12 high: the first line may ink rows 10 to 21 and the second, 20 lower, rows 30
    // to 41, which leaves 22 to 29 empty.
    s.DrawText(2, 10, "HH\nHH", White, TRANSPARENT);
    std::vector<int> rows = InkedRows(s);
    ASSERT_FALSE(rows.empty());
    EXPECT_GE(rows.front(), 10);
    EXPECT_LT(rows.front(), 22);
    EXPECT_GE(rows.back(), 30);
    EXPECT_LT(rows.back(), 42);
    bool gap = false;
    for (int r : rows)
        gap = gap || (r >= 22 && r < 30);
    EXPECT_FALSE(gap);

    // TextF: white on a transparent background, cut to its buffer. Wine may
    // smooth the glyph edges, so the strokes are light rather than pure white.
    s.Fill(RGB(0, 0, 40));
    std::string longText(600, 'H');
    s.TextF(0, 0, "%d%s", 7, longText.c_str());
    bool light = false;
    // Only red and green are tested, because the background has blue in it already.
    for (int x = 0; x < 120 && !light; ++x)
        for (int y = 0; y < 20 && !light; ++y)
            light = GetRValue(PixelColour(s, x, y)) >= 0xC0 && GetGValue(PixelColour(s, x, y)) >= 0xC0;
    EXPECT_TRUE(light);
    EXPECT_EQ(PixelColour(s, 119, 59), RGB(0, 0, 40));
}

TEST_F(SurfaceWin, LoadBmpReportsUnreadableAndUnsupportedFiles)
{
    cSurface s;
    std::string missing = TestDir() + "none.bmp";
    EXPECT_EQ(s.LoadBmp(missing.c_str()), 0);
    cBmpBuilder b16(2, 2, 16);
    // Two pixels of 2 bytes make a 4-byte row that needs no padding, so two rows take 8 bytes.
    b16.pixels.assign(8, 0);
    std::string path16 = Write(b16, "s16.bmp");
    EXPECT_EQ(s.LoadBmp(path16.c_str()), 0);
    EXPECT_FALSE(s.HasBitmap());
    ASSERT_EQ(Recorder().messages.size(), 2u);
    EXPECT_EQ(Recorder().messages[0], "エラー: " + missing + " が読み込めません！");
    EXPECT_EQ(Recorder().messages[1],
        "エラー: " + path16 + " の読み込みに失敗しました！\n256色と24bit色以外の形式には対応していません。");

    cBmpBuilder b24(30, 2, 24);
    ASSERT_EQ(s.LoadBmp(Write(b24, "s24.bmp").c_str()), 1);
    EXPECT_EQ(s.Width(), 30);
    // 30 * 3 = 90 bytes, rounded up to a multiple of 4.
    EXPECT_EQ(s.Pitch(), 92);
    // A failed reload leaves the surface without a bitmap.
    EXPECT_EQ(s.LoadBmp(missing.c_str()), 0);
    EXPECT_FALSE(s.HasBitmap());
}

TEST_F(SurfaceWin, SurfacesCopyAndMoveInCheckedVectors)
{
    cVector<cSurface> surfaces;
    surfaces.Resize(2);
    ASSERT_TRUE(surfaces[0].Create(8, 8, 24, 1));
    surfaces[0].Fill(RGB(1, 2, 3));
    ASSERT_TRUE(surfaces[0].CreateFont("ＭＳ ゴシック", 8, 16));
    surfaces.Resize(40);  // grows by moving
    ASSERT_TRUE(surfaces[0].HasBitmap());
    EXPECT_EQ(PixelColour(surfaces[0], 7, 7), RGB(1, 2, 3));
    EXPECT_FALSE(surfaces[39].HasBitmap());

    cSurface copy = surfaces[0];
    ASSERT_TRUE(copy.HasBitmap());
    EXPECT_TRUE(copy.HasMask());
    // A copy has its own device context and font, so each surface can release its handles without
    // taking them from the other.
    EXPECT_NE(copy.Dc(), surfaces[0].Dc());
    EXPECT_NE(copy.Font(), nullptr);
    EXPECT_NE(copy.Font(), surfaces[0].Font());
    copy.Fill(RGB(9, 9, 9));
    EXPECT_EQ(PixelColour(surfaces[0], 0, 0), RGB(1, 2, 3));
    EXPECT_EQ(PixelColour(copy, 0, 0), RGB(9, 9, 9));
}

TEST_F(SurfaceWin, RecreatingASurfaceReleasesTheOldBitmaps)
{
    cSurface s;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(s.Create(16 + i, 16, 8, 1));
        s.SelectPen(PS_DOT, 1, White);
        // The handles are noted while the pen is still selected; with no RestorePen before the
        // second Create, that call has to free the pen itself.
        HDC dc = s.Dc(), maskDc = s.MaskDc();
        HGDIOBJ bitmap = GetCurrentObject(dc, OBJ_BITMAP), pen = GetCurrentObject(dc, OBJ_PEN);
        ASSERT_TRUE(s.Create(40, 16, 24, 1));
        // Gone, unless the new objects took over the same handles.
        EXPECT_TRUE(GetObjectType(dc) == 0 || dc == s.Dc() || dc == s.MaskDc()) << i;
        EXPECT_TRUE(GetObjectType(maskDc) == 0 || maskDc == s.Dc() || maskDc == s.MaskDc()) << i;
        EXPECT_TRUE(GetObjectType(bitmap) == 0 || bitmap == GetCurrentObject(s.Dc(), OBJ_BITMAP) ||
            bitmap == GetCurrentObject(s.MaskDc(), OBJ_BITMAP)) << i;
        EXPECT_EQ(GetObjectType(pen), 0u) << i;
    }
    // A width of 0 is refused, and the 40 by 16 bitmap from the loop is gone as well.
    EXPECT_FALSE(s.Create(0, 16, 24, 1));
    EXPECT_FALSE(s.HasBitmap());
}

}
