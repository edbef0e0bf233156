/*
 * Disables windows while a run waits and enables them again afterwards. All holds share one table
 * of counts, which decides when a window's style really changes; each hold remembers only the
 * windows it took itself.
 */
#include "base/windowhold_win.h"

#include "base/holdcounts.h"

#include <algorithm>

namespace {

cHoldCounts<HWND>& Counts()
{
    static cHoldCounts<HWND> disabled;
    return disabled;
}

LONG Style(HWND window)
{
    return GetWindowLongA(window, GWL_STYLE);
}

// The style bit, not EnableWindow: no WM_ENABLE, and the focus stays where
// it was, so it is there again when the window comes back.
void SetDisabled(HWND window, bool disabled)
{
    const LONG style = Style(window);
    SetWindowLongA(window, GWL_STYLE, disabled ? style | WS_DISABLED : style & ~static_cast<LONG>(WS_DISABLED));
}

bool Enabled(HWND window)
{
    return IsWindow(window) && !(Style(window) & WS_DISABLED);
}

struct sThreadWindows {
    cWindowHold* hold;
    HWND except;
};

BOOL CALLBACK HoldOne(HWND window, LPARAM param)
{
    const sThreadWindows& t = *reinterpret_cast<const sThreadWindows*>(param);
    // A window an outer run has disabled fails IsWindowEnabled, so a nested run neither counts it
    // nor gives it back.
    if (window != t.except && IsWindowVisible(window) && IsWindowEnabled(window))
        t.hold->Take(window);
    return TRUE;
}

}

void cWindowHold::Take(HWND window)
{
    if (!window || std::find(m_Held.begin(), m_Held.end(), window) != m_Held.end())
        return;
    m_Held.push_back(window);
    if (Counts().Take(window, Enabled(window)))
        SetDisabled(window, true);
}

void cWindowHold::GiveBack()
{
    while (!m_Held.empty()) {
        const HWND window = m_Held.back();
        m_Held.pop_back();
        // The count is released first, even for a window destroyed meanwhile; only the style
        // change needs a live one.
        if (Counts().Release(window) && IsWindow(window))
            SetDisabled(window, false);
    }
}

void HoldThreadWindows(cWindowHold& hold, HWND except)
{
    // The enumeration yields top-level windows only, so a child passed as except must become its
    // root to match.
    sThreadWindows t = { &hold, except ? GetAncestor(except, GA_ROOT) : nullptr };
    EnumThreadWindows(GetCurrentThreadId(), HoldOne, reinterpret_cast<LPARAM>(&t));
}

cSystemDialogHold::cSystemDialogHold(HWND owner)
{
    HoldThreadWindows(m_Hold, owner);
}
