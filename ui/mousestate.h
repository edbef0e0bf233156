#pragma once
// The mouse state a window keeps: the cursor in canvas coordinates and the
// button states of the current tick. The button readings are given by the
// caller (from the mouse message on Windows), so the edge logic is testable.
#include <cstdint>

// Update groups.
constexpr int MouseHeld = 1;      // held buttons
constexpr int MousePressed = 2;   // newly pressed buttons
constexpr int MouseReleased = 4;  // released buttons
constexpr int MouseAll = 7;

class cMouseState {
public:
    int32_t x = 0;
    int32_t y = 0;
    int32_t mask = MouseAll;
    int32_t lHeld = 0;
    int32_t rHeld = 0;
    int32_t lPressed = 0;
    int32_t rPressed = 0;
    int32_t lReleased = 0;
    int32_t rReleased = 0;

    // The press latches are shared by every window: a press is reported to
    // the first window that updates after it, once.
    void Update(int groups, bool leftDown, bool rightDown);
};

// Clears the shared press latches (tests; a fresh start).
void ResetMouseLatches();
