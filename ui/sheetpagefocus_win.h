#pragma once
// A property sheet that changes its page (Ctrl+Tab, Ctrl+Shift+Tab,
// Ctrl+PageDown, Ctrl+PageUp, a click on a tab, a page chosen by the
// program) hides the page it leaves but leaves the focus where it was: in
// that hidden page, where the author's keys would change fields nobody sees
// and the dialog manager searches for a mnemonic among hidden controls
// without end. A watched sheet gives the focus to the first tab stop of the
// page it shows, else to its tab control.
#include <windows.h>

// Watches the sheet's page changes; once per sheet.
void WatchSheetPageFocus(HWND sheet);

// The focus inside the sheet's page shown, when it is in none of the
// sheet's shown windows; otherwise it stays.
void KeepSheetFocusShown(HWND sheet);

// The first tab stop of the page the sheet shows, or null when the page or
// that control is hidden (the focus never goes into a page nobody sees).
HWND FirstShownTabStop(HWND sheet);
