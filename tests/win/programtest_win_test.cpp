// The program's loop run while a hand acts from a thread of its own: it ends
// with the hand, and a hand that hangs fails the test instead of holding it,
// letting go of whatever it held so that the next input still goes through.
#include "tests/win/programtest_win.h"

#include "tests/win/authorinput_win.h"
#include "tests/win/wintest_util.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

const UINT OpenMenuMessage = WM_APP + 1;

// The presses of either button the windows of the tests below were told of.
int g_Presses = 0;

// A window of the program's thread that opens a popup menu when asked, as
// the editors do on a right click: the menu runs a loop of its own.
LRESULT CALLBACK MenuOwnerProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case OpenMenuMessage: {
        HMENU menu = CreatePopupMenu();
        AppendMenuA(menu, MF_STRING, 1, "item");
        TrackPopupMenu(menu, TPM_RETURNCMD | TPM_LEFTALIGN, 100, 100, 0, hWnd, nullptr);
        DestroyMenu(menu);
        return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
        ++g_Presses;
        break;
    }
    return DefWindowProcA(hWnd, msg, wParam, lParam);
}

class RunLoopTest : public ProgramWinTest {
protected:
    void SetUp() override
    {
        ProgramWinTest::SetUp();
        WNDCLASSA wc = {};
        wc.lpfnWndProc = MenuOwnerProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
        wc.lpszClassName = ClassName;
        RegisterClassA(&wc);
        owner = Open("menu owner", 50, 50);
        other = Open("other", 300, 50);
        BringToFront(owner);
        LetInputArrive();
        g_Presses = 0;
    }
    void TearDown() override
    {
        DestroyWindow(owner);
        DestroyWindow(other);
        UnregisterClassA(ClassName, GetModuleHandleA(nullptr));
        ProgramWinTest::TearDown();
    }
    static HWND Open(const char* title, int x, int y)
    {
        return CreateWindowExA(0, ClassName, title, WS_POPUP | WS_VISIBLE, x, y, 100, 60, nullptr, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
    }

    static constexpr const char* ClassName = "RunLoopTestWindow";
    HWND owner = nullptr;
    HWND other = nullptr;
};

struct sHand {
    DWORD loopThread = 0;
    HWND menuOwner = nullptr; // when set, a menu is up as the hand ends the loop
    DWORD actFor = 0;         // how long the hand acts
    HWND asks = nullptr;      // a window of the loop's thread it sends to then
    bool endsLoop = true;     // whether it ends the loop then
};

DWORD WINAPI ActThenEnd(void* param)
{
    const sHand& hand = *static_cast<const sHand*>(param);
    if (hand.menuOwner) {
        PostMessageA(hand.menuOwner, OpenMenuMessage, 0, 0);
        PopupMenuShownWithin(2000);
    }
    // A plain Sleep: a hand's own pause that no stop shortens.
    Sleep(hand.actFor);
    if (hand.asks)
        SendMessageA(hand.asks, WM_NULL, 0, 0);
    if (hand.endsLoop)
        PostThreadMessageA(hand.loopThread, WM_QUIT, 0, 0);
    return 0;
}

}

