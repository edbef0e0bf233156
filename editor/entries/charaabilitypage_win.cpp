/*
 * Edits a character's fighting values, group, score and carried item through controls bound
 * directly to fields of the working copy m_Work. The constructor fills the handler table and the
 * bindings, OnInitDialog registers the controls with them, and OnShown binds and fills them again.
 * OnCommand passes a click on an inheritance box to the model and runs the enabling rules, while
 * other commands go to the handler table. The rules overrule one another, so their order matters:
 * box rows first, then the control type, then the source kind with the value handlers.
 */
#include "editor/entries/charaabilitypage_win.h"

#include "app/appobjects_win.h"
#include "data/database.h"
#include "data/entrynames.h"
#include "editor/entries/charadatawnd_win.h"
#include "editor/entries/charapagerows_win.h"
#include "editor/entries/entryids.h"
#include "editor/shared/drawtile_win.h"

namespace {

// A row holds the box's control id, its index in m_bbInherit and the controls it locks. The
// position of a row is the box number used by m_Boxes, ComputerRows and GroupBox, so moving one
// means changing those too. Box 10, for example, is control 1034, uses flag 33 and locks the group
// switch and the group number.
const sCharaBoxRow BoxRows[] = {
    {1024, 23, {AbilityHpId}},
    {1025, 24, {AbilitySpId}},
    {1026, 25, {AbilityHitRangeId}},
    {1027, 26, {AbilityPowerId}},
    {1028, 27, {AbilityImpactId}},
    {1029, 28, {AbilityEffectId}},
    {1030, 29, {AbilityDefenceId}},
    {1031, 30, {AbilityResistId}},
    {1032, 31, {AbilityStopEaseId}},
    {1033, 32, {AbilityActRangeId, AbilityActJudgeId}},
    {1034, 33, {AbilityHasGroupId, AbilityGroupId}},
    {1035, 34, {AbilityScoreId}},
    {11036, 35, {AbilityHoldsItemId}},
};
// The rows only a computer character has: action condition, group, score,
// carried item.
constexpr int ComputerRows[] = {9, 10, 11, 12};
constexpr int GroupBox = 10;

// Bounds the 32-bit edits; body power and score also take its negative as their lower end.
constexpr int32_t Largest = 999999;

}

cCharaAbilityPage::cCharaAbilityPage(cCharaDataWnd* wnd, cWindow* owner, cWindowManager* manager)
    : cEntryPage<cEdChara>(CharaAbilityPageId, wnd, 2, owner, manager)
{
    m_Handlers[0].Init(KindButton, EntryStepLeftId, &cCharaAbilityPage::OnStepLeft);
    m_Handlers[1].Init(KindButton, EntryStepRightId, &cCharaAbilityPage::OnStepRight);
    m_Handlers[2].Init(KindCombo, AbilityActRangeId, &cCharaAbilityPage::Nothing);
    m_Handlers[3].Init(KindCheck, AbilityHasGroupId, &cCharaAbilityPage::OnGroupSwitch);
    m_Handlers[4].Init(KindCheck, AbilityHoldsItemId, &cCharaAbilityPage::Nothing);
    m_Preview[0].m_Param.Set(EntryPreviewId, 32, 32);
    // Filled before BuildBindings, which gives the effect combo the address of this list.
    BuildDbRows(m_EffectRows, Database.m_Effects, 1, 0, 2, true);
    BuildBindings();
}

cCharaAbilityPage::~cCharaAbilityPage()
{
    Destroy();
}

