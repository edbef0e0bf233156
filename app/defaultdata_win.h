#pragma once
// First start of a project: "data\" is made as a copy of "default\".
#include <windows.h>

// 1 when "data\" exists afterwards. Asks first (the question goes through the
// platform's yes/no box, owned by the active window: none at start-up); a
// declined copy returns 0, and so does a project with no "default\", both
// without a word. The copy is made under a temporary name beside "data\"
// (TempFilePath of "data") and renamed once complete, so that a kill leaves
// no partial "data\"; what such a kill left is removed first, at every start,
// each name as itself: a link in it or under its name loses only itself
// (RemoveOwnTree). Every other start that makes no "data\" shows an error
// box naming what failed and why, and leaves no copy behind. What fails: a
// leftover that stays; the name "data" taken by what is no folder (a link
// that leads nowhere: then nothing is asked, nor made where it leads); a
// link to a folder in "default\" (never followed), or a folder there that
// cannot be read; a path that fits under "data\" but is too long under the
// temporary name; a temporary folder that is not made; a file not copied
// whole; the rename, with what took the name meanwhile. owner owns the
// shell's copy.
int CreateDefaultData(HWND owner);
