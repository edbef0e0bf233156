/*
 * Edits a flow operation through three combos bound straight to the command's first three
 * parameters.
 */
#include "editor/flows/cmdflowopdlg_win.h"

#include "data/cmdnames.h"
#include "data/edcommand.h"
#include "editor/flows/cmdnewvalues.h"

cCmdFlowOpDlg::cCmdFlowOpDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit,
                             cWindowManager* manager, cCtrl* owner, int centre)
    : cFlowCmdDlg(resId, parent, kind, edit, manager, owner, centre)
{
    cEdCommand& command = Command();
    // Defaults go in before the combos are bound, so a new command's controls start from them.
    if (IsNew())
        SetNewFlowOpCmd(command);
    m_Ctrls.Combo(1178, &command.params[0], FlowOpNames);
    m_Ctrls.Combo(11175, &command.params[1], FlowOpTargetNames);
    m_Ctrls.Combo(1096, &command.params[2], FlowIdNames);
}

void cCmdFlowOpDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cFlowCmdDlg::OnInitDialog(wParam, lParam);
    m_Ctrls.Register(this);
    FinishInit();
}

void cCmdFlowOpDlg::UpdateState()
{
    const int operand = m_Ctrls.ComboData(11175);
    // Only target 2 names a flow by its ID, so 0 and 1 grey the ID combo. Data outside 0 to 2
    // leaves it as it was.
    if (operand >= 0 && operand <= 2)
        m_Ctrls.Enable(1096, operand == 2);
}
