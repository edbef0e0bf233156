#pragma once
// The message boxes every part of the program shows through the platform:
// errors, warnings and the debug box that stays silent while the debug
// switch is off (it is switched off at start-up and never on).
#include <string>

extern const char* const ErrorCaption;     // "エラー"
extern const char* const WarningCaption;   // "警告"

void ShowErrorBox(const std::string& text);
void ShowWarningBox(const std::string& text);
// Shows text with the error caption while the debug switch is on; returns
// whether it was shown.
bool ShowDebugBox(const std::string& text);
