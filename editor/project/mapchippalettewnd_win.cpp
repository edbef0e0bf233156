/*
 * Shows the world map's chips in a small scrolling palette and passes a click to WorldMapEdit as
 * the selected chip. OnInitDialog builds the status bar and canvas, and OnSize keeps the canvas,
 * top row and scroll bar in step. ClassProc sends size and scroll messages through these and then
 * repaints, with OnPaint reading the chips and the selection afresh. The place is saved to
 * EditConfig on destruction, where the next palette's constructor finds it.
 */
#include "editor/project/mapchippalettewnd_win.h"

#include "app/appobjects_win.h"
#include "app/projectload.h"
#include "data/projectfolder.h"
#include "editor/project/mapchippalettegeometry.h"
#include "editor/project/worldmapids.h"

#include <algorithm>

namespace {

constexpr uint16_t StatusId = 1;
constexpr DWORD ChipPaletteStyle = WS_POPUP | WS_CAPTION | WS_THICKFRAME;
constexpr int BackColour = 53;
constexpr COLORREF FrameColour = RGB(0x7F, 0x00, 0xFF);

// The saved place, else right of the world-map window, a little below its top.
POINT InitialPlace(cWindow* parent)
{
    const cWindowPos& saved = EditConfig.m_Windows[WndWorldChip];
    if (saved.m_Saved)
        return {saved.m_X, saved.m_Y};
    RECT rc = {};
    if (parent && parent->m_hWnd)
        GetWindowRect(parent->m_hWnd, &rc);
    // Without a parent window the rectangle stays zero and the place is (0, 10).
    return {rc.right, rc.top + 10};
}

int InitialHeight()
{
    const cWindowPos& saved = EditConfig.m_Windows[WndWorldChip];
    if (!saved.m_Saved)
        return ChipPaletteCanvasMaxHeight;
    // A saved height is held between 32 and 64 pixels; the saved width is not read, as the width
    // is fixed.
    return std::clamp<int>(saved.m_Height, ChipPaletteCanvasMinHeight, ChipPaletteCanvasMaxHeight);
}

}

cMapChipPaletteWnd::cMapChipPaletteWnd(uint16_t resId, cWindow* parent, int kind, cWindowManager* manager)
    : cDialog(resId, parent, kind, manager, InitialPlace(parent).x, InitialPlace(parent).y)
{
    // The least and greatest widths are equal, so only the height can change, from one row to two.
    SetLayout(ChipPaletteCanvasWidth, InitialHeight(), ChipPaletteCanvasWidth, ChipPaletteCanvasMinHeight,
              ChipPaletteCanvasWidth, ChipPaletteCanvasMaxHeight, ChipPaletteStyle, 0, 0, 1, LayoutVertBar);
    m_CanvasParam.Set(MapChipPaletteCanvasId, ChipPaletteCanvasWidth, ChipPaletteCanvasMaxHeight);
}

cMapChipPaletteWnd::~cMapChipPaletteWnd()
{
    // Destroy is called while the object is still of this class, so that WM_DESTROY can reach this
    // ClassProc and save the place.
    Destroy();
}

void cMapChipPaletteWnd::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    AddStatusBar(StatusId, "");
    AddCanvas();
    OnSize();
    UpdateCtrls();
    // Set last, because OnPaint returns at once until then and must not draw on a half-built
    // window.
    m_Initialised = 1;
}

void cMapChipPaletteWnd::OnSize()
{
    const sCanvas& c = Canvas();
    if (m_Canvas.m_hWnd && c.width > 0 && c.height > 0) {
        SetWindowPos(m_Canvas.m_hWnd, nullptr, c.x, c.y, c.width, c.height, SWP_NOZORDER | SWP_NOACTIVATE);
        m_Canvas.RefreshPos();
    }
    const int chips = WorldMap.m_Chips.Count();
    // The limit moves with the height: 30 chips fill 6 rows, so the top row may reach 5 with one
    // row shown but only 4 with two.
    m_TopRow = std::clamp(m_TopRow, 0, ChipPaletteLastTopRow(chips, c.height));
    if (!m_VScroll.m_hWnd)
        return;
    // With a page of the rows shown, the bar stops where the last rows fill
    // the canvas.
    m_VScroll.SetRange(0, std::max(ChipPaletteRows(chips) - 1, 0));
    m_VScroll.SetPage(std::max(c.height / 32, 1));
    m_VScroll.SetPos(m_TopRow);
}

