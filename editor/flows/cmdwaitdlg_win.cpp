/*
 * Edits a wait command through the shared timing controls, giving a new command its time before
 * they are bound and registering them before FinishInit.
 */
#include "editor/flows/cmdwaitdlg_win.h"

#include "data/edcommand.h"

cCmdWaitDlg::cCmdWaitDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit,
                         cWindowManager* manager, cCtrl* owner, int centre)
    : cFlowCmdDlg(resId, parent, kind, edit, manager, owner, centre)
{
    if (IsNew())
        Command().time = 1;
    m_Shared.Bind(Command());
}

void cCmdWaitDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cFlowCmdDlg::OnInitDialog(wParam, lParam);
    m_Shared.Register(this);
    FinishInit();
}
