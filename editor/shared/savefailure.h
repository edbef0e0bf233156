#pragma once
// The report of a project file that could not be written, shared by the
// project editors that save on apply.
extern const char* const SaveFailureText;   // "%s の保存に失敗しました！"

// An error box naming the file.
void ReportSaveFailure(const char* path);
