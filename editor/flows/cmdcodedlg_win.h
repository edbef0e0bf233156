#pragma once
// cCmdCodeDlg (252, "コードの実行"): the code text, refused on OK until it
// passes the check, and the names of the common and stage variables with
// their rename buttons. A rename is written at once and stays when the
// dialog is cancelled. A new code command runs in parallel with time 0.
#include "editor/flows/flowcmddlg_win.h"
#include "editor/flows/random15.h"
#include "ui/ctrlcombo_win.h"
#include "ui/ctrltext_win.h"

#include <cstdint>
#include <string>

class cCmdCodeDlg : public cFlowCmdDlg {
public:
    cCmdCodeDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit, cWindowManager* manager,
                cCtrl* owner, int centre);

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;

    int16_t m_CommonVar = 1;
    int16_t m_StageVar = 1;
    cVector<std::string> m_CommonRows;
    cVector<std::string> m_StageRows;
    cCtrlArray<cCtrlElem<cCtrlText, CtrlTextParam>> m_Text{1};
    cCtrlComboArray<int16_t> m_Combos{2};   // common, stage
    cCtrlArray<cCtrlElem<cCtrlButton, CtrlIdParam>> m_Buttons{2};

protected:
    int OnOwnCommand(uint16_t id) override;
    int CanApply() override;

private:
    // scope 0 the common variables, 1 the stage's.
    void Rename(int scope);
    void MakeRows(int scope);

    cRandom15 m_Random;
};
