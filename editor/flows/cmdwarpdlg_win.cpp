/*
 * Edits a warp command's movement record, aiming either by direction and distance or at target
 * coordinates. The constructor binds the record's fields, and OnInitDialog registers the controls.
 * From then on ShowState greys controls by the choices shown, while UpdateState also clears the
 * flips by the choices settled on, so browsing a list changes no data.
 */
#include "editor/flows/cmdwarpdlg_win.h"

#include "data/edcommand.h"
#include "data/movenames.h"
#include "editor/flows/statecmdids.h"
#include "editor/flows/statecmdrules.h"

cCmdWarpDlg::cCmdWarpDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit,
                         cWindowManager* manager, cCtrl* owner, int centre)
    : cFlowCmdDlg(resId, parent, kind, edit, manager, owner, centre)
{
    // Done before CmdMoveGet, so that the fields bound below already hold the new command's
    // values.
    if (IsNew())
        SetNewWarpCmd(Command());
    // A damaged command may come without its record: it binds to a default one.
    cEdMove& m = CmdMoveGet(Command());
    m_Combos[ComboAim].m_Param.SetTable(WarpAimId, &m.aimMode, WarpAimNames, 0);
    m_Combos[ComboDirection].m_Param.SetTable(WarpDirectionId, &m.direction, DirectionNames, 0);
    m_Values[ValueDistance].m_Param.Set(WarpDistanceId, &m.distance, 0, 64, WarpDistanceSpinId, 1);
    m_Values[ValueDistanceClone].m_Param.Set(WarpDistanceCloneId, &m.distanceClone, -40, 40,
                                             WarpDistanceCloneSpinId, 1);
    m_Combos[ComboBase].m_Param.SetTable(WarpBaseId, &m.coordBase, WarpCoordNames, 0);
    m_Values[ValueX].m_Param.Set(WarpTargetXId, &m.targetX, -640, 640, WarpTargetXSpinId, 1);
    m_Values[ValueXDot].m_Param.Set(WarpTargetXDotId, &m.targetXDot, -640, 640, WarpTargetXDotSpinId, 1);
    m_Checks[CheckFlipX].m_Param.Set(WarpFlipXId, &m.mirrorX);
    m_Values[ValueY].m_Param.Set(WarpTargetYId, &m.targetY, -640, 640, WarpTargetYSpinId, 1);
    m_Values[ValueYDot].m_Param.Set(WarpTargetYDotId, &m.targetYDot, -640, 640, WarpTargetYDotSpinId, 1);
    m_Checks[CheckFlipY].m_Param.Set(WarpFlipYId, &m.mirrorY);
    // Absolute coordinates clear both flips: only once settled on.
    SettleChoice(WarpAimId, {WarpFlipXId, WarpFlipYId});
    SettleChoice(WarpBaseId, {WarpFlipXId, WarpFlipYId});
}

void cCmdWarpDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cFlowCmdDlg::OnInitDialog(wParam, lParam);
    RegisterCtrlsCombo(this, m_Combos);
    RegisterCtrlsEditVal(this, m_Values);
    RegisterCtrlsCheck(this, m_Checks);
    FinishInit();
}

void cCmdWarpDlg::UpdateState()
{
    ShowState();
    // Settled choices are used here because unticking loses data. Merely passing over a choice
    // that rules out flips greys them through ShowState but leaves their ticks.
    const sWarpEnable e =
        WarpEnableFor(m_Combos[ComboAim].m_Ctrl.SettledData(), m_Combos[ComboBase].m_Ctrl.SettledData());
    // The ticks are only ever cleared here, so going back to a choice that allows flips does not
    // restore them.
    if (e.untickFlips)
        for (int c : {CheckFlipX, CheckFlipY})
            m_Checks[c].m_Ctrl.SetCheck(0);
}

void cCmdWarpDlg::ShowState()
{
    // The aim and the coordinate base are judged together, and the base still counts while its own
    // combo is greyed.
    const sWarpEnable e = WarpEnableFor(m_Combos[ComboAim].m_Ctrl.GetData(), m_Combos[ComboBase].m_Ctrl.GetData());
    m_Combos[ComboDirection].m_Ctrl.Enable(e.byDirection);
    m_Values[ValueDistance].m_Ctrl.Enable(e.byDirection);
    m_Values[ValueDistanceClone].m_Ctrl.Enable(e.byDirection);
    m_Combos[ComboBase].m_Ctrl.Enable(e.byTarget);
    for (int v : {ValueX, ValueXDot, ValueY, ValueYDot})
        m_Values[v].m_Ctrl.Enable(e.byTarget);
    // Enabling is kept apart from unticking: this line only decides whether the flips can be
    // changed.
    for (int c : {CheckFlipX, CheckFlipY})
        m_Checks[c].m_Ctrl.Enable(e.flips);
}
