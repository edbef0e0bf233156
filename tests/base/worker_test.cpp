/*
 * Runs small jobs through the platform's worker and checks the outcome reported to the caller. The
 * recorder's quitDuringWorker flag simulates a quit while a job runs. The cancel request is shared
 * state that outlives a single job, so the tests also check that it is cleared around a run.
 */
#include "base/platform.h"
#include "base/worker.h"

#include "tests/support/recorder.h"

#include <gtest/gtest.h>

TEST(Worker, RunsTheWorkAndWaitsForIt)
{
    RequestWorkerCancel();   // left over from an earlier run
    // Starts as true, so only work that ran and found the old request cleared can make it false.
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
    EXPECT_FALSE(WorkerCancelRequested());
}

TEST(Worker, LoadOutcomes)
{
    struct Case {
        int loadResult;
        bool quit;
        eWorkerLoad want;
    } cases[] = {
        {1, false, eWorkerLoad::Loaded},
        {0, false, eWorkerLoad::Failed},
        // A quit wins over what the load returned: the program is closing.
        {1, true, eWorkerLoad::Quit},
        {0, true, eWorkerLoad::Quit},
    };
    for (const Case& c : cases) {
        Recorder().quitDuringWorker = c.quit;
        // The load runs exactly once in each case, a quit included.
        int runs = 0;
        EXPECT_EQ(LoadOnWorker([&] {
                      ++runs;
                      return c.loadResult;
                  }),
                  c.want);
        EXPECT_EQ(runs, 1);
    }
}
