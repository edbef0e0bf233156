#pragma once
// cCmdStatus2Dlg (266, "ステータスの操作2"): sets a flag of a character (or
// a scroll mode of the system) to one of its values.
#include "editor/flows/flowcmddlg_win.h"
#include "ui/ctrlcombo_win.h"

#include <string>

struct cStateInfo;

class cCmdStatus2Dlg : public cFlowCmdDlg {
public:
    cCmdStatus2Dlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit, cWindowManager* manager,
                   cCtrl* owner, int centre);

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void UpdateState() override;
    // Gives the value list the names and the first value of the flag shown.
    void UpdateValues();

    enum { ComboObject, ComboFlag, ComboValue };

    cVector<std::string> m_FlagNames;
    cVector<std::string> m_ValueNames;
    const cStateInfo* m_ValueFlag = nullptr;
    cCtrlComboArray<int32_t> m_Combos{3};
};
