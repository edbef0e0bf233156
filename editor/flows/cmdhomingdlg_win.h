#pragma once
// cCmdHomingDlg: 誘導移動 (214): the homing imprecision and target offset, then the shared
// movement groups.
#include "editor/flows/cmdmovedlgbase_win.h"

class cCmdHomingDlg : public cCmdMoveDlgBase {
public:
    cCmdHomingDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit, cWindowManager* manager,
                  cCtrl* owner, int centre);
};
