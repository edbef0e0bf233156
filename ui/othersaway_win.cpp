#include "ui/othersaway_win.h"

#include "ui/dialogfocus_win.h"
#include "ui/windowmanager_win.h"

bool CanTakeActivation(HWND window)
{
    return window && IsWindow(window) && IsWindowVisible(window) && IsWindowEnabled(window);
}

void cOthersAway::SetOpenerSteps(std::function<void()> stepAside, std::function<void()> comeBack)
{
    m_StepAside = std::move(stepAside);
    m_ComeBack = std::move(comeBack);
}

void cOthersAway::Take(cWindowManager* manager, int flags)
{
    // A run of the same object that did not end through GiveBack (its window
    // destroyed under it) gives back first.
    Abandon();
    m_Flags = manager ? flags & DialogDisableOthers : 0;
    // A run that takes nothing leaves the activation to Windows.
    if (!m_Flags && !m_StepAside && !m_ComeBack)
        return;
    m_hReturnTo = GetActiveWindow();
    m_Away = true;
    if (m_StepAside)
        m_StepAside();
    if (m_Flags)
        manager->HoldAll(m_Disabled);
}

void cOthersAway::GiveBack()
{
    if (!m_Away)
        return;
    m_Away = false;
    m_Disabled.GiveBack();
    if (m_ComeBack)
        m_ComeBack();
}

void cOthersAway::Abandon()
{
    GiveBack();
    m_hReturnTo = nullptr;
}

void cOthersAway::ReturnActivation(HWND fallback)
{
    const HWND back = m_hReturnTo;
    m_hReturnTo = nullptr;
    const HWND active = GetActiveWindow();
    // A dialog active again gets its focus back with a bare SetFocus, which
    // leaves the default button where it was: placed again, Enter presses
    // the button the focus is on.
    if (CanTakeActivation(back)) {
        if (active != back)
            SetActiveWindow(back);
        SettleDialogFocus();
        return;
    }
    if (!CanTakeActivation(active) && CanTakeActivation(fallback))
        SetActiveWindow(fallback);
    SettleDialogFocus();
}
