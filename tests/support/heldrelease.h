#pragma once
// Release threads a test starts and holds back. A release handed Start runs
// its work on a thread that first waits until the test lets it go (Go), or
// until the hold has passed, for a test whose code under test waits for the
// thread meanwhile. On that thread, just before and just after the work, it
// asks the test what is still held, so that a test sees in every build
// which thread freed what, not only where the address sanitizer counts the
// bytes.
//
// A release takes a plain function as its thread start: Start reaches the
// one cHeldRelease of the running test. Declare it before the releases it
// starts threads for, so that they end first.
#include "base/platform.h"
#include "base/releasethread.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

class cHeldRelease {
public:
    // What a thread found still held before its work and after it.
    struct sLook {
        std::string before;
        std::string after;
    };

    // held names what the test watches that is still held ("" for nothing).
    cHeldRelease(std::function<std::string()> held, uint32_t holdMs)
        : m_Held(std::move(held)), m_HoldMs(holdMs)
    {
        s_Current = this;
    }
    cHeldRelease(const cHeldRelease&) = delete;
    cHeldRelease& operator=(const cHeldRelease&) = delete;
    ~cHeldRelease() { s_Current = nullptr; }

    static std::thread Start(std::function<void()>&& work)
    {
        cHeldRelease* held = s_Current;
        return std::thread([held, work = std::move(work)] {
            const uint32_t start = Platform().TimeMs();
            while (!held->m_Go.load() && Platform().TimeMs() - start < held->m_HoldMs)
                Platform().SleepMs(1);
            sLook look;
            look.before = held->m_Held();
            work();
            look.after = held->m_Held();
            const std::lock_guard<std::mutex> lock(held->m_Mutex);
            held->m_Looks.push_back(std::move(look));
        });
    }

    // Lets every thread started, and every one to come, run at once.
    void Go() { m_Go = true; }
    // One look for each thread that ran its work, in turn; read it once the
    // release has been waited for.
    std::vector<sLook> Looks()
    {
        const std::lock_guard<std::mutex> lock(m_Mutex);
        return m_Looks;
    }

private:
    static inline cHeldRelease* s_Current = nullptr;
    std::function<std::string()> m_Held;
    const uint32_t m_HoldMs;
    std::atomic<bool> m_Go{false};
    std::mutex m_Mutex;
    std::vector<sLook> m_Looks;
};
