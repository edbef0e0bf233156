#include "app/defaultdata_win.h"

#include "app/platform.h"

#include <shellapi.h>

#include <string>

namespace {

// The two rows of the project's path table that this step needs.
const char* const DataDir = "data\\";
const char* const DefaultDir = "default\\";
const char* const Question = "データが存在しません！デフォルトデータを作成しますか？\n";
const char* const QuestionCaption = "デフォルトデータ作成の確認";

// The shell takes lists of paths, each ended by a zero, the list by a second one.
std::string ShellList(const std::string& path)
{
    std::string list = path;
    list.push_back(0);
    list.push_back(0);
    return list;
}

int ShellOperation(HWND owner, UINT func, const std::string& from, const std::string& to)
{
    std::string fromList = ShellList(from);
    std::string toList = ShellList(to);
    SHFILEOPSTRUCTA op = {};
    op.hwnd = owner;
    op.wFunc = func;
    op.pFrom = fromList.c_str();
    op.pTo = to.empty() ? nullptr : toList.c_str();
    op.fFlags = FOF_NOCONFIRMATION | FOF_SILENT | FOF_MULTIDESTFILES;
    int result = SHFileOperationA(&op);
    return result == 0 && !op.fAnyOperationsAborted ? 1 : 0;
}

}

int CreateDefaultData(HWND owner)
{
    iPlatform& p = Platform();
    if (p.DirExists(DataDir))
        return 1;
    if (!p.DirExists(DefaultDir))
        return 0;
    if (!p.AskYesNo(Question, QuestionCaption))
        return 0;
    std::string cwd;
    if (!p.GetCurrentDir(cwd))
        return 0;
    std::string source = cwd + "\\default";   // the folder itself, so that it is copied whole
    std::string target = cwd + "\\" + DataDir;
    if (ShellOperation(owner, FO_COPY, source, target) && p.DirExists(DataDir))
        return 1;
    // A copy that stopped half-way must not look like a project with data.
    ShellOperation(owner, FO_DELETE, cwd + "\\data", std::string());
    return 0;
}
