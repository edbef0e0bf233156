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
