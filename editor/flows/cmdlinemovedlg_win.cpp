/*
 * Binds the controls of a straight-line movement to the fields of the movement record and enables
 * them by the current choices. The constructor binds the direction group itself and leaves timing,
 * inertia and animation to the base. Both state methods get their flags from Rule: ShowState only
 * enables and disables, by the rows shown, while UpdateState may also untick the flips, by the
 * settled rows.
 */
#include "editor/flows/cmdlinemovedlg_win.h"

#include "data/edmove.h"
#include "data/movenames.h"
#include "editor/flows/movecmdrules.h"

cCmdLineMoveDlg::cCmdLineMoveDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit,
                                 cWindowManager* manager, cCtrl* owner, int centre)
    : cCmdMoveDlgBase(resId, parent, kind, edit, manager, owner, centre)
{
    // Usable here because the base constructor has already set the record pointer.
    cEdMove& move = Move();
    m_Ctrls.Combo(1127, &move.aimMode, MoveAimNames);
    m_Ctrls.Combo(1128, &move.direction, DirectionNames);
    m_Ctrls.Check(1398, &move.reverseOnTurn);
    m_Ctrls.Combo(1129, &move.coordBase, TargetCoordNames);
    m_Ctrls.Check(1397, &move.useTargetX);
    m_Ctrls.Edit(1135, &move.targetX, -640, 640, 1136);
    m_Ctrls.Edit(1137, &move.targetXDot, -640, 640, 1138);
    m_Ctrls.Check(1144, &move.mirrorX);
    m_Ctrls.Check(1149, &move.useTargetY);
    m_Ctrls.Edit(1388, &move.targetY, -640, 640, 1389);
    m_Ctrls.Edit(1390, &move.targetYDot, -640, 640, 1391);
    m_Ctrls.Check(1145, &move.mirrorY);
    m_Ctrls.Check(1146, &move.untilTarget);
    m_Ctrls.Check(1147, &move.antiJitter);
    m_Ctrls.Edit(1130, &move.angle, -7200, 7200, 1132);
    m_Ctrls.Edit(1133, &move.angleClone, -7200, 7200, 1134);
    m_Ctrls.Check(1150, &move.mirrorRotation);
    m_Ctrls.Check(1396, &move.noHorizontal);
    m_Ctrls.Check(1148, &move.noVertical);
    m_Ctrls.Check(1399, &move.keepFacing);
    BindTimingAndInertia();
    BindAnime();
    // Aiming at absolute target coordinates clears both flips: only once
    // the author settles on the mode and the coordinates.
    SettleChoice(1127, {1144, 1145});
    SettleChoice(1129, {1144, 1145});
}

sLineDirRule cCmdLineMoveDlg::Rule(bool settled)
{
    sLineDirState state;
    // Only lists 1127 and 1129 have a settled reading here; the direction and the ticks are taken
    // as they stand in both cases.
    state.mode = settled ? m_Ctrls.SettledComboData(1127) : m_Ctrls.ComboData(1127);
    state.direction = m_Ctrls.ComboData(1128);
    state.targetType = settled ? m_Ctrls.SettledComboData(1129) : m_Ctrls.ComboData(1129);
    state.targetXOn = m_Ctrls.IsChecked(1397);
    state.targetYOn = m_Ctrls.IsChecked(1149);
    return LineDirRule(state);
}

void cCmdLineMoveDlg::UpdateState()
{
    ShowState();
    // Unticking loses what the author entered, which enabling does not, so a row merely passed
    // over in a list must not cause it.
    if (Rule(true).untickFlips) {
        m_Ctrls.SetCheck(1144, false);
        m_Ctrls.SetCheck(1145, false);
    }
}

void cCmdLineMoveDlg::ShowState()
{
    const sLineDirRule rule = Rule(false);
    m_Ctrls.Enable(1128, rule.direction);
    m_Ctrls.Enable(1398, rule.direction);
    // The coordinate fields are not in this group: they follow flags of their own, as the rule is
    // also given ticks 1397 and 1149.
    for (uint16_t id : {1129, 1397, 1149, 1146, 1147})
        m_Ctrls.Enable(id, rule.target);
    m_Ctrls.Enable(1135, rule.targetX);
    m_Ctrls.Enable(1137, rule.targetX);
    m_Ctrls.Enable(1388, rule.targetY);
    m_Ctrls.Enable(1390, rule.targetY);
    m_Ctrls.Enable(1144, rule.flipX);
    m_Ctrls.Enable(1145, rule.flipY);
    m_Ctrls.Enable(1150, rule.mirror);
    // The base covers the timing, inertia and animation controls; without this call they would no
    // longer follow their lists and ticks.
    cCmdMoveDlgBase::ShowState();
}
