#pragma once
// The holder of the single worker thread. Its only job in the editor is the
// threaded read of a stage file while the user-interface thread waits.
#include "base/platform.h"

#include <windows.h>

#include <cstdint>

// Polls of 1 ms that Stop grants a worker before ending it forcibly.
constexpr int ThreadStopPolls = 200;

class cThread {
public:
    typedef unsigned(__stdcall* Routine)(void* argument);

    enum class eStop {
        NoThread,    // nothing was running
        Ended,       // the worker returned by itself
        Terminated   // the worker ignored the stop and was ended forcibly
    };

    cThread() = default;
    ~cThread() { Stop(); }
    cThread(const cThread&) = delete;
    cThread& operator=(const cThread&) = delete;

    // Runs routine(argument) on a new thread at once. A thread still held
    // from an earlier run is stopped first. False when no thread could be made.
    bool Start(Routine routine, void* argument);
    // True when there is no thread or resuming it did not fail.
    bool Resume();
    // Ends the worker: asks it to stop (WorkerCancelRequested and WM_QUIT),
    // polls every millisecond and, after ThreadStopPolls polls, ends it
    // forcibly. Closes the handle. Safe without a thread.
    eStop Stop();

    // True while a started thread has not ended.
    bool IsRunning() const;
    HANDLE Handle() const { return m_Handle; }
    uint32_t Id() const { return m_Id; }
    // Polls the last Stop needed (0 when the worker had already ended).
    int LastStopPolls() const { return m_LastPolls; }

private:
    uint32_t m_Id = 0;
    HANDLE m_Handle = nullptr;
    int m_LastPolls = 0;
};

// The editor's worker thread.
extern cThread WorkerThread;

// The Win32 side of iPlatform::RunOnWorker: runs work on WorkerThread while
// this thread takes its messages off the queue undispatched. On WM_QUIT the
// worker is stopped, the quit is posted again for the main loop, and the
// result is Quit.
eWorkerRun RunOnWorkerThread(const std::function<void()>& work);
