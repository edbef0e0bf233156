#pragma once
// Drives modal windows from inside their message loops: each armed action
// waits (on a thread timer) for a top-level dialog with its caption to appear
// and then runs on it once. Several may wait at once, for a dialog and the
// message box it opens. An action whose window never comes gives up after
// about two seconds; Disarm drops every waiting action at once.
#include <windows.h>

#include <functional>
#include <string>

void WhenOpen(const std::string& caption, std::function<void(HWND)> action);
void DisarmModalActions();
// The author's key that leaves the dialog (Escape, Alt+F4), queued for the
// dialog's own loop. When the dialog is still open about a second later the
// test fails, naming it, and the dialog gets WM_CLOSE, so a key that does not
// close it leaves no modal loop waiting for ever.
void CloseWithKey(HWND dialog, UINT vk, unsigned mods = 0);
// The same watch after any input queued to close the dialog (a click on its
// close box).
void ExpectClosedSoon(HWND dialog);
// The same for a popup menu window (class "#32768"): a menu dropped from the
// menu bar runs its own modal loop, which the action drives with keys.
void WhenMenuShown(std::function<void(HWND)> action);

// The author's click on the dialog's control (ClickItemAsAuthor): it fails
// the test, naming the control, when a hand could not reach it (and sends
// the command instead, so no modal loop waits for ever). Called from an
// action it runs the loop until the click has arrived, so a dialog the click
// opens has been driven and closed when it returns.
void ClickItem(HWND dialog, int id);
// The button's command as the dialog receives it, without a hand: only for a
// control the author cannot reach, and the caller says why.
void SendItemCommand(HWND dialog, int id);
