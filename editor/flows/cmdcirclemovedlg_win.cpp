/*
 * Edits a circular move through controls bound to its move record, with only the animation group
 * taken from the base's binding helpers. The speed mode decides whether the time or the speed
 * fields can be edited, and UpdateState applies that to the controls.
 */
#include "editor/flows/cmdcirclemovedlg_win.h"

#include "data/edcommand.h"
#include "data/edmove.h"
#include "data/movenames.h"
#include "editor/flows/flowcmdids.h"
#include "editor/flows/movecmdrules.h"

cCmdCircleMoveDlg::cCmdCircleMoveDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit,
                                     cWindowManager* manager, cCtrl* owner, int centre)
    : cCmdMoveDlgBase(resId, parent, kind, edit, manager, owner, centre)
{
    // This dialog never calls BindTimingAndInertia and has its own timing rule in UpdateState.
    m_HasTiming = false;
    cEdMove& move = Move();
    m_Ctrls.Combo(1264, &move.direction, RotationNames);
    m_Ctrls.Check(1144, &move.mirrorX);
    m_Ctrls.Check(1145, &move.mirrorY);
    m_Ctrls.Check(1146, &move.noHorizontal);
    m_Ctrls.Check(1148, &move.noVertical);
    m_Ctrls.Check(1399, &move.keepFacing);
    m_Ctrls.Combo(1126, &move.speedMode, CircleSpeedModeNames);
    m_Ctrls.Edit(1118, &move.speed, -180, 180, 1119);
    m_Ctrls.Edit(1120, &move.speedClone, -180, 180, 1121);
    m_Ctrls.Edit(1382, &move.angle, -7200, 7200, 1383);
    m_Ctrls.Edit(1384, &move.angleClone, -7200, 7200, 1385);
    m_Ctrls.Edit(1124, &move.distance, -7200, 7200, 1125);
    m_Ctrls.Edit(11241, &move.distanceClone, -7200, 7200, 11271);
    m_Ctrls.Edit(1183, &move.radius, 0, 20, 1184);
    // The clone's radius value may be negative, down to -20, while the radius itself starts at 0.
    m_Ctrls.Edit(1386, &move.radiusClone, -20, 20, 1387);
    BindAnime();
}

void cCmdCircleMoveDlg::UpdateState()
{
    // Each answer of the rule switches a value together with its clone value, so the two are never
    // enabled separately.
    const sTimingRule rule = CircleTimingRule(m_Ctrls.ComboData(1126));
    m_Ctrls.Enable(CmdTimeId, rule.time);
    m_Ctrls.Enable(CmdCloneId, rule.time);
    m_Ctrls.Enable(1118, rule.speed);
    m_Ctrls.Enable(1120, rule.speed);
    // Neither 1263 nor 1400 is bound by id above; they have to come from the base, or the lookup
    // reports them missing.
    m_Ctrls.Enable(1263, m_Ctrls.IsChecked(1400));
}
