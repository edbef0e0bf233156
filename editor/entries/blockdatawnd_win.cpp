/*
 * Opens the editing window for a block entry with a single page, which is allocated without
 * throwing and handed to AddPage, whose result goes back to the caller.
 */
#include "editor/entries/blockdatawnd_win.h"

#include "editor/entries/entryids.h"
#include "editor/entries/blockdatadlg_win.h"

#include <new>

int32_t cBlockDataWnd::RememberedPage = 0;

cBlockDataWnd::cBlockDataWnd(const cEntryEditContext& context, cWindow* owner, cWindowManager* manager)
    : cEntryWndOf(context, owner, manager, "ブロックデータ", &RememberedPage, &iEditorHost::OnBlockEntryClosed)
{
}

cBlockDataWnd::~cBlockDataWnd()
{
    Teardown();
}

int cBlockDataWnd::MakePages()
{
    return AddPage(new (std::nothrow) cBlockDataDlg(this, m_lpOwner, m_lpWndMgr));
}
