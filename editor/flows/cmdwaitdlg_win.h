#pragma once
// cCmdWaitDlg (207, "ウエイト"): the run time, its clone factor and the
// parallel check. A new command waits 0.1 s.
#include "editor/flows/cmdsharedctrls_win.h"
#include "editor/flows/flowcmddlg_win.h"

class cCmdWaitDlg : public cFlowCmdDlg {
public:
    cCmdWaitDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit, cWindowManager* manager,
                cCtrl* owner, int centre);

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;

    cCmdSharedCtrls m_Shared;
};
