#pragma once
// What one run holds away from the author: the windows it disabled, each
// once, given back exactly (a window comes back only when no other run still
// holds it, see cHoldCounts). The message boxes, the file and folder
// dialogs, the dialog runs and the sheets all hold through it, so that runs
// can nest.
#include <windows.h>

#include <vector>

class cWindowHold {
public:
    // Windows are held disabled only: an opener that hides windows does so
    // in its own step aside, and its step back shows them again.
    cWindowHold() = default;
    cWindowHold(const cWindowHold&) = delete;
    cWindowHold& operator=(const cWindowHold&) = delete;
    ~cWindowHold() { GiveBack(); }

    // A hold on the window (once per run): disabled through its style bit,
    // when it is not disabled already.
    void Take(HWND window);
    // Releases every hold of this run, the last taken first.
    void GiveBack();

private:
    std::vector<HWND> m_Held;
};

// Holds every enabled, shown top-level window of this thread but the one
// that is or holds `except` (a box's owner: the box disables that window
// itself, and it takes the activation back when the box goes).
void HoldThreadWindows(cWindowHold& hold, HWND except);

// The hold of a system dialog (a message box, a file or folder dialog) for as
// long as it waits: such a dialog disables only its owner, yet the program's
// other windows must not act meanwhile (a palette edit made then would be
// lost without a question when the chosen stage opens). Its owner is left to
// the system, which enables it and hands it the activation as the dialog
// closes; the rest comes back when the hold goes.
class cSystemDialogHold {
public:
    explicit cSystemDialogHold(HWND owner);
    cSystemDialogHold(const cSystemDialogHold&) = delete;
    cSystemDialogHold& operator=(const cSystemDialogHold&) = delete;

private:
    cWindowHold m_Hold;
};
