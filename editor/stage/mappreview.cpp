/*
 * Plans what the map view shows at the cursor without drawing anything itself. DrawCursorPlan
 * takes a copy of the editing state, picks a case by mode and returns pattern cells and frames in
 * canvas pixels. A dragged line is walked in map cells by LineCells and then converted, while a
 * dragged rectangle is tiled and converted in one pass. Nothing is kept between calls.
 */
#include "editor/stage/mappreview.h"

#include "base/linestep.h"
#include "editor/stage/mapgeometry.h"
#include "ui/dialoghelpers.h"

#include <algorithm>
#include <cstdlib>

namespace {

int PixelX(const sCursorView& v, int cellX)
{
    // A cell left of the origin gives a negative pixel; no clipping to the canvas happens here.
    return (cellX - v.originX) * MapCellPixels;
}

int PixelY(const sCursorView& v, int cellY)
{
    return (cellY - v.originY) * MapCellPixels;
}

sViewRect CursorCell(const sCursorView& v, int width, int height)
{
    return {v.cursorPixelX, v.cursorPixelY, width * MapCellPixels, height * MapCellPixels};
}

void LinePreview(const sCursorView& v, sCursorDrawing& d)
{
    std::vector<sLineCell> cells;
    LineCells(v.lineStartX, v.lineStartY, v.cursorX, v.cursorY, v.patternWidth, v.mapWidth, v.mapHeight, cells);
    for (const sLineCell& c : cells) {
        const int x = PixelX(v, c.x);
        const int y = PixelY(v, c.y);
        d.cells.push_back({x, y, c.column});
        d.frames.push_back({x, y, MapCellPixels, MapCellPixels});
    }
}

// The pattern is tiled from the rectangle's top-left corner, whichever way
// the drag went.
void RectPreview(const sCursorView& v, sCursorDrawing& d)
{
    // Only the corner is derived here; the size comes from rectWidth and rectHeight, which the
    // caller must keep in step with the drag.
    const int left = std::min(v.rectStartX, v.cursorX);
    const int top = std::min(v.rectStartY, v.cursorY);
    int row = 0;
    // Tiling stops at the map's edge, but the frame added afterwards keeps the full size of the
    // rectangle.
    for (int i = 0; i < v.rectHeight && top + i < v.mapHeight; ++i) {
        int column = 0;
        for (int j = 0; j < v.rectWidth && left + j < v.mapWidth; ++j) {
            // With a pattern 3 wide and 2 high, the cell at j = 4, i = 1 has column 1 and row 1,
            // which is entry 1 x 3 + 1 = 4.
            d.cells.push_back({PixelX(v, left + j), PixelY(v, top + i), row * v.patternWidth + column});
            AddWrap(&column, 1, 0, v.patternWidth - 1);
        }
        AddWrap(&row, 1, 0, v.patternHeight - 1);
    }
    d.frames.push_back(
        {PixelX(v, left), PixelY(v, top), v.rectWidth * MapCellPixels, v.rectHeight * MapCellPixels});
}

}

void LineCells(int startX, int startY, int targetX, int targetY, int patternWidth, int mapWidth, int mapHeight,
               std::vector<sLineCell>& out)
{
    // The walk starts from the middle of the start cell, so truncating the position gives that
    // cell back.
    double x = startX + 0.5;
    double y = startY + 0.5;
    int column = 0;
    bool reached = false;
    // Steps that fall outside the map count toward the limit too.
    for (int step = 0; step < LineStepLimit; ++step) {
        const int cx = static_cast<int>(x);
        const int cy = static_cast<int>(y);
        // A cell off the map is left out but the walk goes on, and the column still advances, so
        // the pattern does not shift where the line comes back in.
        if (cx >= 0 && cy >= 0 && cx < mapWidth && cy < mapHeight)
            out.push_back({cx, cy, column});
        // The target cell is written in the step after it was reached.
        if (reached)
            break;
        reached = StepLinePoint(x, y, targetX, targetY, 1.0);
        AddWrap(&column, 1, 0, patternWidth - 1);
    }
}

sCursorDrawing DrawCursorPlan(const sCursorView& v)
{
    sCursorDrawing d;
    d.colour = v.mode == 5 ? SelectionColour : CursorColour;
    // The drag flag alone is not enough for a line or rectangle: with the left button up, the
    // plain one-cell frame is shown.
    const bool dragging = v.leftHeld && v.drag;
    switch (v.mode) {
    case 0:
        d.frames.push_back(CursorCell(v, v.patternWidth, v.patternHeight));
        break;
    case 1:
        if (dragging)
            LinePreview(v, d);
        else
            d.frames.push_back(CursorCell(v, 1, 1));
        break;
    case 2:
        if (dragging)
            RectPreview(v, d);
        else
            d.frames.push_back(CursorCell(v, 1, 1));
        break;
    case 3:
        d.frames.push_back(CursorCell(v, 1, 1));
        break;
    case 5:
        // The selection is dragged with the right button, whose state the view does not carry, so
        // the flag alone decides.
        if (v.drag) {
            const int left = std::min(v.selectStartX, v.cursorX);
            const int top = std::min(v.selectStartY, v.cursorY);
            // Both end cells belong to the selection, hence the + 1: a start at column 7 and a
            // cursor at 4 give left 4 and a width of 4 cells, 128 pixels.
            d.frames.push_back({PixelX(v, left), PixelY(v, top),
                                (std::abs(v.cursorX - v.selectStartX) + 1) * MapCellPixels,
                                (std::abs(v.cursorY - v.selectStartY) + 1) * MapCellPixels});
        }
        break;
    default:
        break;
    }
    return d;
}
