// The map view of the main editor window: canvas size, scrolling and the
// drawing of layers, grid, lines, cursor and previews.
#include "editor/stage/mainwnd_win.h"

#include "app/appobjects_win.h"
#include "app/programstage.h"
#include "base/strutil.h"
#include "editor/shared/drawtile_win.h"
#include "editor/stage/mainwndtoolhost_win.h"
#include "editor/stage/mapgeometry.h"
#include "editor/stage/mappreview.h"

namespace {

// A COLORREF holds blue, green and red from the high byte down, so this is red 255, green 64, blue
// 32.
constexpr COLORREF GuideColour = 0x2040FF;
// Red 32, green 255, blue 64 in the same byte order.
constexpr COLORREF LimitColour = 0x40FF20;
constexpr int CursorPenWidth = 2;

void DrawLines(cSurface& s, const std::vector<sViewLine>& lines, COLORREF colour)
{
    // RestorePen belongs to a successful SelectPen, so a failure leaves before both the drawing
    // and the restore.
    if (!s.SelectPen(PS_SOLID, 1, colour))
        return;
    for (const sViewLine& l : lines)
        s.Line(l.x1, l.y1, l.x2, l.y2);
    s.RestorePen();
}

// Calls draw(x, y, index) for every occupied cell of a layer that the canvas
// shows, at its canvas pixel position.
template <class Layer, class Draw>
void EachVisibleCell(const cStage& stage, const Layer& layer, const sCanvas& canvas, int originX, int originY,
                     Draw draw)
{
    const int rows = VisibleCells(canvas.height);
    const int columns = VisibleCells(canvas.width);
    for (int i = 0; i < rows; ++i) {
        const int y = originY + i;
        // The origin may lie outside the map, so such rows and columns are skipped and the walk
        // goes on. With originX at -2, columns 0 and 1 of the canvas stay empty and map column 0
        // is drawn at 2 * MapCellPixels.
        if (y < 0 || y >= stage.m_nHeight)
            continue;
        for (int j = 0; j < columns; ++j) {
            const int x = originX + j;
            if (x < 0 || x >= stage.m_nWidth)
                continue;
            const int index = stage.CellIndex(x, y);
            // The index is checked before the cell is read; a graphicNo of 0 marks an empty cell.
            if (!layer.IsIndex(index) || layer[index].graphicNo == 0)
                continue;
            draw(j * MapCellPixels, i * MapCellPixels, layer[index]);
        }
    }
}

}

// The order matters: the canvas takes its new size first, then the scroll bars get ranges and
// pages for that size, and the origin is read back last because a new range can move a bar's
// position.
void cMainWnd::OnSize()
{
    const sCanvas& c = Canvas();
    if (m_Canvas.m_hWnd && c.width > 0 && c.height > 0) {
        m_Canvas.MoveTo(c.x, c.y);
        // A mere move keeps the attached canvas; it is attached again only when its width or
        // height changed.
        if (m_Canvas.Width() != c.width || m_Canvas.Height() != c.height) {
            m_CanvasParam.Set(MainWndCanvas, c.width, c.height);
            m_Canvas.Attach(this, m_CanvasParam);
        }
    }
    const cStage& stage = ProgramStage();
    const sScrollSpan h = MapScrollSpan(stage.m_nWidth, c.width);
    const sScrollSpan v = MapScrollSpan(stage.m_nHeight, c.height);
    if (m_HScroll.m_hWnd) {
        m_HScroll.SetRange(h.minimum, h.maximum);
        m_HScroll.SetPage(h.page);
    }
    if (m_VScroll.m_hWnd) {
        m_VScroll.SetRange(v.minimum, v.maximum);
        m_VScroll.SetPage(v.page);
    }
    ReadOrigin();
}

void cMainWnd::OnScroll(UINT msg)
{
    if (msg == WM_HSCROLL)
        m_OriginX = m_HScroll.GetPos();
    else
        m_OriginY = m_VScroll.GetPos();
}

void cMainWnd::OnWheel(WPARAM wParam)
{
    // The stage chooses the axis: 0 scrolls sideways, 1 scrolls up and down, and another value
    // ignores the wheel. The origin is read back afterwards, since ScrollBy moves the bar and not
    // the origin fields.
    const int cells = WheelCells(static_cast<unsigned long long>(wParam));
    switch (ProgramStage().m_WheelDirection) {
    case 0:
        m_HScroll.ScrollBy(cells);
        break;
    case 1:
        m_VScroll.ScrollBy(cells);
        break;
    default:
        return;
    }
    ReadOrigin();
}

void cMainWnd::OnPaint()
{
    if (!m_Initialised)
        return;
    cSurface& s = m_Canvas.Back();
    // Without a stage the canvas is cleared and presented once per paint, and the status text is
    // left alone.
    if (!StageEdit.m_StageOpen) {
        if (s.HasBitmap()) {
            s.Fill(0);
            m_Canvas.Present();
        }
        return;
    }
    if (s.HasBitmap()) {
        // Later drawing covers earlier: the layers come first, then grid, guide and limits, and
        // the cursor with its preview on top. Presenting at the end shows the finished picture in
        // one go.
        s.Fill(0);
        DrawBlockLayer(s);
        DrawCharaLayer(s);
        DrawItemLayer(s);
        DrawGrid(s, m_Canvas.Width(), m_Canvas.Height());
        DrawCentreGuide(s);
        DrawScrollLimits(s);
        DrawCursor(s);
        m_Canvas.Present();
    }
    ShowStatus();
}

