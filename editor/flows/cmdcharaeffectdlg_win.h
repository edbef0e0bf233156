#pragma once
// cCmdCharaEffectDlg (213, "キャラエフェクトの実行"): the character effect
// to run ("なし" first, as entry 0), how it runs and whether it loops. The
// screen effect dialog has the same shape on another list.
#include "editor/flows/flowcmddlg_win.h"
#include "ui/ctrlcheck_win.h"
#include "ui/ctrlcombo_win.h"

#include <string>

class cCmdCharaEffectDlg : public cFlowCmdDlg {
public:
    cCmdCharaEffectDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit,
                       cWindowManager* manager, cCtrl* owner, int centre);

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;

    cVector<std::string> m_Names;
    cCtrlComboArray<int32_t> m_Combos{2};   // effect, run type
    cCtrlCheckArray<int32_t> m_Loop{1};

protected:
    // Binds the controls with the effect list on comboId; the caller fills m_Names.
    cCmdCharaEffectDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit,
                       cWindowManager* manager, cCtrl* owner, int centre, uint16_t comboId);
};
