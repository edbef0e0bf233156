/*
 * Owns the two option pages and drives their life: Create builds the pages and then the sheet
 * around them, ApplyAll stores and saves, and the destructor takes the windows down before the
 * page objects.
 */
#include "editor/project/prjoptionwnd_win.h"

#include "app/appobjects_win.h"
#include "editor/project/prjoptgeneralpage_win.h"
#include "editor/project/prjoptinheritpage_win.h"
#include "editor/project/prjoptionwnd.h"
#include "editor/shared/savefailure.h"
#include "ui/messagebox.h"

#include <new>

cPrjOptionWnd::cPrjOptionWnd(cPrjOptionWnd** holder, cWindow* owner, cWindowManager* manager) : cPropWnd(1, owner, manager)
{
    Register(this, holder);
}

cPrjOptionWnd::~cPrjOptionWnd()
{
    // The pages' windows go before their objects; the general page hands the
    // editor back as its window goes.
    DestroySheet();
    delete m_lpGeneralPage;
    m_lpGeneralPage = nullptr;
    delete m_lpInheritPage;
    m_lpInheritPage = nullptr;
    m_Pages.clear();
}

int cPrjOptionWnd::Create(int othersFlags)
{
    m_lpGeneralPage = new (std::nothrow) cPrjOptGeneralPage(this, m_lpOwner, m_lpWndMgr);
    m_lpInheritPage = new (std::nothrow) cPrjOptInheritPage(m_lpOwner, m_lpWndMgr);
    // A page that was built stays in its member, and the destructor deletes it.
    if (!m_lpGeneralPage || !m_lpInheritPage) {
        OutOfMemory();
        return 0;
    }
    m_Pages.push_back(m_lpGeneralPage);
    m_Pages.push_back(m_lpInheritPage);
    if (!cPropWnd::Create(othersFlags))
        return 0;
    // The title can be set only now, as the sheet's window comes from the base Create.
    SetWindowTextA(m_hSheet, "プロジェクトオプション");
    return 1;
}

bool cPrjOptionWnd::ApplyAll()
{
    if (m_lpGeneralPage)
        m_lpGeneralPage->Store();
    if (m_lpInheritPage)
        m_lpInheritPage->Store();
    // Both pages have stored by now, so the file gets the new values; if writing fails, PrjOption
    // still keeps them in memory.
    return SavePrjOption(PrjOption, ReportSaveFailure);
}
