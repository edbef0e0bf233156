// A test program that ends early names the test it was in and fails: the
// program runs itself again with one test that ends it, and reads what it
// wrote.
#include "tests/support/runningtest.h"

#include "tests/support/recorder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

const char* const EarlyEndVariable = "TORVANE_EARLY_END";

// The test the program runs itself with: it ends the program as its name says.
class cEndsTheProgram : public testing::Test {
public:
    explicit cEndsTheProgram(std::string how) : m_How(std::move(how)) {}
    void TestBody() override
    {
        if (m_How == "Crash") {
            volatile int* volatile nowhere = nullptr;
            *nowhere = 1;
        } else if (m_How == "Uncaught") {
            std::thread([] { throw std::runtime_error("thrown on a thread of its own"); }).join();
        } else if (m_How == "Abort") {
            std::abort();
        } else if (m_How == "Exit") {
            std::exit(0);
        } else if (m_How == "Time") {
            // Ends only by the program's end; far longer than that.
            EndTheProgramIn(0.2);
            std::this_thread::sleep_for(std::chrono::seconds(120));
        } else if (m_How == "TimeWithOutputHeld") {
            // Hung while it holds the locks of the standard streams, as a
            // test stuck in a write to a full pipe does: the report must not
            // wait for them. They are never let go (this thread may still
            // print, they are its own), so a report that waits never comes,
            // and the program ends long after its time as the test does.
            LockStream(stdout);
            LockStream(stderr);
            EndTheProgramIn(0.2);
            std::this_thread::sleep_for(std::chrono::seconds(60));
        }
    }

private:
    static void LockStream(FILE* stream)
    {
#ifdef _WIN32
        _lock_file(stream);
#else
        flockfile(stream);
#endif
    }

    std::string m_How;
};

// A test whose suite's set-up ends the program before the test starts.
class cEndsInItsSuitesSetUp : public testing::Test {
public:
    static void SetUpTestSuite() { std::exit(0); }
    void TestBody() override {}
};

// A test that passes, in a suite whose tear-down ends the program after it:
// itself, or through a thread the passed test left behind.
class cEndsAfterItsSuite : public testing::Test {
public:
    static void SetStray(bool stray) { s_Stray = stray; }
    void TestBody() override
    {
        if (s_Stray)
            std::thread([] {
                while (!s_Released)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                throw std::runtime_error("thrown on a thread a passed test left");
            }).detach();
    }
    static void TearDownTestSuite()
    {
        if (!s_Stray)
            std::abort();
        s_Released = true;
        // The thread ends the program long before.
        std::this_thread::sleep_for(std::chrono::seconds(60));
    }

private:
    static inline bool s_Stray = false;
    static inline std::atomic<bool> s_Released{false};
};

// Registered only in the program run by the test below.
const bool g_EndsRegistered = [] {
    const char* how = std::getenv(EarlyEndVariable);
    if (!how)
        return false;
    const std::string name = how;
    if (name == "TearDown" || name == "StrayThread") {
        cEndsAfterItsSuite::SetStray(name == "StrayThread");
        testing::RegisterTest("EarlyEnd", how, nullptr, nullptr, __FILE__, __LINE__,
                              []() -> cEndsAfterItsSuite* { return new cEndsAfterItsSuite; });
    } else if (name == "SuiteSetUp") {
        testing::RegisterTest("EarlyEnd", how, nullptr, nullptr, __FILE__, __LINE__,
                              []() -> cEndsInItsSuitesSetUp* { return new cEndsInItsSuitesSetUp; });
    } else {
        testing::RegisterTest("EarlyEnd", how, nullptr, nullptr, __FILE__, __LINE__,
                              [name]() -> testing::Test* { return new cEndsTheProgram(name); });
    }
    return true;
}();

void SetVariable(const char* name, const char* value)
{
#ifdef _WIN32
    SetEnvironmentVariableA(name, value);
    // The C runtime keeps a copy of its own for getenv.
    _putenv((std::string(name) + "=" + (value ? value : "")).c_str());
#else
    if (value)
        setenv(name, value, 1);
    else
        unsetenv(name);
#endif
}

struct sRun {
    std::string output;   // the standard output and error together
    bool failed = false;  // an exit code not 0, or ended by a signal
};

// This program with the arguments, in the environment of this one.
sRun RunThisProgram(const std::string& args)
{
    sRun run;
#ifdef _WIN32
    char path[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, path, sizeof path);
    std::string command = "\"" + std::string(path) + "\" " + args;
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    HANDLE read = nullptr, write = nullptr;
    if (!CreatePipe(&read, &write, &inherit, 0)) {
        ADD_FAILURE() << "no pipe";
        return run;
    }
    SetHandleInformation(read, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOA start = {};
    start.cb = sizeof start;
    start.dwFlags = STARTF_USESTDHANDLES;
    start.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    start.hStdOutput = write;
    start.hStdError = write;
    PROCESS_INFORMATION process = {};
    const BOOL started =
        CreateProcessA(nullptr, &command[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &start, &process);
    CloseHandle(write);
    if (!started) {
        CloseHandle(read);
        ADD_FAILURE() << "could not start " << command;
        return run;
    }
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(read, buffer, sizeof buffer, &got, nullptr) && got)
        run.output.append(buffer, got);
    CloseHandle(read);
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    run.failed = code != 0;
#else
    char path[4096] = "";
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) {
        ADD_FAILURE() << "this program's path is unknown";
        return run;
    }
    path[length] = 0;
    const std::string command = "'" + std::string(path) + "' " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        ADD_FAILURE() << "could not start " << command;
        return run;
    }
    char buffer[4096];
    size_t got = 0;
    while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        run.output.append(buffer, got);
    const int status = pclose(pipe);
    run.failed = !WIFEXITED(status) || WEXITSTATUS(status) != 0;
