#pragma once
// Symbolic links of the host under Wine, for the tests of what the editor
// does with a name that is one.
#include <windows.h>

#include <string>

// The path of the host for a path under Wine; empty where there is none
// (not under Wine).
inline std::string HostPathOf(const std::string& path)
{
    using UnixFileName = char*(__cdecl*)(const wchar_t*);
    const auto unixFileName =
        reinterpret_cast<UnixFileName>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
    wchar_t wide[MAX_PATH];
    if (!unixFileName || !MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, wide, MAX_PATH))
        return std::string();
    char* unix = unixFileName(wide);
    std::string host = unix ? unix : "";
    HeapFree(GetProcessHeap(), 0, unix);
    return host;
}

// Starts a program of the host through Wine ("Z:\\bin\\ln ..."), then waits
// up to five seconds for done. Wine gives no handle of a host program to wait
// on, so what it does is watched instead.
template <class Done>
bool RunHostProgram(std::string command, Done done)
{
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return false;
    if (process.hThread)
        CloseHandle(process.hThread);
    if (process.hProcess)
        CloseHandle(process.hProcess);
    for (int i = 0; i < 500 && !done(); ++i)
        Sleep(10);
    return done();
}

// Makes a symbolic link of the host under Wine, as a checkout or a sync tool
// leaves one in a project (Wine's own CreateSymbolicLinkA makes none), and
// removes one: Wine itself removes what a link leads to. The link's target
// must exist when it is made.
inline bool MakeHostSymlink(const std::string& target, const std::string& link)
{
    const std::string hostTarget = HostPathOf(target), hostLink = HostPathOf(link);
    return !hostTarget.empty() && !hostLink.empty() &&
           RunHostProgram("Z:\\bin\\ln -s \"" + hostTarget + "\" \"" + hostLink + "\"",
                          [&] { return GetFileAttributesA(link.c_str()) != INVALID_FILE_ATTRIBUTES; });
}
// True once the folder's listing no longer holds the name (a link that
// leads nowhere is still listed, though nothing opens it).
inline bool NoEntry(const std::string& path)
{
    WIN32_FIND_DATAA entry;
    const HANDLE find = FindFirstFileA(path.c_str(), &entry);
    if (find != INVALID_HANDLE_VALUE) {
        FindClose(find);
        return false;
    }
    return GetLastError() == ERROR_FILE_NOT_FOUND;
}
inline bool RemoveHostLink(const std::string& link)
{
    const std::string hostLink = HostPathOf(link);
    return !hostLink.empty() &&
           RunHostProgram("Z:\\bin\\rm \"" + hostLink + "\"", [&] { return NoEntry(link); });
}

// A link whose target goes on from a file as from a folder ("notes.txt\x"),
// as a link of a checkout can once a folder of the same name has become a
// file: Wine's look at it fails as for a folder missing on the way, yet the
// folder lists the name. The file is made first, beside the link unless
// named.
inline bool MakeHostSymlinkThroughFile(const std::string& link, const std::string& file)
{
    const HANDLE made = CreateFileA(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
    if (made == INVALID_HANDLE_VALUE)
        return false;
    CloseHandle(made);
    const std::string hostFile = HostPathOf(file), hostLink = HostPathOf(link);
    return !hostFile.empty() && !hostLink.empty() &&
           RunHostProgram("Z:\\bin\\ln -s \"" + hostFile + "/x\" \"" + hostLink + "\"", [&] { return !NoEntry(link); }) &&
           GetFileAttributesA(link.c_str()) == INVALID_FILE_ATTRIBUTES;
}
inline bool MakeHostSymlinkThroughFile(const std::string& link)
{
    return MakeHostSymlinkThroughFile(link, link + ".file");
}

// A link that leads nowhere, as one is left when what it led to goes: made to
// a file beside it, which is then deleted.
inline bool MakeDanglingHostSymlink(const std::string& link)
{
    const std::string target = link + ".gone";
    const HANDLE file = CreateFileA(target.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    CloseHandle(file);
    return MakeHostSymlink(target, link) && DeleteFileA(target.c_str()) &&
           GetFileAttributesA(link.c_str()) == INVALID_FILE_ATTRIBUTES;
}

// The two links that lead nowhere, as a project may hold them: Wine's look
// answers "no file" for the first and "no folder" for the second.
struct sNowhereLink {
    const char* what;
    bool (*make)(const std::string& link);
};
inline const sNowhereLink NowhereLinks[] = {
    {"to a name that is gone", MakeDanglingHostSymlink},
    {"on from a file", MakeHostSymlinkThroughFile},
};
