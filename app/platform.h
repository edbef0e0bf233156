#pragma once
// The one seam between the portable core and the operating system.
// The Windows build fills it with Win32 calls; the native build has a POSIX
// stand-in; tests install recorders.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

class iPlatform {
public:
    virtual ~iPlatform() = default;

    // A programming error was logged: bring the program down through the
    // application window (DestroyWindow), or ask the author first (WM_CLOSE).
    virtual void EndProgram() = 0;
    virtual void RequestClose() = 0;

    // Files and folders. Paths are Shift-JIS with backslashes, relative to the
    // project folder (the current directory) unless absolute.
    virtual FILE* OpenFile(const char* path, const char* mode) = 0;
    virtual bool FileExists(const char* path) = 0;      // any kind of entry
    virtual bool DirExists(const char* path) = 0;
    virtual bool CreateDir(const char* path) = 0;
    virtual bool RemoveFile(const char* path) = 0;
    virtual bool CopyFileTo(const char* from, const char* to) = 0;
    virtual bool GetCurrentDir(std::string& out) = 0;   // no trailing backslash
    // Names of the entries of a folder matching "*.ext" (ext may be "*"), in
    // the order the file system gives them.
    virtual bool ListFiles(const char* folder, const char* ext, std::vector<std::string>& names) = 0;

    // Millisecond clock (the multimedia timer on Windows) and a sleep.
    virtual uint32_t TimeMs() = 0;
    virtual void SleepMs(uint32_t ms) = 0;

    // Client area of a full-screen window, for keeping saved windows on screen.
    virtual void GetFullScreenSize(int& width, int& height) = 0;

    // A message box the author must see (caption "エラー" or "警告").
    virtual void ShowMessage(const std::string& text, const std::string& caption) = 0;
    // A yes/no question; true for yes.
    virtual bool AskYesNo(const std::string& text, const std::string& caption) = 0;
};

// The platform in force; never null.
iPlatform& Platform();
// Installs a platform (tests, the Windows start-up); null restores the built-in one.
void SetPlatform(iPlatform* platform);
// The built-in platform of this build.
iPlatform& DefaultPlatform();
