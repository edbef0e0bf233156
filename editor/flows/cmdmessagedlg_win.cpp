/*
 * Edits a message command, whose settings live in its text and its integer slots. The constructor
 * gives a new command its starting values, builds the variable rows and binds the controls;
 * OnInitDialog registers them, and OK applies them and derives the parallel flag before closing.
 * Rules turns the current ticks and lists into enable flags. It is asked with the shown display
 * time for enabling and with the settled one for forcing the pause.
 */
#include "editor/flows/cmdmessagedlg_win.h"

#include "data/cmdnames.h"
#include "data/edcommand.h"
#include "editor/shared/renamevariable_win.h"
#include "editor/flows/cmdvarrows_win.h"
#include "editor/flows/flowcmdids.h"
#include "editor/flows/statecmdids.h"
#include "editor/flows/statecmdrules.h"
#include "ui/ctrlregistry.h"

namespace {

// Index of the pause tick in params. OnCommand reads this slot as well as the constructor, so both
// have to agree on it.
constexpr int PauseSlot = 8;
// The message window holds 29 lines of 39 characters.
constexpr int MessageLineLength = 39;
constexpr int MessageLineCount = 29;

}

cCmdMessageDlg::cCmdMessageDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit,
                               cWindowManager* manager, cCtrl* owner, int centre)
    : cFlowCmdDlg(resId, parent, kind, edit, manager, owner, centre)
{
    cEdCommand& c = Command();
    if (IsNew())
        SetNewMessageCmd(c);
    MakeCmdVarRows(m_CommonRows, 0);
    MakeCmdVarRows(m_StageRows, 1);
    // The controls are given addresses inside params, so the vector must hold slots 0 to 16 by now
    // and must not be resized while the dialog is in use.
    int32_t* slot = &c.params[0];
    m_Text[0].m_Param.SetLimits(MessageTextId, &c.text, 1, MessageLineLength, MessageLineCount);
    m_Checks[CheckVars].m_Param.Set(MessageVarsId, &slot[9]);
    m_Checks[CheckAutoUpdate].m_Param.Set(MessageAutoUpdateId, &slot[11]);
    m_Values[ValueInterval].m_Param.Set(MessageIntervalId, &slot[16], 1, 9999, MessageIntervalSpinId, 1);
    // Both variable lists are bound to members of the dialog, not to the command: the chosen row
    // tells Rename which variable is meant and is not a setting of the message.
    m_VarCombos[0].m_Param.SetList(MessageCommonVarId, &m_CommonVar, &m_CommonRows, 1);
    m_RenameButtons[0].m_Param.Set(MessageCommonRenameId);
    m_VarCombos[1].m_Param.SetList(MessageStageVarId, &m_StageVar, &m_StageRows, 1);
    m_RenameButtons[1].m_Param.Set(MessageStageRenameId);
    m_Checks[CheckWindow].m_Param.Set(MessageWindowId, &slot[14]);
    m_Checks[CheckErase].m_Param.Set(MessageEraseId, &slot[15]);
    m_Checks[CheckIdUsed].m_Param.Set(MessageIdUsedId, &slot[12]);
    m_Values[ValueId].m_Param.Set(MessageIdNumberId, &slot[13], 0, 999, MessageIdNumberSpinId, 1);
    m_Combos[ComboPlace].m_Param.SetTable(MessagePlaceId, &slot[0], MessagePosNames, 0);
    m_Values[ValueX].m_Param.Set(MessageXId, &slot[1], 0, 20, MessageXSpinId, 1);
    m_Values[ValueY].m_Param.Set(MessageYId, &slot[2], 0, 15, MessageYSpinId, 1);
    m_Values[ValueShiftX].m_Param.Set(MessageShiftXId, &slot[3], -999, 999, MessageShiftXSpinId, 1);
    m_Values[ValueShiftY].m_Param.Set(MessageShiftYId, &slot[4], -999, 999, MessageShiftYSpinId, 1);
    m_Checks[CheckKeepOnScreen].m_Param.Set(MessageKeepOnScreenId, &slot[5]);
    m_Checks[CheckFollow].m_Param.Set(MessageFollowId, &slot[10]);
    m_Combos[ComboTime].m_Param.SetTable(MessageTimeKindId, &slot[6], MessageTimeNames, 0);
    m_Values[ValueTime].m_Param.Set(CmdTimeId, &slot[7], 1, 9999, CmdTimeSpinId, 1);
    m_Checks[CheckPause].m_Param.Set(MessagePauseId, &slot[PauseSlot]);
    // The display time ticks or clears the pause: only the one settled on.
    SettleChoice(MessageTimeKindId, {MessagePauseId});
}

void cCmdMessageDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cFlowCmdDlg::OnInitDialog(wParam, lParam);
    RegisterCtrlsText(this, m_Text);
    RegisterCtrlsCombo(this, m_Combos);
    RegisterCtrlsEditVal(this, m_Values);
    RegisterCtrlsCheck(this, m_Checks);
    RegisterCtrlsCombo(this, m_VarCombos);
    RegisterCtrlsButton(this, m_RenameButtons);
    // Comes last, once all six control arrays are registered.
    FinishInit();
}

void cCmdMessageDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) != FlowCmdOkId) {
        cFlowCmdDlg::OnCommand(wParam, lParam);
        return;
    }
    // Has to come before the next line: the parallel flag is derived from the pause slot, which
    // would otherwise still hold the value from before the edit.
    ApplyCtrls();
    Command().parallel = MessageParallel(Command().params[PauseSlot]);
    Close(IDOK);
}

// Gives 1 for the two rename buttons, which are handled here, and 0 for any other id.
int cCmdMessageDlg::OnOwnCommand(uint16_t id)
{
    switch (id) {
    case MessageCommonRenameId:
        Rename(0);
        return 1;
    case MessageStageRenameId:
        Rename(1);
        return 1;
    default:
        return 0;
    }
}

void cCmdMessageDlg::Rename(int scope)
{
    cCtrlCombo<int16_t>& combo = m_VarCombos[scope].m_Ctrl;
    const int position = combo.GetCurSel();
    // Rows count from 0 and variables from 1: row 4 renames variable 5, and a list without a
    // selection passes 0.
    if (!RenameVariable(scope, position < 0 ? 0 : position + 1, &combo, &m_RenameButtons[scope].m_Ctrl))
        return;
    // The rows are rebuilt before the refill because the combo is bound to this vector; the other
    // way round it would show the old name.
    MakeCmdVarRows(scope == 0 ? m_CommonRows : m_StageRows, scope);
    combo.Refill();
}

sMessageEnable cCmdMessageDlg::Rules(int timeKind)
{
    // Ticks are read from the controls and not from the command, so the rules follow changes that
    // have not been applied yet.
    auto checked = [this](int check) { return m_Checks[check].m_Ctrl.GetCheck() == BST_CHECKED; };
    return MessageEnableFor(checked(CheckErase), checked(CheckVars), checked(CheckAutoUpdate),
                            m_Combos[ComboPlace].m_Ctrl.GetData(), timeKind, checked(CheckIdUsed));
}

void cCmdMessageDlg::UpdateState()
{
    ShowState();
    const sMessageEnable e = Rules(m_Combos[ComboTime].m_Ctrl.SettledData());
    // A negative pauseForced leaves the author's tick alone; 0 or more is itself the check state
    // to set.
    if (e.pauseForced >= 0)
        m_Checks[CheckPause].m_Ctrl.SetCheck(e.pauseForced);
}

void cCmdMessageDlg::ShowState()
{
    // The erase and ID ticks, the variable lists and the rename buttons are not touched below, so
    // no combination of settings disables them here.
    const sMessageEnable e = Rules(m_Combos[ComboTime].m_Ctrl.GetData());
    m_Text[0].m_Ctrl.Enable(e.layout);
    for (int check : {CheckVars, CheckWindow, CheckKeepOnScreen})
        m_Checks[check].m_Ctrl.Enable(e.layout);
    m_Combos[ComboPlace].m_Ctrl.Enable(e.layout);
    m_Combos[ComboTime].m_Ctrl.Enable(e.layout);
    m_Values[ValueShiftX].m_Ctrl.Enable(e.layout);
    m_Values[ValueShiftY].m_Ctrl.Enable(e.layout);
    m_Checks[CheckAutoUpdate].m_Ctrl.Enable(e.autoUpdate);
    m_Values[ValueInterval].m_Ctrl.Enable(e.interval);
    m_Values[ValueX].m_Ctrl.Enable(e.coords);
    m_Values[ValueY].m_Ctrl.Enable(e.coords);
    m_Checks[CheckFollow].m_Ctrl.Enable(e.follow);
    m_Values[ValueTime].m_Ctrl.Enable(e.time);
    m_Checks[CheckPause].m_Ctrl.Enable(e.pause);
    m_Values[ValueId].m_Ctrl.Enable(e.messageId);
}
