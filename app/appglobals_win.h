#pragma once
// Process-wide values of the application that only the Win32 layer sees.
#include "base/apphandles_win.h"

#include <windows.h>

#include <cstdint>

class cMainWnd;

// Nonzero while the program is the active application; the main loop does
// its idle work only then. WM_ACTIVATEAPP sets it to its wParam; a test play
// clears it at the game's start, and its end sets it when a window of this
// program is in front (a game that never took the activation sends none);
// the idle step clears it while the screen has the game's full-screen size.
extern int AppActive;
extern uint8_t AppStarted;          // 1 once start-up completed; shut-down then stores the configuration
extern int RefocusPending;          // the next idle tick gives the focus to the editor in front
extern int EditorMode;              // 0 stage editor, 1 world-map editor
extern int TestPlayRunning;
extern cMainWnd* MainWnd;           // the current main editor window, or null
