#include "editor/shared/savefailure.h"

#include "base/messagebox.h"
#include "base/strutil.h"

const char* const SaveFailureText = "%s の保存に失敗しました！";

void ReportSaveFailure(const char* path)
{
    ShowErrorBox(Format(SaveFailureText, path ? path : ""));
}
