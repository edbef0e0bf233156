#pragma once
// The report of a project file that could not be written, shared by the
// project editors that save on apply and by the stage editor's saves.
#include <string>

extern const char* const SaveFailureText;    // "%s の保存に失敗しました！"

// The text of a failed save: format (with one %s) filled with the path, and
// the line naming the leftover temporary file when that stopped the save
// ("前回の保存が残した一時ファイル %s を削除できません！").
std::string SaveFailureMessage(const char* format, const std::string& path);

// An error box naming the file.
void ReportSaveFailure(const char* path);
