/*
 * Both stay null until WinMain and CreateAppWindow set them.
 */
#include "base/apphandles_win.h"

HWND AppHwnd = nullptr;
HINSTANCE AppInstance = nullptr;
