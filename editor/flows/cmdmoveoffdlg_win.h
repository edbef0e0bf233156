#pragma once
// cCmdMoveOffDlg (273, "移動の無効化"): the shared controls and a note on
// walking characters. A new command runs 0.1 s and gets a movement record
// of its own with the record's defaults, which the game expects of every
// movement command.
#include "editor/flows/cmdsharedctrls_win.h"
#include "editor/flows/flowcmddlg_win.h"

class cCmdMoveOffDlg : public cFlowCmdDlg {
public:
    cCmdMoveOffDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit, cWindowManager* manager,
                   cCtrl* owner, int centre);

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;

    cCmdSharedCtrls m_Shared;
};
