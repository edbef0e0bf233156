// The platform of the Windows build: Win32 calls behind the core's seam.
#include "base/platform.h"
#include "base/apphandles_win.h"
#include "base/msgboxseam_win.h"
#include "base/pathutil.h"
#include "base/sysinfo_win.h"
#include "base/thread_win.h"

#include <windows.h>
#include <fcntl.h>
#include <io.h>
#include <mmsystem.h>
#include <shellapi.h>

namespace {

// The path the file system gives an open file or folder, all links followed,
// without a trailing backslash; empty when it gives none.
std::string FinalPath(HANDLE file)
{
    char buf[MAX_PATH * 2];
    const DWORD n = GetFinalPathNameByHandleA(file, buf, sizeof buf, FILE_NAME_NORMALIZED);
    if (n == 0 || n >= sizeof buf)
        return std::string();
    return WithoutTrailingSeparator(std::string(buf, n));
}

std::string FinalPathOf(const std::string& path, DWORD flags)
{
    const HANDLE file = CreateFileA(path.c_str(), FILE_READ_ATTRIBUTES,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                    flags | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return std::string();
    std::string final = FinalPath(file);
    CloseHandle(file);
    return final;
}

// True when nothing at all is under a name that GetFileAttributesA cannot
// look at. Wine's look follows a link of the host and finds nothing where it
// leads nowhere: "no file" for a link to a name that is gone, "no folder" for
// one that goes on from a file. Only the folder's listing still holds the
// name, and gives no entry for it ("no more files"); where nothing is there
// the listing says "not found", of the name or of its folder. Anything else
// the look cannot see is there.
bool NothingThere(const char* path)
{
    const DWORD error = GetLastError();
    if (error == ERROR_INVALID_NAME || error == ERROR_BAD_PATHNAME || error == ERROR_INVALID_DRIVE)
        return true;
    if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND)
        return false;
    // A name whose folder is no folder (missing, or a file) is nothing.
    const size_t start = NameStart(path);
    if (start > 0) {
        const DWORD folder = GetFileAttributesA(std::string(path, start).c_str());
        if (folder == INVALID_FILE_ATTRIBUTES || !(folder & FILE_ATTRIBUTE_DIRECTORY))
            return true;
    }
    WIN32_FIND_DATAA entry;
    const HANDLE find = FindFirstFileA(path, &entry);
    if (find != INVALID_HANDLE_VALUE) {
        FindClose(find);
        return false;
    }
    const DWORD listed = GetLastError();
    return listed == ERROR_FILE_NOT_FOUND || listed == ERROR_PATH_NOT_FOUND;
}

class cWin32Platform : public iPlatform {
public:
    void EndProgram() override
    {
        if (!AppHwnd)
            return;
        // Only the window's own thread can destroy it; from the worker the
        // program ends through the exit question instead.
        if (GetWindowThreadProcessId(AppHwnd, nullptr) == GetCurrentThreadId())
            DestroyWindow(AppHwnd);
        else
            PostMessageA(AppHwnd, WM_CLOSE, 0, 0);
    }
    void RequestClose() override
    {
        if (AppHwnd)
            PostMessageA(AppHwnd, WM_CLOSE, 0, 0);
    }

