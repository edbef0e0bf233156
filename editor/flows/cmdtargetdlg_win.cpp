/*
 * Edits a target command straight in its parameter slots and greys the controls that do not apply
 * to the chosen kind of target. The constructor fills in a new command and binds each control to a
 * slot; OnInitDialog registers the controls, which UpdateState then reads to decide what is
 * enabled.
 */
#include "editor/flows/cmdtargetdlg_win.h"

#include "data/cmdnames.h"
#include "data/edcommand.h"
#include "editor/flows/statecmdids.h"
#include "editor/flows/statecmdrules.h"

cCmdTargetDlg::cCmdTargetDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit,
                             cWindowManager* manager, cCtrl* owner, int centre)
    : cFlowCmdDlg(resId, parent, kind, edit, manager, owner, centre)
{
    if (IsNew())
        SetNewTargetCmd(Command());
    // Slots 0 to 9 are all used, but not in the order of the controls: the range is slot 3, for
    // instance. The numbers are the command's layout, so changing one makes stored commands read
    // differently.
    int32_t* slot = &Command().params[0];
    m_Combos[ComboWho].m_Param.SetTable(TargetWhoId, &slot[0], TargetKindNames, 0);
    m_Combos[ComboRange].m_Param.SetTable(TargetRangeId, &slot[3], TargetRangeNames, 0);
    m_Values[ValueFaction].m_Param.Set(TargetFactionId, &slot[1], 0, 7, TargetFactionSpinId, 1);
    m_Checks[CheckAllFactions].m_Param.Set(TargetAllFactionsId, &slot[2]);
    m_Checks[CheckUseChara].m_Param.Set(TargetUseCharaId, &slot[8]);
    m_Values[ValueChara].m_Param.Set(TargetCharaId, &slot[9], 0, 99, TargetCharaSpinId, 1);
    m_Checks[CheckNotSelf].m_Param.Set(TargetNotSelfId, &slot[4]);
    m_Checks[CheckNotInvincible].m_Param.Set(TargetNotInvincibleId, &slot[5]);
    m_Checks[CheckNotPassThrough].m_Param.Set(TargetNotPassThroughId, &slot[6]);
    m_Checks[CheckNotBlock].m_Param.Set(TargetNotBlockCharaId, &slot[7]);
}

void cCmdTargetDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cFlowCmdDlg::OnInitDialog(wParam, lParam);
    RegisterCtrlsCombo(this, m_Combos);
    RegisterCtrlsEditVal(this, m_Values);
    RegisterCtrlsCheck(this, m_Checks);
    FinishInit();
}

void cCmdTargetDlg::UpdateState()
{
    // The rule reads the controls, not the slots. No value is written here, so this method leaves
    // the ticks of greyed filters as they are.
    const sTargetEnable e = TargetEnableFor(m_Combos[ComboWho].m_Ctrl.GetData(),
                                            m_Checks[CheckAllFactions].m_Ctrl.GetCheck() == BST_CHECKED,
                                            m_Checks[CheckUseChara].m_Ctrl.GetCheck() == BST_CHECKED);
    m_Combos[ComboRange].m_Ctrl.Enable(e.range);
    m_Values[ValueFaction].m_Ctrl.Enable(e.faction);
    m_Values[ValueChara].m_Ctrl.Enable(e.charaId);
    for (int c : {CheckAllFactions, CheckUseChara, CheckNotSelf, CheckNotInvincible, CheckNotPassThrough,
                  CheckNotBlock})
        m_Checks[c].m_Ctrl.Enable(e.filters);
}
