#pragma once
// cCmdFlowChangeDlg (217, "フローの変更"): an item command that adds flows
// to the character that takes the item, changes one of its flows or deletes
// flows. The flows it adds or changes with live in the command and are
// edited on the character flow page, run modally from "フローの設定".
#include "editor/flows/flowcmddlg_win.h"
#include "ui/ctrlcombo_win.h"

class cCmdFlowChangeDlg : public cFlowCmdDlg {
public:
    cCmdFlowChangeDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit,
                      cWindowManager* manager, cCtrl* owner, int centre);

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void UpdateState() override;

    enum { ComboOperation, ComboFlowId };

    cCtrlComboArray<int32_t> m_Combos{2};
    cCtrlArray<cCtrlElem<cCtrlButton, CtrlIdParam>> m_SetFlows{1};

protected:
    int OnOwnCommand(uint16_t id) override;

private:
    // Edits the command's flows on the flow page, with the operation and
    // the flow ID as the combos show them now.
    void EditFlows();
};
