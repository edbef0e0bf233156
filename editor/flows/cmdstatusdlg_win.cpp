/*
 * Edits a command that applies an operator to a left side, a status or a variable, with a
 * constant, a random range, a status or a variable on the right. Settled() reads the settled
 * choices, the StatusCmd functions turn them into m_View, and ShowView brings lists, enabling and
 * ranges into line with it. ShowState does the enabling alone, from a copy of m_View adjusted to
 * the rows on display, so passing over a row changes no list or value. m_ShownRows and
 * m_ShownRanges remember what the controls hold, so that only differences are applied.
 */
#include "editor/flows/cmdstatusdlg_win.h"

#include "base/strutil.h"
#include "data/cmdnames.h"
#include "data/edcommand.h"
#include "data/statustables.h"
#include "data/varwording.h"
#include "editor/shared/renamevariable_win.h"
#include "editor/shared/statuscondrules.h"
#include "editor/flows/cmdvarrows_win.h"
#include "editor/flows/statecmdids.h"
#include "editor/flows/statecmdrules.h"
#include "editor/flows/statuscmdview.h"
#include "ui/ctrlregistry.h"

namespace {

// Character variables are numbered 1 to 8.
constexpr int CharaVarCount = 8;

}

cCmdStatusDlg::cCmdStatusDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit,
                             cWindowManager* manager, cCtrl* owner, int centre)
    : cFlowCmdDlg(resId, parent, kind, edit, manager, owner, centre)
{
    cEdCommand& c = Command();
    if (IsNew())
        SetNewStatusCmd(c);
    // A status is stored as its row, counted from 0, so the order of these tables gives stored
    // commands their meaning.
    for (const cStatusInfo& row : CharaStatusTable)
        m_CharaStatusRows.push_back(row.name);
    for (const cStatusInfo& row : GameStatusTable)
        m_GameStatusRows.push_back(row.name);
    // The text carries the stored number: 3 is shown as "3 キャラ変数-3" on row 2, because the number
    // combos start at 1.
    for (int i = 1; i <= CharaVarCount; ++i) {
        std::string row;
        FormatString(row, "%d キャラ変数-%d", i, i);
        m_CharaVarRows.push_back(row);
    }
    // 0 and 1 are the scope values for common and stage variables, as in Rename.
    MakeCmdVarRows(m_CommonRows, 0);
    MakeCmdVarRows(m_StageRows, 1);

    int32_t* slot = &c.params[0];
    m_Combos[ComboLeftKind].m_Param.SetTable(StatusCmdLeftKindId, &slot[0], StatusOrVarNames, 0);
    m_Combos[ComboObject].m_Param.SetTable(StatusCmdObjectId, &slot[3], SelfTargetSystemNames, 0);
    // No combo has a window yet, so the choices come from the stored parameters. The view is
    // needed here to pick the status lists below.
    StatusCmdUpdate(m_View, Settled());
    m_ShownRows[ComboStatus] = StatusRows(m_View.sides.statusGame);
    m_ShownRows[ComboRightStatus] = StatusRows(m_View.sides.operandStatusGame);
    // Each entry must name the list its combo is really given, or SetRows would skip a refill that
    // is needed. The number combos start with the character rows; OnInitDialog switches them where
    // the scope asks for others.
    m_ShownRows[ComboNumber] = &m_CharaVarRows;
    m_ShownRows[ComboRightNumber] = &m_CharaVarRows;
    m_Combos[ComboStatus].m_Param.SetList(StatusCmdStatusId, &slot[4], m_ShownRows[ComboStatus], 0);
    m_Combos[ComboScope].m_Param.SetTable(StatusCmdScopeId, &slot[1], VarScopeNames, 0);
    m_Combos[ComboNumber].m_Param.SetList(StatusCmdNumberId, &slot[2], &m_CharaVarRows, 1);
    m_Renames[0].m_Param.Set(StatusCmdRenameId);
    m_Checks[CheckBar].m_Param.Set(StatusCmdBarId, &slot[16]);
    m_Checks[CheckInvincible].m_Param.Set(StatusCmdInvincibleId, &slot[17]);
    m_Combos[ComboOperator].m_Param.SetTable(StatusCmdOperatorId, &slot[5], OperatorNames, 0);
    m_Combos[ComboRightKind].m_Param.SetTable(StatusCmdRightKindId, &slot[6], OperandKindNames, 0);
    // The widest range for the three operands; ShowView replaces it with the one in the view.
    m_Values[ValueConstant].m_Param.Set(StatusCmdConstantId, &slot[7], -999999, 999999, StatusCmdConstantSpinId, 1);
    m_Values[ValueLow].m_Param.Set(StatusCmdRandomLowId, &slot[8], -999999, 999999, StatusCmdRandomLowSpinId, 1);
    m_Values[ValueHigh].m_Param.Set(StatusCmdRandomHighId, &slot[9], -999999, 999999, StatusCmdRandomHighSpinId, 1);
    m_Combos[ComboRightObject].m_Param.SetTable(StatusCmdRightObjectId, &slot[12], SelfTargetSystemNames, 0);
    m_Combos[ComboRightStatus].m_Param.SetList(StatusCmdRightStatusId, &slot[13], m_ShownRows[ComboRightStatus], 0);
    m_Combos[ComboRightScope].m_Param.SetTable(StatusCmdRightScopeId, &slot[10], VarScopeNames, 0);
    m_Combos[ComboRightNumber].m_Param.SetList(StatusCmdRightNumberId, &slot[11], &m_CharaVarRows, 1);
    m_Renames[1].m_Param.Set(StatusCmdRightRenameId);
    m_Checks[CheckPercent].m_Param.Set(StatusCmdPercentId, &slot[14]);
    m_Combos[ComboPercentMode].m_Param.SetTable(StatusCmdPercentModeId, &slot[15], CalcModeNames, 0);
    // These refill the status and variable lists and move the operands'
    // ranges (a value outside is brought within): only for the choice the
    // author settles on. A list left disabled keeps the rows it had, so a
    // side that comes back refills whatever it lists now (a left status
    // chosen after a variable, for one, lists the statuses of the object
    // stored with the variable).
    const uint16_t operands[] = {StatusCmdConstantId, StatusCmdRandomLowId, StatusCmdRandomHighId};
    SettleChoice(StatusCmdLeftKindId,
                 {StatusCmdStatusId, StatusCmdNumberId, operands[0], operands[1], operands[2]});
    SettleChoice(StatusCmdObjectId, {StatusCmdStatusId, StatusCmdNumberId});
    SettleChoice(StatusCmdStatusId, {StatusCmdNumberId, operands[0], operands[1], operands[2]});
    SettleChoice(StatusCmdScopeId, {StatusCmdNumberId});
    SettleChoice(StatusCmdRightKindId,
                 {StatusCmdRightStatusId, StatusCmdRightNumberId, operands[0], operands[1], operands[2]});
    SettleChoice(StatusCmdRightObjectId, {StatusCmdRightStatusId, StatusCmdRightNumberId});
    SettleChoice(StatusCmdRightStatusId, {StatusCmdRightNumberId});
    SettleChoice(StatusCmdRightScopeId, {StatusCmdRightNumberId});
}

void cCmdStatusDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cFlowCmdDlg::OnInitDialog(wParam, lParam);
    RegisterCtrlsCombo(this, m_Combos);
    RegisterCtrlsEditVal(this, m_Values);
    RegisterCtrlsCheck(this, m_Checks);
    RegisterCtrlsButton(this, m_Renames);
    // The number lists need their rows before the stored numbers are shown.
    UpdateLeftNumber();
    UpdateRightNumber();
    UpdateCtrls();
    // Called by hand because OnOwnCommand ignores the status combos until m_Initialised is set.
    // With the flag still unset, the ranges are applied without the OnChange that would bring a
    // stored value within them.
    OnStatusChanged(StatusCmdStatusId);
    OnStatusChanged(StatusCmdRightStatusId);
    FinishInit();
}

// Gives the stored parameter while the combo has no window, -1 when it has no row selected, and
// otherwise the value of the settled or the displayed row. The constructor depends on the first
// case.
int32_t cCmdStatusDlg::ShownValue(int combo, int slot, bool settled)
{
    const cCtrlCombo<int32_t>& c = m_Combos[combo].m_Ctrl;
    if (!c.m_hWnd)
        return Command().params[slot];
    const int row = settled ? c.SettledSel() : c.GetCurSel();
    return row >= 0 ? c.PosToData(row) : -1;
}

