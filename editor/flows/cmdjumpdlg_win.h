#pragma once
// cCmdJumpDlg (243, "ジャンプ"): the jump type and heights. It has no time or parallel
// controls: an existing jump keeps its own.
#include "editor/flows/cmdctrlset_win.h"
#include "editor/flows/flowcmddlg_win.h"

#include <string>

class cCmdJumpDlg : public cFlowCmdDlg {
public:
    cCmdJumpDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit, cWindowManager* manager,
                cCtrl* owner, int centre);

    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void UpdateState() override;

    cCmdCtrlSet m_Ctrls;
    cVector<std::string> m_AnimeRows;
    cVector<std::string> m_SoundRows;
};
