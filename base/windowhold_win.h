#pragma once
// What one run holds away from the author: the windows it disabled or hid,
// each once, given back exactly (a window comes back only when no other run
// still holds it, see cHoldCounts). The message boxes, the dialog runs and
// the sheets all hold through it, so that runs can nest.
#include <windows.h>

#include <vector>

enum class eWindowHold { Disabled, Hidden };

class cWindowHold {
public:
    explicit cWindowHold(eWindowHold kind) : m_Kind(kind) {}
    cWindowHold(const cWindowHold&) = delete;
    cWindowHold& operator=(const cWindowHold&) = delete;
    ~cWindowHold() { GiveBack(); }

    // A hold on the window (once per run): disabled through its style bit,
    // or hidden, when it is not away already.
    void Take(HWND window);
    // Releases every hold of this run, the last taken first.
    void GiveBack();

private:
    eWindowHold m_Kind;
    std::vector<HWND> m_Held;
};

// Holds every enabled, shown top-level window of this thread but the one
// that owns `except` (a box's owner, which the box disables itself and
// which takes the activation back when the box goes).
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
