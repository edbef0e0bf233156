/*
 * Edits a character summon command: how long its reach is, which side it belongs to, and the
 * groups shared with other summon dialogs. As with those, a new command's values are set before
 * the base constructor receives the context. ShowState adds two rules of its own after the base
 * has run.
 */
#include "editor/flows/cmdcharasummondlg_win.h"

#include "data/edcommand.h"
#include "data/shotnames.h"
#include "editor/flows/cmdnewvalues.h"

namespace {

const sCmdEditContext& Prepared(const sCmdEditContext& edit)
{
    if (edit.isNew && edit.command)
        SetNewCharaSummonCmd(*edit.command);
    return edit;
}

}

cCmdCharaSummonDlg::cCmdCharaSummonDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit,
                                       cWindowManager* manager, cCtrl* owner, int centre)
    : cCmdSummonDlgBase(resId, parent, kind, Prepared(edit), manager, owner, centre, SummonChara)
{
    cEdShot& shot = Shot();
    BindEntry();
    m_Ctrls.Check(1393, &shot.useReach);
    m_Ctrls.Edit(1394, &shot.reach, 1, 9999, 1395);
    m_Ctrls.Combo(1129, &shot.summonSideMode, SummonSideNames);
    m_Ctrls.Edit8(1261, &shot.side, 0, 8, 1262);
    m_Ctrls.Check(1382, &shot.reverseFacing);
    m_Ctrls.Check(1381, &shot.zeroScore);
    BindPlaceAndOther();
}

void cCmdCharaSummonDlg::ShowState()
{
    // The base runs first, so the rules below have the last word on 1394 and 1261.
    cCmdSummonDlgBase::ShowState();
    m_Ctrls.Enable(1394, m_Ctrls.IsChecked(1393));
    const int mode = m_Ctrls.ComboData(1129);
    // The side number can be edited in mode 2 only; with no mode selected (-1) it keeps its state.
    if (mode >= 0 && mode <= 2)
        m_Ctrls.Enable(1261, mode == 2);
}