void cCharaAbilityPage::BuildBindings()
{
    cEdChara& w = m_Work;
    // The flags must have their full count before the loop takes their addresses, because a later
    // resize could move them and leave the boxes pointing at old memory.
    if (w.m_bbInherit.Count() < CharaInheritCount)
        w.m_bbInherit.Resize(CharaInheritCount);
    for (int i = 0; i < BoxCount; ++i)
        m_Boxes[i].m_Param.Set(BoxRows[i].box, &w.m_bbInherit[BoxRows[i].flag]);
    m_Edits32[0].m_Param.Set(AbilityHpId, &w.hp, 1, Largest, AbilityHpSpinId, 1);
    m_Edits32[1].m_Param.Set(AbilitySpId, &w.sp, 0, Largest, AbilitySpSpinId, 1);
    m_Edits32[2].m_Param.Set(AbilityPowerId, &w.bodyPower, -Largest, Largest, AbilityPowerSpinId, 1);
    m_Edits32[3].m_Param.Set(AbilityDefenceId, &w.defence, 0, Largest, AbilityDefenceSpinId, 1);
    m_Edits32[4].m_Param.Set(AbilityScoreId, &w.score, -Largest, Largest, AbilityScoreSpinId, 1);
    m_Edits8[0].m_Param.Set(AbilityImpactId, &w.bodyImpact, -20, 20, AbilityImpactSpinId, 1);
    m_Edits8[1].m_Param.Set(AbilityResistId, &w.impactResist, 0, 20, AbilityResistSpinId, 1);
    m_Edits16[0].m_Param.Set(AbilityStopEaseId, &w.stopEase, 0, 200, AbilityStopEaseSpinId, 1);
    m_Edits16[1].m_Param.Set(AbilityGroupId, &w.groupNo, 0, 59, AbilityGroupSpinId, 1);
    m_Combos[0].m_Param.SetTable(AbilityHitRangeId, &w.bodyHitRange, BodyHitRangeNames, 0);
    m_Combos[1].m_Param.SetTable(AbilityActRangeId, &w.actRange, ActRangeNames, 0);
    m_Combos[2].m_Param.SetTable(AbilityActJudgeId, &w.actJudge, ActJudgeNames, 0);
    m_Effect[0].m_Param.SetList(AbilityEffectId, &w.bodyEffect, &m_EffectRows, 0);
    m_Checks[0].m_Param.Set(AbilityHasGroupId, &w.hasGroup);
    m_Checks[1].m_Param.Set(AbilityHoldsItemId, &w.holdsItem);
}

void cCharaAbilityPage::AttachAll()
{
    AttachCtrlsCheck(this, m_Boxes);
    AttachCtrlsEditVal(this, m_Edits32);
    AttachCtrlsEditVal(this, m_Edits8);
    AttachCtrlsEditVal(this, m_Edits16);
    AttachCtrlsCombo(this, m_Combos);
    AttachCtrlsCombo(this, m_Effect);
    AttachCtrlsCheck(this, m_Checks);
}

void cCharaAbilityPage::Rebind()
{
    BuildBindings();
    // Before initialisation there are no registered controls to attach; OnInitDialog then picks up
    // the fresh bindings by itself.
    if (m_hWnd && m_Initialised)
        AttachAll();
}

void cCharaAbilityPage::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    if (HWND focus = GetDlgItem(m_hWnd, EntryFocusPictureId))
        ShowWindow(focus, SW_HIDE);
    RegisterCtrlsCheck(this, m_Boxes);
    RegisterCtrlsEditVal(this, m_Edits32);
    RegisterCtrlsEditVal(this, m_Edits8);
    RegisterCtrlsEditVal(this, m_Edits16);
    RegisterCtrlsCombo(this, m_Combos);
    RegisterCtrlsCombo(this, m_Effect);
    RegisterCtrlsCheck(this, m_Checks);
    RegisterCtrlsBitmap(this, m_Preview);
    RegisterStepping();
    // The controls are filled first because the box rules read the ticks from the controls, not
    // the flags in m_Work.
    UpdateCtrls();
    ApplyBoxRules();
    m_Initialised = 1;
    ApplyControlTypeRule();
    ApplySourceKindRule();
}

void cCharaAbilityPage::OnShown()
{
    Rebind();
    UpdateCtrls();
    ApplyBoxRules();
    ApplyControlTypeRule();
    ApplySourceKindRule();
    ShowEntryNo();
}

void cCharaAbilityPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (!PreCommand(wParam))
        return;
    cDialog::OnCommand(wParam, lParam);
    if (!m_Initialised)
        return;
    const uint16_t id = LOWORD(wParam);
    bool box = false;
    for (int i = 0; i < BoxCount; ++i) {
        if (id == BoxRows[i].box && HIWORD(wParam) == BN_CLICKED) {
            // Typed values are stored before the model works on m_Work; otherwise UpdateCtrls
            // would overwrite them with the older ones.
            ApplyCtrls();
            if (Model().InheritBoxClicked(m_Work, BoxChecked(i)))
                UpdateCtrls();
            // Unticking a box unlocks its whole row, so the control type rule follows to lock it
            // again for a player character.
            ApplyBoxRule(i);
            ApplyControlTypeRule();
            ApplySourceKindRule();
            box = true;
            break;
        }
    }
    if (!box)
        RunCtrlHandlers(*this, m_Handlers, 5, wParam);
    NotifyIfEdited(wParam);
}

void cCharaAbilityPage::OnPaint()
{
    if (!m_Initialised || !m_Preview[0].m_Ctrl.m_hWnd)
        return;
    cCtrlBitmap& picture = m_Preview[0].m_Ctrl;
    picture.Back().Fill(RGB(0, 0, 0));
    DrawCharaTile(picture.Back(), 0, 0, m_Work, 0);
    picture.Present();
}

bool cCharaAbilityPage::BoxChecked(int box)
{
    return m_Boxes[box].m_Ctrl.GetCheck() == BST_CHECKED;
}

void cCharaAbilityPage::ApplyBoxRule(int box)
{
    EnablePageItems(this, BoxRows[box].ids, 4, BoxChecked(box) ? 0 : 1);
}

void cCharaAbilityPage::ApplyBoxRules()
{
    for (int i = 0; i < BoxCount; ++i)
        ApplyBoxRule(i);
}

// Rows with a ticked box are skipped, since enabling them would undo the lock of the box. With box
// 12 clear and control other than 1, ApplyBoxRule has enabled the carried item and this disables
// it.
void cCharaAbilityPage::ApplyControlTypeRule()
{
    const int computer = m_Work.control == 1 ? 1 : 0;
    for (int row : ComputerRows)
        if (!BoxChecked(row))
            EnablePageItems(this, BoxRows[row].ids, 4, computer);
}

void cCharaAbilityPage::ApplySourceKindRule()
{
    const int boxes = m_Work.srcKind == PaletteCommon || m_Work.srcKind == PaletteStage ? 1 : 0;
    for (auto& b : m_Boxes)
        b.m_Ctrl.Enable(boxes);
    // Has to come after the control type rule, which enables the group number together with its
    // switch. For a computer character with the switch off, OnGroupSwitch then disables the number
    // again.
    RunNonButtonHandlers();
}

void cCharaAbilityPage::RunNonButtonHandlers()
{
    for (auto& h : m_Handlers)
        if (h.m_Kind != KindButton && h.m_Callback)
            (this->*h.m_Callback)();
}

void cCharaAbilityPage::OnStepLeft()
{
    if (StepEntry(-1))
        AfterStep();
}

void cCharaAbilityPage::OnStepRight()
{
    if (StepEntry(+1))
        AfterStep();
}

void cCharaAbilityPage::AfterStep()
{
    ApplyBoxRules();
    RunNonButtonHandlers();
    ApplyControlTypeRule();
    ApplySourceKindRule();
}

void cCharaAbilityPage::OnGroupSwitch()
{
    cCtrlCheck<int8_t>& has = m_Checks[0].m_Ctrl;
    // A ticked box or a disabled switch means that the row is already locked, and the number must
    // stay so whatever the switch shows.
    if (BoxChecked(GroupBox) || !has.IsEnabled())
        return;
    m_Edits16[1].m_Ctrl.Enable(has.GetCheck() == BST_CHECKED ? 1 : 0);
}
