/*
 * Puts the path into the message and shows an error box.
 */
#include "editor/project/reportsavefailure.h"

#include "ui/messagebox.h"

void ReportSaveFailure(const std::string& path)
{
    ShowErrorBox(FormatMessageText("%s の保存に失敗しました！", path.c_str()));
}