#endif
    return run;
}

// The variables of the run of this program the test driver made, set aside
// for the program the test runs; its temporary folder is one inside this
// test's own, since a program that ends inside a test leaves that test's
// folder behind, and this test's goes when it ends.
struct sChildEnvironment {
    static constexpr const char* Names[] = {"GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "TORVANE_TEST_SECONDS",
                                            "TORVANE_EARLY_END",
#ifdef _WIN32
                                            "TMP", "TEMP"};
    static constexpr int TempNames = 2;   // the last ones
#else
                                            "TMPDIR"};
    static constexpr int TempNames = 1;
#endif
    static constexpr int Count = sizeof Names / sizeof Names[0];
    std::string was[Count];
    bool had[Count] = {};
    std::string temp = TestDir() + "temp";
    sChildEnvironment()
    {
        for (int i = 0; i < Count; ++i)
            if (const char* value = std::getenv(Names[i])) {
                had[i] = true;
                was[i] = value;
            }
        for (const char* name : Names)
            SetVariable(name, nullptr);
        std::error_code ignored;
        std::filesystem::create_directories(temp, ignored);
        for (int i = Count - TempNames; i < Count; ++i)
            SetVariable(Names[i], temp.c_str());
    }
    ~sChildEnvironment()
    {
        for (int i = 0; i < Count; ++i)
            SetVariable(Names[i], had[i] ? was[i].c_str() : nullptr);
    }
    // Whether the program made a folder for the test of that name in its
    // temporary folder and left it there.
    bool LeftAFolderFor(const std::string& test) const
    {
        const std::string ending = "_" + test;
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(temp, ec)) {
            const std::string name = entry.path().filename().string();
            if (name.size() > ending.size() && name.compare(name.size() - ending.size(), ending.size(), ending) == 0)
                return true;
        }
        return false;
    }
};

}

TEST(RunningTest, AProgramThatEndsInsideATestNamesItAndFails)
{
    sChildEnvironment environment;
    const struct {
        const char* how;
        const char* why;           // what the line gives as the end's cause
        const char* where = "";    // the place it names, when not the test itself
    } cases[] = {
#ifdef _WIN32
        {"Crash", "(exception 0xC0000005)"},
#elif defined(__SANITIZE_ADDRESS__)
        {"Crash", "(a sanitizer report above)"},
#else
        {"Crash", "(a segmentation fault)"},
#endif
        {"Uncaught", "(std::terminate: "},
        {"Abort", "(abort())"},
        {"Exit", "(exit() was called)"},
        {"Time", "(its time of 0.2 s ran out)"},
        {"TimeWithOutputHeld", "(its time of 0.2 s ran out)"},
        // Ended after its test passed: that test is not the one it ended in.
        {"TearDown", "(abort())", "EarlyEnd.* (between its tests, after TearDown)"},
        {"StrayThread", "(std::terminate: ", "EarlyEnd.* (between its tests, after StrayThread)"},
        // Ended before its test started.
        {"SuiteSetUp", "(exit() was called)", "EarlyEnd.* (in the suite's set-up)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        SetVariable(EarlyEndVariable, c.how);
        const sRun run = RunThisProgram(std::string("--gtest_brief=1 --gtest_filter=EarlyEnd.") + c.how);
        const std::string where = *c.where ? c.where : std::string("EarlyEnd.") + c.how;
        const std::string line = "[  FAILED  ] " + where + ": the test program ended here " + c.why;
        EXPECT_NE(run.output.find(line), std::string::npos) << run.output;
        EXPECT_TRUE(run.failed) << run.output;
        // The folder of a test it ended inside stays behind in the
        // temporary folder it was given, not in the system's.
        if (!*c.where) {
            EXPECT_TRUE(environment.LeftAFolderFor(std::string("EarlyEnd_") + c.how));
        }
    }
}

// The name a report gives is read whole by another thread while the test's
// thread keeps changing it: three names of the whole length, in turn, so
// that each of the two buffers a name is written into gets another name
// each time round.
TEST(RunningTest, TheRunningPlaceIsReadWholeWhileItChanges)
{
    const std::string names[3] = {std::string(599, 'a'), std::string(599, 'b'), std::string(599, 'c')};
    PublishTheRunningPlace(names[0].c_str());
    std::atomic<bool> reading{false}, done{false};
    int whole = 0;
    std::string torn;   // the first read that was neither name
    std::thread reader([&] {
        char read[600];
        for (bool last = false; !last;) {
            last = done;
            if (ReadTheRunningPlace(read, sizeof read)) {
                if (read == names[0] || read == names[1] || read == names[2])
                    ++whole;
                else if (torn.empty())
                    torn = read;
            }
            reading = true;
        }
    });
    while (!reading)
        std::this_thread::yield();
    for (int i = 1; i <= 20000; ++i)
        PublishTheRunningPlace(names[i % 3].c_str());
    done = true;
    reader.join();
    const testing::TestInfo& info = *testing::UnitTest::GetInstance()->current_test_info();
    PublishTheRunningPlace((std::string(info.test_suite_name()) + "." + info.name()).c_str());
    EXPECT_EQ(torn, "");
    EXPECT_GT(whole, 0);
}
