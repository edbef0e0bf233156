/*
 * Brings the editor up, pumps its messages and takes it down again. StartUp loads the project
 * before it creates the application window, so a failed load ends without one. RunMainLoop empties
 * the message queue first and calls IdleTick only while AppActive is set; otherwise it sleeps
 * until a message arrives. AppStarted, set at the end of StartUp, tells ShutDown whether the
 * configuration may be saved.
 */
#include "app/startup_win.h"

#include "app/appglobals_win.h"
#include "app/appobjects_win.h"
#include "app/appwindow_win.h"
#include "base/datarecord.h"
#include "app/defaultdata_win.h"
#include "app/frametimer.h"
#include "data/projectfolder.h"
#include "app/startupsteps.h"
#include "editor/project/databasewnd_win.h"
#include "editor/project/worldmapwnd_win.h"
#include "editor/stage/mainwnd_win.h"
#include "editor/stage/palettewnd_win.h"
#include "ui/hook_win.h"
#include "ui/messagebox.h"

#include <commctrl.h>
#include <mmsystem.h>

namespace {

constexpr int ProgramIcon = 103;

// The music manager's one slot and the sound player's one device, on
// placeholder files until an editor plays something.
char BgmOggNames[1][BgmOggNameSize] = {"bgm\\Free.ogg"};
char BgmMidiNames[1][BgmMidiNameSize] = {"bgm\\Free.mid"};
// The null entry ends the list, as Open is given no count.
const char* const SoundEffectFiles[] = {"wave\\free.wav", nullptr};

// Without Vox.dll the editor goes on without Ogg playback, so the manager's
// result does not matter; only a sound player without its table fails.
bool OpenSoundPlayers()
{
    BgmManager.Init(1, BgmOggNames, BgmMidiNames, 1);
    MciSound.Init();
    return MciSound.Open("waveaudio", SoundEffectFiles);
}

// Also runs when start-up failed before the players were opened.
void CloseSoundPlayers()
{
    MciSound.Shutdown();
    BgmManager.Release();
}

// The desktop size at which a full-screen game owns the display.
constexpr int GameScreenWidth = 640;
constexpr int GameScreenHeight = 480;

}

bool RegisterAppWindowClass(HINSTANCE instance)
{
    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof wc;
    wc.style = CS_OWNDC | CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = cAppWindow::WndProc;
    wc.hInstance = instance;
    wc.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(ProgramIcon));
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
    wc.lpszClassName = AppWindowClass;
    return RegisterClassExA(&wc) != 0;
}

HWND CreateAppWindow()
{
    // Must precede the creation, which reads the outer size from the layout.
    AppWindow.SetLayout(1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0);
    HWND hWnd = CreateWindowExA(0, AppWindowClass, AppWindowTitle, 0, 9999, 9999, AppWindow.m_Layout.m_OuterW,
                                AppWindow.m_Layout.m_OuterH, nullptr, nullptr, AppInstance, nullptr);
    if (!hWnd)
        return nullptr;
    // Stored before ShowWindow and UpdateWindow, because both can call the window procedure before
    // they return.
    AppWindow.m_hWnd = hWnd;
    AppHwnd = hWnd;
    ShowWindow(hWnd, SW_SHOW);
    UpdateWindow(hWnd);
    AppWindow.Init(&WindowManager);
    return hWnd;
}

void CreateEditorWindows()
{
    AppWindow.CreateMainWnd();
    MainWnd = AppWindow.m_lpMainWnd;
    // Without memory for the main editor window there is nothing to fill; the
    // program then runs on the application window alone and can be closed.
    if (MainWnd) {
        MainWnd->CreatePaletteWindows();
        SetFocus(MainWnd->m_hWnd);
    }
}

