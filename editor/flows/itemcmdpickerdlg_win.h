#pragma once
// cItemCmdPickerDlg (216, "コマンド"): the command picker of an item's
// command list, one button per system command; otherwise as cCmdPickerDlg.
#include "editor/flows/cmdpickerdlg_win.h"

class cItemCmdPickerDlg : public cCmdPickerDlg {
public:
    cItemCmdPickerDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit,
                      cWindowManager* manager, cCtrl* owner, int centre);

    void OnPaint() override {}
};
