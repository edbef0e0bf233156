#pragma once
// cCmdSoundDlg (228, "効果音の再生"): the sound effect to play, heard at
// once whenever it is chosen, and whether a character off the screen stays
// silent.
#include "editor/flows/flowcmddlg_win.h"
#include "ui/ctrlcheck_win.h"
#include "ui/ctrlcombo_win.h"

#include <string>

class cCmdSoundDlg : public cFlowCmdDlg {
public:
    cCmdSoundDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit, cWindowManager* manager,
                 cCtrl* owner, int centre);

    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;

    cVector<std::string> m_Names;
    cCtrlComboArray<int32_t> m_Sound{1};
    cCtrlCheckArray<int8_t> m_OffScreen{1};
};
