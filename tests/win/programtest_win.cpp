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
    // An option of the editor that a stage reset keeps: 0 as at start.
    Stage.m_WheelDirection = 0;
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
    QueueMouseButton(flags);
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

namespace {

// Ends the program's loop when it outlasts its time: a hand that hangs, or
// whose end a menu's or a dialog's own loop swallowed, fails the test
// instead of holding it for ever.
struct sLoopWatch {
    DWORD loopThread = 0;
    HANDLE loopEnded = nullptr;
    DWORD ms = 0;
    bool expired = false;
};

// A menu of the loop's thread, cancelled from another thread. EndMenu ends
// only the calling thread's menu on Windows (under Wine any thread's), so
// the menu's owner window is posted WM_CANCELMODE, whose default handling
// ends the menu on the menu's own thread. With no owner known, every window
// of the thread is told.
void CancelMenuOf(DWORD thread)
{
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    if (GetGUIThreadInfo(thread, &info) && info.hwndMenuOwner) {
        // Wine names the menu's own window here, which ends the menu as well.
        PostMessageA(info.hwndMenuOwner, WM_CANCELMODE, 0, 0);
        return;
    }
    const HWND menu = ShownPopupMenu();
    if (!menu || GetWindowThreadProcessId(menu, nullptr) != thread)
        return;
    EnumThreadWindows(
        thread,
        [](HWND window, LPARAM) -> BOOL {
            PostMessageA(window, WM_CANCELMODE, 0, 0);
            return TRUE;
        },
        0);
}

DWORD WINAPI WatchTheLoop(void* param)
{
    sLoopWatch& watch = *static_cast<sLoopWatch*>(param);
    if (WaitForSingleObject(watch.loopEnded, watch.ms) == WAIT_OBJECT_0)
        return 0;
    watch.expired = true;
    // A menu up or a modal dialog runs a loop of its own: the menu is
    // cancelled, and the end posted again until each loop has passed it on.
    do {
        CancelMenuOf(watch.loopThread);
        PostThreadMessageA(watch.loopThread, WM_QUIT, 0, 0);
    } while (WaitForSingleObject(watch.loopEnded, 100) == WAIT_TIMEOUT);
    return 0;
}

struct sHandRun {
    LPTHREAD_START_ROUTINE hand;
    void* param;
    HANDLE stop;
};

DWORD WINAPI RunHand(void* param)
{
    const sHandRun& run = *static_cast<const sHandRun*>(param);
    SetHandStop(run.stop);
    const DWORD code = run.hand(run.param);
    SetHandStop(nullptr);
    return code;
}

// Whether the thread ends within the time. Messages other threads send to
// this one meanwhile are answered: a hand that asks a window of the loop's
// thread waits for no loop.
bool EndsWithin(HANDLE thread, DWORD ms)
{
    const DWORD start = GetTickCount();
    for (;;) {
        const DWORD spent = GetTickCount() - start;
        const DWORD woke = MsgWaitForMultipleObjects(1, &thread, FALSE, spent < ms ? ms - spent : 0, QS_SENDMESSAGE);
        if (woke == WAIT_OBJECT_0)
            return true;
        if (woke != WAIT_OBJECT_0 + 1)
            return false;
        MSG msg;
        PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
}

// How long a hand told to stop may take to reach its end: its own pauses
// between inputs (a plain Sleep does not end at the stop) are short.
const DWORD StopGraceMs = 15000;

}

bool ProgramWinTest::RunLoopWhileAHandActs(LPTHREAD_START_ROUTINE hand, void* param, DWORD ms)
{
    DisarmModalActions();
    sLoopWatch watch;
    watch.loopThread = GetCurrentThreadId();
    watch.loopEnded = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    watch.ms = ms;
    sHandRun run = {hand, param, CreateEventA(nullptr, TRUE, FALSE, nullptr)};
    HANDLE watcher = watch.loopEnded && run.stop ? CreateThread(nullptr, 0, WatchTheLoop, &watch, 0, nullptr) : nullptr;
    HANDLE thread = watcher ? CreateThread(nullptr, 0, RunHand, &run, 0, nullptr) : nullptr;
    if (!thread) {
        ADD_FAILURE() << "the hand's thread did not start";
        if (watch.loopEnded)
            SetEvent(watch.loopEnded);
        if (watcher) {
            WaitForSingleObject(watcher, INFINITE);
            CloseHandle(watcher);
        }
        if (watch.loopEnded)
            CloseHandle(watch.loopEnded);
        if (run.stop)
            CloseHandle(run.stop);
        return false;
    }
    const DWORD start = GetTickCount();
    AppActive = 1;
    RunMainLoop();
    AppActive = 0;
    SetEvent(watch.loopEnded);
    WaitForSingleObject(watcher, INFINITE);
    CloseHandle(watcher);
    CloseHandle(watch.loopEnded);
    // The hand's data lives in the caller: the hand is told to stop and
    // waited for, never left running. A loop that ended in time gives it
    // what is left of its time and a few seconds besides first.
    bool inTime = !watch.expired;
    bool stopped = false;
    if (!inTime) {
        stopped = !EndsWithin(thread, 0);
        ADD_FAILURE() << "the program's loop outlasted its " << ms << " ms and was ended"
                      << (stopped ? "; the hand, still at work, was told to stop" : "");
    } else {
        const DWORD spent = GetTickCount() - start;
        if (!EndsWithin(thread, (spent < ms ? ms - spent : 0) + 5000)) {
            inTime = false;
            stopped = true;
            ADD_FAILURE() << "the hand was still at work well after its " << ms << " ms and was told to stop";
        }
    }
    if (stopped) {
        SetEvent(run.stop);
        if (!EndsWithin(thread, StopGraceMs)) {
            // The last resort. The input lock, a mutex, passes on abandoned;
            // but a thread ended inside the heap's lock (any allocation),
            // the loader's (a library loaded, a thread started or ended) or
            // a stream's of the C runtime leaves it held for ever, and the
            // next allocation, thread or print of the process waits on it,
            // until the program's own time ends it. Hence the stop first.
            ADD_FAILURE() << "the hand did not stop within " << StopGraceMs << " ms of being told to and was ended";
            TerminateThread(thread, 1);
            WaitForSingleObject(thread, INFINITE);
        }
        LetGoOfHeldInput();
    }
    CloseHandle(thread);
    CloseHandle(run.stop);
    // An end of the loop posted after it ended is left for no later loop.
    MSG quit;
    while (PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
    return inTime;
}

void ProgramWinTest::Settle()
{
    // No wake of our own: the program wakes its loop itself when a window
    // goes, and a lost wake shows here.
    Pump();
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
