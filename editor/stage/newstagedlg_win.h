#pragma once
// The new-stage dialog (dialog 247): the template stage file, the choice of
// the new stage's palette and the palette file for the last choice. All three
// are fields of the editor configuration, so the last choices come back; OK
// stores them even when making the stage then fails.
#include "editor/stage/stagedlgids.h"
#include "ui/ctrlcombo_win.h"
#include "ui/ctrltext_win.h"
#include "ui/dialog_win.h"

class cNewStageDlg : public cDialog {
public:
    cNewStageDlg(cWindow* parent, cWindowManager* manager);
    ~cNewStageDlg() override { Destroy(); }

    int ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;

    // The palette path and its button take part only for a palette file.
    void UpdateEnable();

    cCtrlArray<cCtrlElem<cCtrlText, CtrlTextParam>> m_Texts{2};   // template, palette file
    cCtrlComboArray<int32_t> m_Combo{1};                          // palette choice
    cCtrlArray<cCtrlElem<cCtrlButton, CtrlIdParam>> m_Buttons{2}; // the two "参照"

private:
    void Browse(uint16_t field, const char* folder, const char* title, const char* filter, const char* ext);
    // OK: 1 when the stage was made.
    int MakeStage();
};
