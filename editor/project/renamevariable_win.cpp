/*
 * Lets the user rename one variable, in the common list for scope 0 or the program stage's list
 * for scope 1, and returns 1 once the input dialog was accepted.
 */
#include "editor/project/renamevariable_win.h"

#include "app/appobjects_win.h"
#include "app/programstage.h"
#include "data/projectfolder.h"
#include "editor/project/savefailure.h"
#include "ui/ctrl_win.h"
#include "ui/dialog_win.h"
#include "ui/stringinputdlg_win.h"

namespace {

constexpr int VariableNameLength = 12;

}

int RenameVariable(int scope, int number, cCtrl* combo, cCtrl* button)
{
    if (number == 0) {
        MessageBeep(MB_OK);
        return 0;
    }
    if (scope != 0 && scope != 1)
        return 0;
    // The cast gives both arms one type, so the reference binds to the real list and not to a
    // copy.
    cVector<cVarName>& names = scope == 0 ? static_cast<cVector<cVarName>&>(CommonVarNames)
                                          : ProgramStage().m_VarNameList;
    if (!names.IsIndex(number))
        return 0;
    cCtrl* anchor = button ? button : combo;
    cDialog* owner = anchor ? anchor->m_lpOwner : nullptr;
    if (!RunStringInputDlg(owner, owner ? owner->m_lpWndMgr : nullptr, &names[number].name, VariableNameLength, 1,
                           "変数名の入力", anchor, 0))
        return 0;
    // Only common names are written to file here. A failed save is reported but still returns 1,
    // because the name in memory has changed.
    if (scope == 0 && !CommonVarNames.SaveFile(ProjectPath(PathGValInfo)))
        ReportSaveFailure(ProjectPath(PathGValInfo));
    return 1;
}
