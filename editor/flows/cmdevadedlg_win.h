#pragma once
// cCmdEvadeDlg: 画面外回避移動 (262): a direction, then the shared movement groups.
#include "editor/flows/cmdmovedlgbase_win.h"

class cCmdEvadeDlg : public cCmdMoveDlgBase {
public:
    cCmdEvadeDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit, cWindowManager* manager,
                 cCtrl* owner, int centre);
};
