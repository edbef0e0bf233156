#include "app/appglobals_win.h"

HWND AppHwnd = nullptr;
HINSTANCE AppInstance = nullptr;
