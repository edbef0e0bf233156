#include "editor/stage/charagroupwnd_win.h"

cCharaGroupWnd::cCharaGroupWnd(cWindow* parent, cWindowManager* manager)
    : cDialog(CharaGroupWndDialog, parent, WindowKindDialog, manager)
{
}

int cCharaGroupWnd::ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    int result = DefProc(hWnd, msg, wParam, lParam);
    if (msg == WM_CLOSE) {
        Show(0);
        return 1;
    }
    return result;
}

void cCharaGroupWnd::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    m_Initialised = 1;
}
