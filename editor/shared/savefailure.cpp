#include "editor/shared/savefailure.h"

#include "base/messagebox.h"
#include "base/nameintheway.h"
#include "base/platform.h"
#include "base/savereplacing.h"
#include "base/strutil.h"

const char* const SaveFailureText = "%s の保存に失敗しました！";

namespace {

// The line added when a name in the way of the save's temporary file stopped
// the save. The name may be a leftover of a killed save or another
// program's: the box says what is there and does not guess.
const char* const TempNameText = "一時ファイルの名前 %s";

}

std::string SaveFailureMessage(const char* format, const std::string& path)
{
    std::string text = Format(format, path.c_str());
    const std::string obstacle = SaveObstacle(path.c_str());
    if (!obstacle.empty())
        text += "\n" + NameInTheWayText(Format(TempNameText, obstacle.c_str()), Platform().NameKind(obstacle.c_str()));
    return text;
}

void ReportSaveFailure(const char* path)
{
    ShowErrorBox(SaveFailureMessage(SaveFailureText, path ? path : ""));
}
