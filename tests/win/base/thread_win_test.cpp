/*
 * Runs cThread and the platform's RunOnWorker with real Windows threads. The first tests give
 * Stop() workers that have returned, that obey the cancel request, that answer only WM_QUIT and
 * that answer nothing, and tell the outcomes apart by result, exit code and poll count. The later
 * ones run a load or a wait on the shared WorkerThread while a message, a pending paint or a quit
 * waits on the calling thread's queue. In the load test the message hook and the worker meet
 * through the event g_Removed.
 */
#include "base/thread_win.h"

#include "base/datarecord.h"
#include "base/log.h"
#include "base/worker.h"
#include "tests/support/recorder.h"

#include <gtest/gtest.h>

namespace {

unsigned __stdcall ReturnAtOnce(void*)
{
    return 5;
}

// Honours the stop request, as the stage reader does.
unsigned __stdcall UntilCancelled(void*)
{
    // The count bounds the wait: 20000 sleeps of 1 ms are some 20 seconds or more, after which the
    // worker returns even if no request came.
    for (int i = 0; i < 20000 && !WorkerCancelRequested(); ++i)
        Sleep(1);
    return 1;
}

// Reads its queue and ends on WM_QUIT, ignoring the stop request.
unsigned __stdcall UntilQuitMessage(void*)
{
    MSG msg;
    // GetMessageA returns 0 for WM_QUIT and -1 on an error, so either ends the loop.
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    }
    return 2;
}

// Ignores everything: the last resort must end it.
unsigned __stdcall Hung(void*)
{
    for (;;)
        Sleep(1);
}

}

