/*
 * Edits a single number, the wait, in the command's first parameter and keeps it between 0 and
 * 999, so 15 stands for 1.5 seconds.
 */
#include "editor/flows/cmdgamewaitdlg_win.h"

#include "data/edcommand.h"
#include "editor/flows/flowcmdids.h"
#include "editor/flows/statecmdrules.h"

cCmdGameWaitDlg::cCmdGameWaitDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit,
                                 cWindowManager* manager, cCtrl* owner, int centre)
    : cFlowCmdDlg(resId, parent, kind, edit, manager, owner, centre)
{
    // The defaults have to be in the command before the field is bound to it.
    if (IsNew())
        SetNewGameWaitCmd(Command());
    m_Wait[0].m_Param.Set(CmdTimeId, &Command().params[0], 0, 999, CmdTimeSpinId, 1);
}

void cCmdGameWaitDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cFlowCmdDlg::OnInitDialog(wParam, lParam);
    RegisterCtrlsEditVal(this, m_Wait);
    FinishInit();
}
