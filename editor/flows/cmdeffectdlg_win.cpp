/*
 * Edits an effect command whose first eight params hold the effect, its place, coordinates, shift,
 * scale and pause flag. The constructor binds them and OnInitDialog registers the controls.
 * UpdateState enables controls by the chosen effect and place, and OnCommand handles OK itself to
 * derive the parallel flag from the pause box.
 */
#include "editor/flows/cmdeffectdlg_win.h"

#include "app/appobjects_win.h"
#include "data/cmdnames.h"
#include "data/edcommand.h"
#include "editor/flows/flowcmdids.h"
#include "editor/flows/mediacmdids.h"
#include "editor/flows/mediacmdrules.h"
#include "ui/namelist.h"

cCmdEffectDlg::cCmdEffectDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit,
                             cWindowManager* manager, cCtrl* owner, int centre)
    : cFlowCmdDlg(resId, parent, kind, edit, manager, owner, centre)
{
    cEdCommand& c = Command();
    if (IsNew())
        SetNewMediaCmdValues(c);
    // The erase entry takes row 0, so with offset 0 a stored 0 means erase and the effects start
    // at 1.
    MakeNameListFrom(m_Names, Database.m_Effects, "エフェクトの消去", 0, NameListWidth, 0);
    m_Combos[0].m_Param.SetList(CmdEffectId, &c.params[0], &m_Names, 0);
    m_Combos[1].m_Param.SetTable(CmdPlaceId, &c.params[1], PicturePosNames, 0);
    m_Values[0].m_Param.Set(CmdPlaceXId, &c.params[2], 0, 511, CmdPlaceXSpinId, 1);
    m_Values[1].m_Param.Set(CmdPlaceYId, &c.params[3], 0, 511, CmdPlaceYSpinId, 1);
    m_Values[2].m_Param.Set(CmdShiftXId, &c.params[4], -999, 999, CmdShiftXSpinId, 1);
    m_Values[3].m_Param.Set(CmdShiftYId, &c.params[5], -999, 999, CmdShiftYSpinId, 1);
    m_Values[4].m_Param.Set(CmdScaleId, &c.params[6], 1, 1000, CmdScaleSpinId, 1);
    m_Pause[0].m_Param.Set(CmdPauseId, &c.params[7]);
}

void cCmdEffectDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cFlowCmdDlg::OnInitDialog(wParam, lParam);
    RegisterCtrlsCombo(this, m_Combos);
    RegisterCtrlsEditVal(this, m_Values);
    RegisterCtrlsCheck(this, m_Pause);
    FinishInit();
}

void cCmdEffectDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) != FlowCmdOkId) {
        cFlowCmdDlg::OnCommand(wParam, lParam);
        return;
    }
    // This must come first: it writes the pause box into params[7], which the next line reads. In
    // the other order the parallel flag would follow the old setting.
    ApplyCtrls();
    Command().parallel = ParallelFromPause(Command().params[7]);
    Close(IDOK);
}

void cCmdEffectDlg::UpdateState()
{
    // Both choices are read from the combos, so the controls follow the screen before anything is
    // applied.
    const sPlaceEnable e = PlaceEnableFor(m_Combos[0].m_Ctrl.GetData(), m_Combos[1].m_Ctrl.GetData());
    m_Combos[1].m_Ctrl.Enable(e.place);
    m_Values[0].m_Ctrl.Enable(e.coords);
    m_Values[1].m_Ctrl.Enable(e.coords);
    // Indexes 2 to 4 are the two shifts and the scale. They follow the place combo, while x and y
    // above have their own condition.
    for (int i = 2; i < m_Values.Count(); ++i)
        m_Values[i].m_Ctrl.Enable(e.place);
    m_Pause[0].m_Ctrl.Enable(e.place);
}
