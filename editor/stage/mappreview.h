#pragma once
// What the map view draws for the mouse: the cursor frame, the previews of a
// line or rectangle being dragged (the held pattern cells the tool will
// write, with their frames) and the frame of a right-button selection. The
// walks visit exactly the cells the line and rectangle tools write.
#include <cstdint>
#include <vector>

// The editing state the drawing reads.
struct sCursorView {
    int mode = 0;              // 0 pen, 1 line, 2 rectangle, 3 fill or edit, 5 selection
    int drag = 0;
    int leftHeld = 0;
    int cursorX = 0, cursorY = 0;      // cell
    int cursorPixelX = 0, cursorPixelY = 0;
    int originX = 0, originY = 0;
    int mapWidth = 0, mapHeight = 0;
    int patternWidth = 1, patternHeight = 1;
    int selectStartX = 0, selectStartY = 0;
    int lineStartX = 0, lineStartY = 0;
    int rectStartX = 0, rectStartY = 0;
    int rectWidth = 1, rectHeight = 1;
};

// A held-pattern entry drawn into a cell (canvas pixels of the cell corner).
struct sPreviewCell {
    int x = 0, y = 0;
    int pattern = 0;   // index into the held vectors: row x pattern width + column
    bool operator==(const sPreviewCell&) const = default;
};

struct sViewRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const sViewRect&) const = default;
};

struct sCursorDrawing {
    uint32_t colour = 0;   // COLORREF of the 2-pixel pen
    std::vector<sPreviewCell> cells;
    std::vector<sViewRect> frames;
};

constexpr uint32_t CursorColour = 0xFF0080;
constexpr uint32_t SelectionColour = 0x8000FF;
// The line tool writes at most this many cells.
constexpr int LineStepLimit = 200;

// Cells of the line from the line start to the cursor, with their pattern
// column (row 0): the line tool's walk.
struct sLineCell {
    int x = 0, y = 0, column = 0;
    bool operator==(const sLineCell&) const = default;
};
void LineCells(int startX, int startY, int targetX, int targetY, int patternWidth, int mapWidth, int mapHeight,
               std::vector<sLineCell>& out);

sCursorDrawing DrawCursorPlan(const sCursorView& v);
