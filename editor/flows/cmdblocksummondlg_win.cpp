/*
 * Edits a block summon command through controls bound to the fields of its shot record. A new
 * command gets its starting values before the base is built, and the entry, place and other groups
 * come from the base. ShowState sets what the mode allows, then lets the base apply its own rules.
 */
#include "editor/flows/cmdblocksummondlg_win.h"

#include "data/edcommand.h"
#include "data/shotnames.h"
#include "editor/flows/cmdnewvalues.h"

namespace {

// Sets a new command's values before the base binds its record.
const sCmdEditContext& Prepared(const sCmdEditContext& edit)
{
    if (edit.isNew && edit.command)
        SetNewBlockSummonCmd(*edit.command);
    return edit;
}

}

cCmdBlockSummonDlg::cCmdBlockSummonDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit,
                                       cWindowManager* manager, cCtrl* owner, int centre)
    : cCmdSummonDlgBase(resId, parent, kind, Prepared(edit), manager, owner, centre, SummonBlock)
{
    m_Ctrls.Combo(1129, &Shot().blockSummonMode, BlockSummonModeNames);
    BindEntry();
    m_Ctrls.Check(1054, &Shot().failOnHero);
    m_Ctrls.Check(1057, &Shot().failOnEnemy);
    BindPlaceAndOther();
}

void cCmdBlockSummonDlg::ShowState()
{
    const int mode = m_Ctrls.ComboData(1129);
    // ComboData gives -1 with no row selected; the four controls then keep their state. Mode 1
    // disables them, 0 and 2 enable them.
    if (mode >= 0 && mode <= 2) {
        const bool places = mode != 1;
        for (uint16_t id : {1379, 1385, 1054, 1057})
            m_Ctrls.Enable(id, places);
    }
    // The base runs last, so its state wins for a control that both set.
    cCmdSummonDlgBase::ShowState();
}
