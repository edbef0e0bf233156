#pragma once
// The one seam between the portable core and the operating system.
// The Windows build fills it with Win32 calls; the native build has a POSIX
// stand-in; tests install recorders.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

// What a name in a folder is, told without following it.
enum class eNameKind {
    Missing,     // no entry of that name
    File,        // a file with this one name
    SecondName,  // a name of a file that has others too (a hard link)
    Link,        // a symbolic link or another reparse point: it leads elsewhere
    Unreadable,  // there, but it cannot be opened to be looked at (no
                 // permission), a folder without permission too: whether it
                 // leads elsewhere is unknown, so it is never removed or
                 // written through, as a link is not
    Folder
};

// How a run on the worker thread ended.
enum class eWorkerRun {
    Finished,    // the work ran to its end
    NotStarted,  // no thread could be created; the work did not run
    Quit         // WM_QUIT arrived meanwhile: the worker was stopped, the program is closing
};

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
    // Creates a file and opens it for writing in binary mode, only where no
    // entry of that name exists: an old name, which may be a second name (a
    // link) of another file, is never opened and written through.
    virtual FILE* CreateNewFile(const char* path) = 0;
    virtual bool FileExists(const char* path) = 0;      // any kind of entry
    virtual bool DirExists(const char* path) = 0;
    virtual bool CreateDir(const char* path) = 0;
    virtual bool RemoveFile(const char* path) = 0;
    // Takes the read-only attribute off a regular file so that it can be
    // removed (DeleteFileA refuses a read-only file). The attribute belongs to
    // the file, not to the name: a file with a second name (a hard link) keeps
    // it, and so does anything but a regular file. True when the file is
    // there and no longer read-only. Callers name only files of their own.
    virtual bool ClearReadOnly(const char* path) { return false; }
    // What the name itself is. A link counts as one even where the file
    // system follows it everywhere else (Wine takes a symbolic link for the
    // file it leads to, and removing it by name removes that file).
    virtual eNameKind NameKind(const char* path)
    {
        return DirExists(path) ? eNameKind::Folder : FileExists(path) ? eNameKind::File : eNameKind::Missing;
    }
    // Removes a link of NameKind Link itself, never what it leads to. False,
    // and nothing removed, where the platform cannot tell the one from the
    // other or the name is no such link.
    virtual bool RemoveLink(const char* path) { return false; }
    // Removes an empty folder of NameKind Folder; false for anything else.
    virtual bool RemoveDir(const char* path) { return false; }
    virtual bool CopyFileTo(const char* from, const char* to) = 0;
    virtual bool GetCurrentDir(std::string& out) = 0;   // no trailing backslash
    // Names of the entries of a folder matching "*.ext" (ext may be "*"), in
    // the order the file system gives them.
    virtual bool ListFiles(const char* folder, const char* ext, std::vector<std::string>& names) = 0;
    // Moves a file, copying it when the target lies on another drive; an
    // existing target is not replaced.
    virtual bool MoveFileTo(const char* from, const char* to)
    {
        return !FileExists(to) && CopyFileTo(from, to) && RemoveFile(from);
    }

    // Puts a file in the place of another in one step, on the same volume,
    // and only returns once the move is on the disk. A target with the
    // read-only attribute is not replaced.
    virtual bool MoveFileOver(const char* from, const char* to) = 0;

    // Gives a file a second name (a hard link) on the same volume; no target
    // may exist. False where the file system has no links, and for a file
    // with the read-only attribute: the second name would share it and could
    // not simply be deleted.
    virtual bool LinkFile(const char* from, const char* to) { return false; }

    // Writes what a file opened for writing still buffers and has the
    // operating system put its bytes on the disk, so that a replace that
    // follows never puts an empty or partial file in place after a power cut.
    virtual bool FlushFile(FILE* f) { return fflush(f) == 0; }

    // Available physical memory in bytes (0 when unknown).
    virtual uint64_t FreePhysMemory() { return 0; }

    // Runs work on the worker thread and waits for it. Meanwhile the
    // user-interface thread takes every message off its queue without
    // dispatching it, so no window procedure or idle tick touches what the
    // work changes; a WM_QUIT stops the worker (see WorkerCancelRequested)
    // and is left in the queue for the main loop.
    virtual eWorkerRun RunOnWorker(const std::function<void()>& work)
    {
        work();
        return eWorkerRun::Finished;
    }

    // Starts a program through the shell's "open" verb, owned by the
    // application window, in the current directory; params empty: none. The
    // result is the shell's (32 or less: it failed). On success process
    // receives a handle of the started process to watch (0 when there is
    // none), which the receiver closes with CloseProcess.
    virtual intptr_t ShellOpen(const char* file, const char* params, uintptr_t& process)
    {
        process = 0;
        return 0;
    }
    virtual void CloseProcess(uintptr_t process) {}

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
