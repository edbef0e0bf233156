/*
 * Runs test dialogs against a cWindowManager and checks which messages it takes before dispatch
 * and which windows it disables or hides. Where a test has dialogs, the manager is declared first,
 * so it outlives the dialogs that were given its address. Key presses go through PressKey, whose
 * callback runs PumpMessages. That offers each message to the manager, and the outcome is read
 * from the commands the dialogs recorded.
 */
#include "tests/win/authorinput_win.h"
#include "tests/win/uitest_win.h"

#include "tests/support/recorder.h"

#include <gtest/gtest.h>

namespace {

MSG KeyMsg(HWND target, UINT vk)
{
    MSG m = {};
    m.hwnd = target;
    m.message = WM_KEYDOWN;
    m.wParam = vk;
    // The low bits of lParam are the repeat count: one press.
    m.lParam = 1;
    return m;
}

// Compares the low word only, since a command that comes from an accelerator carries 1 in the high
// word.
int AccelCommands(const cTestDialog& d)
{
    int n = 0;
    for (WPARAM w : d.commands)
        if (LOWORD(w) == IDM_ACCEL)
            ++n;
    return n;
}

void Activate(HWND h)
{
    // The system may refuse the foreground change; SetActiveWindow still works between windows of
    // this thread.
    SetForegroundWindow(h);
    SetActiveWindow(h);
}

}

TEST(WindowManager, AListsAcceleratorTableActsOnlyWhileTheListHasTheFocus)
{
    cWindowManager manager;
    cTestDialog d(IDD_TEST, nullptr, WindowKindDialog, &manager);
    d.Create(0, 1);
    HWND list = GetDlgItem(d.m_hWnd, IDC_LIST);
    HWND edit = GetDlgItem(d.m_hWnd, IDC_TEXT1);
    EXPECT_EQ(d.AddAccelerator(list, IDA_TEST), 1);
    Activate(d.m_hWnd);
    ASSERT_EQ(GetActiveWindow(), d.m_hWnd);

    SetFocus(list);
    PressKey('K', kCtrl, [&] { PumpMessages(&manager); });
    EXPECT_EQ(AccelCommands(d), 1);

    SetFocus(edit);
    PressKey('K', kCtrl, [&] { PumpMessages(&manager); });
    // Still 1: the second press added nothing, because the edit control had the focus.
    EXPECT_EQ(AccelCommands(d), 1);
}

TEST(WindowManager, OnlyTheActiveWindowTranslatesAndTheFirstEntryConsumes)
{
    cWindowManager manager;
    cTestDialog a(IDD_TEST, nullptr, WindowKindDialog, &manager);
    cTestDialog b(IDD_TEST, nullptr, WindowKindDialog, &manager);
    a.Create(0, 1);
    b.Create(0, 1);
    a.AddAccelerator(a.m_hWnd, IDA_TEST);
    EXPECT_EQ(b.AddAccelerator(b.m_hWnd, IDA_TEST), 1);
    EXPECT_EQ(b.AddAccelerator(b.m_hWnd, IDA_TEST), 2);   // the same table twice: two entries
    b.AddAccelerator(b.m_hWnd, 9999);                      // a missing table is listed and skipped
    EXPECT_EQ(b.m_Accels.back().table, nullptr);
    Activate(b.m_hWnd);
    PressKey('K', kCtrl, [&] { PumpMessages(&manager); });
    EXPECT_EQ(AccelCommands(a), 0);
    // Two entries of b match the key, yet the count is 1 and not 2: the first match ends the
    // search.
    EXPECT_EQ(AccelCommands(b), 1);
    Activate(a.m_hWnd);
    PressKey('K', kCtrl, [&] { PumpMessages(&manager); });
    EXPECT_EQ(AccelCommands(a), 1);
    EXPECT_EQ(AccelCommands(b), 1);
}

TEST(WindowManager, TabNavigationGoesThroughDialogNavigation)
{
    cWindowManager manager;
    cTestDialog d(IDD_TEST, nullptr, WindowKindDialog, &manager);
    d.Create(0, 1);
    Activate(d.m_hWnd);
    HWND first = GetDlgItem(d.m_hWnd, IDC_TEXT1);
    SetFocus(first);
    PressKey(VK_TAB, kNoMods, [&] { PumpMessages(&manager); });
    EXPECT_EQ(GetFocus(), GetDlgItem(d.m_hWnd, IDC_TEXT2));
}

TEST(WindowManager, WithNothingListedEveryMessagePasses)
{
    cWindowManager manager;
    MSG m = KeyMsg(nullptr, VK_F9);
    EXPECT_EQ(manager.PreTranslate(&m), 0);
    // The same check for a message that is no key message.
    m.message = WM_MOUSEMOVE;
    EXPECT_EQ(manager.PreTranslate(&m), 0);
}

TEST(WindowManager, AHoldGivesBackOnlyTheWindowsItTook)
{
    cWindowManager manager;
    cTestDialog a(IDD_TEST, nullptr, WindowKindDialog, &manager);
    cTestDialog b(IDD_TEST, nullptr, WindowKindDialog, &manager);
    a.Create(0, 1);
    b.Create(0, 1);
    EnableWindow(b.m_hWnd, FALSE);
    {
        cWindowHold disabled;
        manager.HoldAll(disabled);
        EXPECT_FALSE(IsWindowEnabled(a.m_hWnd));
        disabled.GiveBack();
    }
    // Only a was enabled when the hold began, so only a is enabled again.
    EXPECT_TRUE(IsWindowEnabled(a.m_hWnd));
    EXPECT_FALSE(IsWindowEnabled(b.m_hWnd)) << "disabled before the hold, by its own owner";
    // The opener's own step aside hides every listed window, held or not.
    manager.HideAll();
    EXPECT_FALSE(IsWindowVisible(a.m_hWnd));
    EXPECT_FALSE(IsWindowVisible(b.m_hWnd));
}
