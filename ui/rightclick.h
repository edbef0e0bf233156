#pragma once
// The right-click test a window runs before it opens a popup menu. A window
// is armed only once the right button has been seen up after it opened, so a
// release that began before the window existed never opens a menu.
#include "ui/mousestate.h"

class cRightClick {
public:
    int32_t m_Armed = 0;

    // At initialisation: armed when the right button is up then.
    void Start(const cMouseState& mouse) { m_Armed = mouse.rHeld ? 0 : 1; }

    // 1 when a menu may open now: initialised, armed, left button up, right
    // button just released and the window (or the sheet's current page) active.
    int Query(int initialised, const cMouseState& mouse, bool windowActive)
    {
        if (!initialised)
            return 0;
        if (!m_Armed) {
            if (!mouse.rHeld)
                m_Armed = 1;
            return 0;
        }
        return (!mouse.lHeld && mouse.rReleased && windowActive) ? 1 : 0;
    }
};
