#pragma once
// cCmdLineMoveDlg: 直線移動 (208): the direction by a direction or by target coordinates, then the
// shared movement groups.
#include "editor/flows/cmdmovedlgbase_win.h"
#include "editor/flows/movecmdrules.h"

class cCmdLineMoveDlg : public cCmdMoveDlgBase {
public:
    cCmdLineMoveDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit, cWindowManager* manager,
                    cCtrl* owner, int centre);

    void UpdateState() override;
    void ShowState() override;

private:
    // The direction rule from the lists' shown rows, or their settled ones.
    sLineDirRule Rule(bool settled);
};
