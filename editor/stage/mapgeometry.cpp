/*
 * Turns map cells into canvas pixels and back with free functions that keep no state, so each
 * result depends on the arguments alone. The origin they take or return is the map cell at the
 * canvas corner; the limit lines and the cursor agree on screen only when given the same origin.
 * The line builders append to the caller's vector and do not clear it first.
 */
#include "editor/stage/mapgeometry.h"

#include "data/stagesettings.h"

#include <cstdint>

namespace {

constexpr int WheelNotch = 120;

// With side 50, visible 20 and back 10, a player at 45 gives 35, cut to 30 so that cell 49 is the
// last one in view; a player at 3 gives -7, raised to 0.
int CentredOrigin(int player, int side, int visible, int back)
{
    if (side < visible)
        return 0;
    int origin = player - back;
    if (origin > side - visible)
        origin = side - visible;
    return origin < 0 ? 0 : origin;
}

}

int InitialOriginX(int playerX, int width)
{
    return CentredOrigin(playerX, width, ScreenCellsX, 10);
}

int InitialOriginY(int playerY, int height)
{
    return CentredOrigin(playerY, height, ScreenCellsY, 7);
}

int WheelCells(unsigned long long wParam)
{
    // The 16-bit signed cast keeps a backward turn negative: a high word of 0xFF88 reads as -120
    // and yields +1 cell.
    const int delta = static_cast<int16_t>(static_cast<uint16_t>(wParam >> 16));
    // Division drops the remainder, so a delta short of 120 moves nothing and is not carried over.
    return -(delta / WheelNotch);
}

sScrollSpan MapScrollSpan(int mapSide, int canvasSide)
{
    sScrollSpan s;
    s.maximum = mapSide - 1;
    s.page = canvasSide / MapCellPixels;
    return s;
}

int VisibleCells(int canvasSide)
{
    return canvasSide / MapCellPixels + 1;
}

void CentreGuideLines(std::vector<sViewLine>& out)
{
    const int right = MapCanvasMaxWidth - 1;
    const int bottom = MapCanvasMaxHeight - 1;
    // The lines lie 16 pixels either side of the centre point 320, 240, enclosing an area of one
    // cell's size.
    out.push_back({304, 0, 304, bottom});
    out.push_back({336, 0, 336, bottom});
    out.push_back({0, 224, right, 224});
    out.push_back({0, 256, right, 256});
}

void ScrollLimitLines(const cStageSettings& stage, int originX, int originY, std::vector<sViewLine>& out)
{
    const int right = MapCanvasMaxWidth - 1;
    const int bottom = MapCanvasMaxHeight - 1;
    if (stage.m_ScrollLimitOn[0]) {
        // For limit 12 and origin 10 the cell starts at pixel 64, so the line goes to 63.
        const int x = (stage.m_ScrollLeft - originX) * MapCellPixels - 1;
        out.push_back({x, 0, x, bottom});
    }
    if (stage.m_ScrollLimitOn[1]) {
        // The extra cell reaches the far edge: limit 12 and origin 10 give 97, the cell ending at
        // 95.
        const int x = (stage.m_ScrollRight - originX + 1) * MapCellPixels + 1;
        out.push_back({x, 0, x, bottom});
    }
    if (stage.m_ScrollLimitOn[2]) {
        const int y = (stage.m_ScrollTop - originY) * MapCellPixels - 1;
        out.push_back({0, y, right, y});
    }
    if (stage.m_ScrollLimitOn[3]) {
        const int y = (stage.m_ScrollBottom - originY + 1) * MapCellPixels + 1;
        out.push_back({0, y, right, y});
    }
}

bool CursorFromMouse(int px, int py, int canvasW, int canvasH, int originX, int originY, int mapW, int mapH,
                     sCursorCell& cursor)
{
    const bool inside = px >= 0 && py >= 0 && px < canvasW && py < canvasH;
    if (!inside) {
        px = px < 0 ? 0 : (px > canvasW - 1 ? canvasW - 1 : px);
        py = py < 0 ? 0 : (py > canvasH - 1 ? canvasH - 1 : py);
    }
    const int cx = px / MapCellPixels;
    const int cy = py / MapCellPixels;
    int x = originX + cx;
    int y = originY + cy;
    if (inside) {
        if (x >= mapW || y >= mapH)
            return false;
    } else {
        // Only the upper bound needs a check here, because the clamped pixel is never left of or
        // above the origin cell.
        x = x > mapW - 1 ? mapW - 1 : x;
        y = y > mapH - 1 ? mapH - 1 : y;
    }
    cursor.x = x;
    cursor.y = y;
    cursor.pixelX = cx * MapCellPixels;
    cursor.pixelY = cy * MapCellPixels;
    return true;
}
