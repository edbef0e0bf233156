#include "editor/entries/charadatawnd_win.h"

#include "editor/stage/mainwnd_win.h"

cCharaDataWnd::cCharaDataWnd(int, cWindow* owner, cWindowManager* manager)
    : cEntryWndStandIn(owner, manager, CharaDataFirstPage, "キャラデータ", &cMainWnd::OnCharaEntryClosed)
{
}
