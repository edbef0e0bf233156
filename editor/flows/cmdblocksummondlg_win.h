#pragma once
// cCmdBlockSummonDlg (258, "ブロック召喚"): summons or erases blocks of a palette.
#include "editor/flows/cmdsummondlgbase_win.h"

class cCmdBlockSummonDlg : public cCmdSummonDlgBase {
public:
    cCmdBlockSummonDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit, cWindowManager* manager,
                       cCtrl* owner, int centre);

    void ShowState() override;
};
