/*
 * Checks how the default platform ends the program and moves files. The first test makes AppHwnd a
 * message-only window whose procedure counts WM_CLOSE and does not pass it on, so a request to
 * close from a worker thread can be told from the destruction that follows on the window's own
 * thread. The second moves a file between two folders made in the test directory.
 */
#include "app/appglobals_win.h"
#include "base/platform.h"
#include "tests/support/recorder.h"
#include "tests/win/wintest_util.h"

#include <gtest/gtest.h>

namespace {

int g_Closes = 0;

LRESULT CALLBACK AppProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg == WM_CLOSE) {
        ++g_Closes;
        return 0;
    }
    return DefWindowProcA(hwnd, msg, wp, lp);
}

DWORD WINAPI EndFromWorker(void*)
{
    DefaultPlatform().EndProgram();
    return 0;
}

}

TEST(PlatformSeamWin, EndProgramFromTheWorkerAsksToCloseInstead)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = AppProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "SeamTestApp";
    ASSERT_TRUE(RegisterClassA(&wc));
    AppHwnd = CreateWindowA(wc.lpszClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
    ASSERT_NE(AppHwnd, nullptr);
    g_Closes = 0;

    // Another thread cannot destroy the window: it asks it to close.
    HANDLE worker = CreateThread(nullptr, 0, EndFromWorker, nullptr, 0, nullptr);
    // This thread handles no messages while it waits, so EndProgram must not wait for the window's
    // answer: the request has to stay queued until the loop below dispatches it.
    WaitForSingleObject(worker, INFINITE);
    CloseHandle(worker);
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageA(&msg);
    EXPECT_EQ(g_Closes, 1);
    EXPECT_TRUE(IsWindow(AppHwnd));

    // The window's own thread destroys it at once.
    DefaultPlatform().EndProgram();
    EXPECT_FALSE(IsWindow(AppHwnd));
    AppHwnd = nullptr;
    UnregisterClassA(wc.lpszClassName, wc.hInstance);
}

TEST(PlatformSeamWin, MoveAcrossFoldersAndFreeMemory)
{
    iPlatform& p = DefaultPlatform();
    EXPECT_GT(p.FreePhysMemory(), 0u);
    cCurrentDirScope cd(TestDir());
    CreateDirectoryA("seam_a", nullptr);
    CreateDirectoryA("seam_b", nullptr);
    FILE* f = fopen("seam_a\\x.dat", "wb");
    ASSERT_NE(f, nullptr);
    fclose(f);
    EXPECT_TRUE(p.MoveFileTo("seam_a\\x.dat", "seam_b\\x.dat"));
    EXPECT_TRUE(p.FileExists("seam_b\\x.dat"));
    EXPECT_FALSE(p.FileExists("seam_a\\x.dat"));
}
