#pragma once
// cCmdStandInDlg: what the picker opens for a command whose dialog is not
// built yet. It says so under the command's name and closes with 0, so a
// new command is dropped again and an existing one stays as it was.
#include "editor/flows/flowcmddlg_win.h"

class cCmdStandInDlg : public cFlowCmdDlg {
public:
    // The command's own dialog id is not used: every command shares one template.
    cCmdStandInDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit, cWindowManager* manager,
                   cCtrl* owner, int centre);

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
};
