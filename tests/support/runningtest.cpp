#include "tests/support/runningtest.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>  // not <chrono>: its literals do not convert to the code page
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <mutex>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#define TORVANE_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TORVANE_SANITIZED 1
#endif
#endif
#if defined(TORVANE_SANITIZED) && !defined(_WIN32)
#include <dlfcn.h>
#include <link.h>
#endif

namespace {

// Where the program is, kept in fixed buffers: a crash handler may read them
// with the heap in any state. Only the main thread writes (the listener);
// the deadline thread, a crashing thread or a signal handler may read at any
// moment, so no lock (a handler could wait for ever on one its own thread
// holds). The writer fills the buffer that is not published and then
// publishes it, so a writer stopped halfway never spoils the name a reader
// gets; each buffer's count, odd while it is written, tells a reader that
// the writer came round to its buffer again meanwhile.
struct sPlace {
    std::atomic<unsigned> writes{0};
    std::atomic<char> text[600] = {};
};
sPlace g_Places[2];
std::atomic<int> g_Published{0};
std::atomic<bool> g_InsideASuite{false};
std::atomic_flag g_Reported = ATOMIC_FLAG_INIT;

void Publish(const char* a, const char* b = "", const char* c = "", const char* d = "")
{
    char where[sizeof g_Places[0].text];
    std::snprintf(where, sizeof where, "%s%s%s%s", a, b, c, d);
    const int next = 1 - g_Published.load(std::memory_order_relaxed);
    sPlace& place = g_Places[next];
    const unsigned writes = place.writes.load(std::memory_order_relaxed);
    place.writes.store(writes + 1, std::memory_order_relaxed);
    std::atomic_thread_fence(std::memory_order_release);
    for (size_t i = 0; i < sizeof where; ++i) {
        place.text[i].store(where[i], std::memory_order_relaxed);
        if (!where[i])
            break;
    }
    place.writes.store(writes + 2, std::memory_order_release);
    g_Published.store(next, std::memory_order_release);
}

// The published place, whole. Torn only when the writer came round to the
// same buffer during the copy; then it is copied again, a bounded number of
// times.
bool ReadPlace(char* to, size_t size)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const sPlace& place = g_Places[g_Published.load(std::memory_order_acquire)];
        const unsigned before = place.writes.load(std::memory_order_acquire);
        if (before % 2)
            continue;
        size_t i = 0;
        for (; i + 1 < size && i < sizeof place.text; ++i)
            if (!(to[i] = place.text[i].load(std::memory_order_relaxed)))
                break;
        to[i] = 0;
        std::atomic_thread_fence(std::memory_order_acquire);
        if (place.writes.load(std::memory_order_relaxed) == before)
            return true;
    }
    return false;
}

// Straight to the descriptor, past the C library's streams and their locks:
// the thread that hung or crashed may hold them.
void WriteError(const char* text)
{
#ifdef _WIN32
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_ERROR_HANDLE), text, static_cast<DWORD>(std::strlen(text)), &written, nullptr);
#else
    ssize_t written = write(2, text, std::strlen(text));
    (void)written;
#endif
}

// Names the place once, whatever reports the end first, from fixed buffers
// and WriteError only: a signal handler may call it, and so may the deadline
// while the hung test holds a lock of the heap or of the standard output
// (so what the test printed and left in the stream's buffer is lost).
void Report(const char* how)
{
    if (g_Reported.test_and_set())
        return;
    char where[sizeof g_Places[0].text];
    const bool read = ReadPlace(where, sizeof where);
    WriteError("\n[  FAILED  ] ");
    WriteError(!read ? "a test (its name changed as the program ended)" : where[0] ? where : "before the first test");
    WriteError(": the test program ended here (");
    WriteError(how);
    WriteError(")\n");
}

class cWhereListener : public testing::EmptyTestEventListener {
    void OnTestSuiteStart(const testing::TestSuite& suite) override
    {
        Publish(suite.name(), ".* (in the suite's set-up)");
        g_InsideASuite = true;
    }
    void OnTestStart(const testing::TestInfo& info) override
    {
        Publish(info.test_suite_name(), ".", info.name());
    }
    void OnTestEnd(const testing::TestInfo& info) override
    {
        Publish(info.test_suite_name(), ".* (between its tests, after ", info.name(), ")");
    }
    void OnTestSuiteEnd(const testing::TestSuite& suite) override
    {
        g_InsideASuite = false;
        Publish("after ", suite.name(), ".*");
    }
    void OnTestProgramEnd(const testing::UnitTest&) override;
};

