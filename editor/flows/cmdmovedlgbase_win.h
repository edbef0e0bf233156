#pragma once
// cCmdMoveDlgBase: what the movement dialogs from 直線移動 to 画面外回避移動
// share: the shared controls, the movement record (a command stored without
// one edits a default record), the anime list, and the groups
// "時間・速度・距離", "慣性" and "その他" with their rules and the ratio check
// of OK. A derived dialog binds its direction group in its constructor.
#include "editor/flows/cmdctrlset_win.h"
#include "editor/flows/flowcmddlg_win.h"

#include <string>

class cEdMove;

class cCmdMoveDlgBase : public cFlowCmdDlg {
public:
    cCmdMoveDlgBase(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit, cWindowManager* manager,
                    cCtrl* owner, int centre);

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void UpdateState() override;
    void ShowState() override;

    cEdMove& Move() { return *m_lpMove; }

    cCmdCtrlSet m_Ctrls;
    cVector<std::string> m_AnimeRows;

protected:
    // The group "時間・速度・距離" with the ratio lines, and "慣性".
    void BindTimingAndInertia();
    // The group "その他".
    void BindAnime();
    void UpdateTiming();
    void UpdateInertiaAndAnime();
    // The ratio check, in the dialogs with a timing by speed and distance.
    int CanApply() override;

    cEdMove* m_lpMove = nullptr;
    bool m_HasTiming = true;
};
