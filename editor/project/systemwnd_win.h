#pragma once
// The system settings window, a property sheet. Until its pages are built it has one page that
// says so.
#include "editor/project/standinsheet_win.h"

class cMainWnd;

class cSystemWnd : public cStandInSheet {
public:
    // Lists itself with the window manager together with the main window's
    // pointer to it, which the manager clears when the sheet closes.
    cSystemWnd(int key, cMainWnd* owner, cWindowManager* manager);
    // The main editor window takes over again.
    ~cSystemWnd() override;
};
