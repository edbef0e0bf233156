#pragma once
// cCmdCharaSummonDlg (256, "キャラ召喚"): summons characters of a palette for a
// time, with their faction.
#include "editor/flows/cmdsummondlgbase_win.h"

class cCmdCharaSummonDlg : public cCmdSummonDlgBase {
public:
    cCmdCharaSummonDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit, cWindowManager* manager,
                       cCtrl* owner, int centre);

    void ShowState() override;
};
