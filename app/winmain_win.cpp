// Entry point of the editor.
#include "app/appglobals_win.h"
#include "app/datarecord.h"
#include "app/log.h"
#include "app/strutil.h"
#include "app/sysinfo_win.h"

#include <windows.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    AppInstance = instance;
    SetDataVersion(DataVersion);

    char dir[MAX_PATH];
    DWORD n = GetCurrentDirectoryA(MAX_PATH, dir);
    if (n == 0 || n >= MAX_PATH)
        return 0;
    std::string reportPath = Format("%s\\Report_Editor.txt", dir);
    if (!CreateReportLog(reportPath.c_str()))
        return 0;
    WriteAppVersionLine();
    WriteSystemInfo();
    SetDebugLog(0, "EC_Editor.txt");
    return 0;
}
