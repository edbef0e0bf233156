/*
 * Wraps a platform by reference and passes calls on unchanged, so a derived class overrides just
 * the calls it wants to see or alter and reaches the wrapped one through Real(). Wrappers can be
 * stacked, each handing on to the next. An override sees only calls made through the wrapper:
 * those the wrapped platform makes on itself go past it. The trap variant at the end turns
 * requests to end the program into aborts and keeps dialogs from holding up a run.
 */
#pragma once
// A platform that hands every call to another one; test and fuzz platforms
// derive from it and replace only what they watch.
#include "base/platform.h"

#include <cstdlib>

class cForwardingPlatform : public iPlatform {
public:
    explicit cForwardingPlatform(iPlatform& real) : m_Real(real) {}
    // Handed another forwarding platform (the recorder), it forwards to that
    // one, not to what that one forwards to, as a copy would.
    explicit cForwardingPlatform(cForwardingPlatform& real) : m_Real(real) {}
    // Without the constructor above, a forwarding platform passed as the argument would match this
    // deleted copy better than the iPlatform one, and the code would not compile.
    cForwardingPlatform(const cForwardingPlatform&) = delete;
    cForwardingPlatform& operator=(const cForwardingPlatform&) = delete;

    void EndProgram() override { m_Real.EndProgram(); }
    void RequestClose() override { m_Real.RequestClose(); }
    FILE* OpenFile(const char* path, const char* mode) override { return m_Real.OpenFile(path, mode); }
    FILE* CreateNewFile(const char* path) override { return m_Real.CreateNewFile(path); }
    bool FileExists(const char* path) override { return m_Real.FileExists(path); }
    bool DirExists(const char* path) override { return m_Real.DirExists(path); }
    bool CreateDir(const char* path) override { return m_Real.CreateDir(path); }
    bool RemoveFile(const char* path) override { return m_Real.RemoveFile(path); }
    bool ClearReadOnly(const char* path) override { return m_Real.ClearReadOnly(path); }
    eNameKind NameKind(const char* path) override { return m_Real.NameKind(path); }
    bool RemoveLink(const char* path) override { return m_Real.RemoveLink(path); }
    bool RemoveDir(const char* path) override { return m_Real.RemoveDir(path); }
    bool CopyFileTo(const char* from, const char* to) override { return m_Real.CopyFileTo(from, to); }
    bool GetCurrentDir(std::string& out) override { return m_Real.GetCurrentDir(out); }
    bool ListFiles(const char* folder, const char* ext, std::vector<std::string>& names) override
    {
        return m_Real.ListFiles(folder, ext, names);
    }
    bool MoveFileTo(const char* from, const char* to) override { return m_Real.MoveFileTo(from, to); }
    bool MoveFileOver(const char* from, const char* to) override { return m_Real.MoveFileOver(from, to); }
    bool LinkFile(const char* from, const char* to) override { return m_Real.LinkFile(from, to); }
    bool FlushFile(FILE* f) override { return m_Real.FlushFile(f); }
    uint64_t FreePhysMemory() override { return m_Real.FreePhysMemory(); }
    // The work goes on as given; an override that wants to act around it can pass Real() a
    // function of its own that calls it.
    eWorkerRun RunOnWorker(const std::function<void()>& work) override { return m_Real.RunOnWorker(work); }
    intptr_t ShellOpen(const char* file, const char* params, uintptr_t& process) override
    {
        return m_Real.ShellOpen(file, params, process);
    }
    void CloseProcess(uintptr_t process) override { m_Real.CloseProcess(process); }
    // A derived class that fakes the clock has to replace SleepMs as well, or sleeps still run on
    // the wrapped platform's time.
    uint32_t TimeMs() override { return m_Real.TimeMs(); }
    void SleepMs(uint32_t ms) override { m_Real.SleepMs(ms); }
    void GetFullScreenSize(int& width, int& height) override { m_Real.GetFullScreenSize(width, height); }
    void ShowMessage(const std::string& text, const std::string& caption) override { m_Real.ShowMessage(text, caption); }
    bool AskYesNo(const std::string& text, const std::string& caption) override { return m_Real.AskYesNo(text, caption); }

protected:
    iPlatform& Real() { return m_Real; }

private:
    // Not owned: the wrapped platform must outlive this object.
    iPlatform& m_Real;
};

// For fuzz targets: the built-in platform, except that a reported
// programming error (a container check that fires) aborts, and no message
// box is shown.
class cTrapPlatform : public cForwardingPlatform {
public:
    cTrapPlatform() : cForwardingPlatform(DefaultPlatform()) {}
    // An abort ends the process abnormally, which a fuzzer reports as a crash along with the input
    // that led to it.
    void EndProgram() override { abort(); }
    void RequestClose() override { abort(); }
    void ShowMessage(const std::string&, const std::string&) override {}
    // Answers no at once, so code that asks takes its refusal path and the run never waits for a
    // user.
    bool AskYesNo(const std::string&, const std::string&) override { return false; }
};
