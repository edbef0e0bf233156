#include "app/defaultdata_win.h"

#include "base/messagebox.h"
#include "base/pathutil.h"
#include "base/platform.h"
#include "base/removetree.h"
#include "base/savereplacing.h"
#include "base/strutil.h"
#include "data/projectfolder.h"

#include <shellapi.h>

#include <string>

namespace {

// The shell takes lists of paths, each ended by a zero, the list by a second one.
std::string ShellList(const std::string& path)
{
    std::string list = path;
    list.push_back(0);
    list.push_back(0);
    return list;
}

int ShellCopy(HWND owner, const std::string& from, const std::string& to)
{
    std::string fromList = ShellList(from);
    std::string toList = ShellList(to);
    SHFILEOPSTRUCTA op = {};
    op.hwnd = owner;
    op.wFunc = FO_COPY;
    op.pFrom = fromList.c_str();
    op.pTo = toList.c_str();
    op.fFlags = FOF_NOCONFIRMATION | FOF_SILENT | FOF_MULTIDESTFILES;
    int result = SHFileOperationA(&op);
    return result == 0 && !op.fAnyOperationsAborted ? 1 : 0;
}

// True when every folder and file of from exists under to, files with the
// same size. The shell's own result is not enough: some implementations
// report success when single files of a folder failed to copy.
bool TreeCopied(const std::string& from, const std::string& to)
{
    WIN32_FIND_DATAA fd;
    HANDLE find = FindFirstFileA((from + "\\*").c_str(), &fd);
    if (find == INVALID_HANDLE_VALUE)
        return true;
    bool ok = true;
    do {
        std::string name = fd.cFileName;
        if (name == "." || name == "..")
            continue;
        std::string source = from + "\\" + name;
        std::string target = to + "\\" + name;
        WIN32_FILE_ATTRIBUTE_DATA copy;
        if (!GetFileAttributesExA(target.c_str(), GetFileExInfoStandard, &copy)) {
            ok = false;
        } else if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            ok = (copy.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && TreeCopied(source, target);
        } else {
            ok = !(copy.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && copy.nFileSizeHigh == fd.nFileSizeHigh &&
                 copy.nFileSizeLow == fd.nFileSizeLow;
        }
    } while (ok && FindNextFileA(find, &fd));
    FindClose(find);
    return ok;
}

// The folder the default data is copied into before it becomes "data".
std::string DefaultDataTempFolder()
{
    return TempFilePath(WithoutTrailingSeparator(ProjectPath(PathDataDir)).c_str());
}

const char* const LeftoverStaysText = "デフォルトデータの作成に失敗しました！\n前回の作成が残した %s を削除できません！";

// A copy that a kill stopped half-way, or a failed one. The shell's delete
// would go into a link inside it, or under its name, and empty the folder
// the link leads to: each name goes as itself. The name that stays, or empty.
std::string RemoveDefaultDataLeftover()
{
    return RemoveOwnTree(DefaultDataTempFolder().c_str());
}

}

int CreateDefaultData(HWND owner)
{
    const std::string leftover = RemoveDefaultDataLeftover();
    switch (CheckDefaultData()) {
    case eDefaultData::Present:
        return 1;
    case eDefaultData::Missing:
        return 0;
    case eDefaultData::Ask:
        break;
    }
    iPlatform& p = Platform();
    if (!p.AskYesNo(DefaultDataQuestion, DefaultDataCaption))
        return 0;
    std::string cwd;
    if (!p.GetCurrentDir(cwd))
        return 0;
    // Both without their trailing backslash: the folder "default" itself is
    // copied under the new name (with a backslash the target would be a
    // folder to copy into). The copy is built under a temporary name beside
    // "data" and takes that name only once it is complete: a copy stopped
    // half-way, even by a kill, never looks like a project with data.
    const std::string source = cwd + "\\" + WithoutTrailingSeparator(ProjectPath(PathDefaultDir));
    const std::string temp = cwd + "\\" + DefaultDataTempFolder();
    const std::string target = cwd + "\\" + WithoutTrailingSeparator(ProjectPath(PathDataDir));
    // A leftover that could not go (a link, or a folder holding one) is
    // never copied into: the author learns what is in the way.
    if (p.NameKind(temp.c_str()) != eNameKind::Missing) {
        std::string text;
        FormatString(text, LeftoverStaysText, leftover.empty() ? DefaultDataTempFolder().c_str() : leftover.c_str());
        ShowErrorBox(text);
        return 0;
    }
    if (ShellCopy(owner, source, temp) && p.NameKind(temp.c_str()) == eNameKind::Folder &&
        TreeCopied(source, temp) && MoveFileA(temp.c_str(), target.c_str()))
        return 1;
    RemoveDefaultDataLeftover();
    return 0;
}
