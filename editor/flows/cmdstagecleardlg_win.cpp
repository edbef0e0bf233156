/*
 * Binds nine parameter slots of one command to combos, edits and check boxes, and enables only
 * those that the current choices make useful. New commands get their values before the binding,
 * OnInitDialog registers the three arrays, and UpdateState then works from the live controls.
 */
#include "editor/flows/cmdstagecleardlg_win.h"

#include "data/cmdnames.h"
#include "data/edcommand.h"
#include "editor/flows/statecmdids.h"
#include "editor/flows/statecmdrules.h"

cCmdStageClearDlg::cCmdStageClearDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit,
                                     cWindowManager* manager, cCtrl* owner, int centre)
    : cFlowCmdDlg(resId, parent, kind, edit, manager, owner, centre)
{
    if (IsNew())
        SetNewStageClearCmd(Command());
    // The slots are not in screen order: 0 is the mode, 1 the stage number, 2 to 4 the map move
    // and 5 to 8 the start place. Stored commands depend on these indexes.
    int32_t* slot = &Command().params[0];
    m_Combos[ComboMode].m_Param.SetTable(StageClearModeId, &slot[0], StageClearNames, 0);
    m_Values[ValueNumber].m_Param.Set(StageClearNumberId, &slot[1], 1, 99, StageClearNumberSpinId, 1);
    m_Checks[CheckStart].m_Param.Set(StageClearStartMoveId, &slot[5]);
    m_Values[ValueStartX].m_Param.Set(StageClearStartXId, &slot[6], 0, 999, StageClearStartXSpinId, 1);
    m_Values[ValueStartY].m_Param.Set(StageClearStartYId, &slot[7], 0, 999, StageClearStartYSpinId, 1);
    m_Combos[ComboFacing].m_Param.SetTable(StageClearFacingId, &slot[8], ClearFacingNames, 0);
    m_Checks[CheckMap].m_Param.Set(StageClearMapMoveId, &slot[2]);
    m_Values[ValueMapX].m_Param.Set(StageClearMapXId, &slot[3], 0, 999, StageClearMapXSpinId, 1);
    m_Values[ValueMapY].m_Param.Set(StageClearMapYId, &slot[4], 0, 999, StageClearMapYSpinId, 1);
}

void cCmdStageClearDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cFlowCmdDlg::OnInitDialog(wParam, lParam);
    RegisterCtrlsCombo(this, m_Combos);
    RegisterCtrlsEditVal(this, m_Values);
    RegisterCtrlsCheck(this, m_Checks);
    FinishInit();
}

void cCmdStageClearDlg::UpdateState()
{
    // One rule takes the mode and both ticks together, so a ticked box need not enable its fields
    // in every mode. The facing goes with the start place.
    const sStageClearEnable e = StageClearEnableFor(m_Combos[ComboMode].m_Ctrl.GetData(),
                                                    m_Checks[CheckStart].m_Ctrl.GetCheck() == BST_CHECKED,
                                                    m_Checks[CheckMap].m_Ctrl.GetCheck() == BST_CHECKED);
    m_Values[ValueNumber].m_Ctrl.Enable(e.stageNumber);
    m_Values[ValueStartX].m_Ctrl.Enable(e.startPlace);
    m_Values[ValueStartY].m_Ctrl.Enable(e.startPlace);
    m_Combos[ComboFacing].m_Ctrl.Enable(e.startPlace);
    m_Values[ValueMapX].m_Ctrl.Enable(e.mapPlace);
    m_Values[ValueMapY].m_Ctrl.Enable(e.mapPlace);
}
