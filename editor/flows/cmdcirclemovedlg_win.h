#pragma once
// cCmdCircleMoveDlg: 円移動 (260): rotation, angles and radius, timed by time or by speed; no
// ratio check.
#include "editor/flows/cmdmovedlgbase_win.h"

class cCmdCircleMoveDlg : public cCmdMoveDlgBase {
public:
    cCmdCircleMoveDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit, cWindowManager* manager,
                      cCtrl* owner, int centre);

    void UpdateState() override;
};
