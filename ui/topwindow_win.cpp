/*
 * Ties a window object to a system window made with CreateWindowEx. The object's pointer arrives
 * as the creation parameter, is kept in the window's user data from WM_NCCREATE until WM_DESTROY,
 * and in between leads each message to the object's ClassProc.
 */
#include "ui/topwindow_win.h"

void cTopWindow::Init(uint16_t resId, HWND parent, cWindowManager* manager)
{
    m_ResId = resId;
    m_hParent = parent;
    m_lpWndMgr = manager;
    m_hInst = FrameworkInstance();
}

int cTopWindow::DefProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // The base runs first, so m_hWnd is already set when OnCreate is called.
    int result = cWindow::DefProc(hWnd, msg, wParam, lParam);
    if (msg == WM_CREATE)
        OnCreate(wParam, lParam);
    return result;
}

LRESULT CALLBACK cTopWindow::WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_NCCREATE) {
        auto* cs = reinterpret_cast<CREATESTRUCTA*>(lParam);
        SetWindowLongPtrA(hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(cs->lpCreateParams));
    }
    auto* self = reinterpret_cast<cTopWindow*>(GetWindowLongPtrA(hWnd, GWLP_USERDATA));
    // Messages such as WM_GETMINMAXINFO can come before WM_NCCREATE, when no object is known yet.
    if (!self)
        return DefWindowProcA(hWnd, msg, wParam, lParam);
    int handled = self->ClassProc(hWnd, msg, wParam, lParam);
    // Cleared only after ClassProc has seen the message; what follows, such as WM_NCDESTROY, no
    // longer reaches the object.
    if (msg == WM_DESTROY)
        SetWindowLongPtrA(hWnd, GWLP_USERDATA, 0);
    return handled ? 0 : DefWindowProcA(hWnd, msg, wParam, lParam);
}
