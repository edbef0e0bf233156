/*
 * Edits a command whose first parameter is a layer from 1 to 8 and whose second is a row of
 * ShowHideNames. The constructor binds the controls to these parameters, and OnInitDialog
 * registers them before FinishInit.
 */
#include "editor/flows/cmdbackgrounddlg_win.h"

#include "data/cmdnames.h"
#include "data/edcommand.h"
#include "editor/flows/mediacmdids.h"
#include "editor/flows/mediacmdrules.h"

cCmdBackgroundDlg::cCmdBackgroundDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit,
                                     cWindowManager* manager, cCtrl* owner, int centre)
    : cFlowCmdDlg(resId, parent, kind, edit, manager, owner, centre)
{
    cEdCommand& c = Command();
    // Only a new command gets default values; an existing one keeps its parameters.
    if (IsNew())
        SetNewMediaCmdValues(c);
    m_Layer[0].m_Param.Set(CmdBgNumberId, &c.params[0], 1, 8, CmdBgNumberSpinId, 1);
    m_Show[0].m_Param.SetTable(CmdBgShowId, &c.params[1], ShowHideNames, 0);
}

void cCmdBackgroundDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cFlowCmdDlg::OnInitDialog(wParam, lParam);
    RegisterCtrlsEditVal(this, m_Layer);
    RegisterCtrlsCombo(this, m_Show);
    FinishInit();
}
