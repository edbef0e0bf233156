/*
 * Runs the shared life of a command dialog: the constructor sizes the parameter vector,
 * OnInitDialog hides the focus picture, FinishInit turns on change handling, and OnCommand then
 * closes the dialog, hands the command to the derived class or reapplies the rules. Bound values
 * are stored by ApplyCtrls on OK, a step that cancelling skips.
 */
#include "editor/flows/flowcmddlg_win.h"

#include "data/cmdcatalog.h"
#include "data/edcommand.h"
#include "editor/flows/flowcmdids.h"

int CmdParamCount(int group, int number)
{
    if (group == CmdGroupNormal)
        return number >= 0 && number < NormalCmdCount ? FlowCmdCatalogue[number].paramCount : 0;
    return number >= 0 && number < SystemCmdCount ? SystemCmdTable[number].paramCount : 0;
}

cFlowCmdDlg::cFlowCmdDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit,
                         cWindowManager* manager, cCtrl* owner, int centre)
    : cDialog(resId, parent, kind, manager, owner, centre), m_Edit(edit)
{
    SetLayout(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    NameCancelButton(FlowCmdCancelId);
    // Sizing happens in the base constructor, so the vector has its full length before a derived
    // constructor binds its controls.
    cEdCommand& command = Command();
    command.params.Resize(CmdParamCount(command.cmdGroup, command.cmdNumber), 0);
}

void cFlowCmdDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    const uint16_t picture =
        GetDlgItem(m_hWnd, FlowCmdFocusPictureId) ? FlowCmdFocusPictureId : FlowCmdFocusPictureAltId;
    CtrlIdParam id;
    id.Set(picture);
    m_FocusPicture.Attach(this, id);
    m_FocusPicture.Show(0);
}

void cFlowCmdDlg::FinishInit()
{
    UpdateCtrls();
    UpdateState();
    // Set last, so that change messages sent while the controls fill do not run the rules on
    // half-shown values.
    m_Initialised = 1;
}

void cFlowCmdDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (!PreCommand(wParam))
        return;
    cDialog::OnCommand(wParam, lParam);
    const uint16_t id = LOWORD(wParam);
    switch (id) {
    case FlowCmdOkId:
        if (!CanApply())
            return;
        ApplyCtrls();
        Close(IDOK);
        return;
    case FlowCmdCancelId:
    case IDCANCEL:   // Escape
        Close(0);
        return;
    default:
        break;
    }
    // A derived dialog's own button ends here and so does not trigger UpdateState.
    if (OnOwnCommand(id))
        return;
    if (m_Initialised && FindChangedCtrl(wParam))
        UpdateState();
}

void cFlowCmdDlg::ShowPassedChoice(uint16_t)
{
    if (!m_Initialised)
        return;
    ShowState();
    OnPaint();
}

int cFlowCmdDlg::ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const int handled = DefProc(hWnd, msg, wParam, lParam);
    if (msg == WM_CLOSE)
        Close(0);
    else if (!handled)
        return 0;
    // A dialog with a preview shows every change at once.
    OnPaint();
    return 1;
}
