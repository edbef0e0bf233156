/*
 * Edits an item summon with the base class's summon controls plus an optional reach from 1 to
 * 9999, whose field is enabled only while its check box is ticked.
 */
#include "editor/flows/cmditemsummondlg_win.h"

#include "data/edcommand.h"
#include "editor/flows/cmdnewvalues.h"

namespace {

// Runs while the base class's argument is evaluated, so a new command has its defaults before the
// base constructor sees it.
const sCmdEditContext& Prepared(const sCmdEditContext& edit)
{
    if (edit.isNew && edit.command)
        SetNewItemSummonCmd(*edit.command);
    return edit;
}

}

cCmdItemSummonDlg::cCmdItemSummonDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit,
                                     cWindowManager* manager, cCtrl* owner, int centre)
    : cCmdSummonDlgBase(resId, parent, kind, Prepared(edit), manager, owner, centre, SummonItem)
{
    BindEntry();
    m_Ctrls.Check(1393, &Shot().useReach);
    m_Ctrls.Edit(1394, &Shot().reach, 1, 9999, 1395);
    BindPlaceAndOther();
}

void cCmdItemSummonDlg::ShowState()
{
    cCmdSummonDlgBase::ShowState();
    m_Ctrls.Enable(1394, m_Ctrls.IsChecked(1393));
}
