#include "app/appwindow_win.h"

#include "app/appglobals_win.h"
#include "app/appobjects_win.h"
#include "ui/commondlg_win.h"
#include "app/programstage.h"
#include "base/thread_win.h"
#include "editor/project/worldmapwnd_win.h"
#include "editor/stage/mainwnd_win.h"

#include <new>
#include <string>

const char* const AppWindowClass = "Torvane4_Editor";
const char* const AppWindowTitle = "トーヴェイン4";

namespace {

// Whether the window in front, as the system has it, is one of this
// program's.
bool ProgramInFront()
{
    HWND front = GetForegroundWindow();
    DWORD process = 0;
    return front && GetWindowThreadProcessId(front, &process) && process == GetCurrentProcessId();
}

// After a test play the program is active when one of its windows is in
// front. Test play marked it inactive, and only WM_ACTIVATEAPP marks it
// active again; a game that never took the activation (it ended at once,
// failed before its window showed, or has none) sends none, and the main
// loop would wait for messages with its idle work stopped for good.
void TakeActivationBack()
{
    if (ProgramInFront())
        AppActive = 1;
}

}

cAppWindow::~cAppWindow()
{
    delete m_lpMainWnd;
    m_lpMainWnd = nullptr;
}

void cAppWindow::Init(cWindowManager* manager)
{
    cTopWindow::Init(0, nullptr, manager);
}

void cAppWindow::OnCreate(WPARAM wParam, LPARAM lParam)
{
    cTopWindow::OnCreate(wParam, lParam);
    m_Initialised = 1;
}

void cAppWindow::CreateMainWnd()
{
    delete m_lpMainWnd;
    m_lpMainWnd = nullptr;
    m_lpMainWnd = new (std::nothrow) cMainWnd(MainWndDialog, this, WindowKindDialog, &WindowManager);
    if (m_lpMainWnd)
        m_lpMainWnd->Create(0, 1);
}

void cAppWindow::Restore()
{
    if (m_hWnd)
        ShowWindow(m_hWnd, SW_RESTORE);
    RefocusPending = 1;
    switch (EditorMode) {
    case 0:
        if (MainWnd && MainWnd->m_Initialised && MainWnd->m_Minimised) {
            MainWnd->ShowLayerWindows();
            MainWnd->m_Minimised = 0;
        }
        break;
    case 1:
        if (MainWnd && MainWnd->m_lpWorldMapWnd && MainWnd->m_lpWorldMapWnd->m_Initialised &&
            MainWnd->m_lpWorldMapWnd->m_Minimised) {
            MainWnd->m_lpWorldMapWnd->Show();
            MainWnd->m_lpWorldMapWnd->m_Minimised = 0;
        }
        break;
    default:
        break;
    }
}

void cAppWindow::OnActivateApp(WPARAM wParam, LPARAM lParam)
{
    AppActive = static_cast<int>(wParam);
    // lParam is the thread of the other application; 0 comes from our own
    // WM_WINDOWPOSCHANGING and only marks the application active.
    if (!m_lpMainWnd || !m_lpMainWnd->m_hWnd || lParam == 0)
        return;
    if (wParam) {
        Restore();
        return;
    }
    switch (EditorMode) {
    case 0:
        if (MainWnd && MainWnd->m_Initialised && MainWnd->m_Minimised) {
            MainWnd->HideAllWindows();
            MainWnd->m_Minimised = 1;
            ShowWindow(m_hWnd, SW_MINIMIZE);
        }
        break;
    case 1:
        if (MainWnd && MainWnd->m_lpWorldMapWnd && MainWnd->m_lpWorldMapWnd->m_Initialised &&
            MainWnd->m_lpWorldMapWnd->m_Minimised) {
            MainWnd->m_lpWorldMapWnd->Hide();
            MainWnd->m_lpWorldMapWnd->m_Minimised = 1;
            ShowWindow(m_hWnd, SW_MINIMIZE);
        }
        break;
    default:
        break;
    }
}

void cAppWindow::OnCopyData(const COPYDATASTRUCT* data)
{
    // A message without its data block carries no report.
    if (!data || data->dwData != CopyDataTestPlayEnded)
        return;
    EndTestPlay();
}

void cAppWindow::WatchGame(uintptr_t process)
{
    m_GameWatch.Watch(reinterpret_cast<HANDLE>(process), m_hWnd);
}

