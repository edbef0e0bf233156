/*
 * Opens the shared template in place of the command's own dialog and puts the command's catalogue
 * name in the title bar.
 */
#include "editor/flows/cmdstandindlg_win.h"

#include "data/cmdcatalog.h"
#include "data/edcommand.h"
#include "editor/flows/flowcmdids.h"

cCmdStandInDlg::cCmdStandInDlg(uint16_t, cWindow* parent, int kind, const sCmdEditContext& edit,
                               cWindowManager* manager, cCtrl* owner, int centre)
    : cFlowCmdDlg(CmdStandInDlgId, parent, kind, edit, manager, owner, centre)
{
}

void cCmdStandInDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cFlowCmdDlg::OnInitDialog(wParam, lParam);
    // A command that is not in the catalogue gives null, and the window keeps its title.
    if (const cCmdInfo* info = FindCmdInfo(Command().cmdGroup, Command().cmdNumber))
        SetWindowTextA(m_hWnd, info->name);
    FinishInit();
}
