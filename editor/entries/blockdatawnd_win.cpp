#include "editor/entries/blockdatawnd_win.h"

#include "editor/entries/entryids.h"
#include "editor/entries/blockdatadlg_win.h"

#include <new>

int32_t cBlockDataWnd::RememberedPage = 0;

cBlockDataWnd::cBlockDataWnd(const cEntryEditContext& context, cWindow* owner, cWindowManager* manager)
    : cEntryWndOf(context, owner, manager, "ブロックデータ", &RememberedPage, &iEditorHost::OnBlockEntryClosed)
{
    if (cStageEdit* edit = Context().edit) {
        edit->m_pBlockDataWnd = this;
        edit->m_pCharaDataWnd = nullptr;
        edit->m_pItemDataWnd = nullptr;
    }
}

cBlockDataWnd::~cBlockDataWnd()
{
    Teardown();
    if (cStageEdit* edit = Context().edit; edit && edit->m_pBlockDataWnd == this)
        edit->m_pBlockDataWnd = nullptr;
}

int cBlockDataWnd::MakePages()
{
    return AddPage(new (std::nothrow) cBlockDataDlg(this, m_lpOwner, m_lpWndMgr));
}
