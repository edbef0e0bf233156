#include "base/windowhold_win.h"

#include "base/holdcounts.h"

#include <algorithm>

namespace {

cHoldCounts<HWND>& Counts(eWindowHold kind)
{
    static cHoldCounts<HWND> disabled;
    static cHoldCounts<HWND> hidden;
    return kind == eWindowHold::Disabled ? disabled : hidden;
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

bool Present(HWND window, eWindowHold kind)
{
    if (!IsWindow(window))
        return false;
    return kind == eWindowHold::Disabled ? !(Style(window) & WS_DISABLED) : (Style(window) & WS_VISIBLE) != 0;
}

void TakeAway(HWND window, eWindowHold kind)
{
    if (kind == eWindowHold::Disabled)
        SetDisabled(window, true);
    else
        ShowWindow(window, SW_HIDE);
}

// Shown back without the activation: whoever took them hands it back.
void Restore(HWND window, eWindowHold kind)
{
    if (!IsWindow(window))
        return;
    if (kind == eWindowHold::Disabled)
        SetDisabled(window, false);
    else
        ShowWindow(window, SW_SHOWNA);
}

struct sThreadWindows {
    cWindowHold* hold;
    HWND except;
};

BOOL CALLBACK HoldOne(HWND window, LPARAM param)
{
    const sThreadWindows& t = *reinterpret_cast<const sThreadWindows*>(param);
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
    if (Counts(m_Kind).Take(window, Present(window, m_Kind)))
        TakeAway(window, m_Kind);
}

void cWindowHold::GiveBack()
{
    while (!m_Held.empty()) {
        const HWND window = m_Held.back();
        m_Held.pop_back();
        if (Counts(m_Kind).Release(window))
            Restore(window, m_Kind);
    }
}

void HoldThreadWindows(cWindowHold& hold, HWND except)
{
    sThreadWindows t = { &hold, except ? GetAncestor(except, GA_ROOT) : nullptr };
    EnumThreadWindows(GetCurrentThreadId(), HoldOne, reinterpret_cast<LPARAM>(&t));
}

cSystemDialogHold::cSystemDialogHold(HWND owner) : m_Hold(eWindowHold::Disabled)
{
    HoldThreadWindows(m_Hold, owner);
}
