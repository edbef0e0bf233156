#pragma once
// The application window: a hidden top-level window, off the screen, that
// anchors the program. It owns the main editor window, stands for the
// editor in the taskbar while the editor windows are hidden, asks before the
// program ends, hears the game program report the end of a test play, and
// re-creates the main editor window after a stage was created or opened.
// Destroying it ends the program.
#include "app/gamewatch_win.h"
#include "ui/topwindow_win.h"

#include <cstdint>

class cMainWnd;

extern const char* const AppWindowClass;   // "Torvane4_Editor"
extern const char* const AppWindowTitle;   // "トーヴェイン4"

// Data kind of WM_COPYDATA by which the game reports the end of a test play.
constexpr ULONG_PTR CopyDataTestPlayEnded = 0;
// wParam of WM_USER that asks for a new main editor window.
constexpr WPARAM RecreateMainWndRequest = 1;

class cAppWindow : public cTopWindow {
public:
    cAppWindow() = default;
    // Deletes the main editor window it still owns.
    ~cAppWindow() override;

    // Attaches the object to the window manager, with the instance of the
    // application window.
    void Init(cWindowManager* manager);
    // Replaces the main editor window by a new one on dialog 104, created
    // and shown. Without memory for it the member stays null.
    void CreateMainWnd();
    // Restores the application window and the editor windows the author had
    // minimised; the next idle tick moves the focus.
    void Restore();

    int ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnCreate(WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override {}
    void OnCommand(WPARAM wParam, LPARAM lParam) override {}

    // The message handler with the full result of DefWindowProc.
    LRESULT Handle(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);
    // The window class's procedure: every message goes to the global object.
    static LRESULT CALLBACK WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);

    // The game of the test play just started: its process (0: none) is
    // watched, and its end without a report ends the test play.
    void WatchGame(uintptr_t process);
    // Undo back for an open stage, the main editor window in front, the
    // running flag cleared, and the program active again when one of its
    // windows is in front.
    void EndTestPlay();

    cMainWnd* m_lpMainWnd = nullptr;

private:
    void OnActivateApp(WPARAM wParam, LPARAM lParam);
    void OnCopyData(const COPYDATASTRUCT* data);
    void OnGameEnded(LPARAM number);

    cGameWatch m_GameWatch;
    void RecreateMainWnd();
};

// The one application window, a global object of appobjects_win.cpp, built
// and destroyed there in its place among the others.
extern cAppWindow AppWindow;
