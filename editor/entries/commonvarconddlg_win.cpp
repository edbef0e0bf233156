/*
 * Sets up the shared variable condition dialog with template 196, the kind CondVarCommon and the
 * combo CondCommonVarId.
 */
#include "editor/entries/commonvarconddlg_win.h"

#include "editor/entries/condids.h"

cCommonVarCondDlg::cCommonVarCondDlg(cWindow* parent, cWindowManager* manager, cCtrl* centreOn, int centre,
                                     const CondEditParam& param)
    : cVarCondDlg(CommonVarCondDlgId, parent, manager, centreOn, centre, param, CondVarCommon, CondCommonVarId)
{
}
