#include "editor/entries/itemdatawnd_win.h"

#include "editor/entries/entryids.h"
#include "editor/entries/itembasicpage_win.h"
#include "editor/entries/itemflowpage_win.h"

#include <new>

int32_t cItemDataWnd::RememberedPage = 0;

cItemDataWnd::cItemDataWnd(const cEntryEditContext& context, cWindow* owner, cWindowManager* manager)
    : cEntryWndOf(context, owner, manager, "アイテムデータ", &RememberedPage, &iEditorHost::OnItemEntryClosed)
{
    if (cStageEdit* edit = Context().edit) {
        edit->m_pBlockDataWnd = nullptr;
        edit->m_pCharaDataWnd = nullptr;
        edit->m_pItemDataWnd = this;
    }
}

cItemDataWnd::~cItemDataWnd()
{
    Teardown();
    if (cStageEdit* edit = Context().edit; edit && edit->m_pItemDataWnd == this)
        edit->m_pItemDataWnd = nullptr;
}

int cItemDataWnd::MakePages()
{
    if (!AddPage(new (std::nothrow) cItemBasicPage(this, m_lpOwner, m_lpWndMgr)))
        return 0;
    return AddPage(new (std::nothrow) cItemFlowPage(this, m_lpOwner, m_lpWndMgr));
}
