#pragma once
// The sheet's 適用 takes the focus when it is pressed (a click or Alt+A), and
// the sheet greys it once the pages have applied. A disabled window gives the
// focus to no window at all, so Enter would no longer press OK and Tab would
// move nowhere. A watched sheet hands the focus back to the control that held
// it before 適用 took it.
#include <windows.h>

// The id of a property sheet's 適用 button.
constexpr int SheetApplyId = 0x3021;

// Watches the 適用 button of the sheet; once per sheet.
void WatchSheetApplyFocus(HWND sheet);
