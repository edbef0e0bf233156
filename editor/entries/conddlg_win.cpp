#include "editor/entries/conddlg_win.h"

cCondDlg::cCondDlg(uint16_t resId, cWindow* parent, cWindowManager* manager, cCtrl* centreOn, int centre,
                   const CondEditParam& param)
    : cDialog(resId, parent, WindowKindDialog, manager, centreOn, centre), m_Param(param)
{
}

cCondDlg::~cCondDlg()
{
    Destroy();
}

int cCondDlg::ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_CLOSE || (msg == WM_COMMAND && LOWORD(wParam) == IDCANCEL)) {
        Close(0);
        return 1;
    }
    const int handled = DefProc(hWnd, msg, wParam, lParam);
    if (!handled)
        return 0;
    OnPaint();
    return 1;
}
