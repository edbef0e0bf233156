/*
 * Carries the common half of the movement dialogs: it prepares a new command, finds its movement
 * record, and binds, enables and checks the controls for timing, inertia and animation. A derived
 * constructor calls the Bind methods for the groups it has, and this must be done before
 * OnInitDialog registers the set. After that the enabling rules and the check in CanApply work
 * from the controls as they stand, not from the record.
 */
#include "editor/flows/cmdmovedlgbase_win.h"

#include "app/appobjects_win.h"
#include "data/edcommand.h"
#include "data/movenames.h"
#include "editor/flows/cmdnewvalues.h"
#include "editor/flows/cmdrowlists.h"
#include "editor/flows/flowcmdids.h"
#include "editor/flows/movecmdrules.h"
#include "editor/flows/moveratio.h"
#include "ui/messagebox.h"

cCmdMoveDlgBase::cCmdMoveDlgBase(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit,
                                 cWindowManager* manager, cCtrl* owner, int centre)
    : cFlowCmdDlg(resId, parent, kind, edit, manager, owner, centre)
{
    cEdCommand& command = Command();
    if (IsNew())
        SetNewMoveCmd(command, command.cmdNumber);
    // Taken after the starting values, because SetNewMoveCmd gives the command a fresh record and
    // a pointer fetched earlier would not refer to it.
    m_lpMove = &CmdMoveGet(command);
    MakeDbRows(m_AnimeRows, Database.m_Animes, true);
    m_Ctrls.Edit(CmdTimeId, &command.time, 1, 9999, CmdTimeSpinId);
    m_Ctrls.Edit(CmdCloneId, &command.timeClone, -500, 500, CmdCloneSpinId);
    m_Ctrls.Check(CmdParallelId, &command.parallel);
}

void cCmdMoveDlgBase::BindTimingAndInertia()
{
    cEdMove& move = Move();
    m_Ctrls.Combo(1126, &move.speedMode, SpeedModeNames);
    m_Ctrls.Edit(1118, &move.speed, -200, 200, 1119);
    m_Ctrls.Edit(1120, &move.speedClone, -200, 200, 1121);
    m_Ctrls.Edit(1122, &move.distance, 1, 64, 1123);
    m_Ctrls.Edit(11240, &move.distanceClone, -40, 40, 11270);
    m_Ctrls.Combo(1131, &move.distanceUnit, DistanceUnitNames);
    // These two have no field behind them: UpdateTiming writes the ratio text into 1440 and shows
    // or hides both.
    m_Ctrls.Plain(1440);
    m_Ctrls.Plain(1441);
    m_Ctrls.Check(1143, &move.inertia);
    m_Ctrls.Edit(1139, &move.maxSpeed, 0, 200, 1140);
    m_Ctrls.EditDouble(1141, &move.turnSpeedFactor, 0.0, 9.9, 1142, 0.1);
}

void cCmdMoveDlgBase::BindAnime()
{
    m_Ctrls.Check(1400, &Move().noMoveAnime);
    m_Ctrls.Combo(1263, &Command().anime, &m_AnimeRows);
}

void cCmdMoveDlgBase::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cFlowCmdDlg::OnInitDialog(wParam, lParam);
    m_Ctrls.Register(this);
    FinishInit();
}

void cCmdMoveDlgBase::UpdateTiming()
{
    const sTimingRule rule = TimingRule(m_Ctrls.ComboData(1126));
    m_Ctrls.Enable(CmdTimeId, rule.time);
    m_Ctrls.Enable(CmdCloneId, rule.time);
    m_Ctrls.Enable(1118, rule.speed);
    m_Ctrls.Enable(1120, rule.speed);
    m_Ctrls.Enable(1122, rule.distance);
    m_Ctrls.Enable(11240, rule.distance);
    m_Ctrls.Enable(1131, rule.distance);
    m_Ctrls.Show(1440, rule.ratio);
    m_Ctrls.Show(1441, rule.ratio);
    if (rule.ratio) {
        // The same three inputs, with the same casts, go into CanApply, so the ratio shown and the
        // ratio checked rest on the same numbers.
        const std::string text = MoveRatioText(static_cast<int16_t>(m_Ctrls.EditValue(1122)),
                                               static_cast<int16_t>(m_Ctrls.EditValue(1118)),
                                               static_cast<int8_t>(m_Ctrls.ComboData(1131)));
        m_Ctrls.SetText(1440, text.c_str());
    }
}

void cCmdMoveDlgBase::UpdateInertiaAndAnime()
{
    const bool inertia = m_Ctrls.IsChecked(1143);
    m_Ctrls.Enable(1139, inertia);
    m_Ctrls.Enable(1141, inertia);
    // The animation list is open while 1400 is ticked, not while it is clear.
    m_Ctrls.Enable(1263, m_Ctrls.IsChecked(1400));
}

void cCmdMoveDlgBase::UpdateState()
{
    // ShowState is virtual, so this runs the derived dialog's version, which has to call the one
    // of this class for the shared groups.
    ShowState();
}

void cCmdMoveDlgBase::ShowState()
{
    UpdateTiming();
    UpdateInertiaAndAnime();
}

int cCmdMoveDlgBase::CanApply()
{
    // Only speed mode 2 is checked. The flag is tested first, so list 1126 is not read in a dialog
    // that has cleared it for want of a timing group.
    if (!m_HasTiming || m_Ctrls.ComboData(1126) != 2)
        return 1;
    if (IsMoveRatioValid(static_cast<int16_t>(m_Ctrls.EditValue(1122)), static_cast<int16_t>(m_Ctrls.EditValue(1118)),
                         static_cast<int8_t>(m_Ctrls.ComboData(1131))))
        return 1;
    ErrorBox("「距離÷速度」を0.10以上、または-0.10以下にして下さい！");
    return 0;
}
