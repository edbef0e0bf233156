#pragma once
// The basic settings page (dialog 144, "基本設定") of the stage settings
// window: name, size and expand directions, scroll limits and modes, time
// limit, gravity, invulnerability times, music, on-screen texts, ranking and
// the background layers. It edits a copy of the background layers and the
// size; everything reaches the stage only when the window applies.
#include "data/stagebg.h"
#include "editor/stage/stagefieldctrls_win.h"
#include "ui/ctrllist_win.h"
#include "ui/ctrltext_win.h"

#include <string>

class cBackgroundDlg;
class cStageSettingsWnd;

class cStageBasicPage : public cDialog {
public:
    cStageBasicPage(cStageSettingsWnd* sheet, cWindow* owner, cWindowManager* manager);
    ~cStageBasicPage() override;

    int ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;

    void UpdateEnable();
    // Empties the undo history and shows what the typed size would need.
    void UpdateMemoryEstimate();
    void UpdateHiddenWidths();
    // Stores the page into the stage and resizes it. The sheet applies twice
    // (pass 0 and 1); a resize refused or failed is told on pass 0 only.
    void Apply(int pass);

    cStageSettingsWnd* m_lpSettingsWnd = nullptr;
    cVector<cStageBg> m_BgWork;           // the layers being edited
    cCtrlList<cStageBg> m_BgList;
    CtrlListParam<cStageBg> m_BgListParam;
    int32_t m_Width = 0;                  // the size being edited
    int32_t m_Height = 0;
    cVector<std::string> m_BgmNames;      // "なし", then "001 name"...
    cBackgroundDlg* m_lpBgDlg = nullptr;  // the open background layer dialog

    cStageFieldCtrls m_Fields;            // the stage's fields of the page's table
    cCtrlEditValArray<int32_t> m_SizeEdits{2};
    cCtrlEditValArray<double> m_Gravity{1};
    cCtrlArray<cCtrlElem<cCtrlText, CtrlTextParam>> m_Name{1};
    cCtrlComboArray<int32_t> m_OwnCombos{3};   // expand directions and music
    cCtrlArray<cCtrlElem<cCtrlButton, CtrlIdParam>> m_Buttons{4};
    cCtrlArray<cCtrlElem<cCtrlPlain, CtrlIdParam>> m_Texts{6};

private:
    void PlayBgm();
    void SetItemText(uint16_t id, const std::string& text);
};
