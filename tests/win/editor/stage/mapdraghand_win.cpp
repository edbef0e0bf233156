#include "tests/win/editor/stage/mapdraghand_win.h"

#include "tests/win/authorinput_win.h"
#include "tests/win/programtest_win.h"

#include <gtest/gtest.h>

namespace {

// Waits, at a hand's pace, until the drag flag reads as asked; whether it did
// within the time.
bool WaitForDrag(const sMapDragHand& hand, bool on, DWORD ms)
{
    const DWORD start = GetTickCount();
    while ((*hand.dragging != 0) != on) {
        if (GetTickCount() - start > ms || !HandPause(10))
            return false;
    }
    return true;
}

DWORD WINAPI DragOffAndRelease(void* param)
{
    sMapDragHand& hand = *static_cast<sMapDragHand*>(param);
    const DWORD down = hand.right ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN;
    const DWORD up = hand.right ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP;
    QueueMouseMove(hand.press);
    HandPause(50);
    QueueMouseButton(down);
    hand.began = WaitForDrag(hand, true, 3000);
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
    hand.began = hand.ended = false;
    const bool inTime = ProgramWinTest::RunLoopWhileAHandActs(DragOffAndRelease, &hand, 20000);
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
