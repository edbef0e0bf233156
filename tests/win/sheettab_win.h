#pragma once
// The tabs of a property sheet as the author's hand reaches them: a click on
// a tab, and the page the sheet shows.
#include "tests/win/authorinput_win.h"

#include <commctrl.h>
#include <prsht.h>

#include <gtest/gtest.h>

#include <functional>

// Clicks the tab at its middle; fails the test when the author could not
// reach that point (hidden, disabled, covered or off the screen).
inline void ClickSheetTab(HWND sheet, int tab, const std::function<void()>& pump = {})
{
    HWND tabs = PropSheet_GetTabControl(sheet);
    RECT r = {};
    ASSERT_TRUE(tabs && TabCtrl_GetItemRect(tabs, tab, &r)) << "no tab " << tab;
    const POINT client = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    POINT screen = client;
    ClientToScreen(tabs, &screen);
    const bool onScreen = screen.x >= 0 && screen.y >= 0 && screen.x < GetSystemMetrics(SM_CXSCREEN) &&
                          screen.y < GetSystemMetrics(SM_CYSCREEN);
    ASSERT_TRUE(onScreen) << "tab " << tab << " lies outside the screen";
    ASSERT_TRUE(IsWindowVisible(tabs) && IsWindowEnabled(sheet)) << "the tabs are hidden or disabled";
    ASSERT_EQ(WindowFromPoint(screen), tabs) << "tab " << tab << " is covered by " << DescribeControl(WindowFromPoint(screen));
    QueueMoveAndPress(tabs, client);
    QueueMouseButton(MOUSEEVENTF_LEFTUP);
    LetInputArrive(pump);
}

inline int SheetPage(HWND sheet)
{
    return TabCtrl_GetCurSel(PropSheet_GetTabControl(sheet));
}
