/*
 * Sets up a movement command that has only the shared controls: a new one gets its record and time
 * before they are bound, so they start from those values.
 */
#include "editor/flows/cmdmoveoffdlg_win.h"

#include "data/edcommand.h"

cCmdMoveOffDlg::cCmdMoveOffDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit,
                               cWindowManager* manager, cCtrl* owner, int centre)
    : cFlowCmdDlg(resId, parent, kind, edit, manager, owner, centre)
{
    if (IsNew()) {
        NewMove(Command().move);
        Command().time = 1;
    }
    m_Shared.Bind(Command());
}

void cCmdMoveOffDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cFlowCmdDlg::OnInitDialog(wParam, lParam);
    m_Shared.Register(this);
    FinishInit();
}
