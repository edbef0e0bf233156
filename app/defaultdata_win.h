#pragma once
// First start of a project: "data\" is made as a copy of "default\".
#include <windows.h>

// 1 when "data\" exists afterwards. Asks first (the question goes through the
// platform's yes/no box, owned by the active window: none at start-up); a
// declined or failed copy returns 0 and leaves no "data\" behind. owner owns
// the shell's copy.
int CreateDefaultData(HWND owner);
