/*
 * Creates all ten page objects before the sheet opens, then routes apply, idle ticks and closing
 * between the sheet, the pages and the database. m_lpDbPages owns the pages, while m_Pages holds
 * the same pointers for the sheet.
 */
#include "editor/project/databasewnd_win.h"

#include "app/appobjects_win.h"
#include "editor/shared/editorhost.h"
#include "editor/project/dbpageanime_win.h"
#include "editor/project/dbpageanimeset_win.h"
#include "editor/project/dbpagebgm_win.h"
#include "editor/project/dbpagecharaeffect_win.h"
#include "editor/project/dbpagecharaexc_win.h"
#include "editor/project/dbpageeffect_win.h"
#include "editor/project/dbpagepicture_win.h"
#include "editor/project/dbpagescreffect_win.h"
#include "editor/project/dbpagesound_win.h"
#include "editor/project/dbpageswordtype_win.h"
#include "editor/shared/savefailure.h"
#include "ui/messagebox.h"

#include <new>

namespace {

using PageMaker = cDbPage* (*)(cWindow* owner, cWindowManager* manager);

// Gives each page type a maker of one signature, so a table can hold them; a failed allocation
// comes back as null, which Create tests.
template <class TPage>
cDbPage* MakePage(cWindow* owner, cWindowManager* manager)
{
    return new (std::nothrow) TPage(owner, manager);
}

// Indexed by tab, so the order must be that of eDbTab.
const PageMaker PageMakers[DbTabCount] = {
    MakePage<cDbPageAnimeSet>,
    MakePage<cDbPageAnime>,
    MakePage<cDbPageCharaExc>,
    MakePage<cDbPageSwordType>,
    MakePage<cDbPageEffect>,
    MakePage<cDbPageCharaEffect>,
    MakePage<cDbPageScrEffect>,
    MakePage<cDbPagePicture>,
    MakePage<cDbPageSound>,
    MakePage<cDbPageBgm>,
};

}

cDatabaseWnd::cDatabaseWnd(cDatabaseWnd** holder, cWindow* owner, cWindowManager* manager) : cPropWnd(1, owner, manager)
{
    Register(this, holder);
}

cDatabaseWnd::~cDatabaseWnd()
{
    // Its pages' windows go with the sheet: tab 0 hands the editor back.
    DestroySheet();
    for (cDbPage*& page : m_lpDbPages) {
        delete page;
        page = nullptr;
    }
    // These pointers now refer to deleted pages, so they go before the base destructor runs.
    m_Pages.clear();
}

int cDatabaseWnd::Create(int othersFlags)
{
    for (int tab = 0; tab < DbTabCount; ++tab) {
        m_lpDbPages[tab] = PageMakers[tab](m_lpOwner, m_lpWndMgr);
        if (!m_lpDbPages[tab]) {
            OutOfMemory();
            return 0;
        }
    }
    // Tab 0 alone gets the window pointer, so one Apply of the sheet saves once and not once per
    // page.
    m_lpDbPages[DbTabAnimeSet]->SetSheetOwner(this);
    for (cDbPage* page : m_lpDbPages)
        m_Pages.push_back(page);
    if (!cPropWnd::Create(othersFlags))
        return 0;
    SetWindowTextA(m_hSheet, "データベース");
    return 1;
}

bool cDatabaseWnd::Apply()
{
    // An array of cDbPage pointers cannot pass as an array of interface pointers; each one has to
    // be converted by itself.
    iDbPageStore* pages[DbTabCount];
    for (int tab = 0; tab < DbTabCount; ++tab)
        pages[tab] = m_lpDbPages[tab];
    return ApplyDatabasePages(pages, DbTabCount, Database, ReportSaveFailure);
}

void cDatabaseWnd::Tick(int step)
{
    if (!m_hSheet)
        return;
    // The sheet may have no current page, so the index is checked before use.
    const int tab = GetCurPage();
    if (tab < 0 || tab >= DbTabCount || !m_lpDbPages[tab])
        return;
    if (DbTabAnimates(tab))
        m_lpDbPages[tab]->DrawPreview(step);
    else
        m_lpDbPages[tab]->OnPaint();
}

void cDatabaseWnd::OnClosed()
{
    BgmManager.Stop();
    if (iEditorHost* host = EditorHost())
        host->RefreshAfterDatabase();
}
