/*
 * Creates the window's pages in tab order, the basic page and then the flow page, and gives up as
 * soon as one cannot be added.
 */
#include "editor/entries/itemdatawnd_win.h"

#include "editor/entries/entryids.h"
#include "editor/entries/itembasicpage_win.h"
#include "editor/entries/itemflowpage_win.h"

#include <new>

int32_t cItemDataWnd::RememberedPage = 0;

cItemDataWnd::cItemDataWnd(const cEntryEditContext& context, cWindow* owner, cWindowManager* manager)
    : cEntryWndOf(context, owner, manager, "アイテムデータ", &RememberedPage, &iEditorHost::OnItemEntryClosed)
{
}

cItemDataWnd::~cItemDataWnd()
{
    // Done here, while this class's overrides can still be reached.
    Teardown();
}

int cItemDataWnd::MakePages()
{
    if (!AddPage(new (std::nothrow) cItemBasicPage(this, m_lpOwner, m_lpWndMgr)))
        return 0;
    return AddPage(new (std::nothrow) cItemFlowPage(this, m_lpOwner, m_lpWndMgr));
}
