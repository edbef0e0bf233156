/*
 * Puts its own procedure in front of a window's to note whether the last WM_SETREDRAW turned
 * drawing on or off, and hands every message on to the original.
 */
#include "tests/win/redrawwatch_win.h"

namespace {

WNDPROC g_Original = nullptr;
bool g_Drawing = true;

LRESULT CALLBACK WatchProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_SETREDRAW)
        g_Drawing = wParam != 0;
    return CallWindowProcA(g_Original, hWnd, msg, wParam, lParam);
}

}

cRedrawWatch::cRedrawWatch(HWND window) : m_hWnd(window)
{
    g_Drawing = true;
    g_Original = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(WatchProc)));
}

cRedrawWatch::~cRedrawWatch()
{
    // A window destroyed before the watch has no procedure left to restore.
    if (IsWindow(m_hWnd))
        SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_Original));
    g_Original = nullptr;
}

bool cRedrawWatch::Drawing() const
{
    return g_Drawing;
}
