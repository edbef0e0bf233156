/*
 * Checks that work handed to the platform is done when the call returns, and how cancelling shows
 * inside it.
 */
#include "app/platform.h"
#include "app/worker.h"

#include "support/recorder.h"

#include <gtest/gtest.h>

TEST(Worker, RunsTheWorkAndWaitsForIt)
{
    RequestWorkerCancel();   // left over from an earlier run
    // Starts as true, so it ends false only if the work ran and found the old request cleared.
    bool cancelSeen = true;
    int result = 0;
    eWorkerRun run = Platform().RunOnWorker([&] {
        cancelSeen = WorkerCancelRequested();
        result = 42;
    });
    EXPECT_EQ(run, eWorkerRun::Finished);
    EXPECT_FALSE(cancelSeen);
    EXPECT_EQ(result, 42);
}

TEST(Worker, RecorderPretendsAQuitDuringTheRun)
{
    Recorder().quitDuringWorker = true;
    bool cancelSeen = false;
    eWorkerRun run = Platform().RunOnWorker([&] { cancelSeen = WorkerCancelRequested(); });
    EXPECT_EQ(run, eWorkerRun::Quit);
    EXPECT_TRUE(cancelSeen);
}
