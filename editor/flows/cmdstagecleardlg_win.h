#pragma once
// cCmdStageClearDlg (245, "ステージクリア"): where the player goes when the
// stage ends (the next stage, a numbered one or the world clear), and
// optionally where the next stage starts and where the world map moves.
#include "editor/flows/flowcmddlg_win.h"
#include "ui/ctrlcheck_win.h"
#include "ui/ctrlcombo_win.h"
#include "ui/ctrleditval_win.h"

class cCmdStageClearDlg : public cFlowCmdDlg {
public:
    cCmdStageClearDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit,
                      cWindowManager* manager, cCtrl* owner, int centre);

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void UpdateState() override;

    enum { ComboMode, ComboFacing };
    enum { ValueNumber, ValueStartX, ValueStartY, ValueMapX, ValueMapY };
    enum { CheckStart, CheckMap };

    cCtrlComboArray<int32_t> m_Combos{2};
    cCtrlEditValArray<int32_t> m_Values{5};
    cCtrlCheckArray<int32_t> m_Checks{2};
};
