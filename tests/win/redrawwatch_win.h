#pragma once
// Watches one window's WM_SETREDRAW while in scope: whether its drawing was
// last switched off or on. One watch at a time.
#include <windows.h>

class cRedrawWatch {
public:
    explicit cRedrawWatch(HWND window);
    ~cRedrawWatch();
    cRedrawWatch(const cRedrawWatch&) = delete;
    cRedrawWatch& operator=(const cRedrawWatch&) = delete;

    // True until a WM_SETREDRAW switches drawing off, then as the last one left it.
    bool Drawing() const;

private:
    HWND m_hWnd;
};
