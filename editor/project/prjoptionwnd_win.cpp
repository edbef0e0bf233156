#include "editor/project/prjoptionwnd_win.h"

#include "app/appglobals_win.h"
#include "editor/stage/mainwnd_win.h"

cPrjOptionWnd::cPrjOptionWnd(int, cMainWnd* owner, cWindowManager* manager)
    : cStandInSheet(owner, manager, 193, "プロジェクトオプション")
{
    Register(this, owner ? &owner->m_lpPrjOptionWnd : nullptr);
}

cPrjOptionWnd::~cPrjOptionWnd()
{
    // The window manager deletes a closed sheet: the main window takes over.
    CloseSheet();
    if (MainWnd)
        MainWnd->RefreshAfterPrjOption();
}
