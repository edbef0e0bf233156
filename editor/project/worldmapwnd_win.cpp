#include "editor/project/worldmapwnd_win.h"

#include "app/appglobals_win.h"
#include "editor/stage/mainwnd_win.h"

cWorldMapWnd::cWorldMapWnd(uint16_t resId, cWindow* parent, int kind, cWindowManager* manager)
    : cDialog(resId, parent, kind, manager)
{
}

int cWorldMapWnd::ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const int result = DefProc(hWnd, msg, wParam, lParam);
    switch (msg) {
    case WM_CLOSE:
        m_Closing = 1;
        Close(0);
        return 1;
    case WM_DESTROY:
        // The base has shown and enabled the other windows again.
        if (m_Closing && MainWnd)
            MainWnd->RefreshAfterWorldMap();
        m_Closing = 0;
        return 1;
    default:
        return result;
    }
}

void cWorldMapWnd::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    m_Initialised = 1;
}