void cMainWnd::ShowStatus()
{
    if (!m_hStatus)
        return;
    const CursorPos& cursor = CursorStack.Current();
    const std::string text = Format("座標 (%d,%d)", cursor.x, cursor.y);
    // SendMessageA returns after the status bar has handled the text, so the local string lives
    // long enough.
    SendMessageA(m_hStatus, SB_SETTEXTA, SB_SIMPLEID, reinterpret_cast<LPARAM>(text.c_str()));
}

void cMainWnd::DrawBlockLayer(cSurface& s)
{
    const cStage& stage = ProgramStage();
    EachVisibleCell(stage, stage.m_BlockLayer, Canvas(), m_OriginX, m_OriginY,
                    [&](int x, int y, const cEdBlock& cell) { DrawBlockTile(s, x, y, cell, 0); });
}

void cMainWnd::DrawCharaLayer(cSurface& s)
{
    const cStage& stage = ProgramStage();
    EachVisibleCell(stage, stage.m_CharaLayer, Canvas(), m_OriginX, m_OriginY,
                    [&](int x, int y, const cEdChara& cell) { DrawCharaTile(s, x, y, cell, 0); });
}

// Items are half-size marks in the top-right quarter, over blocks and characters.
void cMainWnd::DrawItemLayer(cSurface& s)
{
    const cStage& stage = ProgramStage();
    EachVisibleCell(stage, stage.m_ItemLayer, Canvas(), m_OriginX, m_OriginY,
                    [&](int x, int y, const cEdItem& cell) { DrawItemTile(s, x, y, cell, 1); });
}

void cMainWnd::DrawCentreGuide(cSurface& s)
{
    std::vector<sViewLine> lines;
    // These lines take no origin, so they keep their place on the canvas while the map scrolls
    // under them.
    CentreGuideLines(lines);
    DrawLines(s, lines, GuideColour);
}

void cMainWnd::DrawScrollLimits(cSurface& s)
{
    std::vector<sViewLine> lines;
    // These depend on the origin and so move with the map.
    ScrollLimitLines(ProgramStage(), m_OriginX, m_OriginY, lines);
    DrawLines(s, lines, LimitColour);
}

void cMainWnd::DrawCursor(cSurface& s)
{
    const cStage& stage = ProgramStage();
    const CursorPos& cursor = CursorStack.Current();
    // Gathers the tool state, the mouse and the view into one plain record, so that DrawCursorPlan
    // can decide colour, preview cells and frames without a window. A new input to that decision
    // has to be copied here too.
    sCursorView v;
    v.mode = StageEdit.m_Mode;
    v.drag = StageEdit.m_Drag;
    v.leftHeld = m_Mouse.lHeld;
    v.cursorX = cursor.x;
    v.cursorY = cursor.y;
    v.cursorPixelX = cursor.viewX;
    v.cursorPixelY = cursor.viewY;
    v.originX = m_OriginX;
    v.originY = m_OriginY;
    v.mapWidth = stage.m_nWidth;
    v.mapHeight = stage.m_nHeight;
    v.patternWidth = StageEdit.m_PatternWidth;
    v.patternHeight = StageEdit.m_PatternHeight;
    v.selectStartX = StageEdit.m_SelStartX;
    v.selectStartY = StageEdit.m_SelStartY;
    v.lineStartX = StageEdit.m_LineStartX;
    v.lineStartY = StageEdit.m_LineStartY;
    v.rectStartX = StageEdit.m_RectX;
    v.rectStartY = StageEdit.m_RectY;
    v.rectWidth = StageEdit.m_RectWidth;
    v.rectHeight = StageEdit.m_RectHeight;
    const sCursorDrawing d = DrawCursorPlan(v);
    if (!s.SelectPen(PS_SOLID, CursorPenWidth, d.colour))
        return;
    // The pattern goes first and the frames over it, or the tiles would hide the frame lines.
    for (const sPreviewCell& c : d.cells)
        DrawPatternCell(s, c.x, c.y, c.pattern);
    for (const sViewRect& r : d.frames)
        s.FrameRect(r.x, r.y, r.width, r.height);
    s.RestorePen();
}

void cMainWnd::DrawPatternCell(cSurface& s, int x, int y, int index)
{
    // Shift previews the held entries of all three layers, matching the layers an edit with Shift
    // would write. They are drawn in the map's own order, and each held list is checked on its own
    // because a list may have no entry at this index.
    const bool all = IsShiftDown();
    const int layer = StageEdit.m_EditLayer;
    if ((all || layer == 0) && StageEdit.m_HeldBlocks.IsIndex(index))
        DrawBlockTile(s, x, y, StageEdit.m_HeldBlocks[index], 0);
    if ((all || layer == 1) && StageEdit.m_HeldCharas.IsIndex(index))
        DrawCharaTile(s, x, y, StageEdit.m_HeldCharas[index], 0);
    if ((all || layer == 2) && StageEdit.m_HeldItems.IsIndex(index))
        DrawItemTile(s, x, y, StageEdit.m_HeldItems[index], 1);
}
