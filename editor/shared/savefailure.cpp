#include "editor/shared/savefailure.h"

#include "base/messagebox.h"
#include "base/savereplacing.h"
#include "base/strutil.h"

const char* const SaveFailureText = "%s の保存に失敗しました！";

namespace {

// The line added when a temporary file that an earlier save left behind,
// and that could not be removed, stopped the save.
const char* const SaveObstacleText = "前回の保存が残した一時ファイル %s を削除できません！";

}

std::string SaveFailureMessage(const char* format, const std::string& path)
{
    std::string text = Format(format, path.c_str());
    const std::string obstacle = SaveObstacle(path.c_str());
    if (!obstacle.empty())
        text += "\n" + Format(SaveObstacleText, obstacle.c_str());
    return text;
}

void ReportSaveFailure(const char* path)
{
    ShowErrorBox(SaveFailureMessage(SaveFailureText, path ? path : ""));
}
