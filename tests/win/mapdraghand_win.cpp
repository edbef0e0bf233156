#include "tests/win/mapdraghand_win.h"

#include "tests/win/authorinput_win.h"
#include "tests/win/programtest_win.h"

#include <gtest/gtest.h>

namespace {

// The hand at work, for the timer of the loop's thread.
sMapDragHand* g_Watched = nullptr;

constexpr UINT MirrorMs = 10;

void CALLBACK MirrorDrag(HWND, UINT, UINT_PTR, DWORD)
{
    if (g_Watched)
        g_Watched->dragOn = *g_Watched->dragging != 0;
}

// Waits, at a hand's pace, until the drag flag reads as asked; whether it did
// within the time.
bool WaitForDrag(const sMapDragHand& hand, bool on, DWORD ms)
{
    const DWORD start = GetTickCount();
    while (hand.dragOn != on) {
        if (GetTickCount() - start > ms || !HandPause(10))
            return false;
    }
    return true;
}

// The window that holds the mouse of a thread, or null.
HWND MouseHolder(DWORD thread)
{
    GUITHREADINFO gui = {};
    gui.cbSize = sizeof gui;
    return GetGUIThreadInfo(thread, &gui) ? gui.hwndCapture : nullptr;
}

DWORD WINAPI DragAndRelease(void* param)
{
    sMapDragHand& hand = *static_cast<sMapDragHand*>(param);
    const DWORD down = hand.right ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN;
    const DWORD up = hand.right ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP;
    QueueMouseMove(hand.press);
    HandPause(50);
    QueueMouseButton(down);
    hand.began = WaitForDrag(hand, true, 3000);
    if (hand.key || hand.menuCommand) {
        QueueMouseMove(hand.keyAt);
        HandPause(100);
        if (hand.key)
            QueueKey(hand.key);
        else
            QueueMenuCommand(hand.menuOf, hand.menuCommand);
        hand.endedByKey = WaitForDrag(hand, false, 3000);
        hand.holderAfterKey = MouseHolder(hand.loopThread);
    }
    QueueMouseMove(hand.release);
    HandPause(100 + hand.hold);
    QueueMouseButton(up);
    // A release that is lost leaves the drag on.
    hand.ended = WaitForDrag(hand, false, 3000);
    QueueMouseMove(hand.back);
    // The loop takes the move before the end posted to it.
    HandPause(200);
    PostThreadMessageA(hand.loopThread, WM_QUIT, 0, 0);
    return 0;
}

}

bool RunMapDragHand(sMapDragHand& hand)
{
    hand.loopThread = GetCurrentThreadId();
    hand.began = hand.endedByKey = hand.ended = false;
    hand.holderAfterKey = nullptr;
    hand.dragOn = *hand.dragging != 0;
    g_Watched = &hand;
    const UINT_PTR timer = SetTimer(nullptr, 0, MirrorMs, MirrorDrag);
    const bool inTime = ProgramWinTest::RunLoopWhileAHandActs(DragAndRelease, &hand, 20000);
    KillTimer(nullptr, timer);
    g_Watched = nullptr;
    LetInputArrive();
    return inTime;
}

bool DesktopPoint(POINT& at)
{
    at = {GetSystemMetrics(SM_CXSCREEN) - 4, GetSystemMetrics(SM_CYSCREEN) - 4};
    if (WindowFromPoint(at) == GetDesktopWindow())
        return true;
    ADD_FAILURE() << "the desktop's corner is covered by " << DescribeControl(WindowFromPoint(at));
    return false;
}
