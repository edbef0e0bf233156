#pragma once
// cCmdBackgroundDlg (240, "背景の変更"): which of the eight background
// layers to show, hide or toggle.
#include "editor/flows/flowcmddlg_win.h"
#include "ui/ctrlcombo_win.h"
#include "ui/ctrleditval_win.h"

class cCmdBackgroundDlg : public cFlowCmdDlg {
public:
    cCmdBackgroundDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit,
                      cWindowManager* manager, cCtrl* owner, int centre);

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;

    cCtrlEditValArray<int32_t> m_Layer{1};
    cCtrlComboArray<int32_t> m_Show{1};
};
