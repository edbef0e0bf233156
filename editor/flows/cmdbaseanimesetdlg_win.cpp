/*
 * Edits a command whose first parameter is an index into the database's anime sets. The
 * constructor builds the names and binds the combo to them, and OnInitDialog registers it before
 * FinishInit.
 */
#include "editor/flows/cmdbaseanimesetdlg_win.h"

#include "app/appobjects_win.h"
#include "data/edcommand.h"
#include "editor/flows/mediacmdids.h"
#include "editor/flows/mediacmdrules.h"
#include "ui/namelist.h"

cCmdBaseAnimeSetDlg::cCmdBaseAnimeSetDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit,
                                         cWindowManager* manager, cCtrl* owner, int centre)
    : cFlowCmdDlg(resId, parent, kind, edit, manager, owner, centre)
{
    cEdCommand& c = Command();
    if (IsNew())
        SetNewMediaCmdValues(c);
    MakeNameListFrom(m_Names, Database.m_AnimeSets, nullptr, 0, NameListWidth, 1);
    // With offset 0 the row position is the stored index, so the first row stores 0.
    m_Entry[0].m_Param.SetList(CmdAnimeSetId, &c.params[0], &m_Names, 0);
}

void cCmdBaseAnimeSetDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cFlowCmdDlg::OnInitDialog(wParam, lParam);
    RegisterCtrlsCombo(this, m_Entry);
    FinishInit();
}
