#pragma once
// First start of a project: "data\" is made as a copy of "default\".
#include <windows.h>

// 1 when "data\" exists afterwards. Asks first (the question goes through the
// platform's yes/no box, owned by the active window: none at start-up); a
// declined or failed copy returns 0 and leaves no "data\" behind. The copy is
// made under a temporary name beside "data\" (TempFilePath of "data") and
// renamed once complete, so that a kill leaves no partial "data\"; what such
// a kill left is removed first, at every start, each name as itself: a link
// in it or under its name loses only itself (RemoveOwnTree). What stays of it
// stops a copy, and the error names it. owner owns the shell's copy.
int CreateDefaultData(HWND owner);
