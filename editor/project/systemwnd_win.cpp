#include "editor/project/systemwnd_win.h"

#include "app/appglobals_win.h"
#include "editor/stage/mainwnd_win.h"

cSystemWnd::cSystemWnd(int, cMainWnd* owner, cWindowManager* manager)
    : cStandInSheet(owner, manager, 248, "システムの設定")
{
    Register(this, owner ? &owner->m_lpSystemWnd : nullptr);
}

cSystemWnd::~cSystemWnd()
{
    // The window manager deletes a closed sheet: the main window takes over.
    CloseSheet();
    if (MainWnd)
        MainWnd->RefreshAfterSettings();
}
