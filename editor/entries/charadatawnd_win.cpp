/*
 * Builds the character window: hands its title, remembered page and close callback to the base,
 * then adds four pages in turn, stopping at the first that fails.
 */
#include "editor/entries/charadatawnd_win.h"

#include "editor/entries/charaabilitypage_win.h"
#include "editor/entries/charabasicpage_win.h"
#include "editor/entries/charaflowpage_win.h"
#include "editor/entries/charalookpage_win.h"
#include "editor/entries/entryids.h"

#include <new>

int32_t cCharaDataWnd::RememberedPage = 0;

cCharaDataWnd::cCharaDataWnd(const cEntryEditContext& context, cWindow* owner, cWindowManager* manager)
    : cEntryWndOf(context, owner, manager, "キャラデータ", &RememberedPage, &iEditorHost::OnCharaEntryClosed)
{
}

cCharaDataWnd::~cCharaDataWnd()
{
    // Called here because virtual calls made from the base destructor would no longer reach this
    // class.
    Teardown();
}

int cCharaDataWnd::MakePages()
{
    // With nothrow a failed allocation arrives at AddPage as null instead of throwing.
    if (!AddPage(new (std::nothrow) cCharaBasicPage(this, m_lpOwner, m_lpWndMgr)))
        return 0;
    if (!AddPage(new (std::nothrow) cCharaLookPage(this, m_lpOwner, m_lpWndMgr)))
        return 0;
    if (!AddPage(new (std::nothrow) cCharaAbilityPage(this, m_lpOwner, m_lpWndMgr)))
        return 0;
    return AddPage(new (std::nothrow) cCharaFlowPage(this, m_lpOwner, m_lpWndMgr));
}
