#pragma once
// cCmdChargeDlg: 突撃移動 (261): the target offset and angle, then the shared movement groups.
#include "editor/flows/cmdmovedlgbase_win.h"

class cCmdChargeDlg : public cCmdMoveDlgBase {
public:
    cCmdChargeDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit, cWindowManager* manager,
                  cCtrl* owner, int centre);
};
