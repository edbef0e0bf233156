#include "editor/entries/blockdatawnd_win.h"

#include "editor/stage/mainwnd_win.h"

cBlockDataWnd::cBlockDataWnd(int, cWindow* owner, cWindowManager* manager)
    : cEntryWndStandIn(owner, manager, BlockDataFirstPage, "ブロックデータ", &cMainWnd::OnBlockEntryClosed)
{
}
