#pragma once
// The right-click test a window runs before it opens a popup menu. A menu
// answers a click of the window's own: a right press it received (on its
// client area, or on one of its controls, which hands the press on as the
// cursor shape it asks its parent for) and the release of that press over
// the same window. A polled button state can go from held to up over a
// window that never saw the press (a press on a child bar, a press released
// over the desktop), and that opens nothing.
//
// A window is also armed only once the right button has been seen up after
// it opened, so a release that began before the window existed never opens
// a menu.
#include "ui/mousestate.h"

#include <cstdint>

// What a message tells of the right button: a press or a release landing on
// a window (the window under the cursor), or neither.
enum class eRightButton { None, Press, Release };

class cRightClick {
public:
    int32_t m_Armed = 0;
    // The window that took the last right press this window saw, while that
    // press is held; 0 when none is.
    uintptr_t m_PressedOn = 0;
    // The press was released over the window it landed on, with the left
    // button up: a menu may open, once.
    int32_t m_Clicked = 0;

    // At initialisation: armed when the right button is up then.
    void Start(const cMouseState& mouse)
    {
        m_Armed = mouse.rHeld ? 0 : 1;
        m_PressedOn = 0;
        m_Clicked = 0;
    }

    // Every message of the window: what it tells of the right button, the
    // window it landed on, and the buttons as the message saw them.
    void Observe(eRightButton event, uintptr_t on, bool leftDown, bool rightDown)
    {
        switch (event) {
        case eRightButton::Press:
            m_PressedOn = on;
            m_Clicked = 0;
            break;
        case eRightButton::Release:
            // A second message of the same release (the cursor shape asked,
            // then the release itself) finds no press left and keeps the click.
            if (m_PressedOn) {
                m_Clicked = (on == m_PressedOn && !leftDown) ? 1 : 0;
                m_PressedOn = 0;
            }
            break;
        case eRightButton::None:
            if (rightDown)
                m_Clicked = 0;      // a new press, wherever it landed
            else
                m_PressedOn = 0;    // released somewhere this window was not told of
            break;
        }
    }

    // 1 when a menu may open now: initialised, armed, the window's own click
    // just made and the window (or the sheet's current page) active. The
    // click is used up by the question.
    int Query(int initialised, const cMouseState& mouse, bool windowActive)
    {
        const int clicked = m_Clicked;
        m_Clicked = 0;
        if (!initialised)
            return 0;
        if (!m_Armed) {
            if (!mouse.rHeld)
                m_Armed = 1;
            return 0;
        }
        return (clicked && windowActive) ? 1 : 0;
    }
};
