#include "editor/flows/cmdpicker_win.h"

#include "data/edcommand.h"
#include "editor/flows/flowcmdids.h"
#include "editor/flows/itemcmdpickerdlg_win.h"
#include "ui/messagebox.h"

#include <new>
#include <utility>

int RunCmdPicker(eCmdPickerKind kind, cWindow* page, cWindowManager* manager, cCtrl* list, cEdCommand& command,
                 int isNew, cEntryEditContext* entry)
{
    // The picker stores the group and number and the dialog sizes the
    // parameters before the author decides: a cancel must find the command untouched.
    cEdCommand work = command;
    const sCmdEditContext edit{ &work, isNew, entry };
    cCmdPickerDlg* picker = nullptr;
    if (kind == CmdPickerItem)
        picker = new (std::nothrow) cItemCmdPickerDlg(ItemCmdPickerDlgId, page, WindowKindDialog, edit, manager, list, 1);
    else
        picker = new (std::nothrow) cCmdPickerDlg(CmdPickerDlgId, page, WindowKindDialog, edit, manager, list, 1);
    if (!picker) {
        OutOfMemory();
        return 0;
    }
    const int result = picker->DoModal(0);
    DeleteAndNull(picker);
    if (result != IDOK)
        return 0;
    command = std::move(work);
    return IDOK;
}
