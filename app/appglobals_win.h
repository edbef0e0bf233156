#pragma once
// Process-wide values of the application that only the Win32 layer sees.
#include <windows.h>

extern HWND AppHwnd;
extern HINSTANCE AppInstance;
