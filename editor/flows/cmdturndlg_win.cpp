/*
 * Edits a turn command: its timing, the facing in parameter 0, and an anime and a sound. The
 * constructor sets a new command's values, builds the rows and binds the controls, which
 * OnInitDialog registers before FinishInit.
 */
#include "editor/flows/cmdturndlg_win.h"

#include "app/appobjects_win.h"
#include "data/edcommand.h"
#include "data/movenames.h"
#include "editor/flows/cmdnewvalues.h"
#include "editor/flows/cmdrowlists.h"
#include "editor/flows/cmdshotctrls_win.h"
#include "editor/flows/flowcmdids.h"

cCmdTurnDlg::cCmdTurnDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit,
                         cWindowManager* manager, cCtrl* owner, int centre)
    : cFlowCmdDlg(resId, parent, kind, edit, manager, owner, centre)
{
    cEdCommand& command = Command();
    if (IsNew())
        SetNewTurnCmd(command);
    // The rows are members because the combos below are given their addresses, which must outlive
    // the constructor.
    MakeDbRows(m_AnimeRows, Database.m_Animes, true);
    MakeDbRows(m_SoundRows, Database.m_Sounds, true);
    m_Ctrls.Edit(CmdTimeId, &command.time, 1, 9999, CmdTimeSpinId);
    m_Ctrls.Edit(CmdCloneId, &command.timeClone, -500, 500, CmdCloneSpinId);
    m_Ctrls.Check(CmdParallelId, &command.parallel);
    m_Ctrls.Combo(1127, &command.params[0], FacingChangeNames);
    m_Ctrls.Combo(1263, &command.anime, &m_AnimeRows);
    m_Ctrls.Combo(1131, &command.sound, &m_SoundRows);
}

void cCmdTurnDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cFlowCmdDlg::OnInitDialog(wParam, lParam);
    m_Ctrls.Register(this);
    FinishInit();
}

void cCmdTurnDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The sound combo's selection is handled here, ahead of the base class's own handling of the
    // message.
    PlaySoundOnSelect(m_hWnd, m_Ctrls, wParam);
    cFlowCmdDlg::OnCommand(wParam, lParam);
}
