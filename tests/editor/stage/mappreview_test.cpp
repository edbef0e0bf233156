/*
 * Checks the plan for drawing the map cursor as data, before anything is painted. One function
 * walks the cells of a line; the other takes a snapshot of the view state and returns the cells to
 * preview, the frames around them and a colour. Positions in the plan are pixels relative to the
 * view's origin, with 32 to a cell, and each previewed cell names the pattern entry it shows.
 */
#include "editor/stage/mappreview.h"

#include <gtest/gtest.h>

namespace {

// Sets just the map size, 50 x 40. A test fills in the fields its mode needs and leaves the rest
// at their defaults.
sCursorView View()
{
    sCursorView v;
    v.mapWidth = 50;
    v.mapHeight = 40;
    return v;
}

}

TEST(MapPreview, LineWalksBothEndsWithWrappingPatternColumns)
{
    std::vector<sLineCell> cells;
    // The arguments are the start cell, the end cell, the pattern width and the map size. The
    // pattern column is the step number modulo the width, so the six cells carry 0, 1, 2, 0, 1, 2.
    LineCells(0, 0, 5, 2, 3, 50, 40, cells);
    ASSERT_FALSE(cells.empty());
    EXPECT_EQ(cells.front(), (sLineCell{0, 0, 0}));
    EXPECT_EQ(cells.back().x, 5);
    EXPECT_EQ(cells.back().y, 2);
    ASSERT_EQ(cells.size(), 6u);
    for (size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(cells[i].x, static_cast<int>(i));
        EXPECT_EQ(cells[i].column, static_cast<int>(i % 3));
    }
}

TEST(MapPreview, LineStopsAfterTwoHundredCellsAndSkipsCellsOutsideTheMap)
{
    std::vector<sLineCell> cells;
    LineCells(0, 0, 400, 0, 1, 512, 10, cells);
    EXPECT_EQ(cells.size(), 200u);
    EXPECT_EQ(cells.back().x, 199);

    cells.clear();
    LineCells(0, 0, 0, 0, 1, 10, 10, cells);
    // A start that is its own target is reached on the first step and
    // written once more after it.
    EXPECT_EQ(cells, (std::vector<sLineCell>{{0, 0, 0}, {0, 0, 0}}));

    cells.clear();
    // The line runs on to column 12 but the map ends at 9. Cells beyond the edge are left out of
    // the list.
    LineCells(8, 0, 12, 0, 1, 10, 10, cells);
    EXPECT_EQ(cells.size(), 2u) << "only cells 8 and 9 lie inside";
}

TEST(MapPreview, RectangleIsTiledFromItsTopLeftCornerWhicheverWayItWasDragged)
{
    sCursorView down = View();
    down.mode = 2;
    down.drag = down.leftHeld = 1;
    down.patternWidth = 2;
    down.patternHeight = 2;
    down.rectWidth = 3;
    down.rectHeight = 2;
    down.rectStartX = 4;
    down.rectStartY = 5;
    down.cursorX = 6;
    down.cursorY = 6;
    down.originX = 4;
    down.originY = 5;
    // The same drag in the other direction: start and cursor swap places while the dragged size
    // stays. Both must yield the same plan.
    sCursorView up = down;
    up.rectStartX = 6;
    up.rectStartY = 6;
    up.cursorX = 4;
    up.cursorY = 5;

    // Each entry is pixel x, pixel y and pattern index. The index is (row % 2) * 2 + column % 2,
    // so the third cell of the lower row, at (64, 32), shows entry 2.
    const std::vector<sPreviewCell> want = {{0, 0, 0}, {32, 0, 1}, {64, 0, 0}, {0, 32, 2}, {32, 32, 3}, {64, 32, 2}};
    for (const sCursorView& v : {down, up}) {
        sCursorDrawing d = DrawCursorPlan(v);
        EXPECT_EQ(d.cells, want);
        EXPECT_EQ(d.frames, (std::vector<sViewRect>{{0, 0, 96, 64}}));
        EXPECT_EQ(d.colour, CursorColour);
    }

    // Cut at the map's edge; the frame keeps the dragged size.
    down.mapWidth = 5;
    sCursorDrawing d = DrawCursorPlan(down);
    EXPECT_EQ(d.cells.size(), 2u);
    EXPECT_EQ(d.frames[0].width, 96);
}

TEST(MapPreview, CursorFrameByMode)
{
    sCursorView v = View();
    v.cursorPixelX = 64;
    v.cursorPixelY = 32;
    v.patternWidth = 3;
    v.patternHeight = 2;
    struct sCase {
        int mode;
        sViewRect frame;
    } cases[] = {{0, {64, 32, 96, 64}}, {1, {64, 32, 32, 32}}, {2, {64, 32, 32, 32}}, {3, {64, 32, 32, 32}}};
    for (const sCase& c : cases) {
        v.mode = c.mode;
        sCursorDrawing d = DrawCursorPlan(v);
        EXPECT_EQ(d.frames, std::vector<sViewRect>{c.frame}) << c.mode;
        EXPECT_TRUE(d.cells.empty());
        EXPECT_EQ(d.colour, CursorColour);
    }
    // A line drag shows its cells, each framed.
    v.mode = 1;
    v.drag = v.leftHeld = 1;
    v.lineStartX = 0;
    v.lineStartY = 0;
    v.cursorX = 2;
    v.cursorY = 0;
    sCursorDrawing d = DrawCursorPlan(v);
    EXPECT_EQ(d.cells, (std::vector<sPreviewCell>{{0, 0, 0}, {32, 0, 1}, {64, 0, 2}}));
    EXPECT_EQ(d.frames.size(), 3u);
    // Without the button held the drag shows the plain frame.
    v.leftHeld = 0;
    EXPECT_EQ(DrawCursorPlan(v).frames.size(), 1u);
}

TEST(MapPreview, SelectionFrameInItsOwnColourOnlyWhileDragged)
{
    sCursorView v = View();
    v.mode = 5;
    v.originX = 1;
    v.selectStartX = 5;
    v.selectStartY = 3;
    v.cursorX = 3;
    v.cursorY = 4;
    sCursorDrawing d = DrawCursorPlan(v);
    EXPECT_EQ(d.colour, SelectionColour);
    EXPECT_TRUE(d.frames.empty());
    v.drag = 1;
    d = DrawCursorPlan(v);
    // The selection spans columns 3 to 5 and rows 3 to 4. With origin column 1 its left edge is (3
    // - 1) * 32 = 64 and its top 3 * 32 = 96, and the size is 3 x 2 cells.
    EXPECT_EQ(d.frames, (std::vector<sViewRect>{{64, 96, 96, 64}}));
}
