#pragma once
// The report of a project file that could not be written, shared by the
// project editors that save on apply and by the stage editor's saves.
#include <string>

extern const char* const SaveFailureText;    // "%s の保存に失敗しました！"

// The text of a failed save: format (with one %s) filled with the path, and,
// when a name in the way of the temporary file stopped the save, a line that
// names it and says what is there: a file, a folder, a link, or something
// the program may not look at
// ("一時ファイルの名前 %s にあるファイルを削除できません！").
std::string SaveFailureMessage(const char* format, const std::string& path);

// An error box naming the file.
void ReportSaveFailure(const char* path);
