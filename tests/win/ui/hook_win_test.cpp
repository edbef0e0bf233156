#include "tests/win/uitest_win.h"

#include "tests/support/recorder.h"
#include "tests/win/authorinput_win.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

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
            // Inside the dialog's own loop, as a hand types there.
            PressKey('C', kCtrl);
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

    QueueKeyDown(VK_CONTROL);
    QueueKey('C');
    QueueKey(VK_F5);
    QueueKeyUp(VK_CONTROL);
    LetInputArrive([&] { PumpMessages(&manager); });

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
    QueueKey(VK_TAB);
    QueueKey('A');
    LetInputArrive([&] { PumpMessages(&manager); });
    EXPECT_EQ(d.Count(WM_KEYDOWN), 1);
    EXPECT_EQ(GetPropA(d.m_hWnd, HookProperty), &d.m_Hook);
    EXPECT_EQ(d.m_Hook.m_Modeless, 1);
    // A window without a holder: keys pass untouched, but a Ctrl release still ends the Ctrl state.
    HWND plain = CreateWindowExA(0, TestTopClass(), "plain", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100, 100, nullptr,
                                 nullptr, GetModuleHandleA(nullptr), nullptr);
    BringToFront(d.m_hWnd);
    QueueKeyDown(VK_CONTROL);
    LetInputArrive([&] { PumpMessages(&manager); });
    ASSERT_EQ(HookCtrlState(), 1);
    BringToFront(plain);
    QueueKeyUp(VK_CONTROL);
    LetInputArrive([&] { PumpMessages(&manager); });
    EXPECT_EQ(HookCtrlState(), 0);
    DestroyWindow(plain);
}

namespace {

// The copies the hook posts to one window: key and message.
struct sCopy {
    UINT msg;
    WPARAM vk;
};
HWND g_CopyTarget = nullptr;
std::vector<sCopy> g_Copies;

LRESULT CALLBACK LogCopies(int code, WPARAM wParam, LPARAM lParam)
{
    const MSG* m = reinterpret_cast<const MSG*>(lParam);
    if (code == HC_ACTION && wParam == PM_REMOVE && m->hwnd == g_CopyTarget &&
        (m->message == WM_KEYDOWN || m->message == WM_KEYUP || m->message == KeyForward))
        g_Copies.push_back({ m->message, m->wParam });
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}

TEST(KeyboardHook, KeysOfTheMenuBarAreLeftToTheMenu)
{
    cWindowManager manager;
    HHOOK log = SetWindowsHookExA(WH_GETMESSAGE, LogCopies, nullptr, GetCurrentThreadId());
    for (int modeless : {1, 0}) {
        SCOPED_TRACE(modeless ? "modeless" : "modal");
        cTestDialog d(IDD_TEST, nullptr, WindowKindDialog, &manager);
        auto type = [&](cTestDialog& self) {
            g_CopyTarget = self.m_hWnd;
            g_Copies.clear();
            QueueKey('A', kAlt);
            QueueKey(VK_F10);
            // Leaves the menu mode that F10 starts.
            QueueKey(VK_ESCAPE);
            QueueKey('B');
            LetInputArrive([&] { PumpMessages(&manager); });
            g_CopyTarget = nullptr;
        };
        if (modeless) {
            d.Create(0, 1);
            BringToFront(d.m_hWnd);
            PumpMessages(&manager);
            type(d);
        } else {
            d.onInit = [&](cTestDialog& self) {
                SetTimer(self.m_hWnd, 1, 20, [](HWND h, UINT, UINT_PTR id, DWORD) {
                    KillTimer(h, id);
                    // The keys are typed from inside the modal loop.
                    PostMessageA(h, WM_APP, 0, 0);
                });
            };
            d.onApp = [&](cTestDialog& self) {
                type(self);
                self.Close(1);
            };
            EXPECT_EQ(d.DoModal(0), 1);
        }
        // Only B comes as a copy: Alt, F10 and Alt+A never, nor the Escape
        // that the menu mode of F10 takes; its release comes after that mode.
        std::vector<WPARAM> downs, ups;
        for (const sCopy& c : g_Copies) {
            EXPECT_NE(c.msg, static_cast<UINT>(KeyForward));
            (c.msg == WM_KEYDOWN ? downs : ups).push_back(c.vk);
        }
        EXPECT_EQ(downs, (std::vector<WPARAM>{ 'B' }));
        EXPECT_EQ(ups, (std::vector<WPARAM>{ VK_ESCAPE, 'B' }));
        d.Destroy();
    }
    UnhookWindowsHookEx(log);
}
