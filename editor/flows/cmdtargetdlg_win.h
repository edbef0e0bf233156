#pragma once
// cCmdTargetDlg (265, "ターゲットの設定"): which character becomes the
// target: the player, itself, the nearest character or one by its ID, with
// the filters the last two use.
#include "editor/flows/flowcmddlg_win.h"
#include "ui/ctrlcheck_win.h"
#include "ui/ctrlcombo_win.h"
#include "ui/ctrleditval_win.h"

class cCmdTargetDlg : public cFlowCmdDlg {
public:
    cCmdTargetDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit, cWindowManager* manager,
                  cCtrl* owner, int centre);

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void UpdateState() override;

    enum { ComboWho, ComboRange };
    enum { ValueFaction, ValueChara };
    enum { CheckAllFactions, CheckUseChara, CheckNotSelf, CheckNotInvincible, CheckNotPassThrough, CheckNotBlock };

    cCtrlComboArray<int32_t> m_Combos{2};
    cCtrlEditValArray<int32_t> m_Values{2};
    cCtrlCheckArray<int32_t> m_Checks{6};
};
