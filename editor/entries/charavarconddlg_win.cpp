/*
 * Sets up the shared variable condition dialog with template 218, the kind CondVarChara and the
 * combo CondCharaVarId.
 */
#include "editor/entries/charavarconddlg_win.h"

#include "editor/entries/condids.h"

cCharaVarCondDlg::cCharaVarCondDlg(cWindow* parent, cWindowManager* manager, cCtrl* centreOn, int centre,
                                   const CondEditParam& param)
    : cVarCondDlg(CharaVarCondDlgId, parent, manager, centreOn, centre, param, CondVarChara, CondCharaVarId)
{
}
