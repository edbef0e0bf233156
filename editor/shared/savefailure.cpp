#include "editor/shared/savefailure.h"

#include "base/messagebox.h"
#include "base/platform.h"
#include "base/savereplacing.h"
#include "base/strutil.h"

const char* const SaveFailureText = "%s の保存に失敗しました！";

namespace {

// The line added when a name in the way of the save's temporary file stopped
// the save: what is there, as far as it can be told. The name may be a
// leftover of a killed save or another program's; the box does not guess.
const char* const FileObstacleText = "一時ファイルの名前 %s にあるファイルを削除できません！";
const char* const FolderObstacleText = "一時ファイルの名前 %s にあるフォルダを削除できません！";
// A link, or a name that cannot be looked at.
const char* const NameObstacleText = "一時ファイルの名前 %s を削除できません！";

const char* ObstacleText(const std::string& obstacle)
{
    switch (Platform().NameKind(obstacle.c_str())) {
    case eNameKind::File:
    case eNameKind::SecondName:
        return FileObstacleText;
    case eNameKind::Folder:
        return FolderObstacleText;
    default:
        return NameObstacleText;
    }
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
