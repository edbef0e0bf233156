#include "editor/entries/itemdatawnd_win.h"

#include "editor/stage/mainwnd_win.h"

cItemDataWnd::cItemDataWnd(int, cWindow* owner, cWindowManager* manager)
    : cEntryWndStandIn(owner, manager, ItemDataFirstPage, "アイテムデータ", &cMainWnd::OnItemEntryClosed)
{
}
