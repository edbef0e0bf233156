#pragma once
// What a window that makes its opener wait takes from the other windows
// while it exists, and gives back before it goes: the managed windows
// disabled (the flags of a dialog run or a sheet), and the opener's own step
// aside and back where it has one. The window that was active when it began
// takes the activation again once the window has gone, with the focus placed
// again in its dialog.
#include "base/windowhold_win.h"

#include <windows.h>

#include <functional>

class cWindowManager;

// Flags of a run: the other managed windows stay as they are (0) or are
// disabled (4) while the window exists. An opener that hides windows does so
// in its own step aside.
constexpr int DialogKeepOthers = 0;
constexpr int DialogDisableOthers = 4;

class cOthersAway {
public:
    // The opener's own two steps: aside when the window comes, back before
    // it goes (the world map hides itself and its palettes behind its
    // settings; the main editor window hides itself and the other managed
    // windows behind a sheet or the world map).
    void SetOpenerSteps(std::function<void()> stepAside, std::function<void()> comeBack);

    // Notes the active window, steps aside, then disables the others when
    // the flags say so (nothing at all without flags and steps). Each window
    // is held through cWindowHold, so a run nested in another, or ending
    // before it, gives back only what it took, and a window another run
    // still holds stays away.
    void Take(cWindowManager* manager, int flags);
    // Gives back what Take took, once: the others enabled before the opener
    // steps back, so that no window it shows is one an author cannot use.
    void GiveBack();
    // A run whose window never came, or one left over when the same object
    // runs again: gives back and forgets the window to return the
    // activation to.
    void Abandon();
    // Once the window is gone: the window noted by Take takes the
    // activation, when it can and does not hold it already; when it cannot
    // and no shown, enabled window is active, the fallback does. Either way
    // the focus of the dialog then active is placed again, an edit keeping
    // its caret and selection.
    void ReturnActivation(HWND fallback = nullptr);

private:
    int m_Flags = 0;
    bool m_Away = false;
    HWND m_hReturnTo = nullptr;
    cWindowHold m_Disabled;
    std::function<void()> m_StepAside;
    std::function<void()> m_ComeBack;
};

// A window an author's keys can reach: shown and enabled.
bool CanTakeActivation(HWND window);