sStatusCondShown cCmdStatusDlg::Shown(bool settled)
{
    // The slot numbers must agree with the constructor's bindings: the object, for one, is slot 3
    // in both places.
    sStatusCondShown s;
    s.leftKind = ShownValue(ComboLeftKind, 0, settled);
    s.subject = ShownValue(ComboObject, 3, settled);
    s.status = ShownValue(ComboStatus, 4, settled);
    s.scope = ShownValue(ComboScope, 1, settled);
    s.operandMode = ShownValue(ComboRightKind, 6, settled);
    s.operandSubject = ShownValue(ComboRightObject, 12, settled);
    s.operandStatus = ShownValue(ComboRightStatus, 13, settled);
    s.operandScope = ShownValue(ComboRightScope, 10, settled);
    return s;
}

const cVector<std::string>* cCmdStatusDlg::StatusRows(bool game) const
{
    return game ? &m_GameStatusRows : &m_CharaStatusRows;
}

// Touches no rows, so ShowState can use it for a choice that is only passed.
void cCmdStatusDlg::EnableVarSide(const sCondVarSide& side, int combo, int button)
{
    m_Combos[combo].m_Ctrl.Enable(side.enabled);
    m_Renames[button].m_Ctrl.Enable(side.renameEnabled);
}

void cCmdStatusDlg::FillVarSide(const sCondVarSide& side, int combo)
{
    // m_ShownRows is left alone as well, so the comparison in SetRows still holds when the side is
    // enabled again.
    if (!side.enabled)
        return;
    // A list that is neither character nor common is taken as the stage list.
    const cVector<std::string>* rows = side.list == CondVarChara    ? &m_CharaVarRows
                                       : side.list == CondVarCommon ? &m_CommonRows
                                                                    : &m_StageRows;
    SetRows(combo, rows);
}

void cCmdStatusDlg::SetRows(int combo, const cVector<std::string>* rows)
{
    // Only a change of list refills: a refill would move a value that is in
    // no row (a damaged command) onto the first row.
    const cVector<std::string>*& shown = m_ShownRows[combo];
    // Compares the addresses of the lists, not their contents. Rows rebuilt in place count as
    // unchanged, which is why Rename calls Refill itself.
    if (shown == rows)
        return;
    shown = rows;
    m_Combos[combo].m_Ctrl.SetStrings(rows);
}

void cCmdStatusDlg::UpdateLeftNumber()
{
    // Works out only this side of the view, enough to choose the number list before UpdateCtrls
    // runs.
    m_View.sides.left = StatusCondLeftVar(Settled());
    EnableVarSide(m_View.sides.left, ComboNumber, 0);
    FillVarSide(m_View.sides.left, ComboNumber);
}

void cCmdStatusDlg::UpdateRightNumber()
{
    m_View.sides.right = StatusCondRightVar(Settled());
    EnableVarSide(m_View.sides.right, ComboRightNumber, 1);
    FillVarSide(m_View.sides.right, ComboRightNumber);
}

void cCmdStatusDlg::ShowState()
{
    // The view of the rows shown, for what only shows: the settled view
    // with the rules of the passed choice applied.
    const sStatusCondShown shown = Shown(false);
    const sStatusCondShown settled = Settled();
    // A copy, so that m_View stays the settled view and each passed row starts again from it.
    sStatusCmdView v = m_View;
    StatusCmdUpdate(v, shown);
    // m_View already carries the rules of the settled status. If 4 is settled and 6 is passed, the
    // rules of 6 go onto the copy; back on 4, nothing is added.
    if (shown.status != settled.status)
        StatusCmdLeftStatusChanged(v, shown);
    if (shown.operandStatus != settled.operandStatus)
        StatusCmdRightStatusChanged(v, shown);
    const sStatusCondView& s = v.sides;
    m_Combos[ComboObject].m_Ctrl.Enable(s.subjectEnabled);
    m_Combos[ComboStatus].m_Ctrl.Enable(s.subjectEnabled);
    m_Combos[ComboScope].m_Ctrl.Enable(s.scopeEnabled);
    EnableVarSide(s.left, ComboNumber, 0);
    m_Checks[CheckInvincible].m_Ctrl.Enable(v.invincible);
    m_Values[ValueConstant].m_Ctrl.Enable(s.valueEnabled);
    m_Values[ValueLow].m_Ctrl.Enable(s.rangeEnabled);
    m_Values[ValueHigh].m_Ctrl.Enable(s.rangeEnabled);
    m_Combos[ComboRightObject].m_Ctrl.Enable(s.operandStatusEnabled);
    m_Combos[ComboRightStatus].m_Ctrl.Enable(s.operandStatusEnabled);
    m_Combos[ComboRightScope].m_Ctrl.Enable(s.operandScopeEnabled);
    EnableVarSide(s.right, ComboRightNumber, 1);
    m_Checks[CheckPercent].m_Ctrl.Enable(v.percent);
    m_Combos[ComboPercentMode].m_Ctrl.Enable(v.percentMode);
    m_Checks[CheckBar].m_Ctrl.Enable(v.bar);
}

