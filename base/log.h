#pragma once
// The report log (always written, created empty at start-up) and the debug
// log (behind a switch that the program turns off at start-up).
#include <string>

int CreateReportLog(const char* absolutePath);
const std::string& ReportLogPath();
int WriteReport(const char* format, ...) __attribute__((format(printf, 1, 2)));
int WriteReportAndDebug(const char* format, ...) __attribute__((format(printf, 1, 2)));

void SetDebugLog(int on, const char* fileName);
bool DebugLogOn();
void DebugLog(const char* text);
void DebugLogF(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The first line of every report log.
int WriteAppVersionLine();
