/*
 * Edits a condition that compares a status or a variable with a constant, a random range, another
 * status or a variable. The constructor binds each control to a field of the condition and picks
 * the starting lists; OnInitDialog registers the controls. After that, Shown collects the current
 * choices and the shared status rules turn them into what is enabled and which list each combo
 * needs. Enabling follows the choice on display, while refills, ranges and the percentage follow
 * the settled one. m_StatusList and m_VarList record what the combos list, so a refill happens
 * only on a change.
 */
#include "editor/entries/statusconddlg_win.h"

#include "data/cmdnames.h"
#include "data/statustables.h"
#include "data/varwording.h"
#include "editor/entries/condids.h"
#include "editor/shared/renamevariable_win.h"

namespace {

// Limits the number fields start with; OnStatusPicked replaces them with the limits of the picked
// status.
constexpr int32_t WideMin = -999999;
constexpr int32_t WideMax = 999999;
constexpr int32_t LeftStatus = 0;
constexpr int32_t OperandConstant = 0;
constexpr int32_t OperandRandom = 1;
constexpr int32_t OperandStatus = 2;
constexpr int32_t SubjectSystem = 2;

template <class Table>
void Names(cVector<std::string>& out, const Table& table)
{
    out.clear();
    for (const auto& row : table)
        out.push_back(row.name);
}

}

cStatusPickMemory cStatusCondDlg::LastStatusPick;

cStatusCondDlg::cStatusCondDlg(cWindow* parent, cWindowManager* manager, cCtrl* centreOn, int centre,
                               const CondEditParam& param)
    : cCondDlg(StatusCondDlgId, parent, manager, centreOn, centre, param)
{
    cEdCond& c = m_Param.target ? *m_Param.target : m_Unbound;
    // The variable combos store row position plus 1, so a stored 0 would match no row; 1 selects
    // the first.
    if (m_Param.isNew) {
        c.varNo = 1;
        c.rightVarNo = 1;
    }
    SubjectRows(m_Subjects, true);
    Names(m_CharaStatuses, CharaStatusTable);
    Names(m_GameStatuses, GameStatusTable);
    m_Combos[LeftKind].m_Param.SetTable(StatusLeftKindId, &c.leftType, StatusOrVarNames, 0);
    m_Combos[Subject].m_Param.SetList(StatusSubjectId, &c.subject, &m_Subjects, 0);
    // Subject 2 takes the game statuses, any other value the character ones. The pointer is kept
    // so that ShowStatusList can tell whether the combo needs another list.
    m_StatusList[0] = c.subject == SubjectSystem ? &m_GameStatuses : &m_CharaStatuses;
    m_StatusList[1] = c.rightSubject == SubjectSystem ? &m_GameStatuses : &m_CharaStatuses;
    m_Combos[Item].m_Param.SetList(StatusItemId, &c.status, m_StatusList[0], 0);
    m_Combos[Scope].m_Param.SetTable(StatusScopeId, &c.leftScope, VarScopeNames, 0);
    m_Combos[OperandMode].m_Param.SetTable(StatusOperandModeId, &c.rightType, OperandKindNames, 0);
    m_Combos[OperandSubject].m_Param.SetList(StatusOperandSubjectId, &c.rightSubject, &m_Subjects, 0);
    m_Combos[OperandItem].m_Param.SetList(StatusOperandItemId, &c.rightStatus, m_StatusList[1], 0);
    m_Combos[OperandScope].m_Param.SetTable(StatusOperandScopeId, &c.rightScope, VarScopeNames, 0);
    m_Combos[Compare].m_Param.SetTable(StatusCompareId, &c.compare, CompareNames, 0);

    // The variable combos open on the list the stored sides name.
    sStatusCondShown stored;
    // The combos are not registered until OnInitDialog, so the rules are given the stored fields
    // here instead of a reading by Shown.
    stored.leftKind = c.leftType;
    stored.subject = c.subject;
    stored.status = c.status;
    stored.scope = c.leftScope;
    stored.operandMode = c.rightType;
    stored.operandSubject = c.rightSubject;
    stored.operandStatus = c.rightStatus;
    stored.operandScope = c.rightScope;
    const sCondVarSide sides[2] = {StatusCondLeftVar(stored), StatusCondRightVar(stored)};
    const uint16_t varIds[2] = {StatusVarId, StatusOperandVarId};
    int16_t* varFields[2] = {&c.varNo, &c.rightVarNo};
    const int32_t scopes[2] = {c.leftScope, c.rightScope};
    for (int side = Left; side <= Right; ++side) {
        // A disabled side still gets a list, the one of its stored scope: scope 1 gives the stage
        // variables, any other the common ones. FillVarSide replaces it once the side is enabled
        // with a different list.
        if (sides[side].enabled && sides[side].list == CondVarChara) {
            m_VarList[side] = CondVarChara;
            m_Vars[side].m_Param.SetTable(varIds[side], varFields[side], CharaVarNames, 1);
        } else {
            m_VarList[side] = scopes[side] == 1 ? CondVarStage : CondVarCommon;
            VarRows(m_VarRows[side], scopes[side] == 1 ? 1 : 0);
            m_Vars[side].m_Param.SetList(varIds[side], varFields[side], &m_VarRows[side], 1);
        }
    }

    m_Numbers[Value].m_Param.Set(StatusValueId, &c.value, WideMin, WideMax, StatusValueSpinId, 1);
    m_Numbers[RangeLow].m_Param.Set(StatusRangeLowId, &c.randMin, WideMin, WideMax, StatusRangeLowSpinId, 1);
    m_Numbers[RangeHigh].m_Param.Set(StatusRangeHighId, &c.randMax, WideMin, WideMax, StatusRangeHighSpinId, 1);
    m_Percent[0].m_Param.Set(StatusPercentId, &c.percent);
    m_Renames[Left].m_Param.Set(StatusRenameId);
    m_Renames[Right].m_Param.Set(StatusOperandRenameId);
    // These refill the status and variable lists, and a status moves the
    // operands' ranges and may clear the percentage: only for the choice the
    // author settles on.
    SettleChoice(StatusLeftKindId, {StatusVarId});
    SettleChoice(StatusSubjectId, {StatusItemId, StatusVarId});
    SettleChoice(StatusItemId, {StatusVarId, StatusValueId, StatusRangeLowId, StatusRangeHighId, StatusPercentId});
    SettleChoice(StatusScopeId, {StatusVarId});
    SettleChoice(StatusOperandModeId, {StatusOperandVarId});
    SettleChoice(StatusOperandSubjectId, {StatusOperandItemId, StatusOperandVarId});
    // Unlike the left status, the operand's status reaches only its variable list: the number
    // ranges are taken from the left status alone.
    SettleChoice(StatusOperandItemId, {StatusOperandVarId});
    SettleChoice(StatusOperandScopeId, {StatusOperandVarId});
}

