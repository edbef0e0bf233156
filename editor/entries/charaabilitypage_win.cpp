#include "editor/entries/charaabilitypage_win.h"

#include "app/appobjects_win.h"
#include "data/database.h"
#include "data/entrynames.h"
#include "editor/entries/charadatawnd_win.h"
#include "editor/entries/entryids.h"
#include "editor/entries/entrylookctrls_win.h"
#include "editor/shared/drawtile_win.h"

namespace {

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
constexpr int BoxCount = static_cast<int>(sizeof BoxRows / sizeof BoxRows[0]);
// The rows only a computer character has: action condition, group, score,
// carried item.
constexpr int ComputerRows[] = {9, 10, 11, 12};
constexpr int GroupBox = 10;

constexpr int32_t Largest = 999999;

}

cCharaAbilityPage::cCharaAbilityPage(cCharaDataWnd* wnd, cWindow* owner, cWindowManager* manager)
    : cCharaBoxPage(CharaAbilityPageId, wnd, 2, BoxRows, BoxCount, owner, manager)
{
    AddHandler(KindCombo, AbilityActRangeId, &cCharaAbilityPage::Nothing);
    AddHandler(KindCheck, AbilityHasGroupId, &cCharaAbilityPage::OnGroupSwitch);
    AddHandler(KindCheck, AbilityHoldsItemId, &cCharaAbilityPage::Nothing);
    m_Preview[0].m_Param.Set(EntryPreviewId, 32, 32);
    BuildDbRows(m_EffectRows, Database.m_Effects, 1, 0, 2, true);
    Bind();
}

cCharaAbilityPage::~cCharaAbilityPage()
{
    Destroy();
}

void cCharaAbilityPage::BindPage()
{
    cEdChara& w = m_Work;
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

void cCharaAbilityPage::RegisterPage()
{
    RegisterCtrlsEditVal(this, m_Edits32);
    RegisterCtrlsEditVal(this, m_Edits8);
    RegisterCtrlsEditVal(this, m_Edits16);
    RegisterCtrlsCombo(this, m_Combos);
    RegisterCtrlsCombo(this, m_Effect);
    RegisterCtrlsCheck(this, m_Checks);
    RegisterCtrlsBitmap(this, m_Preview);
}

void cCharaAbilityPage::AttachPage()
{
    AttachCtrlsEditVal(this, m_Edits32);
    AttachCtrlsEditVal(this, m_Edits8);
    AttachCtrlsEditVal(this, m_Edits16);
    AttachCtrlsCombo(this, m_Combos);
    AttachCtrlsCombo(this, m_Effect);
    AttachCtrlsCheck(this, m_Checks);
}

void cCharaAbilityPage::OnPaint()
{
    if (m_Initialised)
        DrawPreviews(m_Preview, m_Work, DrawCharaTile);
}

void cCharaAbilityPage::ApplyControlTypeRule()
{
    const int computer = m_Work.control == 1 ? 1 : 0;
    for (int row : ComputerRows)
        EnableRow(row, computer);
}

void cCharaAbilityPage::OnGroupSwitch()
{
    cCtrlCheck<int8_t>& has = m_Checks[0].m_Ctrl;
    if (BoxChecked(GroupBox) || !has.IsEnabled())
        return;
    m_Edits16[1].m_Ctrl.Enable(has.GetCheck() == BST_CHECKED ? 1 : 0);
}
