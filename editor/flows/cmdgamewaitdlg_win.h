#pragma once
// cCmdGameWaitDlg (244, "ゲームウエイト"): how long the whole game stops,
// in tenths of a second. The wait is a parameter, not the run time.
#include "editor/flows/flowcmddlg_win.h"
#include "ui/ctrleditval_win.h"

class cCmdGameWaitDlg : public cFlowCmdDlg {
public:
    cCmdGameWaitDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit, cWindowManager* manager,
                    cCtrl* owner, int centre);

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;

    cCtrlEditValArray<int32_t> m_Wait{1};
};
