/*
 * Turns raw button readings into held, pressed and released flags. Presses go through latches
 * shared by all windows, while releases compare the window's own held flags before and after the
 * call. MouseReleased therefore needs MouseHeld in the same call: without it both values are equal
 * and no release is reported.
 */
#include "ui/mousestate.h"

namespace {

// Module state shared by every window's mouse state.
int g_SavedLHeld = 0;
int g_SavedRHeld = 0;
int g_LLatch = 0;
int g_RLatch = 0;

// Readings of down, down, up, down give pressed 1, 0, 0, 1: the latch opens again on a reading of
// up.
void UpdatePress(bool down, int& latch, int32_t& pressed)
{
    if (!down) {
        latch = 0;
        pressed = 0;
    } else if (latch) {
        pressed = 0;
    } else {
        latch = 1;
        pressed = 1;
    }
}

}

void cMouseState::Update(int groups, bool leftDown, bool rightDown)
{
    g_SavedLHeld = lHeld;
    g_SavedRHeld = rHeld;
    if (groups & MouseHeld) {
        lHeld = leftDown ? 1 : 0;
        rHeld = rightDown ? 1 : 0;
    }
    if (groups & MousePressed) {
        UpdatePress(leftDown, g_LLatch, lPressed);
        UpdatePress(rightDown, g_RLatch, rPressed);
    }
    if (groups & MouseReleased) {
        lReleased = (g_SavedLHeld == 1 && lHeld == 0) ? 1 : 0;
        rReleased = (g_SavedRHeld == 1 && rHeld == 0) ? 1 : 0;
    }
}

void ResetMouseLatches()
{
    g_SavedLHeld = g_SavedRHeld = 0;
    g_LLatch = g_RLatch = 0;
}
