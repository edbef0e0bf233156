#pragma once
// Cooperative stop of the worker thread. The user-interface thread asks the
// worker to stop (the program is closing); long-running work on the worker,
// such as a stage read, polls the request and gives up early. Ending the
// thread forcibly stays a last resort, because a thread cut off inside the
// heap or a file operation leaves its lock held for the rest of the run, and
// shut-down still writes files.
#include <functional>

// True once a stop of the running work was requested.
bool WorkerCancelRequested();
void RequestWorkerCancel();
// Cleared by the platform before each new run on the worker.
void ClearWorkerCancel();

// A load on the worker thread, as a document's threaded load uses it:
// load returns non-zero on success. Quit means the program is closing and
// nothing should be reported; Failed covers a load that failed or a worker
// that could not be started.
enum class eWorkerLoad { Loaded, Failed, Quit };
eWorkerLoad LoadOnWorker(const std::function<int()>& load);
