#include "tests/win/uitest_win.h"

#include "tests/support/recorder.h"

#include <gtest/gtest.h>

namespace {

constexpr LPARAM Released = static_cast<LPARAM>(0xC0000001u);

void Press(UINT vk)
{
    KeyboardHookProc(HC_ACTION, vk, 1);
}

void Release(UINT vk)
{
    KeyboardHookProc(HC_ACTION, vk, Released);
}

bool SawKey(const cProbeCtrl& probe, UINT vk, int ctrl)
{
    for (const auto& k : probe.keys)
        if (k.vk == vk && k.ctrl == ctrl)
            return true;
    return false;
}

}

TEST(KeyboardHook, CtrlCReachesTheControlsOfAModalDialog)
{
    cWindowManager manager;
    cTestDialog d(IDD_TEST, nullptr, WindowKindDialog, &manager);
    cProbeCtrl probe;
    d.onInit = [&](cTestDialog& self) {
        probe.Attach(&self, IDC_LIST);
        self.AddCtrl(&probe);
        // The dialog box shows and activates its window once its queue runs
        // empty, when timers come: start from one.
        SetTimer(self.m_hWnd, 1, 20, [](HWND h, UINT, UINT_PTR id, DWORD) {
            KillTimer(h, id);
            PostMessageA(h, WM_APP, 0, 0);
        });
    };
    int step = 0;
    bool active = false;
    d.onApp = [&](cTestDialog& self) {
        if (step++ == 0) {
            active = GetActiveWindow() == self.m_hWnd;
            Press(VK_CONTROL);
            Press('C');
            PostMessageA(self.m_hWnd, WM_APP, 0, 0);   // after the copies
        } else {
            Release(VK_CONTROL);
            self.Close(1);
        }
    };
    EXPECT_EQ(d.DoModal(0), 1);
    EXPECT_TRUE(active);
    EXPECT_TRUE(KeyboardHookInstalled());
    EXPECT_TRUE(SawKey(probe, 'C', 1));
    EXPECT_EQ(HookCtrlState(), 0);
}

TEST(KeyboardHook, CtrlCIsNotCopiedToAModelessDialogButF5IsForwarded)
{
    cWindowManager manager;
    cTestDialog d(IDD_TEST, nullptr, WindowKindDialog, &manager);
    cProbeCtrl probe;
    d.onInit = [&](cTestDialog& self) {
        probe.Attach(&self, IDC_LIST);
        self.AddCtrl(&probe);
    };
    d.Create(0, 1);
    SetForegroundWindow(d.m_hWnd);
    SetActiveWindow(d.m_hWnd);
    ASSERT_EQ(GetActiveWindow(), d.m_hWnd);
    PumpMessages(&manager);
    d.messages.clear();

    Press(VK_CONTROL);
    Press('C');
    Press(VK_F5);
    Release(VK_F5);
    Release(VK_CONTROL);
    PumpMessages(&manager);

    EXPECT_EQ(d.Count(KeyForward), 1);
    // The forwarded F5 comes back as the one WM_KEYDOWN; Ctrl and C are not copied.
    EXPECT_EQ(d.Count(WM_KEYDOWN), 1);
    EXPECT_EQ(d.Count(WM_KEYUP), 1);    // only the Ctrl release, after which the state is 0
    EXPECT_TRUE(probe.keys.empty());    // modeless dialogs hand no keys to their controls
    EXPECT_EQ(HookCtrlState(), 0);
}

TEST(KeyboardHook, TabIsNeverCopiedAndOtherWindowsGetNothing)
{
    cWindowManager manager;
    cTestDialog d(IDD_TEST, nullptr, WindowKindDialog, &manager);
    d.Create(0, 1);
    SetForegroundWindow(d.m_hWnd);
    SetActiveWindow(d.m_hWnd);
    PumpMessages(&manager);
    d.messages.clear();
    Press(VK_TAB);
    Press('A');
    PumpMessages(&manager);
    EXPECT_EQ(d.Count(WM_KEYDOWN), 1);
    EXPECT_EQ(GetPropA(d.m_hWnd, HookProperty), &d.m_Hook);
    EXPECT_EQ(d.m_Hook.m_Modeless, 1);
    // A window without a holder: keys pass untouched, but a Ctrl release still ends the Ctrl state.
    HWND plain = CreateWindowExA(0, TestTopClass(), "plain", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100, 100, nullptr,
                                 nullptr, GetModuleHandleA(nullptr), nullptr);
    Press(VK_CONTROL);
    SetActiveWindow(plain);
    Release(VK_CONTROL);
    EXPECT_EQ(HookCtrlState(), 0);
    DestroyWindow(plain);
}