void cAppWindow::EndTestPlay()
{
    // Test play freed the undo buffers.
    if (!StageEdit.m_StagePath.empty())
        StageEdit.AllocUndo(StageUndoCount(), StageRowPitch(), StageHeight());
    if (MainWnd && MainWnd->m_hWnd) {
        MainWnd->UpdateUndoButtons();
        MainWnd->UpdateUndoMenu();
        // The author comes back to the editor: to the main window, or, while
        // a box or a dialog holds it disabled (a box of any editor window
        // does), to that window; a disabled window made active would take
        // the keys and clicks from its box.
        HWND main = MainWnd->m_hWnd;
        if (IsWindowEnabled(main))
            SetActiveWindow(main);
        else if (HWND holder = GetLastActivePopup(main);
                 holder && holder != main && IsWindowEnabled(holder) && IsWindowVisible(holder))
            SetActiveWindow(holder);
    }
    TestPlayRunning = 0;
    TakeActivationBack();
}

void cAppWindow::OnGameEnded(LPARAM number)
{
    if (!m_GameWatch.IsCurrent(number))
        return;
    m_GameWatch.Stop();
    // Without its report the game crashed or was killed; after the report
    // the test play has ended already.
    if (TestPlayRunning)
        EndTestPlay();
}

void cAppWindow::RecreateMainWnd()
{
    // The posting window finishes its command first.
    Sleep(100);
    delete m_lpMainWnd;
    m_lpMainWnd = nullptr;
    MainWnd = nullptr;

    // The modified flags stay with the documents: a stage palette just read
    // leaves the stage modified, and a common palette or world map changed
    // before another stage was opened is still unsaved.
    const std::string path = StageEdit.m_StagePath;
    const int32_t open = StageEdit.m_StageOpen;
    const int32_t stageModified = StageEdit.m_StageModified;
    const int32_t commonModified = StageEdit.m_CommonPaletteModified;
    const int32_t worldMapModified = StageEdit.m_WorldMapModified;
    StageEdit.Clear();
    StageEdit.m_StagePath = path;
    StageEdit.m_StageOpen = open;
    StageEdit.m_StageModified = stageModified;
    StageEdit.m_CommonPaletteModified = commonModified;
    StageEdit.m_WorldMapModified = worldMapModified;
    CursorStack.Reset();

    CreateMainWnd();
    MainWnd = m_lpMainWnd;
    if (MainWnd) {
        MainWnd->CreatePaletteWindows();
        SetFocus(MainWnd->m_hWnd);
    }
}

LRESULT cAppWindow::Handle(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const int handled = DefProc(hWnd, msg, wParam, lParam);
    switch (msg) {
    case WM_DESTROY:
        m_GameWatch.Stop();
        WorkerThread.Stop();
        PostQuitMessage(0);
        return 0;
    case WM_NCDESTROY:
        // The last message of the window: the object keeps no dead handle.
        DefWindowProcA(hWnd, msg, wParam, lParam);
        m_hWnd = nullptr;
        return 0;
    case WM_CLOSE:
        if (ConfirmExit(hWnd))
            DestroyWindow(hWnd);
        return 0;
    case WM_ACTIVATEAPP:
        OnActivateApp(wParam, lParam);
        return 0;
    case WM_WINDOWPOSCHANGING:
        SendMessageA(hWnd, WM_ACTIVATEAPP, 1, 0);
        return 0;
    case WM_COPYDATA:
        OnCopyData(reinterpret_cast<const COPYDATASTRUCT*>(lParam));
        return 0;
    case WM_KEYDOWN:
        if (wParam == VK_ESCAPE)
            PostMessageA(hWnd, WM_CLOSE, 0, 0);
        return 0;
    case WM_SYSCOMMAND:
        // No system command gets the default handling: closing and
        // minimising go through the editor's own paths.
        if (m_lpMainWnd && m_lpMainWnd->m_hWnd && wParam == SC_RESTORE)
            Restore();
        return 0;
    case WM_USER:
        if (wParam == RecreateMainWndRequest)
            RecreateMainWnd();
        else if (wParam == GameEndedRequest)
            OnGameEnded(lParam);
        return 0;
    case WM_MOVE:
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
        return 0;
    default:
        return handled ? 0 : DefWindowProcA(hWnd, msg, wParam, lParam);
    }
}

int cAppWindow::ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return static_cast<int>(Handle(hWnd, msg, wParam, lParam));
}

LRESULT CALLBACK cAppWindow::WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return AppWindow.Handle(hWnd, msg, wParam, lParam);
}