cStatusCondDlg::~cStatusCondDlg()
{
    // Members are destroyed after this body, so the controls and the lists they point to still
    // exist while Destroy runs.
    Destroy();
}

void cStatusCondDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cCondDlg::OnInitDialog(wParam, lParam);
    RegisterCtrlsCombo(this, m_Combos);
    RegisterCtrlsCombo(this, m_Vars);
    RegisterCtrlsEditVal(this, m_Numbers);
    RegisterCtrlsCheck(this, m_Percent);
    RegisterCtrlsButton(this, m_Renames);
    UpdateCtrls();
    // Called while m_Initialised is still 0: the ranges are set for the stored status, but
    // LastStatusPick is not told and the numbers get no OnChange.
    OnStatusPicked(StatusItemId);
    OnStatusPicked(StatusOperandItemId);
    UpdateEnables();
    // Set last, so that selection messages sent while the controls are being filled do not reach
    // OnStatusPicked through OnCommand.
    m_Initialised = 1;
}

void cStatusCondDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const uint16_t id = LOWORD(wParam);
    const unsigned code = HIWORD(wParam);
    if (code == BN_CLICKED && (id == StatusRenameId || id == StatusOperandRenameId)) {
        Rename(id == StatusRenameId ? Left : Right);
        return;
    }
    if (m_Initialised && code == CBN_SELCHANGE && (id == StatusItemId || id == StatusOperandItemId)) {
        // Goes to cDialog directly, past cCondDlg's handling, and comes first so that the message
        // has been dispatched before OnStatusPicked reads the combo.
        cDialog::OnCommand(wParam, lParam);
        OnStatusPicked(id);
        return;
    }
    cCondDlg::OnCommand(wParam, lParam);
}

