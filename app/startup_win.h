#pragma once
// The spine of the editor process: start-up, the message loop, the idle tick
// and shut-down. The entry point (winmain_win.cpp) runs them in order.
#include <windows.h>

// Registers the class of the application window; false when it cannot.
bool RegisterAppWindowClass(HINSTANCE instance);
// The application window: off the screen, 1 by 1 pixels of client area,
// shown; null when it cannot be made.
HWND CreateAppWindow();
// The main editor window with its palette windows, focused.
void CreateEditorWindows();
// Default data, folders, sound, configuration, project load, the
// application window and the main editor window. False when a step failed;
// the program then ends without ShutDown (ReleaseAfterFailedStart).
bool StartUp();
// The message loop; returns the exit code once WM_QUIT arrives.
int RunMainLoop();
// Paces and runs one idle round; always true (go on).
bool IdleTick();
// Restores the timer, saves the configuration and the common variable
// names, closes the sound players and removes the keyboard hooks.
void ShutDown();
// After a failed start-up: the services opened so far are released, and
// nothing is saved (saving after a failed load would overwrite files that
// were never read).
void ReleaseAfterFailedStart();
