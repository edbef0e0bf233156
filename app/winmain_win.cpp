// Entry point of the editor.
#include "app/appglobals_win.h"
#include "base/log.h"
#include "base/msgboxseam_win.h"
#include "base/pathutil.h"
#include "app/startup_win.h"
#include "base/strutil.h"
#include "base/sysinfo_win.h"
#include "ui/dialog_win.h"

#include <windows.h>
#include <mmsystem.h>

namespace {

const char* const MutexName = "エディター";

}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    // Each way out must undo this once: the early returns do it themselves, later ones through
    // ReleaseAfterFailedStart or ShutDown.
    timeBeginPeriod(1);
    SetDialogScrollBarIds(1008, 1009);
    SetDebugLog(0, "EC_Editor.txt");

    char reportPath[MaxPath] = {};
    CopyToBuffer(reportPath, sizeof reportPath, "Report_Editor.txt");
    MakePathAbsolute(reportPath);
    if (!CreateReportLog(reportPath)) {
        timeEndPeriod(1);
        return 0;
    }
    WriteAppVersionLine();
    WriteSystemInfo();

    HANDLE mutex = CreateMutexA(nullptr, FALSE, MutexName);
    // Read directly after CreateMutexA, before another call can change the error. An existing
    // mutex still yields a handle to close; any other failure leaves it null and the start goes
    // on.
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        SystemMessageBox(nullptr, "既に起動しています", "二重起動", MB_OK);
        CloseHandle(mutex);
        timeEndPeriod(1);
        return 0;
    }

    AppInstance = instance;
    if (!RegisterAppWindowClass(instance) || !StartUp()) {
        ReleaseAfterFailedStart();
        if (mutex)
            CloseHandle(mutex);
        return 0;
    }
    const int exitCode = RunMainLoop();
    // Runs while the mutex is still held, so no second editor starts during the saves.
    ShutDown();
    if (mutex)
        CloseHandle(mutex);
    return exitCode;
}