sStatusCondShown cStatusCondDlg::Shown(bool settled)
{
    const cEdCond& c = m_Param.target ? *m_Param.target : m_Unbound;
    const auto read = [settled](const auto& combo, auto stored) {
        // The qualified names are needed: this class's own Shown hides the base class helper of
        // the same name.
        return settled ? cCondDlg::Settled(combo, stored) : cCondDlg::Shown(combo, stored);
    };
    sStatusCondShown s;
    s.leftKind = read(Combo(LeftKind), c.leftType);
    s.subject = read(Combo(Subject), c.subject);
    s.status = read(Combo(Item), c.status);
    s.scope = read(Combo(Scope), c.leftScope);
    s.operandMode = read(Combo(OperandMode), c.rightType);
    s.operandSubject = read(Combo(OperandSubject), c.rightSubject);
    s.operandStatus = read(Combo(OperandItem), c.rightStatus);
    s.operandScope = read(Combo(OperandScope), c.rightScope);
    return s;
}

void cStatusCondDlg::UpdateEnables()
{
    ShowEnables();
    UpdatePercent();
    // Any control's change comes here, a wheel over another list while one
    // of these is only passed too: the lists refill for the choices the
    // author settled on.
    FillVarSide(Left, StatusCondLeftVar(Shown(true)));
    const sStatusCondView v = StatusCondView(Shown(true));
    ShowStatusList(Item, v.statusGame);
    ShowStatusList(OperandItem, v.operandStatusGame);
    // Read afresh, because ShowStatusList may just have replaced the operand's status list and the
    // variable list has to match what that combo holds now.
    FillVarSide(Right, StatusCondRightVar(Shown(true)));
}

void cStatusCondDlg::ShowEnables()
{
    const sStatusCondShown s = Shown();
    const sStatusCondView v = StatusCondView(s);
    Combo(Subject).Enable(v.subjectEnabled);
    Combo(Item).Enable(v.subjectEnabled);
    Combo(Scope).Enable(v.scopeEnabled);
    EnableVarSide(Left, StatusCondLeftVar(s));
    m_Numbers[Value].m_Ctrl.Enable(v.valueEnabled);
    m_Numbers[RangeLow].m_Ctrl.Enable(v.rangeEnabled);
    m_Numbers[RangeHigh].m_Ctrl.Enable(v.rangeEnabled);
    Combo(OperandSubject).Enable(v.operandStatusEnabled);
    Combo(OperandItem).Enable(v.operandStatusEnabled);
    Combo(OperandScope).Enable(v.operandScopeEnabled);
    EnableVarSide(Right, StatusCondRightVar(s));
}

void cStatusCondDlg::UpdatePercent()
{
    // The settled side, not a passed one: clearing changes a value, which a
    // choice only passed never does, and a box offered for a passed status
    // would lose its tick at the next change of any other control.
    const bool allowed = StatusCondView(Shown(true)).percentEnabled;
    cCtrlCheck<int8_t>& percent = m_Percent[0].m_Ctrl;
    percent.Enable(allowed ? 1 : 0);
    // A disabled check box keeps its tick, so disabling alone would not remove the percentage.
    if (!allowed)
        percent.SetCheck(0);
}

void cStatusCondDlg::ShowPassedChoice(uint16_t id)
{
    // Only enabling is touched, and for the whole dialog, so the id is not needed. Lists, ranges
    // and the percentage wait for the settled choice.
    if (m_Initialised)
        ShowEnables();
}

void cStatusCondDlg::UpdateLeftVar()
{
    // Enabling uses the displayed choice and filling the settled one, so merely passing over a
    // choice cannot swap the list under the stored variable.
    EnableVarSide(Left, StatusCondLeftVar(Shown()));
    FillVarSide(Left, StatusCondLeftVar(Shown(true)));
}

void cStatusCondDlg::UpdateRightVar()
{
    EnableVarSide(Right, StatusCondRightVar(Shown()));
    FillVarSide(Right, StatusCondRightVar(Shown(true)));
}

