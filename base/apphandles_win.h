#pragma once
// The process handles every Win32 floor may need: the application window
// (destroying it ends the program) and the module instance.
#include <windows.h>

extern HWND AppHwnd;
extern HINSTANCE AppInstance;
