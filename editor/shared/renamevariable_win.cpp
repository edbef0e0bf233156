/*
 * Renames a variable in the list its scope selects: RenameVariableStep decides whether to ask, the
 * string input edits the name in place, and the change is then saved or marked by scope.
 */
#include "editor/shared/renamevariable_win.h"

#include "app/appobjects_win.h"
#include "app/programstage.h"
#include "data/projectfolder.h"
#include "editor/shared/renamevariable.h"
#include "editor/shared/savefailure.h"
#include "ui/ctrl_win.h"
#include "ui/dialog_win.h"
#include "ui/stringinputdlg_win.h"

int RenameVariable(int scope, int number, cCtrl* combo, cCtrl* button)
{
    cVector<cVarName>* names = nullptr;
    if (scope == 0)
        names = &CommonVarNames;
    else if (scope == 1)
        names = &ProgramStage().m_VarNameList;
    // RenameAsk comes back only for scope 0 or 1 with a number below Count(), so names is set and
    // the element exists when its address is taken below.
    switch (RenameVariableStep(scope, number, names ? names->Count() : 0)) {
    case RenameBeep:
        MessageBeep(MB_OK);
        return 0;
    case RenameNothing:
        return 0;
    case RenameAsk:
        break;
    }
    cCtrl* anchor = button ? button : combo;
    cDialog* owner = anchor ? anchor->m_lpOwner : nullptr;
    if (!RunStringInputDlg(owner, owner ? owner->m_lpWndMgr : nullptr, &(*names)[number].name, VariableNameLength, 1,
                           "変数名の入力", anchor, 0))
        return 0;
    if (scope == 0) {
        if (!CommonVarNames.SaveFile(ProjectPath(PathGValInfo)))
            ReportSaveFailure(ProjectPath(PathGValInfo));
    } else {
        // Nothing is written here; the flag records that the stage has unsaved changes.
        StageEdit.m_StageModified = 1;
    }
    return 1;
}
