#pragma once
// cCmdItemGetDlg (268, "アイテムの取得"): gives the character an item entry
// of the common or the stage palette.
#include "editor/flows/flowcmddlg_win.h"
#include "ui/ctrlcombo_win.h"

#include <string>

class cCmdItemGetDlg : public cFlowCmdDlg {
public:
    cCmdItemGetDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit, cWindowManager* manager,
                   cCtrl* owner, int centre);

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void UpdateState() override;

    enum { ComboPalette, ComboItem };

    cVector<std::string> m_ItemRows;
    int m_RowsPalette = -1;
    cCtrlComboArray<int32_t> m_Combos{2};
};
