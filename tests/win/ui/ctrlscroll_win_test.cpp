/*
 * Tests the scroll bars a dialog creates from its layout flags. The first test follows the bar's
 * subclass procedure from Create, through a repeated Attach and a right click, to its removal at
 * destruction, which a thread hook records in globals. The second checks what ScrollBy answers
 * inside the range and at its end.
 */
#include "tests/win/authorinput_win.h"
#include "tests/win/uitest_win.h"

#include <gtest/gtest.h>

namespace {

HWND g_Bar = nullptr;
WNDPROC g_ProcAtDestroy = nullptr;
// Starts non-null so that the final comparison with nullptr can pass only if the hook ran and
// found the property gone.
HANDLE g_PropAtDestroy = reinterpret_cast<HANDLE>(1);

// A WH_CALLWNDPROCRET hook runs after the window procedure has handled the message. At WM_DESTROY
// the handle is still valid then, so the procedure and property left behind can be read.
LRESULT CALLBACK WatchDestroy(int code, WPARAM wParam, LPARAM lParam)
{
    auto* ret = reinterpret_cast<CWPRETSTRUCT*>(lParam);
    if (code == HC_ACTION && ret->hwnd == g_Bar && ret->message == WM_DESTROY) {
        g_ProcAtDestroy = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(ret->hwnd, GWLP_WNDPROC));
        g_PropAtDestroy = GetPropA(ret->hwnd, ScrollClassProperty);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}

TEST(CtrlScroll, ARightClickShowsNoMenuAndDestructionRestoresTheProcedure)
{
    cWindowManager manager;
    cTestDialog d(IDD_TEST, nullptr, WindowKindDialog, &manager);
    d.SetLayout(200, 100, 0, 0, 640, 480, WS_POPUP | WS_CAPTION, 0, 0, 0, LayoutHorzBar);
    WNDPROC original = nullptr;
    d.onInit = [&](cTestDialog& self) {
        (void)self;
    };
    HWND barBefore = nullptr;
    d.Create(0, 1);
    barBefore = d.m_HScroll.m_hWnd;
    ASSERT_NE(barBefore, nullptr);
    original = d.m_HScroll.m_lpPrevProc;
    ASSERT_NE(original, nullptr);
    EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongPtrA(barBefore, GWLP_WNDPROC)), cCtrlScroll::ScrollSubclassProc);

    // Attaching the same item again must not chain the subclass onto itself.
    d.m_HScroll.Attach(&d, d.m_HScrollParam);
    EXPECT_EQ(d.m_HScroll.m_lpPrevProc, original);

    // Drains what creation left in the queue, so that the count below covers the click alone.
    PumpMessages(&manager);
    d.messages.clear();
    BringToFront(d.m_hWnd);
    POINT at{5, 5};
    ClientToScreen(barBefore, &at);
    ASSERT_EQ(WhyUnreachableAt(barBefore, at), "");
    QueueMoveAndPress(barBefore, POINT{5, 5}, true);
    QueueMouseButton(MOUSEEVENTF_RIGHTUP);
    LetInputArrive([&] { PumpMessages(&manager); });
    EXPECT_EQ(d.Count(WM_CONTEXTMENU), 0);

    // Must be set before Close, which destroys the bar while the hook is watching.
    g_Bar = barBefore;
    HHOOK watch = SetWindowsHookExA(WH_CALLWNDPROCRET, WatchDestroy, nullptr, GetCurrentThreadId());
    d.Close(0);
    UnhookWindowsHookEx(watch);
    EXPECT_EQ(g_ProcAtDestroy, original);
    EXPECT_EQ(g_PropAtDestroy, nullptr);
}

TEST(CtrlScroll, ScrollByAnswersWhetherThePositionMoved)
{
    cWindowManager manager;
    cTestDialog d(IDD_TEST, nullptr, WindowKindDialog, &manager);
    d.SetLayout(200, 100, 0, 0, 640, 480, WS_POPUP | WS_CAPTION, 0, 0, 0, LayoutVertBar);
    d.Create(0, 1);
    cCtrlScroll& bar = d.m_VScroll;
    bar.SetRange(0, 10);
    EXPECT_EQ(bar.ScrollBy(0), 0);
    // With the range 0 to 10, a step of 3 from 0 reaches 3 and answers 1, while a step of 1 from
    // 10 has nowhere to go and answers 0.
    EXPECT_EQ(bar.ScrollBy(3), 1);
    EXPECT_EQ(bar.GetPos(), 3);
    bar.SetPos(10);
    EXPECT_EQ(bar.ScrollBy(1), 0);
    EXPECT_EQ(bar.m_Min, 0);
    EXPECT_EQ(bar.m_Max, 10);
}
