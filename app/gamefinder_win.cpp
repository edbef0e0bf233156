#include "app/gamefinder_win.h"

#include "app/gamefinder.h"
#include "base/pathutil.h"
#include "base/platform.h"
#include "base/strutil.h"

int FindGameProgram(char* out, int32_t autoFindGame, const std::string& gamePath)
{
    if (autoFindGame) {
        if (FindGameByMarker(out))
            return 1;
    } else if (!gamePath.empty() && gamePath.size() < static_cast<size_t>(MaxPath) &&
               Platform().FileExists(gamePath.c_str())) {
        // A path too long for the buffer is not cut short: a cut name could
        // name another file.
        CopyToBuffer(out, MaxPath, gamePath.c_str());
        return 1;
    }
    out[0] = 0;
    return 0;
}

int ListExecutables(std::vector<std::string>& names)
{
    std::string cwd;
    if (!Platform().GetCurrentDir(cwd))
        return 0;
    size_t before = names.size();
    Platform().ListFiles(cwd.c_str(), "exe", names);
    return names.size() > before ? 1 : 0;
}

bool LoadResourceStringW(HMODULE module, unsigned id, std::u16string& out)
{
    out.clear();
    HRSRC info = FindResourceExA(module, RT_STRING, MAKEINTRESOURCEA(id / 16 + 1), LANG_USER_DEFAULT);
    if (!info)
        return false;
    HGLOBAL data = LoadResource(module, info);
    if (!data)
        return false;
    const void* block = LockResource(data);
    DWORD size = SizeofResource(module, info);
    return block && StringFromTableBlock(block, size, id % 16, out);
}

int FindGameByMarker(char* out)
{
    out[0] = 0;
    std::vector<std::string> names;
    std::string cwd;
    if (!ListExecutables(names) || !Platform().GetCurrentDir(cwd))
        return 0;
    for (const std::string& name : names) {
        // By full path: a bare name would be looked for in the program's own
        // folder and the system folders before the current directory.
        std::string path = cwd + "\\" + name;
        HMODULE module = LoadLibraryExA(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        if (!module)
            continue;
        std::u16string text;
        bool match = LoadResourceStringW(module, GameMarkerStringId, text) && IsGameMarker(text);
        FreeLibrary(module);
        if (match && name.size() < static_cast<size_t>(MaxPath)) {
            CopyToBuffer(out, MaxPath, name.c_str());
            return 1;
        }
    }
    return 0;
}
