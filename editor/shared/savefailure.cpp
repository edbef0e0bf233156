#include "editor/shared/savefailure.h"

#include "base/messagebox.h"
#include "base/platform.h"
#include "base/savereplacing.h"
#include "base/strutil.h"

const char* const SaveFailureText = "%s の保存に失敗しました！";

namespace {

// The line added when a name in the way of the save's temporary file stopped
// the save: what is there, as far as it can be told, and where that is not
// plain, what the author can do. The name may be a leftover of a killed save
// or another program's; the box does not guess.
const char* const FileObstacleText = "一時ファイルの名前 %s にあるファイルを削除できません！";
const char* const FolderObstacleText = "一時ファイルの名前 %s にあるフォルダを削除できません！";
// Removed by name, a link may take what it leads to along.
const char* const LinkObstacleText =
    "一時ファイルの名前 %s にあるリンクを削除できません！リンク先ではなくリンクそのものを削除してください！";
const char* const UnreadableObstacleText =
    "一時ファイルの名前 %s にあるものを調べる権限がありません！アクセス許可を確認してください！";
// The name went between the two looks.
const char* const NameObstacleText = "一時ファイルの名前 %s を削除できません！";

const struct {
    eNameKind kind;
    const char* text;
} ObstacleTexts[] = {
    {eNameKind::File, FileObstacleText},
    {eNameKind::SecondName, FileObstacleText},
    {eNameKind::Folder, FolderObstacleText},
    {eNameKind::Link, LinkObstacleText},
    {eNameKind::Unreadable, UnreadableObstacleText},
};

const char* ObstacleText(const std::string& obstacle)
{
    const eNameKind kind = Platform().NameKind(obstacle.c_str());
    for (const auto& row : ObstacleTexts)
        if (row.kind == kind)
            return row.text;
    return NameObstacleText;
}

}

std::string SaveFailureMessage(const char* format, const std::string& path)
{
    std::string text = Format(format, path.c_str());
    const std::string obstacle = SaveObstacle(path.c_str());
    if (!obstacle.empty())
        text += "\n" + Format(ObstacleText(obstacle), obstacle.c_str());
    return text;
}

void ReportSaveFailure(const char* path)
{
    ShowErrorBox(SaveFailureMessage(SaveFailureText, path ? path : ""));
}
