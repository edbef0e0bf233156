#pragma once
// cTopWindow: the base of the windows made with CreateWindowEx rather than
// from a dialog resource (the hidden application window).
#include "ui/window_win.h"

class cTopWindow : public cWindow {
public:
    cTopWindow() { m_Kind = WindowKindTop; }

    // Stores the resource id, the parent, the window manager and the module instance.
    void Init(uint16_t resId, HWND parent, cWindowManager* manager);
    int DefProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    virtual void OnCreate(WPARAM wParam, LPARAM lParam) {}

    // A window procedure for classes of top windows: the object comes with
    // CreateWindowEx's parameter; messages its ClassProc leaves go to DefWindowProc.
    static LRESULT CALLBACK WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);

    int32_t m_FirstMsg = 0;
};