TEST_F(RunLoopTest, TheLoopEndsWithItsHandOrAtItsTimeAndLeavesNoEndBehind)
{
    const struct {
        const char* what;
        bool menu;
        DWORD actFor;
        bool asks;
        bool endsLoop;
        bool inTime;
    } cases[] = {
        {"a hand that ends the loop in time", false, 50, false, true, true},
        {"a hand whose end never reaches the loop", false, 50, false, false, false},
        {"a hand that acts past the time", false, 1500, false, true, false},
        {"a hand that asks a window of the loop's thread past the time", false, 1500, true, true, false},
        {"a hand that ends the loop under a menu left up", true, 50, false, true, false},
        {"a hand that leaves a menu up and acts past the time", true, 3000, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        g_Presses = 0;
        sHand hand;
        hand.loopThread = GetCurrentThreadId();
        hand.menuOwner = c.menu ? owner : nullptr;
        hand.actFor = c.actFor;
        hand.asks = c.asks ? owner : nullptr;
        hand.endsLoop = c.endsLoop;
        if (c.inTime) {
            EXPECT_TRUE(RunLoopWhileAHandActs(ActThenEnd, &hand, 1000));
        } else {
            EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(RunLoopWhileAHandActs(ActThenEnd, &hand, 1000)),
                                    "loop outlasted its 1000 ms");
        }
        EXPECT_EQ(ShownPopupMenu(), nullptr);
        MSG quit;
        EXPECT_FALSE(PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE)) << "an end left for a later loop";
    }
}

namespace {

// The double-click time, long for the scope of a test.
struct sLongDoubleClickTime {
    const UINT was = GetDoubleClickTime();
    explicit sLongDoubleClickTime(UINT ms) { SetDoubleClickTime(ms); }
    ~sLongDoubleClickTime() { SetDoubleClickTime(was); }
};

struct sLateHand {
    HWND window = nullptr;
    bool holdInput = false;   // presses a button and keeps it down
    DWORD wait = 0;           // then waits this long
};

// Two clicks on one spot: the second waits inside the input lock for the
// double-click time; or a button held while the hand waits long for a menu
// that never comes. Then one more click, which a stopped hand does not make.
DWORD WINAPI LateHand(void* param)
{
    const sLateHand& hand = *static_cast<const sLateHand*>(param);
    if (hand.holdInput) {
        QueueMouseMove(hand.window, POINT{20, 20});
        QueueMouseButton(MOUSEEVENTF_RIGHTDOWN);
        PopupMenuShownWithin(hand.wait);
    } else {
        QueueClick(hand.window);
        QueueClick(hand.window);
    }
    QueueMoveAndPress(hand.window, POINT{80, 40});
    QueueMouseButton(MOUSEEVENTF_LEFTUP);
    return 0;
}

struct sNextInput {
    HWND window;
};

DWORD WINAPI ClickOnce(void* param)
{
    QueueClick(static_cast<sNextInput*>(param)->window);
    return 0;
}

}

TEST_F(RunLoopTest, AHandLateInTheInputLockOrHoldingAButtonFailsAndTheNextInputStillWorks)
{
    // Far longer than the loop's time or the wait for a stopped hand.
    sLongDoubleClickTime longClicks(60000);
    const struct {
        const char* what;
        bool holdInput;
    } cases[] = {
        {"a hand waiting inside the input lock", false},
        {"a hand holding the right button", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BringToFront(owner);
        LetInputArrive();
        g_Presses = 0;
        sLateHand hand;
        hand.window = owner;
        hand.holdInput = c.holdInput;
        hand.wait = 60000;
        EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(RunLoopWhileAHandActs(LateHand, &hand, 1000)),
                                "the hand, still at work, was told to stop");
        LetInputArrive();
        // The stopped hand queued nothing more: only its first press, the
        // first click's or the right button's it held.
        EXPECT_EQ(g_Presses, 1);
        EXPECT_FALSE(GetAsyncKeyState(VK_RBUTTON) & 0x8000) << "the right button left held";

        // The next input of the process, from a thread of its own so that a
        // lock left held fails here instead of holding the test.
        g_Presses = 0;
        sNextInput next = {other};
        HANDLE thread = CreateThread(nullptr, 0, ClickOnce, &next, 0, nullptr);
        ASSERT_TRUE(thread);
        const bool queued = WaitForSingleObject(thread, 10000) == WAIT_OBJECT_0;
        CloseHandle(thread);
        ASSERT_TRUE(queued) << "the next input waits for a lock the late hand kept";
        LetInputArrive();
        EXPECT_EQ(g_Presses, 1);
    }
}
