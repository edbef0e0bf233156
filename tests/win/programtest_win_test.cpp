// The program's loop run while a hand acts from a thread of its own: it ends
// with the hand, and a hand that hangs fails the test instead of holding it.
#include "tests/win/programtest_win.h"

#include "tests/win/authorinput_win.h"
#include "tests/win/wintest_util.h"

#include <gtest/gtest.h>

namespace {

class RunLoopTest : public ProgramWinTest {};

const UINT OpenMenuMessage = WM_APP + 1;

// A window of the program's thread that opens a popup menu when asked, as
// the editors do on a right click: the menu runs a loop of its own.
LRESULT CALLBACK MenuOwnerProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == OpenMenuMessage) {
        HMENU menu = CreatePopupMenu();
        AppendMenuA(menu, MF_STRING, 1, "item");
        TrackPopupMenu(menu, TPM_RETURNCMD | TPM_LEFTALIGN, 100, 100, 0, hWnd, nullptr);
        DestroyMenu(menu);
        return 0;
    }
    return DefWindowProcA(hWnd, msg, wParam, lParam);
}

struct sHand {
    DWORD loopThread = 0;
    HWND menuOwner = nullptr; // when set, a menu is up as the hand ends the loop
    DWORD actFor = 0;         // how long the hand acts
    bool endsLoop = true;     // whether it ends the loop then
};

DWORD WINAPI ActThenEnd(void* param)
{
    const sHand& hand = *static_cast<const sHand*>(param);
    if (hand.menuOwner) {
        PostMessageA(hand.menuOwner, OpenMenuMessage, 0, 0);
        PopupMenuShownWithin(2000);
    }
    Sleep(hand.actFor);
    if (hand.endsLoop)
        PostThreadMessageA(hand.loopThread, WM_QUIT, 0, 0);
    return 0;
}

}

TEST_F(RunLoopTest, TheLoopEndsWithItsHandOrAtItsTimeAndLeavesNoEndBehind)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = MenuOwnerProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "RunLoopMenuOwner";
    RegisterClassA(&wc);
    const HWND owner = CreateWindowExA(0, wc.lpszClassName, "menu owner", WS_POPUP | WS_VISIBLE, 50, 50, 100, 60,
                                       nullptr, nullptr, wc.hInstance, nullptr);
    ASSERT_TRUE(owner);
    BringToFront(owner);
    const struct {
        const char* what;
        bool menu;
        DWORD actFor;
        bool endsLoop;
        bool inTime;
    } cases[] = {
        {"a hand that ends the loop in time", false, 50, true, true},
        {"a hand whose end never reaches the loop", false, 50, false, false},
        {"a hand that acts past the time", false, 1500, true, false},
        {"a hand that ends the loop under a menu left up", true, 50, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sHand hand;
        hand.loopThread = GetCurrentThreadId();
        hand.menuOwner = c.menu ? owner : nullptr;
        hand.actFor = c.actFor;
        hand.endsLoop = c.endsLoop;
        EXPECT_EQ(RunLoopWhileAHandActs(ActThenEnd, &hand, 1000), c.inTime);
        EXPECT_EQ(ShownPopupMenu(), nullptr);
        MSG quit;
        EXPECT_FALSE(PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE)) << "an end left for a later loop";
    }
    DestroyWindow(owner);
    UnregisterClassA(wc.lpszClassName, wc.hInstance);
}
