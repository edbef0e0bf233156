#pragma once
// Where a new window goes: over the window or control it belongs to, or at
// its saved position, and always inside the desktop work area.

// The saved-position value that means "no saved position".
constexpr int NoSavedPosition = -1000;

inline bool HasSavedPosition(int x, int y)
{
    return x != NoSavedPosition && y != NoSavedPosition;
}

// Top-left corner of a window over an anchor (a window or control whose
// screen corner and client size are given): centred on its client area with
// the centre flag, else at its corner. Halves round toward zero.
void PlaceOver(int anchorX, int anchorY, int anchorClientW, int anchorClientH, int ownClientW, int ownClientH,
               int centre, int& x, int& y);

// Top-left corner of a property sheet of the given outer size: at the top of
// the work area, a small gap below its edge, and centred across it. The
// pages' lists open their dialogs centred over themselves, so a sheet high
// on the screen leaves them room below; a sheet taller than the work area
// starts at its top, one wider at its left.
void PlaceSheet(int outerW, int outerH, int workLeft, int workTop, int workRight, int workBottom, int& x, int& y);

// Keeps a window of the given outer size inside the work area, whose right
// and bottom edges are given: a negative coordinate becomes 0, one whose
// window would reach the right (bottom) edge is moved back by the window's
// width (height).
void ClampToWorkArea(int& x, int& y, int outerW, int outerH, int workRight, int workBottom);
