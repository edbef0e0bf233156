#pragma once
// A platform for tests: files go to the real platform, while the program
// ending, close requests and message boxes are recorded. An unexpected bad
// container index fails the running test.
#include "tests/support/forwardingplatform.h"

#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

class cRecordingPlatform : public cForwardingPlatform {
public:
    explicit cRecordingPlatform(iPlatform& real) : cForwardingPlatform(real), m_Real(real) {}

    // Bad-index reports the running test expects; beyond these, one fails it.
    int expectedErrors = 0;
    int endCount = 0;
    int closeCount = 0;
    std::vector<std::string> messages;
    // Set to show each message box for real as well (the platform's box,
    // owned by the active window), where a test needs the box on screen.
    bool showMessages = false;
    // Called as each message box comes, before it is recorded and shown:
    // what a test finds then is what the caller left for the box.
    std::function<void()> onMessage;
    bool answerYes = false;
    // Set to pretend a current directory (Windows style) for path functions.
    std::string fakeCurrentDir;
    uint32_t fakeTime = 0;
    bool useFakeTime = false;
    int screenWidth = 1024, screenHeight = 740;
    // Non-zero: the available physical memory to report.
    uint64_t fakeFreeMemory = 0;
    // Called each time the free memory is asked, before the answer: what a
    // test finds then is what the caller measured.
    std::function<void()> onFreeMemory;
    // Pretends that WM_QUIT arrived while the worker ran: the stop request is
    // raised before the work runs, and the run reports Quit.
    bool quitDuringWorker = false;
    // Set to make every replace of a file fail (as on a full or locked
    // volume); each replace asked for is recorded as "from -> to".
    bool failReplace = false;
    std::vector<std::string> replaced;
    // Names that RemoveFile refuses as Windows refuses a file with the
    // read-only attribute, until ClearReadOnly takes it off (where the real
    // platform agrees). Each ClearReadOnly asked for is recorded.
    std::set<std::string> readOnlyNames;
    std::vector<std::string> readOnlyCleared;
    // Each file opened for writing, in order: created new, opened with a
    // mode that writes, or the target of a copy.
    std::vector<std::string> writtenFiles;
    // Each shell start asked for, as "file|params". With a non-zero fake
    // result nothing starts and that result comes back, without a process.
    std::vector<std::string> shellOpens;
    intptr_t fakeShellResult = 0;

    void Reset();

    void EndProgram() override;
    void RequestClose() override;
    bool GetCurrentDir(std::string& out) override;
    FILE* OpenFile(const char* path, const char* mode) override
    {
        if (strpbrk(mode, "wa+"))
            writtenFiles.push_back(path);
        return m_Real.OpenFile(path, mode);
    }
    FILE* CreateNewFile(const char* path) override
    {
        writtenFiles.push_back(path);
        return m_Real.CreateNewFile(path);
    }
    bool CopyFileTo(const char* from, const char* to) override
    {
        writtenFiles.push_back(to);
        return m_Real.CopyFileTo(from, to);
    }
    bool RemoveFile(const char* path) override { return !readOnlyNames.count(path) && m_Real.RemoveFile(path); }
    bool ClearReadOnly(const char* path) override
    {
        readOnlyCleared.push_back(path);
        if (!m_Real.ClearReadOnly(path))
            return false;
        readOnlyNames.erase(path);
        return true;
    }
    bool MoveFileOver(const char* from, const char* to) override
    {
        replaced.push_back(std::string(from) + " -> " + to);
        return !failReplace && m_Real.MoveFileOver(from, to);
    }
    intptr_t ShellOpen(const char* file, const char* params, uintptr_t& process) override
    {
        shellOpens.push_back(std::string(file) + "|" + params);
        if (!fakeShellResult)
            return m_Real.ShellOpen(file, params, process);
        process = 0;
        return fakeShellResult;
    }
    uint64_t FreePhysMemory() override
    {
        if (onFreeMemory)
            onFreeMemory();
        return fakeFreeMemory ? fakeFreeMemory : m_Real.FreePhysMemory();
    }
    eWorkerRun RunOnWorker(const std::function<void()>& work) override;
    uint32_t TimeMs() override { return useFakeTime ? fakeTime : m_Real.TimeMs(); }
    void SleepMs(uint32_t ms) override
    {
        if (useFakeTime)
            fakeTime += ms;
        else
            m_Real.SleepMs(ms);
    }
    void GetFullScreenSize(int& width, int& height) override
    {
        width = screenWidth;
        height = screenHeight;
    }
    void ShowMessage(const std::string& text, const std::string& caption) override;
    bool AskYesNo(const std::string& text, const std::string& caption) override;

private:
    void Unexpected(const char* what);
    iPlatform& m_Real;
};

// The recorder installed for every test, reset before each one.
cRecordingPlatform& Recorder();

// A scratch folder of the running test, removed afterwards; its path uses the
// host's separators and ends with one.
std::string TestDir();
std::string ReadFileText(const std::string& path);
// A text file the program wrote in text mode, with Windows line ends read as "\n".
std::string ReadLogText(const std::string& path);
