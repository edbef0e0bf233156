#pragma once
// cCmdGroundTurnDlg: 地上折り返し移動 (259): the shared movement groups only.
#include "editor/flows/cmdmovedlgbase_win.h"

class cCmdGroundTurnDlg : public cCmdMoveDlgBase {
public:
    cCmdGroundTurnDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit, cWindowManager* manager,
                      cCtrl* owner, int centre);
};
