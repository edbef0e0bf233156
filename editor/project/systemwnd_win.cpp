/*
 * Builds the settings sheet and carries out its apply. Create makes one page object for each tab
 * and hands them to the sheet; ApplyAll lets them store into SystemData, saves that and marks the
 * pages for refresh. The page objects live in m_lpPages, which the destructor frees, while m_Pages
 * is the sheet's list of the same pointers.
 */
#include "editor/project/systemwnd_win.h"

#include "app/appobjects_win.h"
#include "data/projectfolder.h"
#include "editor/shared/savefailure.h"
#include "editor/project/syspagegeneral_win.h"
#include "editor/project/syspageini_win.h"
#include "editor/project/syspagemenu_win.h"
#include "editor/project/syspagemode_win.h"
#include "editor/project/syspagestocksound_win.h"
#include "editor/project/syspageterms_win.h"
#include "ui/messagebox.h"

#include <new>

namespace {

using PageMaker = cSysPage* (*)(cWindow* owner, cWindowManager* manager);

template <class TPage>
cSysPage* MakePage(cWindow* owner, cWindowManager* manager)
{
    // Null instead of an exception when memory runs out, which Create tests.
    return new (std::nothrow) TPage(owner, manager);
}

// Indexed by tab, so the order must be that of eSysTab.
const PageMaker PageMakers[SysTabCount] = {
    MakePage<cSysPageGeneral>, MakePage<cSysPageMode>,  MakePage<cSysPageStockSound>,
    MakePage<cSysPageMenu>,    MakePage<cSysPageTerms>, MakePage<cSysPageIni>,
};

}

cSystemWnd::cSystemWnd(cSystemWnd** holder, cWindow* owner, cWindowManager* manager) : cPropWnd(1, owner, manager)
{
    Register(this, holder);
}

cSystemWnd::~cSystemWnd()
{
    // The pages' windows go with the sheet: tabs 1 and 2 hand the editor back.
    DestroySheet();
    for (cSysPage*& page : m_lpPages) {
        delete page;
        page = nullptr;
    }
    m_Pages.clear();
}

int cSystemWnd::Create(int othersFlags)
{
    // The pages bind the elements of the fixed lists; a short list would
    // leave a control without its field.
    SystemData.FixLengths();
    for (int tab = 0; tab < SysTabCount; ++tab) {
        m_lpPages[tab] = PageMakers[tab](m_lpOwner, m_lpWndMgr);
        // Pages made before the failure stay in m_lpPages until the destructor deletes them.
        if (!m_lpPages[tab]) {
            OutOfMemory();
            return 0;
        }
        m_lpPages[tab]->SetSheetOwner(this);
    }
    for (cSysPage* page : m_lpPages)
        m_Pages.push_back(page);
    if (!cPropWnd::Create(othersFlags))
        return 0;
    SetWindowTextA(m_hSheet, "システムの設定");
    return 1;
}

bool cSystemWnd::ApplyAll()
{
    // An array of cSysPage pointers cannot pass as one of iSysPageStore pointers, so each is
    // converted singly.
    iSysPageStore* pages[SysTabCount];
    for (int tab = 0; tab < SysTabCount; ++tab)
        pages[tab] = m_lpPages[tab];
    const bool saved =
        ApplySystemPages(pages, SysTabCount, SystemData, ProjectPath(PathSystem), ReportSaveFailure);
    for (cSysPage* page : m_lpPages)
        page->MarkRefresh();
    return saved;
}