void cStatusCondDlg::EnableVarSide(eSide side, const sCondVarSide& how)
{
    m_Vars[side].m_Ctrl.Enable(how.enabled);
    m_Renames[side].m_Ctrl.Enable(how.renameEnabled);
}

void cStatusCondDlg::FillVarSide(eSide side, const sCondVarSide& how)
{
    cCtrlCombo<int16_t>& combo = m_Vars[side].m_Ctrl;
    // A disabled side keeps its list and its m_VarList entry. A side that showed stage variables,
    // was disabled and comes back with stage variables is therefore not refilled and its selection
    // stands.
    if (!how.enabled || m_VarList[side] == how.list)
        return;
    m_VarList[side] = how.list;
    if (how.list == CondVarChara) {
        combo.SetStringTable(CharaVarNames);
        return;
    }
    VarRows(m_VarRows[side], how.list == CondVarStage ? 1 : 0);
    combo.SetStrings(&m_VarRows[side]);
}

void cStatusCondDlg::ShowStatusList(eCombo combo, bool game)
{
    const cVector<std::string>* list = game ? &m_GameStatuses : &m_CharaStatuses;
    const int at = combo == Item ? 0 : 1;
    // Both lists are members filled once in the constructor, so comparing addresses is enough to
    // tell them apart.
    if (m_StatusList[at] == list)
        return;
    m_StatusList[at] = list;
    Combo(combo).SetStrings(list);
}

void cStatusCondDlg::OnStatusPicked(uint16_t comboId)
{
    const sStatusCondShown s = Shown(true);
    if (comboId == StatusOperandItemId) {
        if (s.operandMode == OperandStatus)
            UpdateRightVar();
        return;
    }
    // With a variable on the left the status combo has no say, so the ranges and the percentage
    // stay as they are.
    if (comboId != StatusItemId || s.leftKind != LeftStatus)
        return;
    UpdateLeftVar();
    const sStatusOperand operand = StatusCondOperand(s.status);
    // Only the fields of the mode in use get the status's limits: in mode 1 both range ends change
    // and Value keeps its old limits, in mode 0 it is the other way round.
    if (s.operandMode == OperandConstant) {
        m_Numbers[Value].m_Ctrl.SetRange(operand.minimum, operand.maximum);
    } else if (s.operandMode == OperandRandom) {
        m_Numbers[RangeLow].m_Ctrl.SetRange(operand.minimum, operand.maximum);
        m_Numbers[RangeHigh].m_Ctrl.SetRange(operand.minimum, operand.maximum);
    }
    UpdatePercent();
    // Picked is not even called before m_Initialised is set, so opening a dialog does not count as
    // a pick.
    if (m_Initialised && LastStatusPick.Picked(s.status))
        for (int i = 0; i < NumberCount; ++i)
            m_Numbers[i].m_Ctrl.OnChange();
}

void cStatusCondDlg::Rename(eSide side)
{
    const sStatusCondShown s = Shown();
    const sCondVarSide shown = side == Left ? StatusCondLeftVar(s) : StatusCondRightVar(s);
    if (!shown.renameEnabled)
        return;
    cCtrlCombo<int16_t>& combo = m_Vars[side].m_Ctrl;
    // GetData is asked only when a row is selected; otherwise the number is 0, which no row of the
    // list stores.
    const int number = combo.GetCurSel() >= 0 ? combo.GetData() : 0;
    const int scope = side == Left ? s.scope : s.operandScope;
    if (!RenameVariable(scope, number, &combo, &m_Renames[side].m_Ctrl))
        return;
    // Both sides may show the renamed scope.
    for (int other = Left; other <= Right; ++other) {
        const sCondVarSide how = other == Left ? StatusCondLeftVar(s) : StatusCondRightVar(s);
        // If the left side renames a stage variable while the right side lists stage variables
        // too, both are rebuilt. The m_VarList test is needed because the displayed choice may be
        // one only passed, with another list still in the combo.
        if (how.enabled && how.list != CondVarChara && m_VarList[other] == how.list) {
            VarRows(m_VarRows[other], how.list == CondVarStage ? 1 : 0);
            m_Vars[other].m_Ctrl.Refill();
        }
    }
}
