/*
 * Points the shared variable-condition dialog at the stage's variables; all behaviour after
 * construction, renaming included, comes from cVarCondDlg.
 */
#include "editor/entries/stagevarconddlg_win.h"

#include "editor/entries/condids.h"

cStageVarCondDlg::cStageVarCondDlg(cWindow* parent, cWindowManager* manager, cCtrl* centreOn, int centre,
                                   const CondEditParam& param)
    : cVarCondDlg(StageVarCondDlgId, parent, manager, centreOn, centre, param, CondVarStage, CondStageVarId)
{
}
