#pragma once
// Cooperative stop of the worker thread. The user-interface thread asks the
// worker to stop (the program is closing); long-running work on the worker,
// such as a stage read, polls the request and gives up early. Ending the
// thread forcibly stays a last resort, because a thread cut off inside the
// heap or a file operation leaves its lock held for the rest of the run, and
// shut-down still writes files.

// True once a stop of the running work was requested.
bool WorkerCancelRequested();
void RequestWorkerCancel();
// Cleared by the platform before each new run on the worker.
void ClearWorkerCancel();
