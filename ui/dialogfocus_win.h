#pragma once
// The focus placed inside a dialog or sheet the way the dialog manager
// places it: WM_NEXTDLGCTL to the control's top-level window. A push button
// that takes the focus so becomes the default one, and Enter presses what
// the focus ring shows; a field that takes it gives the default back to the
// dialog's own (OK). A bare SetFocus leaves the old default button in place,
// so Enter would press OK while the focus is on another button.
#include <windows.h>

// Moves the focus to the control through its top-level dialog or sheet.
void PlaceDialogFocus(HWND control);

// Windows gives a dialog that is active again the focus it had with a bare
// SetFocus: the control that holds it is placed again through the dialog
// manager. An edit keeps the text it had selected and its caret.
void SettleDialogFocus();

// True while the program places the focus in this top-level window: the
// notices of the control taking it are no change of the author's.
bool PlacingDialogFocus(HWND topLevel);
