#pragma once
// What a window that makes its opener wait takes from the other windows
// while it exists, and gives back before it goes: the managed windows hidden
// and/or disabled (the show flags of a dialog run), and the opener's own
// step aside and back where it has one. The window that was active when it
// began takes the activation again once the window has gone.
#include "base/windowhold_win.h"

#include <windows.h>

#include <functional>

class cWindowManager;

// Show flags of a run: the other managed windows stay as they are (0), are
// hidden (2) and/or disabled (4) while the window exists.
constexpr int DialogKeepOthers = 0;
constexpr int DialogHideOthers = 2;
constexpr int DialogDisableOthers = 4;

class cOthersAway {
public:
    // The opener's own two steps: aside when the window comes, back before
    // it goes (the world map hides itself and its palettes behind its
    // settings; the main editor window its map and palettes behind a sheet).
    void SetOpenerSteps(std::function<void()> stepAside, std::function<void()> comeBack);

    // Notes the active window, then takes the others away as the flags say
    // (nothing at all without flags and steps). Each window is held through
    // cWindowHold, so a run nested in another, or ending before it, gives
    // back only what it took, and a window another run still holds stays
    // away.
    void Take(cWindowManager* manager, int flags);
    // Gives back what Take took, once: enabled before shown, since showing a
    // window activates it and a disabled one would take an activation it
    // cannot use.
    void GiveBack();
    // A run whose window never came: gives back and forgets the window to
    // return the activation to, which nothing took from it.
    void Abandon();
    // Once the window is gone: the window noted by Take takes the
    // activation, when it can and does not hold it already; when it cannot
    // and no shown, enabled window is active, the fallback does.
    void ReturnActivation(HWND fallback = nullptr);

private:
    cWindowManager* m_Manager = nullptr;
    int m_Flags = 0;
    bool m_Away = false;
    HWND m_hReturnTo = nullptr;
    cWindowHold m_Disabled{ eWindowHold::Disabled };
    cWindowHold m_Hidden{ eWindowHold::Hidden };
    std::function<void()> m_StepAside;
    std::function<void()> m_ComeBack;
};

// A window an author's keys can reach: shown and enabled.
bool CanTakeActivation(HWND window);