    FILE* OpenFile(const char* path, const char* mode) override { return fopen(path, mode); }
    FILE* CreateNewFile(const char* path) override
    {
        // CREATE_NEW fails on any existing name, a hard link of another file
        // included; the sharing is what fopen gives.
        const HANDLE file = CreateFileA(path, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE)
            return nullptr;
        const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(file), _O_WRONLY | _O_BINARY);
        if (fd < 0) {
            CloseHandle(file);
            return nullptr;
        }
        FILE* f = _fdopen(fd, "wb");
        if (!f)
            _close(fd);
        return f;
    }
    bool FileExists(const char* path) override { return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES; }
    bool DirExists(const char* path) override
    {
        DWORD a = GetFileAttributesA(path);
        return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
    }
    bool CreateDir(const char* path) override { return CreateDirectoryA(path, nullptr) != 0; }
    bool RemoveFile(const char* path) override { return DeleteFileA(path) != 0; }
    bool ClearReadOnly(const char* path) override
    {
        const DWORD attributes = GetFileAttributesA(path);
        if (attributes == INVALID_FILE_ATTRIBUTES ||
            (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)))
            return false;
        if (!(attributes & FILE_ATTRIBUTE_READONLY))
            return true;
        const HANDLE file = CreateFileA(path, FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, 0, nullptr);
        if (file == INVALID_HANDLE_VALUE)
            return false;
        BY_HANDLE_FILE_INFORMATION info = {};
        const bool oneName = GetFileInformationByHandle(file, &info) && info.nNumberOfLinks == 1;
        CloseHandle(file);
        const DWORD cleared = attributes & ~FILE_ATTRIBUTE_READONLY;
        return oneName && SetFileAttributesA(path, cleared ? cleared : FILE_ATTRIBUTE_NORMAL) != 0;
    }
    eNameKind NameKind(const char* path) override
    {
        // What is there but cannot be looked at is never removed through,
        // and a save that meets it names it: as unreadable where the system
        // refuses the look, else as a link (one that leads nowhere).
        const DWORD attributes = GetFileAttributesA(path);
        if (attributes == INVALID_FILE_ATTRIBUTES) {
            const DWORD error = GetLastError();
            if (NothingThere(path))
                return eNameKind::Missing;
            return error == ERROR_ACCESS_DENIED ? eNameKind::Unreadable : eNameKind::Link;
        }
        if (attributes & FILE_ATTRIBUTE_REPARSE_POINT)
            return eNameKind::Link;
        // Wine shows a symbolic link of the host as the file or folder it
        // leads to, attributes and all; only the path of what it opens gives
        // it away. The name is a link when that path is not its folder's path
        // and the name.
        const HANDLE file = CreateFileA(path, FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS,
                                        nullptr);
        // A folder without permission (Wine opens the host's folder) is
        // there and seen, but cannot be opened.
        if (file == INVALID_HANDLE_VALUE)
            return GetLastError() == ERROR_ACCESS_DENIED ? eNameKind::Unreadable : eNameKind::Link;
        BY_HANDLE_FILE_INFORMATION info = {};
        const bool known = GetFileInformationByHandle(file, &info) != 0;
        const std::string final = FinalPath(file);
        CloseHandle(file);
        const size_t start = NameStart(path);
        const std::string folder = start ? std::string(path, start) : std::string(".");
        const std::string folderFinal = FinalPathOf(folder, 0);
        if (!known || final.empty() || folderFinal.empty() ||
            lstrcmpiA(final.c_str(), (folderFinal + "\\" + (path + start)).c_str()) != 0)
            return eNameKind::Link;
        if (attributes & FILE_ATTRIBUTE_DIRECTORY)
            return eNameKind::Folder;
        return info.nNumberOfLinks > 1 ? eNameKind::SecondName : eNameKind::File;
    }
    bool RemoveLink(const char* path) override
    {
        // Only a handle on the reparse point itself is deleted: where the
        // file system opens what the link leads to instead (Wine, for a link
        // of the host), the handle is not one and nothing is removed.
        const HANDLE link = CreateFileA(path, DELETE | FILE_READ_ATTRIBUTES,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                        FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        if (link == INVALID_HANDLE_VALUE)
            return false;
        FILE_ATTRIBUTE_TAG_INFO tag = {};
        FILE_DISPOSITION_INFO dispose = {TRUE};
        const bool removed = GetFileInformationByHandleEx(link, FileAttributeTagInfo, &tag, sizeof tag) &&
                             (tag.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) &&
                             SetFileInformationByHandle(link, FileDispositionInfo, &dispose, sizeof dispose);
        CloseHandle(link);
        return removed;
    }
    bool RemoveDir(const char* path) override
    {
        // Wine shows a link of the host to a folder as that folder: only a
        // folder that is itself goes.
        return NameKind(path) == eNameKind::Folder && RemoveDirectoryA(path) != 0;
    }
    bool CopyFileTo(const char* from, const char* to) override { return CopyFileA(from, to, FALSE) != 0; }
    bool GetCurrentDir(std::string& out) override
    {
        char buf[MAX_PATH];
        DWORD n = GetCurrentDirectoryA(MAX_PATH, buf);
        if (n == 0 || n >= MAX_PATH)
            return false;
        out.assign(buf, n);
        return true;
    }
    bool ListFiles(const char* folder, const char* ext, std::vector<std::string>& names) override
    {
        std::string pattern = std::string(folder) + "\\*." + ext;
        WIN32_FIND_DATAA fd;
        HANDLE h = FindFirstFileA(pattern.c_str(), &fd);
        if (h == INVALID_HANDLE_VALUE)
            return false;
        do {
            if (lstrcmpA(fd.cFileName, ".") != 0 && lstrcmpA(fd.cFileName, "..") != 0)
                names.push_back(fd.cFileName);
        } while (FindNextFileA(h, &fd));
        FindClose(h);
        return true;
    }

    bool MoveFileTo(const char* from, const char* to) override
    {
        return MoveFileExA(from, to, MOVEFILE_COPY_ALLOWED) != 0;
    }
    bool MoveFileOver(const char* from, const char* to) override
    {
        // Windows refuses to replace a read-only file, Wine does not: the
        // attribute is checked here so that both keep the file.
        const DWORD attributes = GetFileAttributesA(to);
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY))) {
            SetLastError(ERROR_ACCESS_DENIED);
            return false;
        }
        return MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    }
    bool LinkFile(const char* from, const char* to) override
    {
        const DWORD attributes = GetFileAttributesA(from);
        if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)))
            return false;
        return CreateHardLinkA(to, from, nullptr) != 0;
    }
    bool FlushFile(FILE* f) override
    {
        if (fflush(f) != 0)
            return false;
        const HANDLE file = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(f)));
        return file != INVALID_HANDLE_VALUE && FlushFileBuffers(file) != 0;
    }
    uint64_t FreePhysMemory() override { return GetFreePhysMemory(); }
    eWorkerRun RunOnWorker(const std::function<void()>& work) override { return RunOnWorkerThread(work); }

    intptr_t ShellOpen(const char* file, const char* params, uintptr_t& process) override
    {
        SHELLEXECUTEINFOA info = {};
        info.cbSize = sizeof info;
        // The process handle is kept to see a game that ends without its
        // message; the editor reports a failed start itself.
        info.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI;
        info.hwnd = AppHwnd;
        info.lpVerb = "open";
        info.lpFile = file;
        info.lpParameters = params && *params ? params : nullptr;
        info.nShow = SW_SHOW;
        const BOOL started = ShellExecuteExA(&info);
        intptr_t result = reinterpret_cast<intptr_t>(info.hInstApp);
        if (!started && result > 32)
            result = SE_ERR_NOASSOC;
        process = started ? reinterpret_cast<uintptr_t>(info.hProcess) : 0;
        if (result <= 32 && process) {
            CloseHandle(info.hProcess);
            process = 0;
        }
        return result;
    }
    void CloseProcess(uintptr_t process) override
    {
        if (process)
            CloseHandle(reinterpret_cast<HANDLE>(process));
    }
    uint32_t TimeMs() override { return timeGetTime(); }
    void SleepMs(uint32_t ms) override { Sleep(ms); }
    void GetFullScreenSize(int& width, int& height) override
    {
        width = GetSystemMetrics(SM_CXFULLSCREEN);
        height = GetSystemMetrics(SM_CYFULLSCREEN);
    }
    // Boxes belong to the window the author works in (none at start-up).
    void ShowMessage(const std::string& text, const std::string& caption) override
    {
        SystemMessageBox(GetActiveWindow(), text.c_str(), caption.c_str(), MB_OK | MB_ICONEXCLAMATION);
    }
    bool AskYesNo(const std::string& text, const std::string& caption) override
    {
        return SystemMessageBox(GetActiveWindow(), text.c_str(), caption.c_str(), MB_YESNO | MB_ICONQUESTION) == IDYES;
    }
};

}

iPlatform& DefaultPlatform()
{
    static cWin32Platform platform;
    return platform;
}
