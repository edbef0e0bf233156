/*
 * Passes its arguments on to the shared picker unchanged, fixing only the button table,
 * ItemPickerTable, and the group, CmdGroupSystem.
 */
#include "editor/flows/itemcmdpickerdlg_win.h"

#include "data/cmdcatalog.h"

cItemCmdPickerDlg::cItemCmdPickerDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit,
                                     cWindowManager* manager, cCtrl* owner, int centre)
    : cCmdPickerDlg(resId, parent, kind, edit, manager, owner, centre, ItemPickerTable, CmdGroupSystem)
{
}
