#pragma once
// Process-wide values of the application that only the Win32 layer sees.
#include "base/apphandles_win.h"

#include <windows.h>

#include <cstdint>

class cMainWnd;

extern int AppActive;               // wParam of the last WM_ACTIVATEAPP
extern uint8_t AppStarted;          // 1 once start-up completed; shut-down then stores the configuration
extern int RefocusPending;          // the next idle tick gives the focus to the editor in front
extern int EditorMode;              // 0 stage editor, 1 world-map editor
extern int TestPlayRunning;
extern cMainWnd* MainWnd;           // the current main editor window, or null
