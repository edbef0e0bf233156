#pragma once
// The system settings window, a property sheet. Until its pages are built it has one
// page that says so; closing it returns the editor to the main window as the
// finished window will.
#include "ui/propwnd_win.h"

class cMainWnd;

class cSystemWnd : public cPropWnd {
public:
    // Lists itself with the window manager together with the main window's
    // pointer to it, which the manager clears when the sheet closes.
    cSystemWnd(int key, cMainWnd* owner, cWindowManager* manager);
    // The main editor window takes over again.
    ~cSystemWnd() override;

    // Builds the pages and the sheet; 1 on success.
    int Create();

private:
    cDialog* m_lpPage = nullptr;
};
