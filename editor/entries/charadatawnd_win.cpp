#include "editor/entries/charadatawnd_win.h"

#include "editor/entries/charabasicpage_win.h"
#include "editor/entries/entryids.h"
#include "editor/entries/entrystandinpage_win.h"
#include "editor/stage/mainwnd_win.h"

#include <new>

int32_t cCharaDataWnd::RememberedPage = 0;

cCharaDataWnd::cCharaDataWnd(const cEntryEditContext& context, cWindow* owner, cWindowManager* manager)
    : cEntryWndOf(context, owner, manager, "キャラデータ", &RememberedPage, &cMainWnd::OnCharaEntryClosed)
{
    if (cStageEdit* edit = Context().edit) {
        edit->m_pBlockDataWnd = nullptr;
        edit->m_pCharaDataWnd = this;
        edit->m_pItemDataWnd = nullptr;
    }
}

cCharaDataWnd::~cCharaDataWnd()
{
    Teardown();
    if (cStageEdit* edit = Context().edit; edit && edit->m_pCharaDataWnd == this)
        edit->m_pCharaDataWnd = nullptr;
}

int cCharaDataWnd::MakePages()
{
    if (!AddPage(new (std::nothrow) cCharaBasicPage(this, m_lpOwner, m_lpWndMgr)))
        return 0;
    const uint16_t later[] = {CharaLookPageId, CharaAbilityPageId, CharaFlowPageId};
    for (int i = 0; i < 3; ++i)
        if (!AddPage(new (std::nothrow) cEntryStandInPage<cEdChara>(later[i], this, i + 1, m_lpOwner, m_lpWndMgr)))
            return 0;
    return 1;
}
