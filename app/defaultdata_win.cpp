#include "app/defaultdata_win.h"

#include "base/messagebox.h"
#include "base/nameintheway.h"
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

// The shell's result: 0 when it copied everything, else its error (an
// abort counts as one).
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
    const int result = SHFileOperationA(&op);
    return result != 0 ? result : op.fAnyOperationsAborted ? ERROR_CANCELLED : 0;
}

// The folder the default data is copied into before it becomes "data".
std::string DefaultDataTempFolder()
{
    return TempFilePath(WithoutTrailingSeparator(ProjectPath(PathDataDir)).c_str());
}

// What a failed copy tells the author: the name that failed and why. Names
// are the project's own (relative to its folder), as the author sees them.
const char* const FailedText = "デフォルトデータの作成に失敗しました！\n";
const char* const LinkInTheWayText = "%s はフォルダに通じないリンクです！";
const char* const FileInTheWayText = "%s はフォルダではなくファイルです！";
const char* const NameTakenText = "%s が既にあります！";
const char* const LinkToFolderTakesText = "%s が既にフォルダへのリンクとしてあります！";
const char* const NoProjectFolderText = "プロジェクトフォルダの場所を取得できません！";
const char* const LinkToFolderText = "%s はフォルダへのリンクです！リンク先はコピーしません！";
const char* const TooLongText = "%s は作成中の %s の中ではパスが長すぎます！";
const char* const NotMadeText = "%s を作成できません！";
const char* const NotReadText = "%s を読み込めません！";
const char* const NotCopiedText = "%s をコピーできません！";
const char* const SizeDiffersText = "%s のコピーの大きさが元と違います！";
const char* const CopyFailedText = "%s のコピーに失敗しました！（エラー %d）";
const char* const NotRenamedText = "%s の名前を %s に変えられません！（エラー %lu）";

std::string Failure(const std::string& why)
{
    return FailedText + why;
}

// The name "data" taken by what the copy cannot replace: before the copy
// only what holds no folder, while it runs anything, a link to a folder too.
std::string DataInTheWay(const std::string& data)
{
    iPlatform& p = Platform();
    switch (p.NameKind(data.c_str())) {
    case eNameKind::Link:
        return Failure(Format(p.DirExists(data.c_str()) ? LinkToFolderTakesText : LinkInTheWayText, data.c_str()));
    case eNameKind::Unreadable:
        return Failure(NameInTheWayText(data, eNameKind::Unreadable));
    case eNameKind::File:
    case eNameKind::SecondName:
        return Failure(Format(FileInTheWayText, data.c_str()));
    default:
        return Failure(Format(NameTakenText, data.c_str()));
    }
}

// A name below "default" (sub: "\database\Anime.dat") as the project names it.
std::string DefaultName(const std::string& sub)
{
    return WithoutTrailingSeparator(ProjectPath(PathDefaultDir)) + sub;
}

// Whether the system makes a file or folder under path: a double-byte
// character counts as one, and a folder's path leaves room for a short file
// name in it, as the system's folder making asks.
bool PathFits(const std::string& path, bool folder)
{
    const int chars = MultiByteToWideChar(CP_ACP, 0, path.data(), static_cast<int>(path.size()), nullptr, 0);
    return chars > 0 && chars < (folder ? MAX_PATH - 12 : MAX_PATH);
}

bool Readable(const std::string& path)
{
    const HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    CloseHandle(file);
    return true;
}

