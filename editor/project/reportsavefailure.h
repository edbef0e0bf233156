#pragma once
// The error box of a data file that could not be written.
#include <string>

// "%s の保存に失敗しました！" with the error caption.
void ReportSaveFailure(const std::string& path);
