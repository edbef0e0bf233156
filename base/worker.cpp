/*
 * Passes a stop request between threads through one atomic flag, and turns the outcome of a worker
 * run into a load result.
 */
#include "base/worker.h"

#include "base/platform.h"

#include <atomic>

namespace {
std::atomic<bool> g_Cancel{false};
}

bool WorkerCancelRequested()
{
    return g_Cancel.load(std::memory_order_acquire);
}

void RequestWorkerCancel()
{
    g_Cancel.store(true, std::memory_order_release);
}

void ClearWorkerCancel()
{
    g_Cancel.store(false, std::memory_order_release);
}

eWorkerLoad LoadOnWorker(const std::function<int()>& load)
{
    // Written by the worker, read here only after it has ended.
    int loaded = 0;
    eWorkerRun run = Platform().RunOnWorker([&] { loaded = load() ? 1 : 0; });
    if (run == eWorkerRun::Quit)
        return eWorkerLoad::Quit;
    // A run that finished while load returned 0 is Failed, the same as one that did not finish.
    return run == eWorkerRun::Finished && loaded ? eWorkerLoad::Loaded : eWorkerLoad::Failed;
}
