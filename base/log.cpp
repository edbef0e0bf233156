/*
 * Appends lines to two text files, opening and closing the file for each line so that nothing
 * stays buffered between calls. Report lines are dropped until CreateReportLog has succeeded,
 * since AppendLine ignores an empty path. The debug log makes its own file with the first line
 * written while the switch is on, and later lines go through AppendLine too.
 */
#include "base/log.h"

#include "base/datarecord.h"
#include "base/platform.h"
#include "base/strutil.h"

#include <cstdarg>
#include <cstdio>

namespace {

std::string g_ReportPath;
std::string g_DebugPath = "EC_Editor.txt";
int g_DebugOn = 0;
bool g_DebugStarted = false;

int AppendLine(const std::string& path, const std::string& text)
{
    if (path.empty())
        return 0;
    // This mode keeps the old content but creates no file, so a missing log gives 0.
    FILE* f = Platform().OpenFile(path.c_str(), "rt+");
    if (!f)
        return 0;
    fseek(f, 0, SEEK_END);
    fputs(text.c_str(), f);
    fputs("\n", f);
    fclose(f);
    return 1;
}

}

int CreateReportLog(const char* absolutePath)
{
    FILE* f = Platform().OpenFile(absolutePath, "wt");
    if (!f)
        return 0;
    fclose(f);
    // Set only once the file could be made; after a failure the earlier path stays in force.
    g_ReportPath = absolutePath;
    return 1;
}

const std::string& ReportLogPath()
{
    return g_ReportPath;
}

int WriteReport(const char* format, ...)
{
    std::string text;
    va_list args;
    va_start(args, format);
    FormatStringV(text, format, args);
    va_end(args);
    return AppendLine(g_ReportPath, text);
}

int WriteReportAndDebug(const char* format, ...)
{
    // Text beyond 1023 bytes is cut here, in both logs.
    char buf[1024];
    va_list args;
    va_start(args, format);
    if (vsnprintf(buf, sizeof buf, format, args) < 0)
        buf[0] = 0;
    va_end(args);
    int ok = AppendLine(g_ReportPath, buf);
    DebugLog(buf);
    return ok;
}

void SetDebugLog(int on, const char* fileName)
{
    g_DebugOn = on;
    std::string path = fileName ? fileName : "";
    // Another file starts afresh: its first line truncates it.
    if (path != g_DebugPath)
        g_DebugStarted = false;
    g_DebugPath = path;
}

bool DebugLogOn()
{
    return g_DebugOn != 0;
}

void DebugLog(const char* text)
{
    if (!g_DebugOn || g_DebugPath.empty())
        return;
    if (!g_DebugStarted) {
        FILE* f = Platform().OpenFile(g_DebugPath.c_str(), "wt");
        if (!f)
            return;
        fputs(text, f);
        fputs("\n", f);
        fclose(f);
        // Set only after a successful open, so a failed start is tried again with the next line.
        g_DebugStarted = true;
        return;
    }
    AppendLine(g_DebugPath, text);
}

void DebugLogF(const char* format, ...)
{
    // Tested before formatting, so a switched-off log costs no string work.
    if (!g_DebugOn)
        return;
    std::string text;
    va_list args;
    va_start(args, format);
    FormatStringV(text, format, args);
    va_end(args);
    DebugLog(text.c_str());
}

int WriteAppVersionLine()
{
    return WriteReport("App : ver %d", CurrentDataVersion);
}
