/*
 * Gives the row editors one common way to end: every exit handled here goes through Close, with
 * IDOK after the controls are applied and 0 otherwise.
 */
#include "editor/project/dbsubdlg_win.h"

#include "editor/project/databaseids.h"

int cDbSubDlg::ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const int result = DefProc(hWnd, msg, wParam, lParam);
    if (msg == WM_CLOSE) {
        Close(0);
        return 1;
    }
    return result;
}

void cDbSubDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    CtrlIdParam focus;
    focus.Set(DbFocusPictureId);
    m_FocusPicture.Attach(this, focus);
    m_FocusPicture.Show(0);
}

void cDbSubDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnCommand(wParam, lParam);
    OnCloseButton(wParam);
}

bool cDbSubDlg::OnCloseButton(WPARAM wParam)
{
    switch (LOWORD(wParam)) {
    case DbSubOkId:
        ApplyCtrls();
        Close(IDOK);
        return true;
    case DbSubCancelId:
    // Windows dialogs also send IDCANCEL for the Esc key, so that key ends the run like the cancel
    // button.
    case IDCANCEL:
        Close(0);
        return true;
    default:
        return false;
    }
}