bool StartUp()
{
    // Records bind their field layout to the current data version, so it is set before the steps
    // that make or load them.
    SetDataVersion(DataVersion);
    // The scroll kinds of the command catalogue are constant tables: nothing to fill.
    if (!CreateDefaultData(nullptr))
        return false;
    CreateProjectFolders();
    RemoveStaleTempFiles();
    if (!OpenSoundPlayers())
        return false;
    // Needed before the project and the windows: it sets the toolbar and status bar heights and
    // supplies the stage path passed to AfterProjectLoad.
    LoadEditConfig(EditConfig);
    if (!LoadProgramProject()) {
        FailProjectLoad(EditConfig);
        return false;
    }
    AfterProjectLoad(StageEdit, EditConfig.m_StagePath);
    InitCommonControls();

    if (!CreateAppWindow()) {
        OutOfMemory();
        return false;
    }
    CreateEditorWindows();
    AppStarted = 1;
    return true;
}

int RunMainLoop()
{
    MSG msg;
    for (;;) {
        if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            // PeekMessageA reports WM_QUIT like any other message, unlike GetMessageA, so the loop
            // has to test for it.
            if (msg.message == WM_QUIT)
                return static_cast<int>(msg.wParam);
            // True means the message is used up: it is neither translated nor dispatched.
            if (WindowManager.PreTranslate(&msg))
                continue;
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        } else if (!AppActive) {
            WaitMessage();
        } else if (!IdleTick()) {
            return 0;
        }
    }
}

// Waits first and works afterwards, so a round runs once per frame or once per wake-up.
bool IdleTick()
{
    cMainWnd* main = MainWnd;
    if (!main)
        return true;
    cDatabaseWnd* database = main->m_lpDatabaseWnd;
    // Without a database window the page is -1, which matches no animated page.
    if (IdleWaitFor(database != nullptr, database ? database->GetCurPage() : -1) == eIdleWait::NextFrame) {
        // A frame lasts about 16.7 ms; the 1 ms sleeps rely on the timer period WinMain requests.
        while (!IsFrameDue(IdleFrameRate))
            Sleep(1);
    } else {
        // The message that ends this wait stays queued, so the round below runs before the loop
        // fetches it.
        WaitMessage();
    }

    if (AppActive) {
        RECT desktop;
        // Both sides must match exactly: 640 by 480 clears AppActive and stops the idle rounds,
        // 1024 by 768 does not.
        if (GetClientRect(GetDesktopWindow(), &desktop) && desktop.right == GameScreenWidth &&
            desktop.bottom == GameScreenHeight) {
            AppActive = 0;
            return true;
        }
    }

    if (RefocusPending) {
        // Cleared before SetFocus, which sends messages at once; a request raised by them is kept
        // for the next round.
        RefocusPending = 0;
        if (EditorMode == 0)
            SetFocus(main->m_hWnd);
        else if (EditorMode == 1 && main->m_lpWorldMapWnd)
            SetFocus(main->m_lpWorldMapWnd->m_hWnd);
    }

    // The count is read again on each pass, so the index stays in range if OnIdle changes the
    // number of windows.
    for (int i = 0; i < WindowManager.WindowCount(); ++i)
        if (cWindow* w = WindowManager.WindowAt(i))
            w->OnIdle();

    cPaletteWnd* const entryOrder[] = {main->m_lpStageBlock,  main->m_lpStageChara,  main->m_lpStageItem,
                                       main->m_lpCommonBlock, main->m_lpCommonChara, main->m_lpCommonItem};
    for (cPaletteWnd* p : entryOrder)
        if (p && p->OpenEntryWnd())
            p->OpenEntryWnd()->PaintCurPage();

    if (database)
        database->Tick(1);

    // The same six windows as above, now paired by kind with stage before common.
    cPaletteWnd* const paintOrder[] = {main->m_lpStageBlock, main->m_lpCommonBlock, main->m_lpStageChara,
                                       main->m_lpCommonChara, main->m_lpStageItem,  main->m_lpCommonItem};
    for (cPaletteWnd* p : paintOrder)
        if (p)
            p->OnPaint();
    return true;
}

void ShutDown()
{
    // Must match the value given to timeBeginPeriod in WinMain.
    timeEndPeriod(1);
    SaveAtExit(AppStarted == 1, EditConfig, StageEdit, CommonVarNames);
    CloseSoundPlayers();
    RemoveKeyboardHook();
}

void ReleaseAfterFailedStart()
{
    timeEndPeriod(1);
    CloseSoundPlayers();
    RemoveKeyboardHook();
}
