// DrawTile and its twins on GDI surfaces: the copies of the tile plan land
// where it says, shrunk where it says, and a sheet that is not there is
// skipped.
#include "app/appobjects_win.h"
#include "editor/shared/drawtile_win.h"

#include <gtest/gtest.h>

namespace {

class DrawTileTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_CharaExcs = Database.m_CharaExcs;
        ASSERT_TRUE(m_Target.Create(96, 64, 32, 0));
        m_Target.Fill(0);
    }
    void TearDown() override
    {
        for (cSurface& s : TileSurfaces)
            s.Release();
        Database.m_CharaExcs = m_CharaExcs;
        CharaExcSurfaces.clear();
    }
    COLORREF Pixel(int x, int y) { return GetPixel(m_Target.Dc(), x, y); }

    cSurface m_Target;
    cVector<cDbCharaExc> m_CharaExcs;
};

}

TEST_F(DrawTileTest, HalfSizeShrinksTheCellIntoItsTopRightQuarter)
{
    ASSERT_TRUE(TileSurfaces[SheetBlock].Create(256, 480, 32, 0));
    cEdBlock block;
    block.graphicNo = 3;
    DrawBlockTile(m_Target, 32, 0, block, 1);
    EXPECT_EQ(Pixel(32 + 20, 4), 0xFFFFFFu);
    EXPECT_EQ(Pixel(32 + 31, 15), 0xFFFFFFu);
    EXPECT_EQ(Pixel(32 + 8, 8), 0u);
    EXPECT_EQ(Pixel(32 + 20, 20), 0u);
    DrawBlockTile(m_Target, 0, 32, block, 0);
    EXPECT_EQ(Pixel(0, 32), 0xFFFFFFu);
    EXPECT_EQ(Pixel(31, 63), 0xFFFFFFu);
    EXPECT_EQ(Pixel(32, 63), 0u);
}

TEST_F(DrawTileTest, MissingSheetsDrawNothing)
{
    // The database names two bitmaps whose surfaces were never loaded.
    Database.m_CharaExcs.Reset(3);
    cEdChara chara;
    chara.graphicSheet = 4;
    chara.graphicNo = 2;
    chara.markMode = 1;
    DrawCharaTile(m_Target, 0, 0, chara, 0);
    DrawTile(m_Target, 32, 0, 1, 1, 130, 0, nullptr, 0, 0, 0);
    for (int y = 0; y < 64; y += 8)
        for (int x = 0; x < 96; x += 8)
            EXPECT_EQ(Pixel(x, y), 0u) << x << "," << y;

    // The overlay mark shows once its sheet is there.
    ASSERT_TRUE(TileSurfaces[SheetMark].Create(256, 480, 32, 0));
    DrawCharaTile(m_Target, 0, 0, chara, 0);
    EXPECT_EQ(Pixel(16, 16), 0xFFFFFFu);
}

TEST_F(DrawTileTest, GridHasClosingLines)
{
    DrawGrid(m_Target, 96, 64);
    EXPECT_EQ(Pixel(0, 10), 0xFFFFFFu);
    EXPECT_EQ(Pixel(32, 10), 0xFFFFFFu);
    EXPECT_EQ(Pixel(95, 10), 0xFFFFFFu);
    EXPECT_EQ(Pixel(10, 63), 0xFFFFFFu);
    EXPECT_EQ(Pixel(10, 10), 0u);
}
