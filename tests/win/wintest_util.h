#pragma once
// Helpers of the Windows tests.
#include <windows.h>

#include <cstdio>
#include <string>

// Makes a folder the current directory (the project folder) for one test.
class cCurrentDirScope {
public:
    explicit cCurrentDirScope(const std::string& dir)
    {
        char buf[MAX_PATH];
        GetCurrentDirectoryA(MAX_PATH, buf);
        m_Saved = buf;
        SetCurrentDirectoryA(dir.c_str());
    }
    ~cCurrentDirScope() { SetCurrentDirectoryA(m_Saved.c_str()); }
    cCurrentDirScope(const cCurrentDirScope&) = delete;
    cCurrentDirScope& operator=(const cCurrentDirScope&) = delete;

private:
    std::string m_Saved;
};

inline bool WriteTextFile(const std::string& path, const std::string& text)
{
    FILE* f = fopen(path.c_str(), "wb");
    if (!f)
        return false;
    fwrite(text.data(), 1, text.size(), f);
    return fclose(f) == 0;
}

// Folder of the running test program, with a trailing backslash; the test
// fixture programs are built next to it.
inline std::string TestProgramDir()
{
    char buf[MAX_PATH];
    DWORD n = GetModuleFileNameA(nullptr, buf, MAX_PATH);
    std::string path(buf, n);
    return path.substr(0, path.find_last_of('\\') + 1);
}

// The path of the host for a path under Wine; empty where there is none
// (not under Wine).
inline std::string HostPathOf(const std::string& path)
{
    using UnixFileName = char*(__cdecl*)(const wchar_t*);
    const auto unixFileName =
        reinterpret_cast<UnixFileName>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name"));
    wchar_t wide[MAX_PATH];
    if (!unixFileName || !MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, wide, MAX_PATH))
        return std::string();
    char* unix = unixFileName(wide);
    std::string host = unix ? unix : "";
    HeapFree(GetProcessHeap(), 0, unix);
    return host;
}

// Runs a program of the host through Wine ("Z:\\bin\\ln ..."); true when it
// ran and ended with code 0.
inline bool RunHostProgram(std::string command)
{
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return false;
    WaitForSingleObject(process.hProcess, 10000);
    DWORD code = 1;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return code == 0;
}

// Makes a symbolic link of the host under Wine, as a checkout or a sync tool
// leaves one in a project (Wine's own CreateSymbolicLinkA makes none), and
// removes one: Wine itself removes what a link leads to.
inline bool MakeHostSymlink(const std::string& target, const std::string& link)
{
    const std::string hostTarget = HostPathOf(target), hostLink = HostPathOf(link);
    return !hostTarget.empty() && !hostLink.empty() &&
           RunHostProgram("Z:\\bin\\ln -s \"" + hostTarget + "\" \"" + hostLink + "\"");
}
inline bool RemoveHostLink(const std::string& link)
{
    const std::string hostLink = HostPathOf(link);
    return !hostLink.empty() && RunHostProgram("Z:\\bin\\rm \"" + hostLink + "\"");
}
