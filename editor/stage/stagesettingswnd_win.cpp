/*
 * Owns the three pages of the stage settings sheet and moves data from them into the stage. Create
 * makes the pages, lists them for the base class and lets it build the sheet; the destructor takes
 * the sheet down before it deletes them.
 */
#include "editor/stage/stagesettingswnd_win.h"

#include "editor/stage/mainwnd_win.h"
#include "editor/stage/stageadvanced2page_win.h"
#include "editor/stage/stageadvancedpage_win.h"
#include "editor/stage/stagebasicpage_win.h"
#include "ui/messagebox.h"

#include <new>

// A null owner is allowed: no member address is then formed from it.
cStageSettingsWnd::cStageSettingsWnd(int, cMainWnd* owner, cWindowManager* manager)
    : cStageSettingsWnd(owner, manager, owner ? &owner->m_lpStageSettingsWnd : nullptr)
{
}

cStageSettingsWnd::cStageSettingsWnd(cWindow* owner, cWindowManager* manager, cStageSettingsWnd** ownerMember)
    : cPropWnd(1, owner, manager)
{
    Register(this, ownerMember);
}

cStageSettingsWnd::~cStageSettingsWnd()
{
    // The pages' windows go before their objects.
    DestroySheet();
    delete m_lpBasicPage;
    m_lpBasicPage = nullptr;
    delete m_lpAdvancedPage;
    m_lpAdvancedPage = nullptr;
    delete m_lpAdvanced2Page;
    m_lpAdvanced2Page = nullptr;
}

int cStageSettingsWnd::Create(int othersFlags)
{
    m_lpBasicPage = new (std::nothrow) cStageBasicPage(this, m_lpOwner, m_lpWndMgr);
    m_lpAdvancedPage = new (std::nothrow) cStageAdvancedPage(m_lpOwner, m_lpWndMgr);
    m_lpAdvanced2Page = new (std::nothrow) cStageAdvanced2Page(m_lpOwner, m_lpWndMgr);
    // The nothrow new gives null on failure. Pages that were made stay in their members for the
    // destructor to delete.
    if (!m_lpBasicPage || !m_lpAdvancedPage || !m_lpAdvanced2Page) {
        OutOfMemory();
        return 0;
    }
    m_Pages.push_back(m_lpBasicPage);
    m_Pages.push_back(m_lpAdvancedPage);
    m_Pages.push_back(m_lpAdvanced2Page);
    if (!cPropWnd::Create(othersFlags))
        return 0;
    SetWindowTextA(m_hSheet, "ステージの設定");
    return 1;
}

void cStageSettingsWnd::ApplyAll()
{
    // With one page missing nothing is stored, not even by the pages that exist.
    if (!m_lpBasicPage || !m_lpAdvancedPage || !m_lpAdvanced2Page)
        return;
    for (int pass = 0; pass < 2; ++pass) {
        // Only the basic page is told which pass is running, 0 or 1.
        m_lpBasicPage->Apply(pass);
        m_lpAdvancedPage->Apply();
        m_lpAdvanced2Page->Apply();
    }
}
