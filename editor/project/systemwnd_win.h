#pragma once
// cSystemWnd: the system settings window, a modeless property sheet
// "システムの設定" with six pages in the tab order of eSysTab. It owns its
// pages and deletes them in tab order. Page windows are created when their
// tab is first shown; OK and 適用 store every shown page and write
// data\System.dat (ApplyAll), Cancel and the close box drop what was not
// applied. When the sheet goes, tabs 1 and 2 stop the music and the main
// editor window takes over again.
#include "editor/project/systemids.h"
#include "ui/propwnd_win.h"

class cSysPage;

class cSystemWnd : public cPropWnd {
public:
    // Lists itself with the window manager together with the main window's
    // pointer to it (the holder), which the manager clears when the sheet closes.
    cSystemWnd(cSystemWnd** holder, cWindow* owner, cWindowManager* manager);
    ~cSystemWnd() override;

    // Builds the six pages and the sheet, opening on tab 1; 1 on success.
    int Create(int othersFlags = 0);

    // The sheet's apply, answered by tab 1: every page stores its fields in
    // tab order, then the file is written. False when it could not be
    // (reported).
    bool ApplyAll();

    cSysPage* m_lpPages[SysTabCount] = {};
};
