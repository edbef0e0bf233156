#pragma once
// The arithmetic of the main window's map view: which map cell sits at the
// canvas corner, how scroll bars, the wheel and the player's position move
// it, which cells the canvas shows, and where the guide and scroll-limit
// lines go. Canvas pixels are relative to the canvas corner; map cells are
// 32 pixels square.
#include <vector>

class cStageSettings;

constexpr int MapCellPixels = 32;
// The canvas of the main window, in pixels.
constexpr int MapCanvasMaxWidth = 640;
constexpr int MapCanvasMaxHeight = 480;
constexpr int MapCanvasMinWidth = 384;
constexpr int MapCanvasMinHeight = 160;

// A line of the view, end points in canvas pixels.
struct sViewLine {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const sViewLine&) const = default;
};

// The origin on one axis that puts the player near the middle of a 20 x 15
// cell view: player - 10 (- 7 vertically), kept within 0 .. side - 20
// (side - 15); 0 on a map narrower (lower) than the view.
int InitialOriginX(int playerX, int width);
int InitialOriginY(int playerY, int height);

// Cells the view moves for a WM_MOUSEWHEEL wParam: the high word read as a
// signed delta, whole notches of 120, a forward turn moving back.
int WheelCells(unsigned long long wParam);

// Range and page of a scroll bar over a map side: 0 .. side - 1, a page of
// the whole cells that fit the canvas.
struct sScrollSpan {
    int minimum = 0;
    int maximum = 0;
    int page = 0;
};
sScrollSpan MapScrollSpan(int mapSide, int canvasSide);

// Columns (rows) the layers visit: every whole cell of the canvas and one
// partial one more.
int VisibleCells(int canvasSide);

// The guide lines around the centre of a 640 x 480 view.
void CentreGuideLines(std::vector<sViewLine>& out);
// The lines of the scroll limits that are switched on: the left and top ones
// a pixel before their cell, the right and bottom ones a pixel past it.
void ScrollLimitLines(const cStageSettings& stage, int originX, int originY, std::vector<sViewLine>& out);

// The cursor cell under the mouse (canvas pixels px, py) and the canvas
// position of that cell. Inside the canvas over a cell outside the map the
// cursor stays where it was (false). Outside the canvas the mouse is taken
// at the nearest canvas pixel and the cell kept inside the map.
struct sCursorCell {
    int x = 0, y = 0;
    int pixelX = 0, pixelY = 0;
};
bool CursorFromMouse(int px, int py, int canvasW, int canvasH, int originX, int originY, int mapW, int mapH,
                     sCursorCell& cursor);
