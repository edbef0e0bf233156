#pragma once
// cCmdItemSummonDlg (257, "アイテム召喚"): summons items of a palette for a time.
#include "editor/flows/cmdsummondlgbase_win.h"

class cCmdItemSummonDlg : public cCmdSummonDlgBase {
public:
    cCmdItemSummonDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit, cWindowManager* manager,
                      cCtrl* owner, int centre);

    void ShowState() override;
};
