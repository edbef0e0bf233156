#pragma once
// cCmdFlowOpDlg (225, "フローの操作"): start, end, pause, resume or delete a flow. It has no
// time or parallel controls: a new one runs at once in parallel.
#include "editor/flows/cmdctrlset_win.h"
#include "editor/flows/flowcmddlg_win.h"

#include <string>

class cCmdFlowOpDlg : public cFlowCmdDlg {
public:
    cCmdFlowOpDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit, cWindowManager* manager,
                  cCtrl* owner, int centre);

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void UpdateState() override;

    cCmdCtrlSet m_Ctrls;
};
