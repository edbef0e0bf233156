#pragma once
// The right click that opens a popup menu. A menu answers only a click the
// author made on the canvas or the list it belongs to: the last right press
// the program saw, whichever window took it, on a window's client area, and
// the release of that press on the same window's client area with the left
// button up. A press on a bar, the caption or any other window that is
// released over a list is no click of that list's; nor is a release whose
// press was let go somewhere the program was not told of.
//
// One record serves the whole program. The system hands every mouse
// message to a window; the record is told of each before that window or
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
    // area and is still held; either way no press is held after it. A
    // release whose press the program never saw, or saw let go, makes none.
    void Release(uintptr_t on, bool client, bool leftDown, int screenX, int screenY)
    {
        m_ClickOn = 0;
        if (m_PressedOn && client && on == m_PressedOn && !leftDown) {
            m_ClickOn = on;
            m_X = screenX;
            m_Y = screenY;
        }
        m_PressedOn = 0;
    }

    // Any other mouse message, with the right button as the system had it
    // then. Every window that could answer a click has been asked by now
    // (at the release, or at what its handling sent), so one nobody asked
    // about goes. A button seen up means the press was let go where the
    // program was not told of it (over another program or the desktop):
    // the release that comes later belongs to a press the program never
    // saw.
    void OtherMessage(bool rightHeld)
    {
        m_ClickOn = 0;
        if (!rightHeld)
            m_PressedOn = 0;
    }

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
