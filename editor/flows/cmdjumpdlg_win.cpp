/*
 * Edits a jump's type, four numbers, animation and sound, all bound straight to the command. The
 * type decides which numbers can be edited.
 */
#include "editor/flows/cmdjumpdlg_win.h"

#include "app/appobjects_win.h"
#include "data/edcommand.h"
#include "data/movenames.h"
#include "editor/flows/cmdnewvalues.h"
#include "editor/flows/cmdrowlists.h"
#include "editor/flows/cmdshotctrls_win.h"

cCmdJumpDlg::cCmdJumpDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit,
                         cWindowManager* manager, cCtrl* owner, int centre)
    : cFlowCmdDlg(resId, parent, kind, edit, manager, owner, centre)
{
    cEdCommand& command = Command();
    if (IsNew())
        SetNewJumpCmd(command);
    // Both row lists are members because the combos are given pointers to them, and they are
    // filled before the binding below.
    MakeDbRows(m_AnimeRows, Database.m_Animes, true);
    MakeDbRows(m_SoundRows, Database.m_Sounds, true);
    m_Ctrls.Combo(1178, &command.params[0], JumpHeightNames);
    m_Ctrls.Edit32(1309, &command.params[1], 0, 200, 1310);
    m_Ctrls.Edit32(1305, &command.params[2], 1, 20, 1306);
    m_Ctrls.Edit32(1311, &command.params[3], 0, 200, 1312);
    m_Ctrls.Edit32(1307, &command.params[4], 1, 20, 1308);
    m_Ctrls.Combo(1263, &command.anime, &m_AnimeRows);
    m_Ctrls.Combo(1131, &command.sound, &m_SoundRows);
    m_Ctrls.Check(1435, &command.muteOffScreen);
}

void cCmdJumpDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cFlowCmdDlg::OnInitDialog(wParam, lParam);
    m_Ctrls.Register(this);
    FinishInit();
}

void cCmdJumpDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Handled before the base class, which still receives the same command afterwards.
    PlaySoundOnSelect(m_hWnd, m_Ctrls, wParam);
    cFlowCmdDlg::OnCommand(wParam, lParam);
}

void cCmdJumpDlg::UpdateState()
{
    const int type = m_Ctrls.ComboData(1178);
    // A type outside 0 to 2 leaves the fields as they are.
    if (type < 0 || type > 2)
        return;
    // Type 2 opens the fields for parameters 1, 3 and 4. Parameter 2, in field 1305, stays
    // editable because the other types use it too: the command line prints it as the height for
    // types 0 and 1.
    const bool byInertia = type == 2;
    m_Ctrls.Enable(1309, byInertia);
    m_Ctrls.Enable(1311, byInertia);
    m_Ctrls.Enable(1307, byInertia);
}