// Looks at every name below the folder from, each folder before what it
// holds: look(sub, entry), sub the path below from. A link to a folder is
// never gone into, as no folder walk of the program follows one: the copy
// would take in what it leads to, so the link stops the copy and is named.
// A folder that cannot be listed (no permission), from itself too, is no
// empty one: the copy would leave out what it holds, so it is named. The
// first fault's text, or empty.
template <class Look>
std::string FirstFault(const std::string& from, const std::string& sub, const Look& look)
{
    WIN32_FIND_DATAA entry;
    const HANDLE find = FindFirstFileA((from + sub + "\\*").c_str(), &entry);
    if (find == INVALID_HANDLE_VALUE) {
        // Only a folder without even "." and ".." (a drive's root) lists
        // nothing without a fault.
        return GetLastError() == ERROR_FILE_NOT_FOUND ? std::string()
                                                      : Failure(Format(NotReadText, DefaultName(sub).c_str()));
    }
    std::string fault;
    do {
        const std::string name = entry.cFileName;
        if (name == "." || name == "..")
            continue;
        const std::string below = sub + "\\" + name;
        const bool folder = (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        const eNameKind kind = folder ? Platform().NameKind((from + below).c_str()) : eNameKind::File;
        // A folder that cannot be opened (no permission) may be a link or
        // not: what stops the copy is that it cannot be read.
        if (kind == eNameKind::Unreadable)
            fault = Failure(Format(NotReadText, DefaultName(below).c_str()));
        else if (folder && kind != eNameKind::Folder)
            fault = Failure(Format(LinkToFolderText, DefaultName(below).c_str()));
        else if ((fault = look(below, entry)).empty() && folder)
            fault = FirstFault(from, below, look);
    } while (fault.empty() && FindNextFileA(find, &entry));
    FindClose(find);
    return fault;
}

// What stops a copy of from into to before anything is made: a link to a
// folder, or a name whose path would be too long there. The temporary name
// is longer than "data": a path that fits under "data\" may not fit there.
std::string CopyObstacle(const std::string& from, const std::string& to)
{
    return FirstFault(from, std::string(), [&](const std::string& sub, const WIN32_FIND_DATAA& entry) {
        if (PathFits(to + sub, (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0))
            return std::string();
        return Failure(Format(TooLongText, DefaultName(sub).c_str(), DefaultDataTempFolder().c_str()));
    });
}

// The first name of from that is not under to as it is in from, folders as
// folders and files with their size. The shell's own result is not enough:
// some implementations report success when single files of a folder failed
// to copy.
std::string CopyFault(const std::string& from, const std::string& to)
{
    return FirstFault(from, std::string(), [&](const std::string& sub, const WIN32_FIND_DATAA& entry) {
        const bool folder = (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        const std::string name = DefaultName(sub);
        WIN32_FILE_ATTRIBUTE_DATA copy;
        if (!GetFileAttributesExA((to + sub).c_str(), GetFileExInfoStandard, &copy) ||
            ((copy.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) != folder)
            return Failure(Format(folder || Readable(from + sub) ? NotCopiedText : NotReadText, name.c_str()));
        if (!folder && (copy.nFileSizeHigh != entry.nFileSizeHigh || copy.nFileSizeLow != entry.nFileSizeLow))
            return Failure(Format(SizeDiffersText, name.c_str()));
        return std::string();
    });
}

// The copy of from into the new folder to, and its check.
std::string CopyInto(HWND owner, const std::string& from, const std::string& to)
{
    const int shell = ShellCopy(owner, from, to);
    if (Platform().NameKind(to.c_str()) != eNameKind::Folder)
        return Failure(Format(NotMadeText, DefaultDataTempFolder().c_str()));
    std::string fault = CopyFault(from, to);
    if (fault.empty() && shell != 0)
        fault = Failure(Format(CopyFailedText, DefaultName(std::string()).c_str(), shell));
    return fault;
}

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
    const std::string data = WithoutTrailingSeparator(ProjectPath(PathDataDir));
    switch (CheckDefaultData()) {
    case eDefaultData::Present:
        return 1;
    case eDefaultData::Missing:
        return 0;
    case eDefaultData::InTheWay:
        ShowErrorBox(DataInTheWay(data));
        return 0;
    case eDefaultData::Ask:
        break;
    }
    iPlatform& p = Platform();
    if (!p.AskYesNo(DefaultDataQuestion, DefaultDataCaption))
        return 0;
    std::string cwd;
    if (!p.GetCurrentDir(cwd)) {
        ShowErrorBox(Failure(NoProjectFolderText));
        return 0;
    }
    // Both without their trailing backslash: the folder "default" itself is
    // copied under the new name (with a backslash the target would be a
    // folder to copy into). The copy is built under a temporary name beside
    // "data" and takes that name only once it is complete: a copy stopped
    // half-way, even by a kill, never looks like a project with data.
    const std::string source = cwd + "\\" + DefaultName(std::string());
    const std::string temp = cwd + "\\" + DefaultDataTempFolder();
    const std::string target = cwd + "\\" + data;
    // A leftover that could not go (a link, a name that may not be looked
    // at, or a folder holding one) is never copied into: the author learns
    // what is in the way.
    if (p.NameKind(temp.c_str()) != eNameKind::Missing) {
        ShowErrorBox(Failure(DefaultDataLeftoverText(leftover.empty() ? DefaultDataTempFolder() : leftover)));
        return 0;
    }
    std::string fault = CopyObstacle(source, temp);
    if (fault.empty())
        fault = CopyInto(owner, source, temp);
    if (fault.empty() && !MoveFileA(temp.c_str(), target.c_str())) {
        const DWORD error = GetLastError();
        // The name may have been taken while the copy ran.
        fault = p.NameKind(data.c_str()) != eNameKind::Missing
                    ? DataInTheWay(data)
                    : Failure(Format(NotRenamedText, DefaultDataTempFolder().c_str(), data.c_str(), error));
    }
    if (fault.empty())
        return 1;
    RemoveDefaultDataLeftover();
    ShowErrorBox(fault);
    return 0;
}
