#pragma once
// The stage settings window "ステージの設定": a modeless property sheet of
// three pages, the basic settings, the advanced settings and the second
// advanced settings. While it is open every other managed window is hidden
// and disabled; its basic page hands the editor back to the main window when
// the sheet closes.
#include "ui/propwnd_win.h"

class cMainWnd;
class cStageBasicPage;
class cStageAdvancedPage;
class cStageAdvanced2Page;

class cStageSettingsWnd : public cPropWnd {
public:
    // Lists itself with the window manager together with the main window's
    // pointer to it, which the manager clears when the sheet has closed.
    cStageSettingsWnd(int key, cMainWnd* owner, cWindowManager* manager);
    // The same over any owner window and owner member (null: none).
    cStageSettingsWnd(cWindow* owner, cWindowManager* manager, cStageSettingsWnd** ownerMember);
    // Closes the sheet, then deletes the pages.
    ~cStageSettingsWnd() override;

    // Builds the pages and the sheet; 1 on success.
    int Create(int othersFlags = 0);
    // Stores every page into the stage: the three pages in order, then all
    // three once more. A page whose dialog was never created stores nothing.
    void ApplyAll();

    cStageBasicPage* m_lpBasicPage = nullptr;
    cStageAdvancedPage* m_lpAdvancedPage = nullptr;
    cStageAdvanced2Page* m_lpAdvanced2Page = nullptr;
};