// The program's own end: a thread that waits for it and then ends the
// program. Made once and never freed, so that no exit destroys what it
// waits on.
struct sDeadline {
    std::mutex lock;
    std::condition_variable moved;
    std::chrono::steady_clock::time_point at;
    double seconds = 0;
    bool started = false;
    bool over = false;   // the tests have ended
};

sDeadline& Deadline()
{
    static sDeadline* deadline = new sDeadline;
    return *deadline;
}

void WaitForTheDeadline()
{
    sDeadline& d = Deadline();
    std::unique_lock<std::mutex> hold(d.lock);
    while (!d.over && std::chrono::steady_clock::now() < d.at)
        d.moved.wait_until(hold, d.at);
    if (d.over)
        return;
    char how[96];
    std::snprintf(how, sizeof how, "its time of %g s ran out", d.seconds);
    // Not held while reporting: the end of the tests waits for it.
    hold.unlock();
    Report(how);
    std::_Exit(1);
}

void cWhereListener::OnTestProgramEnd(const testing::UnitTest&)
{
    sDeadline& d = Deadline();
    std::lock_guard<std::mutex> hold(d.lock);
    d.over = true;
    d.moved.notify_all();
}

void AtExit()
{
    if (!g_InsideASuite)
        return;
    Report("exit() was called");
    std::_Exit(1);
}

std::terminate_handler g_Terminate = nullptr;

void OnTerminate()
{
    Report("std::terminate: an exception nobody caught, or a thread object destroyed while it ran");
    if (g_Terminate)
        g_Terminate();
    std::abort();
}

void OnSignal(int signal)
{
    const char* how = "a signal";
    switch (signal) {
    case SIGABRT: how = "abort()"; break;
    case SIGSEGV: how = "a segmentation fault"; break;
    case SIGFPE: how = "an arithmetic fault"; break;
    case SIGILL: how = "an illegal instruction"; break;
    }
    Report(how);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

#ifdef _WIN32
// An exception no handler took, on any thread. The program ends at once,
// with the exception's code: the system's debugger, which Wine starts
// otherwise, can wait for ever with nobody to answer it. Under a debugger
// the exception goes on to it.
LONG WINAPI OnUnhandledException(EXCEPTION_POINTERS* info)
{
    char how[64];
    std::snprintf(how, sizeof how, "exception 0x%08lX",
                  static_cast<unsigned long>(info->ExceptionRecord->ExceptionCode));
    Report(how);
    return IsDebuggerPresent() ? EXCEPTION_CONTINUE_SEARCH : EXCEPTION_EXECUTE_HANDLER;
}
#endif

#if defined(TORVANE_SANITIZED) && !defined(_WIN32)
void OnSanitizerDeath()
{
    Report("a sanitizer report above");
}

// Each sanitizer's runtime keeps a death callback of its own (the address
// sanitizer's and the undefined-behaviour one's are libraries apart): every
// loaded library that offers the setter is given the callback.
int SetDeathCallback(dl_phdr_info* info, size_t, void*)
{
    if (!info->dlpi_name || !*info->dlpi_name)
        return 0;
    if (void* library = dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD)) {
        using tSetter = void (*)(void (*)());
        if (auto set = reinterpret_cast<tSetter>(dlsym(library, "__sanitizer_set_death_callback")))
            set(OnSanitizerDeath);
        dlclose(library);
    }
    return 0;
}
#endif

}

void NameTheRunningTestAtAnEarlyEnd()
{
    testing::UnitTest::GetInstance()->listeners().Append(new cWhereListener);
    std::atexit(AtExit);
    g_Terminate = std::set_terminate(OnTerminate);
    std::signal(SIGABRT, OnSignal);
#ifdef _WIN32
    SetUnhandledExceptionFilter(OnUnhandledException);
#elif defined(TORVANE_SANITIZED)
    // The sanitizers catch the faults themselves and report them.
    dl_iterate_phdr(SetDeathCallback, nullptr);
#else
    for (int signal : {SIGSEGV, SIGFPE, SIGILL})
        std::signal(signal, OnSignal);
#endif
    if (const char* seconds = std::getenv("TORVANE_TEST_SECONDS")) {
        const double s = std::atof(seconds);
        if (s > 0)
            EndTheProgramIn(s);
    }
}

void EndTheProgramIn(double seconds)
{
    sDeadline& d = Deadline();
    std::lock_guard<std::mutex> hold(d.lock);
    d.seconds = seconds;
    d.at = std::chrono::steady_clock::now() +
           std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
    if (!d.started) {
        d.started = true;
        std::thread(WaitForTheDeadline).detach();
    }
    d.moved.notify_all();
}

void PublishTheRunningPlace(const char* where)
{
    Publish(where);
}

bool ReadTheRunningPlace(char* to, unsigned size)
{
    return size > 0 && ReadPlace(to, size);
}
