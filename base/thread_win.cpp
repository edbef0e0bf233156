#include "base/thread_win.h"

#include "base/log.h"
#include "base/worker.h"

#include <process.h>

cThread WorkerThread;

bool cThread::Start(Routine routine, void* argument)
{
    Stop();
    unsigned id = 0;
    uintptr_t handle = _beginthreadex(nullptr, 0, routine, argument, 0, &id);
    if (handle == 0)
        return false;
    m_Handle = reinterpret_cast<HANDLE>(handle);
    m_Id = id;
    return true;
}

bool cThread::Resume()
{
    return !m_Handle || ResumeThread(m_Handle) != static_cast<DWORD>(-1);
}

bool cThread::IsRunning() const
{
    return m_Handle && WaitForSingleObject(m_Handle, 0) == WAIT_TIMEOUT;
}

cThread::eStop cThread::Stop()
{
    if (!m_Handle)
        return eStop::NoThread;
    // A suspended worker could never see the stop request; the bound keeps a
    // handle that refuses every resume from hanging the user interface.
    for (int i = 0; i < ThreadStopPolls && !Resume(); ++i) {
    }
    RequestWorkerCancel();
    DebugLog("Exit A");
    PostThreadMessageA(m_Id, WM_QUIT, 0, 0);
    DebugLog("Exit B");
    DebugLog("Exit C");
    eStop result = eStop::Ended;
    int polls = 0;
    while (WaitForSingleObject(m_Handle, 0) == WAIT_TIMEOUT) {
        Sleep(1);
        PostThreadMessageA(m_Id, WM_QUIT, 0, 0);
        if (++polls >= ThreadStopPolls) {
            // Last resort. Ending a thread is asynchronous, so wait for it a
            // bounded while rather than polling for ever.
            TerminateThread(m_Handle, 0);
            WaitForSingleObject(m_Handle, 5000);
            result = eStop::Terminated;
            break;
        }
    }
    m_LastPolls = polls;
    // The request is over: a later read on this or another thread must not see it.
    ClearWorkerCancel();
    DebugLog("Exit D");
    CloseHandle(m_Handle);
    m_Handle = nullptr;
    m_Id = 0;
    DebugLog("Exit E");
    return result;
}

namespace {

unsigned __stdcall RunWork(void* argument)
{
    (*static_cast<const std::function<void()>*>(argument))();
    return 0;
}

}

eWorkerRun RunOnWorkerThread(const std::function<void()>& work)
{
    ClearWorkerCancel();
    if (!WorkerThread.Start(RunWork, const_cast<std::function<void()>*>(&work)))
        return eWorkerRun::NotStarted;
    // Painting waits for the main loop: a window with an unpainted area
    // would wake the wait at once and come back on every peek (WM_PAINT is
    // never removed, only validated), and painting may read what the worker
    // changes.
    constexpr UINT WaitFor = QS_ALLINPUT & ~QS_PAINT;
    constexpr UINT Take = PM_REMOVE | PM_QS_INPUT | PM_QS_POSTMESSAGE | PM_QS_SENDMESSAGE;
    for (;;) {
        HANDLE handle = WorkerThread.Handle();
        // Sleeps until the worker ends or a message arrives; the time-out
        // also catches a quit request, which is no queued message.
        DWORD wait = MsgWaitForMultipleObjectsEx(1, &handle, 10, WaitFor, MWMO_INPUTAVAILABLE);
        if (wait == WAIT_OBJECT_0)
            break;
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, Take)) {
            if (msg.message == WM_QUIT) {
                DebugLog("msg.message == WM_QUIT");
                WorkerThread.Stop();
                PostQuitMessage(static_cast<int>(msg.wParam));
                return eWorkerRun::Quit;
            }
        }
    }
    WorkerThread.Stop();
    return eWorkerRun::Finished;
}
