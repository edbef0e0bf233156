#pragma once
// cPrjOptionWnd: the project options window "プロジェクトオプション", a
// modeless property sheet of two pages bound directly to the global project
// options: "全般" (default entries, stage files of older versions, the game
// program) and "継承のデフォルト". OK and 適用 store both pages and write
// data\PrjOption.dat; a file that could not be written is reported and keeps
// the sheet open. While it is open every other managed window is hidden and
// disabled; the general page hands the editor back when the sheet closes.
#include "ui/propwnd_win.h"

class cPrjOptGeneralPage;
class cPrjOptInheritPage;

class cPrjOptionWnd : public cPropWnd {
public:
    // Lists itself with the window manager together with the main window's
    // pointer to it (the holder), which the manager clears when the sheet closes.
    cPrjOptionWnd(cPrjOptionWnd** holder, cWindow* owner, cWindowManager* manager);
    // Closes the sheet, then deletes the pages.
    ~cPrjOptionWnd() override;

    // Builds both pages and the sheet; 1 on success.
    int Create(int othersFlags = 0);

    // The sheet's apply, answered by the general page alone: the general
    // page, then the inheritance page store their controls (a page never
    // shown stores nothing), then the file is written. False when it could
    // not be (reported).
    bool ApplyAll();

    cPrjOptGeneralPage* m_lpGeneralPage = nullptr;
    cPrjOptInheritPage* m_lpInheritPage = nullptr;
};