void cMapChipPaletteWnd::SavePlace(HWND hWnd)
{
    RECT rc;
    if (!GetWindowRect(hWnd, &rc))
        return;
    // The position is the window's but the size is the canvas's, which is what the constructor
    // gives back to SetLayout.
    EditConfig.m_Windows[WndWorldChip].Set(rc.left, rc.top, Canvas().width, Canvas().height);
    EditConfig.SaveFile(ProjectPath(PathEditConfig));
}

void cMapChipPaletteWnd::OnLButtonDown(WPARAM, LPARAM lParam)
{
    const sCanvas& c = Canvas();
    // The casts to short keep the sign, so a point left of or above the canvas comes out negative
    // and is rejected below.
    const int x = static_cast<short>(LOWORD(lParam)) - c.x;
    const int y = static_cast<short>(HIWORD(lParam)) - c.y;
    if (x < 0 || y < 0 || x >= c.width || y >= c.height)
        return;
    WorldMapEdit.SelectChip(ChipPaletteIndexAt(x, y, m_TopRow));
    OnPaint();
}

int cMapChipPaletteWnd::ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // The default handling comes first, so the cases below work on the state it leaves.
    const int result = DefProc(hWnd, msg, wParam, lParam);
    switch (msg) {
    case WM_SIZE:
        OnSize();
        break;
    case WM_VSCROLL:
        m_TopRow = m_VScroll.m_hWnd ? m_VScroll.GetPos() : 0;
        break;
    case WM_CLOSE:
        // The world-map window decides when its palettes go.
        return 1;
    // The window still exists during WM_DESTROY, so its rectangle can be read; returning here also
    // skips the repaint.
    case WM_DESTROY:
        SavePlace(hWnd);
        return 1;
    default:
        return result;
    }
    OnPaint();
    return 1;
}

void cMapChipPaletteWnd::OnPaint()
{
    if (!m_Initialised)
        return;
    const cWorldMapEdit& edit = WorldMapEdit;
    cSurface& s = m_Canvas.Back();
    if (s.HasBitmap()) {
        // Clearing the whole surface first leaves slots without a chip in the background colour.
        s.FillRGB(&SecondPalette[BackColour]);
        const cSurface& sheet = TileSurfaces[SheetWorldChip];
        const int chips = WorldMap.m_Chips.Count();
        for (int r = 0; r < ChipPaletteRowsShown; ++r)
            for (int col = 0; col < ChipPaletteColumns; ++col) {
                const int index = (m_TopRow + r) * ChipPaletteColumns + col;
                // This leaves only the column loop; once the chips have run out, the next row
                // stops at its first column too.
                if (index >= chips || !sheet.HasBitmap())
                    break;
                const int g = WorldMap.m_Chips[index].m_nGraphic;
                // The sheet has five tiles to a row: graphic 12 is taken from (64, 64). A negative
                // graphic draws nothing.
                if (g >= 0)
                    s.BltMasked(col * 32, r * 32, 32, 32, sheet, (g % 5) * 32, (g / 5) * 32);
            }
        if (edit.m_Selection != -1 && s.SelectPen(PS_SOLID, 2, FrameColour)) {
            const int sel = edit.m_Selection;
            // Selection 12 with top row 1 is framed at (64, 32). A selection scrolled out of view
            // gets a y beyond the rows shown, such as -32 for one row above.
            s.FrameRect((sel % ChipPaletteColumns) * 32, (sel / ChipPaletteColumns - m_TopRow) * 32, 32, 32);
            s.RestorePen();
        }
        m_Canvas.Present();
    }
    // The status text is refreshed even when there is no canvas bitmap to draw on.
    if (m_hStatus) {
        const std::string text = ChipPaletteStatus(edit.m_Selection, WorldMap.m_Chips);
        SendMessageA(m_hStatus, SB_SETTEXTA, SB_SIMPLEID, reinterpret_cast<LPARAM>(text.c_str()));
    }
}
