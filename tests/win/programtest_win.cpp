#include "tests/win/programtest_win.h"

#include "app/appglobals_win.h"
#include "app/appobjects_win.h"
#include "app/appwindow_win.h"
#include "app/programstage.h"
#include "app/startup_win.h"
#include "base/msgboxseam_win.h"
#include "editor/stage/mainwnd_win.h"
#include "tests/support/recorder.h"
#include "tests/win/authorinput_win.h"
#include "tests/win/modaldriver_win.h"
#include "tests/win/uitest_win.h"
#include "tests/win/wintest_util.h"
#include "tools/sample/samplebitmaps.h"
#include "ui/mousestate.h"
#include "ui/sheetapplyfocus_win.h"
#include "ui/windowlayout.h"

#include <commctrl.h>
#include <prsht.h>

#include <vector>

void ProgramWinTest::SetUpTestSuite()
{
    INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_BAR_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&icc);
    RegisterAppWindowClass(GetModuleHandleA(nullptr));
}

void ProgramWinTest::TearDownTestSuite()
{
    UnregisterClassA(AppWindowClass, GetModuleHandleA(nullptr));
}

void ProgramWinTest::SetUp()
{
    m_Dir = TestDir();
    m_Cwd = std::make_unique<cCurrentDirScope>(m_Dir);
    CreateDirectoryA("e_data", nullptr);
    CreateDirectoryA("data", nullptr);
    SetProgramStage(&Stage);
    Stage.Reset();
    EditConfig.SetDefaults();
    PrjOption.SetDefaults();
    CommonPalette.SetDefaults();
    StageEdit.Clear();
    StageEdit.ResetUndo();
    StageEdit.m_StageModified = 0;
    StageEdit.m_CommonPaletteModified = 0;
    CursorStack.Reset();
    ResetMouseLatches();
    Recorder().fakeFreeMemory = 16ull << 30;
    AppActive = 0;
    RefocusPending = 0;
    EditorMode = 0;
    TestPlayRunning = 0;
    StatusBarHeight = EditConfig.m_StatusBarHeight;
    ToolbarRowHeight = EditConfig.m_ToolbarRowHeight;
}

void ProgramWinTest::TearDown()
{
    DisarmModalActions();
    SetEnvironmentVariableA(TestMessageLogVariable, nullptr);
    SetEnvironmentVariableA(TestMessageAnswerVariable, nullptr);
    if (AppHwnd && IsWindow(AppHwnd))
        DestroyWindow(AppHwnd);
    Pump();
    delete AppWindow.m_lpMainWnd;
    AppWindow.m_lpMainWnd = nullptr;
    MainWnd = nullptr;
    AppHwnd = nullptr;
    for (cSurface& s : TileSurfaces)
        s.Release();
    // The program's objects as the next suite expects them.
    EditConfig.SetDefaults();
    PrjOption.SetDefaults();
    CommonPalette.SetDefaults();
    m_Cwd.reset();
}

void ProgramWinTest::OpenWindows()
{
    ASSERT_TRUE(CreateAppWindow());
    CreateEditorWindows();
    ASSERT_TRUE(MainWnd);
    ASSERT_TRUE(MainWnd->m_hWnd);
    Pump();
}

void ProgramWinTest::WriteStrips()
{
    std::vector<std::string> failed;
    CreateDirectoryA("e_bmp", nullptr);
    CreateDirectoryA("bmp", nullptr);
    CreateDirectoryA("bmp\\plt", nullptr);
    ASSERT_TRUE(WriteSampleBitmaps(m_Dir, failed));
}

void ProgramWinTest::Answer(const char* answers)
{
    m_Boxes = m_Dir + "boxes.txt";
    DeleteFileA(m_Boxes.c_str());
    SetEnvironmentVariableA(TestMessageLogVariable, m_Boxes.c_str());
    SetEnvironmentVariableA(TestMessageAnswerVariable, answers);
}

std::string ProgramWinTest::Boxes() const
{
    return ReadFileText(m_Boxes);
}

void ProgramWinTest::Pump()
{
    PumpMessages(&WindowManager);
}

void ProgramWinTest::PumpInput()
{
    for (int i = 0; i < 5; ++i) {
        PumpMessages(&WindowManager);
        Sleep(10);
    }
    PumpMessages(&WindowManager);
}

void ProgramWinTest::PostMouse(DWORD flags)
{
    INPUT in = {};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = flags;
    SendInput(1, &in, sizeof in);
}

void ProgramWinTest::SendMouse(DWORD flags)
{
    PostMouse(flags);
    PumpInput();
}

void ProgramWinTest::Command(unsigned id)
{
    HWND main = MainWnd->m_hWnd;
    if (GetActiveWindow() != main && IsWindowVisible(main) && IsWindowEnabled(main)) {
        BringToFront(main);
        LetInputArrive();
    }
    const HACCEL keys = MainWnd->m_Accels.empty() ? nullptr : MainWnd->m_Accels[0].table;
    // A command the author cannot give has failed the test; it is sent all
    // the same, so the test runs to its end.
    if (QueueCommand(main, id, MainWnd->m_hToolbar, keys))
        LetInputArrive();
    else
        SendCommand(id);
}

// Without a hand: for a command whose refusal is the test (a greyed item)
// and the moments when no window of the program can take input; callers
// say which.
void ProgramWinTest::SendCommand(unsigned id)
{
    SendMessageA(MainWnd->m_hWnd, WM_COMMAND, id, 0);
}

bool ProgramWinTest::RunLoopWhileAHandActs(LPTHREAD_START_ROUTINE hand, void* param, DWORD ms)
{
    DisarmModalActions();
    AppActive = 1;
    HANDLE thread = CreateThread(nullptr, 0, hand, param, 0, nullptr);
    if (!thread) {
        AppActive = 0;
        return false;
    }
    RunMainLoop();
    const bool ended = WaitForSingleObject(thread, ms) == WAIT_OBJECT_0;
    CloseHandle(thread);
    AppActive = 0;
    return ended;
}

void ProgramWinTest::Settle()
{
    Pump();
    if (MainWnd)
        PostMessageA(MainWnd->m_hWnd, WM_NULL, 0, 0);
    Pump();
}

bool ProgramWinTest::MainShownAndEnabled()
{
    return MainWnd && IsWindowVisible(MainWnd->m_hWnd) && IsWindowEnabled(MainWnd->m_hWnd);
}

void ProgramWinTest::PressSheetButton(HWND sheet, int button)
{
    ClickSheetButton(sheet, button);
    Pump();
}

bool ProgramWinTest::SheetApplyEnabled(HWND sheet)
{
    // The sheet's 適用 button.
    return IsWindowEnabled(GetDlgItem(sheet, SheetApplyId)) != 0;
}
