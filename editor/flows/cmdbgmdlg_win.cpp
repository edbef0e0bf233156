/*
 * Edits a music command: the first parameter is the chosen entry and the second the loop flag.
 * PlayChosen plays the choice through the global BgmManager, which outlives the dialog's own
 * controls, so OnCommand and ClassProc stop it on OK, cancel and the close box before the base
 * class acts.
 */
#include "editor/flows/cmdbgmdlg_win.h"

#include "app/appobjects_win.h"
#include "data/edcommand.h"
#include "editor/flows/flowcmdids.h"
#include "editor/flows/mediacmdids.h"
#include "editor/flows/mediacmdrules.h"
#include "ui/messagebox.h"
#include "ui/namelist.h"

cCmdBgmDlg::cCmdBgmDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit,
                       cWindowManager* manager, cCtrl* owner, int centre)
    : cFlowCmdDlg(resId, parent, kind, edit, manager, owner, centre)
{
    cEdCommand& c = Command();
    if (IsNew())
        SetNewMediaCmdValues(c);
    MakeNameListFrom(m_Names, Database.m_Bgms, "BGMの停止", 0, NameListWidth, 0);
    m_Bgm[0].m_Param.SetList(CmdBgmId, &c.params[0], &m_Names, 0);
    m_Loop[0].m_Param.Set(CmdLoopId, &c.params[1]);
}

void cCmdBgmDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cFlowCmdDlg::OnInitDialog(wParam, lParam);
    RegisterCtrlsCombo(this, m_Bgm);
    RegisterCtrlsCheck(this, m_Loop);
    FinishInit();
}

void cCmdBgmDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const uint16_t id = LOWORD(wParam);
    // IDCANCEL is tested as well because Windows sends it for the Escape key in a dialog.
    if (id == FlowCmdOkId || id == FlowCmdCancelId || id == IDCANCEL)
        BgmManager.Stop();
    cFlowCmdDlg::OnCommand(wParam, lParam);
}

int cCmdBgmDlg::ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // The close box closes the dialog without a command.
    if (msg == WM_CLOSE)
        BgmManager.Stop();
    return cFlowCmdDlg::ClassProc(hWnd, msg, wParam, lParam);
}

int cCmdBgmDlg::OnOwnCommand(uint16_t id)
{
    // Returning 0 reports the id as not handled here, 1 as handled.
    if (id != CmdBgmPlayId)
        return 0;
    PlayChosen();
    return 1;
}

void cCmdBgmDlg::PlayChosen()
{
    const int entry = m_Bgm[0].m_Ctrl.GetData();
    // Must come before the indexing below, as the entry is used directly as a position in m_Bgms.
    if (!IsPlayableBgm(entry, Database.m_Bgms.Count()))
        return;
    // The listen always loops, whatever the command's loop box says.
    BgmManager.SetTrack(0, Database.m_Bgms[entry].m_File.c_str());
    if (!BgmManager.Play(0, 0, 1, 0, 1))
        ErrorMessage("読み込み失敗！");
}
