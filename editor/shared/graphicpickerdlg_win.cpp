/*
 * Shows one sheet in a modal dialog and hands back the cell clicked. OpenGraphicPicker turns a
 * kind into a sheet; RunGraphicPicker creates, runs and deletes the dialog. While it runs,
 * ClassProc repaints on each message it gets, OnPaint derives m_Hover from the mouse position, and
 * a left click writes that value through the caller's pointer, which must stay valid until the
 * modal loop ends.
 */
#include "editor/shared/graphicpickerdlg_win.h"

#include "app/appobjects_win.h"
#include "editor/shared/graphicpicker.h"
#include "editor/shared/stagetoolids.h"
#include "ui/messagebox.h"

#include <new>

namespace {

constexpr DWORD PickerStyle = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr COLORREF HoverFrameColour = RGB(255, 255, 255);
constexpr int HoverFrameWidth = 2;

}

cGraphicPickerDlg::cGraphicPickerDlg(int16_t* result, int sheet, cWindow* parent, cWindowManager* manager,
                                     cCtrl* anchor)
    : cDialog(GraphicPickerDlgId, parent, WindowKindDialog, manager, anchor, 1), m_lpResult(result), m_Sheet(sheet)
{
    SetLayout(PickerCanvasWidth, PickerCanvasHeight, 0, 0, 0, 0, PickerStyle, 0, 0, 0, 0);
    m_CanvasParam.Set(StageToolCanvasId, PickerCanvasWidth, PickerCanvasHeight);
}

void cGraphicPickerDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    AddCanvas();
    m_Canvas.MoveTo(0, 0);
    // Drawn by its owner, the canvas asks for the sheet whenever it paints,
    // the first time the picker shows included; as the template's black
    // rectangle it would paint over the sheet until the mouse moved.
    if (m_Canvas.m_hWnd) {
        const LONG style = GetWindowLongA(m_Canvas.m_hWnd, GWL_STYLE);
        // The static control's type is one value in the low bits, not a set of flags, so the old
        // type is cleared before the new one goes in.
        SetWindowLongA(m_Canvas.m_hWnd, GWL_STYLE, (style & ~SS_TYPEMASK) | SS_OWNERDRAW);
    }
    UpdateCtrls();
    // OnPaint returns early until this is set, so messages that arrive while the dialog is being
    // built draw nothing.
    m_Initialised = 1;
}

int cGraphicPickerDlg::ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const int result = DefProc(hWnd, msg, wParam, lParam);
    // Painting comes before the switch because it also updates m_Hover, which a click below
    // stores.
    OnPaint();
    switch (msg) {
    case WM_CLOSE:
        Close(0);
        return 1;
    case WM_COMMAND:
        // Escape leaves the picker as its close box does.
        if (LOWORD(wParam) == IDCANCEL) {
            Close(0);
            return 1;
        }
        return result ? 1 : 0;
    case WM_LBUTTONDOWN:
        // Without a result pointer a click still closes the picker with 1.
        if (m_lpResult)
            *m_lpResult = static_cast<int16_t>(m_Hover);
        Close(1);
        return 1;
    default:
        return result ? 1 : 0;
    }
}

void cGraphicPickerDlg::OnPaint()
{
    if (!m_Initialised || !m_hWnd)
        return;
    cSurface& s = m_Canvas.Back();
    if (!s.HasBitmap())
        return;
    s.Fill(RGB(0, 0, 0));
    // Another sheet number leaves the canvas black and m_Hover as it was.
    if (m_Sheet >= 0 && m_Sheet < PickerSheetCount) {
        s.BltMasked(0, 0, PickerCanvasWidth, PickerCanvasHeight, TileSurfaces[SheetBlockSet + m_Sheet], 0, 0, 0);
        m_Hover = PickerCellAt(m_Mouse.x, m_Mouse.y);
        int x = 0, y = 0;
        PickerCellOrigin(m_Hover, x, y);
        if (s.SelectPen(PS_SOLID, HoverFrameWidth, HoverFrameColour)) {
            s.FrameRect(x, y, PickerCellSize, PickerCellSize);
            s.RestorePen();
        }
    }
    m_Canvas.Present();
}

int RunGraphicPicker(int16_t* result, int sheet, cWindow* parent, cCtrl* anchor)
{
    cWindowManager* manager = parent && parent->m_lpWndMgr ? parent->m_lpWndMgr : &WindowManager;
    // The nothrow form returns null on failure, which the check below relies on.
    cGraphicPickerDlg* dialog = new (std::nothrow) cGraphicPickerDlg(result, sheet, parent, manager, anchor);
    if (!dialog) {
        OutOfMemory();
        return 0;
    }
    const int picked = dialog->DoModal(0);
    delete dialog;
    return picked;
}

int OpenGraphicPicker(int16_t* result, int kind, cWindow* parent, cCtrl* anchor)
{
    const int sheet = PickerSheetForKind(kind);
    if (sheet < 0)
        return 0;
    return RunGraphicPicker(result, sheet, parent, anchor);
}
