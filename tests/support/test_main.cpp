/*
 * Runs the tests against one recording platform, which wraps the default one and notes or fakes
 * what the program asks of it. main builds the recorder and appends a listener. Before each test
 * the listener resets the recorder, installs it as the platform and makes an empty folder for the
 * test; afterwards it deletes the folder. Tests reach this shared state through Recorder() and
 * TestDir().
 */
#include "tests/support/recorder.h"
#include "tests/support/runningtest.h"

#include "base/datarecord.h"
#include "base/log.h"
#include "base/platform.h"
#include "base/worker.h"

#include <cstdio>
#include <filesystem>
#include <random>
#include <gtest/gtest.h>

namespace {

// Points at the static object in main. It is null until main sets it and Recorder() dereferences
// it unchecked, so static initialisers must not call Recorder().
cRecordingPlatform* g_Recorder = nullptr;
std::string g_TestDir;

// Test runs of several checkouts may share the temporary folder: each process
// works below a folder of its own.
const std::string& RunTag()
{
    // Drawn once, at the first call, so that all tests of a process share the tag.
    static const std::string tag = [] {
        std::random_device random;
        char text[20];
        std::snprintf(text, sizeof text, "%08x", random());
        return std::string(text);
    }();
    return tag;
}

// A test's name in a folder name. Test names may hold Japanese characters,
// which std::filesystem::path converts from the program's code page and back
// by other rules than the file functions, so the folder made would not be
// the one later removed. So every byte but a letter, a digit or '_' is
// written as 'x' and its two hex digits: the name stays readable and ASCII.
std::string FolderName(const std::string& name)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    // The unsigned type matters: a negative char would give c >> 4 a negative index into digits. A
    // '.' (0x2E) becomes "x2e".
    for (unsigned char c : name) {
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_') {
            out += static_cast<char>(c);
        } else {
            out += 'x';
            out += digits[c >> 4];
            out += digits[c & 15];
        }
    }
    return out;
}

class cRecorderReset : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo& info) override
    {
        Recorder().Reset();
        // Set again for each test, as the test before may have installed a platform of its own.
        SetPlatform(g_Recorder);
        SetDataVersion(DataVersion);
        SetDebugLog(0, "EC_Editor.txt");
        std::filesystem::path dir = std::filesystem::temp_directory_path() /
            ("torvane_" + RunTag() + "_" + FolderName(std::string(info.test_suite_name()) + "_" + info.name()));
        std::error_code ec;
        // The error_code overloads do not throw, so a folder that is not there yet is no problem
        // here.
        std::filesystem::remove_all(dir, ec);
        std::filesystem::create_directories(dir, ec);
        // Ends in a separator, so tests append file names directly.
        g_TestDir = dir.string() + static_cast<char>(std::filesystem::path::preferred_separator);
    }
    void OnTestEnd(const testing::TestInfo&) override
    {
        std::error_code ec;
        std::filesystem::remove_all(g_TestDir, ec);
        // GoogleTest runs the next suite's SetUpTestSuite before OnTestStart, so the recorder has
        // to be back by now.
        SetPlatform(g_Recorder);
    }
};

}

// A new recorder field that tests change needs its line here, or its value leaks into the next
// test.
void cRecordingPlatform::Reset()
{
    expectedErrors = 0;
    endCount = closeCount = 0;
    messages.clear();
    showMessages = false;
    onMessage = nullptr;
    answerYes = false;
    fakeCurrentDir.clear();
    fakeTime = 0;
    useFakeTime = false;
    screenWidth = 1024;
    screenHeight = 740;
    fakeFreeMemory = 0;
    onFreeMemory = nullptr;
    quitDuringWorker = false;
    failReplace = false;
    replaced.clear();
    readOnlyNames.clear();
    readOnlyCleared.clear();
    writtenFiles.clear();
    shellOpens.clear();
    fakeShellResult = 0;
}

eWorkerRun cRecordingPlatform::RunOnWorker(const std::function<void()>& work)
{
    if (!quitDuringWorker)
        return m_Real.RunOnWorker(work);
    // The cancel request is raised on the worker before the work begins, so the work meets it from
    // its first check on. Clearing it afterwards keeps later runs from starting cancelled.
    eWorkerRun run = m_Real.RunOnWorker([&work] {
        RequestWorkerCancel();
        work();
    });
    ClearWorkerCancel();
    return run == eWorkerRun::NotStarted ? eWorkerRun::NotStarted : eWorkerRun::Quit;
}

void cRecordingPlatform::Unexpected(const char* what)
{
    // Each expected error pays for one call: with expectedErrors at 1, a second EndProgram fails
    // the test, while endCount still reaches 2.
    if (expectedErrors > 0) {
        --expectedErrors;
        return;
    }
    ADD_FAILURE() << "unexpected " << what << " (a bad container index?)";
}

void cRecordingPlatform::EndProgram()
{
    ++endCount;
    Unexpected("program end");
}

void cRecordingPlatform::RequestClose()
{
    ++closeCount;
    Unexpected("close request");
}

bool cRecordingPlatform::GetCurrentDir(std::string& out)
{
    if (!fakeCurrentDir.empty()) {
        out = fakeCurrentDir;
        return true;
    }
    return m_Real.GetCurrentDir(out);
}

void cRecordingPlatform::ShowMessage(const std::string& text, const std::string& caption)
{
    // The callback runs first, so it sees the messages without the one being shown.
    if (onMessage)
        onMessage();
    messages.push_back(caption + ": " + text);
    if (showMessages)
        m_Real.ShowMessage(text, caption);
}

bool cRecordingPlatform::AskYesNo(const std::string& text, const std::string& caption)
{
    messages.push_back(caption + "? " + text);
    return answerYes;
}

cRecordingPlatform& Recorder()
{
    return *g_Recorder;
}

std::string TestDir()
{
    return g_TestDir;
}

std::string ReadFileText(const std::string& path)
{
    // A file that cannot be opened gives the same empty text as an empty file.
    std::string out;
    if (FILE* f = fopen(path.c_str(), "rb")) {
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, f)) > 0)
            out.append(buf, n);
        fclose(f);
    }
    return out;
}

std::string ReadLogText(const std::string& path)
{
    std::string text = ReadFileText(path);
    std::string out;
    // Drops a '\r' only when '\n' follows: "a\r\nb\rc" becomes "a\nb\rc".
    for (size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
            out += text[i];
    return out;
}

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    NameTheRunningTestAtAnEarlyEnd();
    static cRecordingPlatform recorder(DefaultPlatform());
    g_Recorder = &recorder;
    // GoogleTest takes ownership of the listener and deletes it.
    testing::UnitTest::GetInstance()->listeners().Append(new cRecorderReset);
    return RUN_ALL_TESTS();
}
