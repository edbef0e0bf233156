#pragma once
// cCmdEffectDlg (234, "エフェクトの実行"): the effect to show (or
// "エフェクトの消去", entry 0), where, at what scale and whether the game
// pauses while it runs. The pause box decides the parallel flag on OK.
#include "editor/flows/flowcmddlg_win.h"
#include "ui/ctrlcheck_win.h"
#include "ui/ctrlcombo_win.h"
#include "ui/ctrleditval_win.h"

#include <string>

class cCmdEffectDlg : public cFlowCmdDlg {
public:
    cCmdEffectDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit, cWindowManager* manager,
                  cCtrl* owner, int centre);

    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void UpdateState() override;

    cVector<std::string> m_Names;
    cCtrlComboArray<int32_t> m_Combos{2};      // effect, position
    cCtrlEditValArray<int32_t> m_Values{5};    // x, y, shift x, shift y, scale
    cCtrlCheckArray<int32_t> m_Pause{1};
};
