/*
 * Maps a condition kind to its dialog class and runs that dialog modally on the condition in
 * param. OpenCondDlg checks the target, the context and the kind before MakeCondDlg allocates
 * anything, so a refused call has no effect. A dialog that does not end with OK is told to restore
 * its target before it is deleted.
 */
#include "editor/entries/opencond_win.h"

#include "data/edcond.h"
#include "editor/entries/charavarconddlg_win.h"
#include "editor/entries/commonvarconddlg_win.h"
#include "editor/entries/distanceconddlg_win.h"
#include "editor/shared/entryeditcontext.h"
#include "editor/entries/stagevarconddlg_win.h"
#include "editor/entries/statuscond2dlg_win.h"
#include "editor/entries/statuscond3dlg_win.h"
#include "editor/entries/statusconddlg_win.h"
#include "ui/messagebox.h"
#include "ui/ctrlregistry.h"

#include <new>

// The caller owns the dialog returned and has to delete it.
cCondDlg* MakeCondDlg(int kind, cWindow* parent, const CondEditParam& param, cWindowManager* manager,
                      cCtrl* centreOn)
{
    switch (kind) {
    case CondCommonVar:
        return new (std::nothrow) cCommonVarCondDlg(parent, manager, centreOn, 1, param);
    case CondStageVar:
        return new (std::nothrow) cStageVarCondDlg(parent, manager, centreOn, 1, param);
    case CondCharaVar:
        return new (std::nothrow) cCharaVarCondDlg(parent, manager, centreOn, 1, param);
    case CondStatus:
        return new (std::nothrow) cStatusCondDlg(parent, manager, centreOn, 1, param);
    case CondState:
        return new (std::nothrow) cStatusCond2Dlg(parent, manager, centreOn, 1, param);
    case CondSituation:
        return new (std::nothrow) cStatusCond3Dlg(parent, manager, centreOn, 1, param);
    case CondDistance:
        return new (std::nothrow) cDistanceCondDlg(parent, manager, centreOn, 1, param);
    default:
        return nullptr;
    }
}

int OpenCondDlg(int kind, cWindow* parent, const CondEditParam& param, cWindowManager* manager, cCtrl* centreOn)
{
    // Only a condition of an entry window in use can be edited.
    if (!param.target || !param.context || param.context->CondListPlace() == CondListNone)
        return 0;
    // With other kinds refused here, a null from MakeCondDlg can only mean that memory ran out,
    // which is what gets reported below.
    if (kind < CondCommonVar || kind > CondDistance)
        return 0;
    cCondDlg* dialog = MakeCondDlg(kind, parent, param, manager, centreOn);
    if (!dialog) {
        OutOfMemory();
        return 0;
    }
    const int result = dialog->DoModal(0) == IDOK ? 1 : 0;
    // Has to come before the deletion, since the dialog itself does the restoring.
    if (!result)
        dialog->RestoreTarget();
    DeleteAndNull(dialog);
    return result;
}
