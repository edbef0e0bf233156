#pragma once
// The right click that opens a popup menu. A menu answers only a click the
// author made on the canvas or the list it belongs to: the last right press
// the program saw, whichever window took it, on a window's client area, and
// the release of that press on the same window's client area with the left
// button up. A press on a bar, the caption or any other window that is
// released over a list is no click of that list's; nor is a release whose
// press was let go somewhere the program was not told of.
//
// One record serves the whole program. The system hands every right press
// and release to a window; the record is told of each before that window or
// its parent handles it, so that whoever asks afterwards finds the click
// already made.
#include <cstdint>

class cRightClick {
public:
    // A right press landing on a window: on its client area, or not (a
    // caption, a frame, a window's own scroll bar).
    void Press(uintptr_t on, bool client)
    {
        m_PressedOn = client ? on : 0;
        m_ClickOn = 0;
    }

    // A right release landing on a window, at a point of the screen. It
    // makes a click when the last press landed on the same window's client
    // area and is still held; a second report of the same release finds no
    // press left and leaves the click as it is.
    void Release(uintptr_t on, bool client, bool leftDown, int screenX, int screenY)
    {
        if (!m_PressedOn)
            return;
        if (client && on == m_PressedOn && !leftDown) {
            m_ClickOn = on;
            m_X = screenX;
            m_Y = screenY;
        }
        m_PressedOn = 0;
    }

    // A message saw the right button up without a release among them: the
    // press was let go where the program was not told of it.
    void SeenUp() { m_PressedOn = 0; }

    // A message saw the right button held: a click not asked for yet belongs
    // to a press before this one.
    void SeenHeld() { m_ClickOn = 0; }

    // The next mouse message after the release is taken: every window that
    // could answer the click has been asked (at the cursor shape asked for
    // the release, or at the release itself), so one nobody asked about goes.
    void NextMessage() { m_ClickOn = 0; }

    // Whether a click on the window waits to be asked for.
    bool Waits(uintptr_t window) const { return m_ClickOn && m_ClickOn == window; }

    // The click on the window, used up by the question: true with the
    // release's point of the screen.
    bool Take(uintptr_t window, int& screenX, int& screenY)
    {
        if (!Waits(window))
            return false;
        m_ClickOn = 0;
        screenX = m_X;
        screenY = m_Y;
        return true;
    }

private:
    uintptr_t m_PressedOn = 0;   // the window of the last press while it is held; 0 when none is
    uintptr_t m_ClickOn = 0;     // the window of the click not yet asked for; 0 when none waits
    int m_X = 0, m_Y = 0;        // the click's release point
};
