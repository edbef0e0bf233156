#pragma once
// cCmdWarpDlg (264, "ワープ"): moves the character at once, by a direction
// and distance or to a target position, on the command's movement record.
#include "editor/flows/flowcmddlg_win.h"
#include "ui/ctrlcheck_win.h"
#include "ui/ctrlcombo_win.h"
#include "ui/ctrleditval_win.h"

class cEdMove;

class cCmdWarpDlg : public cFlowCmdDlg {
public:
    cCmdWarpDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit, cWindowManager* manager,
                cCtrl* owner, int centre);

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void UpdateState() override;
    void ShowState() override;

    enum { ComboAim, ComboDirection, ComboBase };
    enum { ValueDistance, ValueDistanceClone, ValueX, ValueXDot, ValueY, ValueYDot };
    enum { CheckFlipX, CheckFlipY };

    cCtrlComboArray<int8_t> m_Combos{3};
    cCtrlEditValArray<int16_t> m_Values{6};
    cCtrlCheckArray<int8_t> m_Checks{2};
};
