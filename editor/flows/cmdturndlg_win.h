#pragma once
// cCmdTurnDlg (263, "向き変更"): the facing to take, with an anime and a sound.
#include "editor/flows/cmdctrlset_win.h"
#include "editor/flows/flowcmddlg_win.h"

#include <string>

class cCmdTurnDlg : public cFlowCmdDlg {
public:
    cCmdTurnDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit, cWindowManager* manager,
                cCtrl* owner, int centre);

    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;

    cCmdCtrlSet m_Ctrls;
    cVector<std::string> m_AnimeRows;
    cVector<std::string> m_SoundRows;
};
