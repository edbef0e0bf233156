#pragma once
// The stage an open replaces is freed on a thread of its own: letting go of
// the hundreds of thousands of records of a large stage takes a good part of
// what its load took, and the author need not wait for it. One release runs
// at a time; the next one, Wait and the end of the holder wait for the one
// before.
#include "base/releasethread.h"

#include <memory>

class cStage;

class cStageRelease {
public:
    // A start that throws (no thread or no memory for it) leaves the stage
    // to go at once.
    explicit cStageRelease(cReleaseThread::ThreadStart start = &cReleaseThread::StartThread);
    cStageRelease(const cStageRelease&) = delete;
    cStageRelease& operator=(const cStageRelease&) = delete;
    ~cStageRelease();

    // Lets go of a stage: on a thread of its own, or at once where none
    // starts. Never throws: an open never fails for the freeing of what it
    // replaced.
    void Let(std::unique_ptr<cStage> stage);
    // Returns once the release running on its thread has ended.
    void Wait() { m_Thread.Wait(); }

private:
    // The stage the thread frees; touched by this thread only after Wait.
    std::unique_ptr<cStage> m_Letting;
    // Last, so that it goes (waiting for the thread) before the stage.
    cReleaseThread m_Thread;
};
