// Mouse editing on the canvas of the main editor window: the cursor, the
// dispatch to the drawing tools and the selection keys' operations.
//
// Until the drawing tools are built the cursor follows the mouse and the
// tools, the selection and the drags write nothing.
#include "editor/stage/mainwnd_win.h"

#include "app/appobjects_win.h"
#include "app/programstage.h"
#include "editor/stage/mapgeometry.h"

void cMainWnd::OnMouse(UINT msg)
{
    if (!StageEdit.m_StageOpen)
        return;
    UpdateCursor();
    if (msg == WM_LBUTTONDOWN)
        StageEdit.m_StageModified = 1;
    if (StageEdit.m_Mode != 5 && StageEdit.m_Tool >= 0 && StageEdit.m_Tool < 5)
        (this->*m_ToolHandlers[StageEdit.m_Tool])(msg);
    if ((msg == WM_LBUTTONDOWN || msg == WM_RBUTTONDOWN) && m_hWnd)
        SetFocus(m_hWnd);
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

void cMainWnd::OnIdle()
{
}

void cMainWnd::PenTool(UINT msg)
{
}

void cMainWnd::LineTool(UINT msg)
{
}

void cMainWnd::RectTool(UINT msg)
{
}

void cMainWnd::FloodFill(UINT msg)
{
}

void cMainWnd::EditTool(UINT msg)
{
}

void cMainWnd::PushUndoForEdit()
{
    if (GetAsyncKeyState(VK_SHIFT) < 0)
        PushUndo(LayerMaskAll);
    else
        PushUndoLayer();
}

void cMainWnd::CopySelection()
{
}

void cMainWnd::ClearSelection()
{
}

void cMainWnd::ReverseSelection()
{
}
