#pragma once
// An entry window opened as the author opens it: a right click on the entry
// in its palette window, or two quick right clicks on a placed cell of the
// map. Each fails the test, naming what is in the way, when the hand cannot
// reach the entry or the cell.
#include "data/datacontext.h"

#include <windows.h>

#include <functional>

class cPaletteWnd;

// The palette window comes to the front first; the entry must be in view
// and the right-click mode must be the one that opens entry windows.
void RightClickPaletteEntry(cPaletteWnd* palette, int index, const std::function<void()>& pump = {});
// A cell of the main window's map (x, y of the stage), as the view is scrolled.
void RightDoubleClickMapCell(int x, int y, const std::function<void()>& pump = {});
// The sheet of the entry window a palette window holds for the kind, or null.
HWND EntrySheetOf(const cPaletteWnd* palette, eEntryKind kind);
