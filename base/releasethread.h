#pragma once
// The one thread on which a holder frees what it let go of, where freeing
// takes long enough that the author should not wait for it. One release
// runs at a time: the next, Wait and the end of the holder wait for the one
// before.
#include <functional>
#include <new>
#include <system_error>
#include <thread>
#include <utility>

class cReleaseThread {
public:
    // Starts the thread that runs the work (tests hand one that throws).
    using ThreadStart = std::thread (*)(std::function<void()>&& work);
    static std::thread StartThread(std::function<void()>&& work) { return std::thread(std::move(work)); }

    explicit cReleaseThread(ThreadStart start = &StartThread) : m_Start(start) {}
    cReleaseThread(const cReleaseThread&) = delete;
    cReleaseThread& operator=(const cReleaseThread&) = delete;
    ~cReleaseThread() { Wait(); }

    // Runs the work on the thread once the release before has ended. False
    // where no thread starts (none to be had, or no memory for it or the
    // work): the work has not run, and what it holds goes with it at once.
    // Never throws: nothing fails for the freeing of what it dropped.
    template <class Work>
    bool Run(Work&& work)
    {
        // A thread not yet joined, ended or not, must not be assigned over.
        Wait();
        try {
            m_Thread = m_Start(std::function<void()>(std::forward<Work>(work)));
            return true;
        } catch (const std::system_error&) {
        } catch (const std::bad_alloc&) {
        }
        return false;
    }
    // Returns once the release running on the thread has ended.
    void Wait()
    {
        if (m_Thread.joinable())
            m_Thread.join();
    }

private:
    ThreadStart m_Start;
    std::thread m_Thread;
};
