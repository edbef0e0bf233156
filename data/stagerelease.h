#pragma once
// The stage an open replaces is freed on a thread of its own: letting go of
// the hundreds of thousands of records of a large stage takes a good part of
// what its load took, and the author need not wait for it. One release runs
// at a time; the next one, Wait and the end of the holder wait for the one
// before.
#include <functional>
#include <memory>
#include <thread>

class cStage;

class cStageRelease {
public:
    // Starts the thread that runs the work. A start that throws (no thread
    // or no memory for it) leaves the stage to go at once.
    using ThreadStart = std::thread (*)(std::function<void()>&& work);
    static std::thread StartThread(std::function<void()>&& work) { return std::thread(std::move(work)); }

    explicit cStageRelease(ThreadStart start = &StartThread);
    cStageRelease(const cStageRelease&) = delete;
    cStageRelease& operator=(const cStageRelease&) = delete;
    ~cStageRelease();

    // Lets go of a stage: on a thread of its own, or at once where none
    // starts. Never throws: an open never fails for the freeing of what it
    // replaced.
    void Let(std::unique_ptr<cStage> stage);
    // Returns once the release running on its thread has ended.
    void Wait();

private:
    ThreadStart m_Start;
    // The stage the thread frees; touched by this thread only after Wait.
    std::unique_ptr<cStage> m_Letting;
    std::thread m_Thread;
};