TEST(ThreadWin, StopWithoutThreadDoesNothing)
{
    std::string debugPath = TestDir() + "EC_Editor.txt";
    SetDebugLog(1, debugPath.c_str());
    cThread thread;
    EXPECT_EQ(thread.Stop(), cThread::eStop::NoThread);
    EXPECT_TRUE(thread.Resume());
    // No file means that Stop() and Resume() without a thread wrote nothing to the debug log.
    EXPECT_EQ(GetFileAttributesA(debugPath.c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST(ThreadWin, StopOfAReturnedWorkerClosesAtOnce)
{
    cThread thread;
    ASSERT_TRUE(thread.Start(ReturnAtOnce, nullptr));
    ASSERT_NE(thread.Handle(), nullptr);
    // Once this wait returns the routine has ended, so Stop() must find it so without a single
    // poll.
    WaitForSingleObject(thread.Handle(), INFINITE);
    EXPECT_FALSE(thread.IsRunning());
    EXPECT_EQ(thread.Stop(), cThread::eStop::Ended);
    EXPECT_EQ(thread.LastStopPolls(), 0);
    EXPECT_EQ(thread.Handle(), nullptr);
}

TEST(ThreadWin, CooperativeWorkersEndWithoutForce)
{
    for (cThread::Routine routine : {UntilCancelled, UntilQuitMessage}) {
        cThread thread;
        ASSERT_TRUE(thread.Start(routine, nullptr));
        EXPECT_TRUE(thread.IsRunning());
        // Stop() closes the thread's own handle, so a duplicate keeps the thread object open for
        // reading the exit code afterwards.
        HANDLE copy;
        ASSERT_TRUE(DuplicateHandle(GetCurrentProcess(), thread.Handle(), GetCurrentProcess(), &copy, 0, FALSE,
                                    DUPLICATE_SAME_ACCESS));
        EXPECT_EQ(thread.Stop(), cThread::eStop::Ended);
        EXPECT_LT(thread.LastStopPolls(), ThreadStopPolls);
        EXPECT_EQ(thread.Handle(), nullptr);
        DWORD code = 0;
        GetExitCodeThread(copy, &code);
        // Each routine returns its own code, which proves that it came back by itself; a forced
        // end gives 0, as the hung worker shows below.
        EXPECT_EQ(code, routine == UntilCancelled ? 1u : 2u);
        CloseHandle(copy);
    }
}

TEST(ThreadWin, HungWorkerIsEndedAfterTheLastPoll)
{
    cThread thread;
    ASSERT_TRUE(thread.Start(Hung, nullptr));
    HANDLE copy;
    ASSERT_TRUE(DuplicateHandle(GetCurrentProcess(), thread.Handle(), GetCurrentProcess(), &copy, 0, FALSE,
                                DUPLICATE_SAME_ACCESS));
    EXPECT_EQ(thread.Stop(), cThread::eStop::Terminated);
    EXPECT_EQ(thread.LastStopPolls(), ThreadStopPolls);
    EXPECT_EQ(thread.Handle(), nullptr);
    EXPECT_FALSE(thread.IsRunning());
    // A zero timeout only asks: the thread must be gone already when Stop() returns.
    EXPECT_EQ(WaitForSingleObject(copy, 0), WAIT_OBJECT_0);
    DWORD code = STILL_ACTIVE;
    GetExitCodeThread(copy, &code);
    EXPECT_EQ(code, 0u);
    CloseHandle(copy);
}

namespace {

// A record of a few fields, read many times over as a stand-in for a stage.
class cCell : public cDataRecord {
public:
    int32_t m_X = 0, m_Y = 0;
    double m_Speed = 0;
    std::string m_Name;
    cCell() { SetDefaults(); }

protected:
    void RegisterFields(uint32_t) override
    {
        // Clearing first keeps a repeated call from listing the same members twice.
        ClearFields();
        RegisterIntField(&m_X);
        RegisterIntField(&m_Y);
        RegisterDoubleField(&m_Speed);
        RegisterStringField(&m_Name);
    }
};

const UINT TestMessage = WM_APP + 5;
HANDLE g_Removed = nullptr;
int g_Dispatched = 0;

LRESULT CALLBACK CountingProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg == TestMessage)
        ++g_Dispatched;
    return DefWindowProcA(hwnd, msg, wp, lp);
}

// Sees every message that the user-interface thread takes off its queue.
LRESULT CALLBACK GetMessageHook(int code, WPARAM removed, LPARAM lp)
{
    const MSG* msg = reinterpret_cast<const MSG*>(lp);
    // A peek that leaves the message queued also reaches this hook, so only PM_REMOVE counts as
    // taken off.
    if (code == HC_ACTION && removed == PM_REMOVE && msg->message == TestMessage)
        SetEvent(g_Removed);
    return CallNextHookEx(nullptr, code, removed, lp);
}

}

TEST(ThreadWin, LoadOnTheWorkerMatchesTheDirectLoad)
{
    cVector<cCell> cells;
    for (int i = 0; i < 2000; ++i) {
        cCell c;
        c.m_X = i;
        c.m_Y = i * 7;
        c.m_Speed = i * 0.5;
        c.m_Name = "セル" + std::to_string(i);
        cells.push_back(c);
    }
    std::string path = TestDir() + "cells.dat";
    ASSERT_EQ(SaveVecToFile(cells, path.c_str()), 1);

    // A window whose message must not be dispatched during the load.
    WNDCLASSA wc = {};
    wc.lpfnWndProc = CountingProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "WorkerTestWindow";
    ASSERT_TRUE(RegisterClassA(&wc));
    HWND window = CreateWindowA(wc.lpszClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
    ASSERT_NE(window, nullptr);
    // Manual reset and unsignalled: once the hook sets it, it stays set, even if the worker starts
    // waiting later.
    g_Removed = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    g_Dispatched = 0;
    HHOOK hook = SetWindowsHookExA(WH_GETMESSAGE, GetMessageHook, nullptr, GetCurrentThreadId());
    ASSERT_NE(hook, nullptr);
    // A message waiting on the queue of a message-only window, which the
    // wait for the worker must hand on rather than eat.
    PostMessageA(window, TestMessage, 0, 0);

    cVector<cCell> threaded;
    int loaded = 0;
    bool removedDuringLoad = false;
    // The worker holds back its load until the hook reports the removal, so the message is taken
    // while the load is still pending; the 10 second limit turns an absent removal into a failed
    // check, not a hang.
    eWorkerRun run = Platform().RunOnWorker([&] {
        // The user-interface thread takes the message off while this waits.
        removedDuringLoad = WaitForSingleObject(g_Removed, 10000) == WAIT_OBJECT_0;
        loaded = LoadVecFromFile(threaded, path.c_str());
    });
    // The hook goes first: it signals g_Removed, which is closed next, and the peek below could
    // call it again.
    UnhookWindowsHookEx(hook);
    CloseHandle(g_Removed);
    MSG left;
    bool stillQueued = PeekMessageA(&left, window, TestMessage, TestMessage, PM_REMOVE);
    DestroyWindow(window);
    UnregisterClassA(wc.lpszClassName, wc.hInstance);

    EXPECT_EQ(run, eWorkerRun::Finished);
    EXPECT_TRUE(removedDuringLoad);
    EXPECT_EQ(g_Dispatched, 0);
    EXPECT_FALSE(stillQueued);
    EXPECT_EQ(WorkerThread.Handle(), nullptr);

    cVector<cCell> direct;
    ASSERT_EQ(LoadVecFromFile(direct, path.c_str()), 1);
    ASSERT_EQ(loaded, 1);
    ASSERT_EQ(threaded.Count(), direct.Count());
    for (int i = 0; i < direct.Count(); ++i)
        ASSERT_TRUE(cDataRecord::Equals(threaded[i], direct[i])) << i;
}

TEST(ThreadWin, AnUnpaintedWindowNeitherHoldsTheWaitNorLosesItsPaint)
{
    HWND window = CreateWindowA("STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(window, nullptr);
    // Windows reports WM_PAINT for as long as the window has an invalid area, so a wait that first
    // tried to empty the queue would never get to the worker's end.
    InvalidateRect(window, nullptr, TRUE);
    bool ran = false;
    eWorkerRun run = Platform().RunOnWorker([&] {
        Sleep(50);
        ran = true;
    });
    EXPECT_EQ(run, eWorkerRun::Finished);
    EXPECT_TRUE(ran);
    MSG msg;
    EXPECT_TRUE(PeekMessageA(&msg, window, WM_PAINT, WM_PAINT, PM_NOREMOVE)) << "painted once the main loop runs";
    DestroyWindow(window);
}

TEST(ThreadWin, QuitDuringTheLoadStopsTheWorker)
{
    // A worker that honours the stop request ends at once; one that does not
    // is ended after the last poll.
    for (bool honours : {true, false}) {
        // Posted before the worker starts, so the wait meets the quit while the worker is still
        // running.
        PostQuitMessage(7);
        bool sawCancel = false;
        eWorkerRun run = Platform().RunOnWorker([&] {
            if (!honours)
                for (;;)
                    Sleep(1);
            while (!WorkerCancelRequested())
                Sleep(1);
            sawCancel = true;
        });
        EXPECT_EQ(run, eWorkerRun::Quit);
        EXPECT_EQ(sawCancel, honours);
        EXPECT_EQ(WorkerThread.Handle(), nullptr);
        if (honours)
            EXPECT_LT(WorkerThread.LastStopPolls(), ThreadStopPolls);
        else
            EXPECT_EQ(WorkerThread.LastStopPolls(), ThreadStopPolls);
        // The quit stays for the main loop.
        MSG msg;
        ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
        EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
        // The exit code must survive too: 7 goes in above and 7 comes out here.
        EXPECT_EQ(msg.wParam, 7u);
    }
}
