#pragma once
// What one run holds away from the author: the windows it disabled, each
// once, given back exactly (a window comes back only when no other run still
// holds it, see cHoldCounts). The message boxes, the dialog runs and the
// sheets all hold through it, so that runs can nest.
#include <windows.h>

#include <vector>

// The kind of hold, named where one is made. Windows are held disabled
// only: an opener that hides windows does so in its own step aside, and its
// step back shows them again.
enum class eWindowHold { Disabled };

class cWindowHold {
public:
    explicit cWindowHold(eWindowHold) {}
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
