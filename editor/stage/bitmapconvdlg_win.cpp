#include "editor/stage/bitmapconvdlg_win.h"

cBitmapConvDlg::cBitmapConvDlg(cWindow* parent, cWindowManager* manager)
    : cDialog(BitmapConvDlgDialog, parent, WindowKindDialog, manager, parent, 1)
{
}

int cBitmapConvDlg::ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const int result = DefProc(hWnd, msg, wParam, lParam);
    if (msg == WM_CLOSE) {
        Close(0);
        return 1;
    }
    return result;
}

void cBitmapConvDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnCommand(wParam, lParam);
    if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)
        Close(0);
}

void cBitmapConvDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    m_Initialised = 1;
}
