#pragma once
// The world-map editor window as far as the application window and the idle
// tick use it. Nothing creates it until the world-map editor is built, which
// replaces this file.
#include "ui/dialog_win.h"

class cWorldMapWnd : public cDialog {
public:
    using cDialog::cDialog;
    ~cWorldMapWnd() override { Destroy(); }

    // Shows or hides the world-map window with its two palette windows.
    void Show() { cWindow::Show(1); }
    void Hide() { cWindow::Show(0); }

    // The world-map window answers its own minimise without minimising, so
    // this stays 0.
    int32_t m_Minimised = 0;
};
