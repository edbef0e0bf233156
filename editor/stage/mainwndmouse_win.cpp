// Mouse editing on the canvas of the main editor window: the cursor, and
// the canvas messages, the selection keys and the drags outside the canvas
// turned into calls of the drawing tools. A drag holds the mouse from its
// press to its release, so its moves and its release come here wherever
// the pointer is.
#include "editor/stage/mainwnd_win.h"

#include "app/appobjects_win.h"
#include "app/programstage.h"
#include "editor/stage/mapgeometry.h"
#include "editor/stage/mapmouse.h"

namespace {

eMapMouse MapEvent(UINT msg)
{
    switch (msg) {
    case WM_LBUTTONDOWN:
        return MapLeftDown;
    case WM_LBUTTONUP:
        return MapLeftUp;
    case WM_LBUTTONDBLCLK:
        // The second press of a quick double click comes as this message
        // instead of a press: the tools take it as the press it is, so a
        // stroke begun with it has its undo snapshot and marks the stage.
        return MapLeftDown;
    case WM_RBUTTONDOWN:
        return MapRightDown;
    case WM_RBUTTONUP:
        return MapRightUp;
    case WM_RBUTTONDBLCLK:
        return MapRightDouble;
    default:
        return MapMouseMove;
    }
}

}

sMapPointer cMainWnd::MapPointer() const
{
    const CursorPos& cursor = CursorStack.Current();
    sMapPointer p;
    p.x = cursor.x;
    p.y = cursor.y;
    p.leftHeld = m_Mouse.lHeld != 0;
    p.rightHeld = m_Mouse.rHeld != 0;
    return p;
}

void cMainWnd::OnMouse(UINT msg)
{
    if (StageEdit.m_StageOpen) {
        UpdateCursor();
        cMapMouse mouse(ProgramStage(), StageEdit, m_ToolHost);
        if (MessageOnCanvas()) {
            mouse.OnMouse(MapEvent(msg), MapPointer());
            if ((msg == WM_LBUTTONDOWN || msg == WM_RBUTTONDOWN) && m_hWnd)
                SetFocus(m_hWnd);
        } else if (mouse.OnDragOutside(MapEvent(msg), MapPointer())) {
            // Beyond the edge the view scrolls while the pointer moves.
            AutoScroll(nullptr, nullptr);
            ReadOrigin();
        }
    }
    // A drag has the mouse from its press to its release.
    HoldMouse(StageEdit.m_StageOpen && StageEdit.m_Drag);
}

void cMainWnd::OnMouseLost(HWND taker)
{
    if (taker == m_hWnd || !StageEdit.m_Drag)
        return;
    cMapMouse mouse(ProgramStage(), StageEdit, m_ToolHost);
    mouse.EndLostDrag(MapPointer());
}

void cMainWnd::OnSelectionKey(int key)
{
    cMapMouse mouse(ProgramStage(), StageEdit, m_ToolHost);
    mouse.OnKey(key, MapPointer());
    // A cut ends the selection's drag: the mouse goes back to the windows
    // under it.
    HoldMouse(StageEdit.m_Drag != 0);
}

// The drag ended before the change (cMapMouse::SetLayer): the mouse goes
// back to the windows under it.
void cMainWnd::NextLayer()
{
    cMapMouse mouse(ProgramStage(), StageEdit, m_ToolHost);
    mouse.NextLayer(MapPointer());
    HoldMouse(false);
}

void cMainWnd::ChangeLayer(int layer)
{
    cMapMouse mouse(ProgramStage(), StageEdit, m_ToolHost);
    mouse.SetLayer(layer, MapPointer());
    HoldMouse(false);
}

void cMainWnd::ChangeTool(int tool)
{
    cMapMouse mouse(ProgramStage(), StageEdit, m_ToolHost);
    mouse.SetTool(tool, MapPointer());
    HoldMouse(false);
}

void cMainWnd::UpdateCursor()
{
    const cStage& stage = ProgramStage();
    const sCanvas& c = Canvas();
    sCursorCell cell;
    CursorPos& cursor = CursorStack.Current();
    cell.x = cursor.x;
    cell.y = cursor.y;
    if (!CursorFromMouse(m_Mouse.x, m_Mouse.y, c.width, c.height, m_OriginX, m_OriginY, stage.m_nWidth,
                         stage.m_nHeight, cell))
        return;
    cursor.x = cell.x;
    cursor.y = cell.y;
    cursor.viewX = cell.pixelX;
    cursor.viewY = cell.pixelY;
}
