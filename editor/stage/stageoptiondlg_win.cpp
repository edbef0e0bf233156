#include "editor/stage/stageoptiondlg_win.h"

cStageOptionDlg::cStageOptionDlg(cWindow* parent, cWindowManager* manager)
    : cDialog(StageOptionDlgDialog, parent, WindowKindDialog, manager, parent, 1)
{
}

int cStageOptionDlg::ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const int result = DefProc(hWnd, msg, wParam, lParam);
    if (msg == WM_CLOSE) {
        Close(0);
        return 1;
    }
    return result;
}

void cStageOptionDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnCommand(wParam, lParam);
    if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)
        Close(0);
}

void cStageOptionDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    m_Initialised = 1;
}
