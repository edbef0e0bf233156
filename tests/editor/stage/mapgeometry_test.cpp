/*
 * Checks the arithmetic that relates the map to its view, using plain numbers and no window. The
 * expected values rest on cells of 32 pixels and a canvas of 640 x 480, which shows 20 x 15 cells.
 * The origin is the map cell at the view's top left; cursor and limit-line positions are taken
 * relative to it.
 */
#include "editor/stage/mapgeometry.h"

#include "data/stagesettings.h"

#include <gtest/gtest.h>

TEST(MapGeometry, InitialOriginCentresThePlayerWithinTheMap)
{
    struct sCase {
        int player, side, origin;
    } columns[] = {{5, 20, 0}, {19, 20, 0}, {5, 100, 0}, {10, 100, 0}, {50, 100, 40}, {99, 100, 80}, {3, 10, 0}};
    for (const sCase& c : columns)
        EXPECT_EQ(InitialOriginX(c.player, c.side), c.origin) << c.player << " of " << c.side;
    struct sCase rows[] = {{14, 15, 0}, {3, 40, 0}, {20, 40, 13}, {39, 40, 25}, {0, 8, 0}};
    for (const sCase& c : rows)
        EXPECT_EQ(InitialOriginY(c.player, c.side), c.origin) << c.player << " of " << c.side;
}

TEST(MapGeometry, WheelMovesOneCellPerWholeNotchAgainstTheTurn)
{
    struct sCase {
        int delta, cells;
    } cases[] = {{-120, 1}, {120, -1}, {240, -2}, {-240, 2}, {119, 0}, {-119, 0}, {-359, 2}, {0, 0}};
    for (const sCase& c : cases) {
        // The low word carries the key states.
        const unsigned long long wParam = (static_cast<unsigned long long>(static_cast<uint16_t>(c.delta)) << 16) | 0x0008;
        EXPECT_EQ(WheelCells(wParam), c.cells) << c.delta;
    }
}

TEST(MapGeometry, ScrollSpanAndVisibleCells)
{
    sScrollSpan s = MapScrollSpan(100, 640);
    EXPECT_EQ(s.minimum, 0);
    EXPECT_EQ(s.maximum, 99);
    EXPECT_EQ(s.page, 20);
    // The page counts whole cells only, 400 / 32 = 12, while the visible cells include the partly
    // shown one, 13. At 640 the division is exact and still one cell is added.
    EXPECT_EQ(MapScrollSpan(10, 400).page, 12);
    EXPECT_EQ(VisibleCells(640), 21);
    EXPECT_EQ(VisibleCells(400), 13);
}

TEST(MapGeometry, ScrollLimitLinesLieOnePixelOutsideTheirCells)
{
    cStageSettings stage;
    stage.m_ScrollLeft = 3;
    stage.m_ScrollRight = 10;
    stage.m_ScrollTop = 2;
    stage.m_ScrollBottom = 6;
    std::vector<sViewLine> lines;
    // All expected lines follow from the origin (1, 1). Left is (3 - 1) * 32 - 1 = 63 and right is
    // (10 + 1 - 1) * 32 + 1 = 321, one pixel beyond the far side of cell 10.
    ScrollLimitLines(stage, 1, 1, lines);
    EXPECT_TRUE(lines.empty()) << "every switch off";

    for (int& on : stage.m_ScrollLimitOn)
        on = 1;
    ScrollLimitLines(stage, 1, 1, lines);
    const std::vector<sViewLine> want = {
        {63, 0, 63, 479},     // left of cell 3, two columns into the view
        {321, 0, 321, 479},   // right of cell 10
        {0, 31, 639, 31},
        {0, 193, 639, 193},
    };
    EXPECT_EQ(lines, want);

    lines.clear();
    // The switches run left, right, top, bottom, so right and top remain. From origin (0, 0) they
    // lie at 11 * 32 + 1 = 353 and 2 * 32 - 1 = 63.
    stage.m_ScrollLimitOn[0] = stage.m_ScrollLimitOn[3] = 0;
    ScrollLimitLines(stage, 0, 0, lines);
    EXPECT_EQ(lines, (std::vector<sViewLine>{{353, 0, 353, 479}, {0, 63, 639, 63}}));
}

TEST(MapGeometry, CentreGuideIsABandOfOneCellEachWay)
{
    std::vector<sViewLine> lines;
    CentreGuideLines(lines);
    // The band is one cell wide around the canvas centre: 320 - 16 = 304 to 336 across, and 240 -
    // 16 = 224 to 256 down.
    EXPECT_EQ(lines, (std::vector<sViewLine>{{304, 0, 304, 479}, {336, 0, 336, 479}, {0, 224, 639, 224},
                                             {0, 256, 639, 256}}));
}

TEST(MapGeometry, CursorFollowsTheMouseWithinTheMap)
{
    sCursorCell c;
    // Pixel (70, 40) is view cell (2, 1), and with origin (3, 1) map cell (5, 2). The pixel
    // position is that of the cell's corner in the view, so the origin does not enter it.
    ASSERT_TRUE(CursorFromMouse(70, 40, 640, 480, 3, 1, 50, 40, c));
    EXPECT_EQ(c.x, 5);
    EXPECT_EQ(c.y, 2);
    EXPECT_EQ(c.pixelX, 64);
    EXPECT_EQ(c.pixelY, 32);

    // Over the black beyond a small map the cursor stays.
    sCursorCell kept = c;
    EXPECT_FALSE(CursorFromMouse(400, 40, 640, 480, 0, 0, 10, 8, kept));
    EXPECT_EQ(kept.x, 5);

    // Outside the canvas: the nearest edge cell, inside the map.
    ASSERT_TRUE(CursorFromMouse(-50, 900, 640, 480, 2, 0, 50, 40, c));
    EXPECT_EQ(c.x, 2);
    EXPECT_EQ(c.y, 14);
    EXPECT_EQ(c.pixelY, 14 * 32);
    // The map column is limited to 9, the last of ten, but the pixel position still belongs to the
    // view's last column, 19. The two need not describe the same cell on a map smaller than the
    // view.
    ASSERT_TRUE(CursorFromMouse(900, 10, 640, 480, 0, 0, 10, 8, c));
    EXPECT_EQ(c.x, 9);
    EXPECT_EQ(c.pixelX, 19 * 32);
}
