/*
 * One atomic flag carries the stop request between threads; the release stores pair with the
 * acquire load.
 */
#include "app/worker.h"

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
