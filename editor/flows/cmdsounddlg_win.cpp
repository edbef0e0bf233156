/*
 * Binds a combo to the command's first parameter and a check box to its mute flag, and plays the
 * chosen sound after the base class has handled the selection change.
 */
#include "editor/flows/cmdsounddlg_win.h"

#include "app/appobjects_win.h"
#include "data/edcommand.h"
#include "editor/flows/mediacmdids.h"
#include "editor/flows/mediacmdrules.h"
#include "editor/shared/playcombosound_win.h"
#include "ui/namelist.h"

cCmdSoundDlg::cCmdSoundDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit,
                           cWindowManager* manager, cCtrl* owner, int centre)
    : cFlowCmdDlg(resId, parent, kind, edit, manager, owner, centre)
{
    cEdCommand& c = Command();
    if (IsNew())
        SetNewMediaCmdValues(c);
    // The combo is given the address of m_Names, so the list is a member. Values count from 1: the
    // first row stands for 1.
    MakeNameListFrom(m_Names, Database.m_Sounds, nullptr, 1, NameListWidth, 0);
    m_Sound[0].m_Param.SetList(CmdSoundId, &c.params[0], &m_Names, 1);
    m_OffScreen[0].m_Param.Set(CmdSoundOffScreenId, &c.muteOffScreen);
}

void cCmdSoundDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cFlowCmdDlg::OnInitDialog(wParam, lParam);
    RegisterCtrlsCombo(this, m_Sound);
    RegisterCtrlsCheck(this, m_OffScreen);
    FinishInit();
}

void cCmdSoundDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cFlowCmdDlg::OnCommand(wParam, lParam);
    // m_hWnd is tested after the base call because the combo can be read only while the window
    // exists.
    if (LOWORD(wParam) == CmdSoundId && HIWORD(wParam) == CBN_SELCHANGE && m_hWnd)
        PlayComboSound(m_hWnd, m_Sound, CmdSoundId);
}
