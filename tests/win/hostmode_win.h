#pragma once
// The mode of a file or folder of the host under Wine, for the tests of what
// the editor does where a permission is refused. The test programs run held
// to the modes (tools/wine-run), and the owner can still give a mode back.
#include "tests/win/hostlink_win.h"

#include <string>
#include <utility>

// Sets the mode (chmod's octal digits) of path; true once it is set.
inline bool SetHostMode(const std::string& path, const char* mode)
{
    const std::string host = HostPathOf(path), done = path + ".mode-set";
    DeleteFileA(done.c_str());
    const bool set = !host.empty() &&
                     RunHostProgram("Z:\\bin\\sh -c \"chmod " + std::string(mode) + " '" + host + "' && touch '" +
                                        HostPathOf(done) + "'\"",
                                    [&] { return GetFileAttributesA(done.c_str()) != INVALID_FILE_ATTRIBUTES; });
    DeleteFileA(done.c_str());
    return set;
}

// A file or folder that no one may open while this lives (mode 000); its
// mode comes back at the end, so that the test's folder can go.
class cRefusedScope {
public:
    explicit cRefusedScope(std::string path, const char* back = "755") : m_Path(std::move(path)), m_Back(back)
    {
        m_Set = SetHostMode(m_Path, "000");
    }
    ~cRefusedScope()
    {
        if (m_Set)
            SetHostMode(m_Path, m_Back);
    }
    cRefusedScope(const cRefusedScope&) = delete;
    cRefusedScope& operator=(const cRefusedScope&) = delete;
    bool Set() const { return m_Set; }

private:
    std::string m_Path;
    const char* m_Back;
    bool m_Set = false;
};

// Whether nothing the program does can open the folder or file: the test
// of a refused permission has one (a superuser's run opens every one).
inline bool OpenRefused(const std::string& path)
{
    const HANDLE opened = CreateFileA(path.c_str(), FILE_READ_ATTRIBUTES | GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (opened == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_ACCESS_DENIED;
    CloseHandle(opened);
    return false;
}
