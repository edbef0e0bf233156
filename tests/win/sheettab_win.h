#pragma once
// The tabs of a property sheet as the author's hand reaches them: a click on
// a tab, and the page the sheet shows.
#include "tests/win/authorinput_win.h"

#include <commctrl.h>
#include <prsht.h>

// ClickSheetTab (authorinput_win.h) clicks a tab as the author does.
inline int SheetPage(HWND sheet)
{
    return TabCtrl_GetCurSel(PropSheet_GetTabControl(sheet));
}