void cCmdStatusDlg::ShowView()
{
    // The lists refilled and the ranges moved are the settled view's.
    const sStatusCmdView& v = m_View;
    const sStatusCondView& s = v.sides;
    FillVarSide(s.left, ComboNumber);
    SetRows(ComboStatus, StatusRows(s.statusGame));
    SetRows(ComboRightStatus, StatusRows(s.operandStatusGame));
    FillVarSide(s.right, ComboRightNumber);
    ShowState();
    // Indexed by the Value constants, so the order has to be constant, low, high. Both random
    // bounds share one range.
    const sOperandRange ranges[] = {v.constant, v.random, v.random};
    for (int i : {ValueConstant, ValueLow, ValueHigh}) {
        sOperandRange& shown = m_ShownRanges[i];
        // An unchanged range is skipped, and its edit gets no OnChange from here.
        if (shown == ranges[i])
            continue;
        shown = ranges[i];
        m_Values[i].m_Ctrl.SetRange(shown.minimum, shown.maximum);
        // A value beyond the new range is brought within it where it shows.
        if (m_Initialised)
            m_Values[i].m_Ctrl.OnChange();
    }
}

void cCmdStatusDlg::UpdateState()
{
    // Updates m_View in place. The rules for a newly chosen status are applied in OnStatusChanged
    // instead.
    StatusCmdUpdate(m_View, Settled());
    ShowView();
}

void cCmdStatusDlg::OnStatusChanged(uint16_t id)
{
    if (id == StatusCmdRightStatusId) {
        StatusCmdRightStatusChanged(m_View, Settled());
        ShowView();
        // m_LastStatus belongs to the left status, so the right side leaves before reaching it.
        return;
    }
    const sStatusCondShown shown = Settled();
    StatusCmdLeftStatusChanged(m_View, shown);
    ShowView();
    // Kind 1 is a variable, so the status is not in use. m_LastStatus stays as it was, and a later
    // return to a status is compared with the last one used.
    if (shown.leftKind == 1)
        return;
    // Runs OnChange even where ShowView found the range unchanged, as when two statuses share the
    // same limits. A negative m_LastStatus means there is no earlier status to compare with.
    if (m_Initialised && m_LastStatus >= 0 && shown.status != m_LastStatus) {
        for (int v : {ValueConstant, ValueLow, ValueHigh})
            m_Values[v].m_Ctrl.OnChange();
    }
    m_LastStatus = shown.status;
}

int cCmdStatusDlg::OnOwnCommand(uint16_t id)
{
    switch (id) {
    case StatusCmdStatusId:
    case StatusCmdRightStatusId:
        // Selection events during set-up are dropped here; OnInitDialog makes both calls itself
        // once the controls hold their values.
        if (m_Initialised)
            OnStatusChanged(id);
        return 1;
    case StatusCmdRenameId:
        Rename(0);
        return 1;
    case StatusCmdRightRenameId:
        Rename(1);
        return 1;
    default:
        return 0;
    }
}

void cCmdStatusDlg::Rename(int side)
{
    const sStatusCondShown settled = Settled();
    // A variable is kind 1 on the left but 3 on the right. With any other kind the button does
    // nothing.
    if ((side == 0 ? settled.leftKind : settled.operandMode) != (side == 0 ? 1 : 3))
        return;
    const int scope = side == 0 ? settled.scope : settled.operandScope;
    // Only common (0) and stage (1) variables can be renamed; the character rows have fixed names
    // made in the constructor.
    if (scope != 0 && scope != 1)
        return;
    cCtrlCombo<int32_t>& combo = m_Combos[side == 0 ? ComboNumber : ComboRightNumber].m_Ctrl;
    const int position = combo.GetCurSel();
    // Rows count from 0 and variables from 1, so row 4 passes 5; with no row selected 0 is passed.
    // A zero result leaves the lists untouched.
    if (!RenameVariable(scope, position < 0 ? 0 : position + 1, &combo, &m_Renames[side].m_Ctrl))
        return;
    // The vector is rebuilt in place, so the pointers in m_ShownRows and in the combo stay valid,
    // and Refill makes the combo take the new names.
    MakeCmdVarRows(scope == 0 ? m_CommonRows : m_StageRows, scope);
    combo.Refill();
}
