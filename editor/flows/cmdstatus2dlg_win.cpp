#include "editor/flows/cmdstatus2dlg_win.h"

#include "data/cmdnames.h"
#include "data/edcommand.h"
#include "editor/flows/statecmdids.h"
#include "editor/flows/statecmdrules.h"

#include <utility>

namespace {

// The refills act on the settled choices: a refill moves a value the new
// list has no row for.
int32_t Settled(const cCtrlCombo<int32_t>& combo, int32_t stored)
{
    return combo.m_hWnd && combo.SettledSel() >= 0 ? combo.SettledData() : stored;
}

// A new first value that leaves the bound slot alone: the slot takes what
// the list shows only on OK.
void SetOffset(cCtrlCombo<int32_t>& combo, int32_t offset)
{
    int32_t* bound = combo.m_lpVar;
    combo.m_lpVar = nullptr;
    combo.SetMin(offset);
    combo.m_lpVar = bound;
}

}

cCmdStatus2Dlg::cCmdStatus2Dlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit,
                               cWindowManager* manager, cCtrl* owner, int centre)
    : cFlowCmdDlg(resId, parent, kind, edit, manager, owner, centre)
{
    if (IsNew())
        SetNewStatus2Cmd(Command());
    int32_t* slot = &Command().params[0];
    Status2FlagNames(m_FlagNames, slot[0]);
    m_ValueFlag = Status2Flag(slot[0], slot[1]);
    int32_t lowest = 0;
    Status2ValueNames(m_ValueNames, lowest, m_ValueFlag);
    m_Combos[ComboObject].m_Param.SetTable(Status2ObjectId, &slot[0], SelfTargetSystemNames, 0);
    m_Combos[ComboFlag].m_Param.SetList(Status2FlagId, &slot[1], &m_FlagNames, 0);
    m_Combos[ComboValue].m_Param.SetList(Status2ValueId, &slot[2], &m_ValueNames, lowest);
    // The object refills the flags and the flag the values: only for the
    // choice the author settles on.
    SettleChoice(Status2ObjectId, {Status2FlagId, Status2ValueId});
    SettleChoice(Status2FlagId, {Status2ValueId});
}

void cCmdStatus2Dlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cFlowCmdDlg::OnInitDialog(wParam, lParam);
    RegisterCtrlsCombo(this, m_Combos);
    FinishInit();
}

void cCmdStatus2Dlg::UpdateState()
{
    // Only another list refills: a refill would move a flag that is in no
    // row (a damaged command) onto the first row.
    cVector<std::string> names;
    Status2FlagNames(names, Settled(m_Combos[ComboObject].m_Ctrl, Command().params[0]));
    if (names != m_FlagNames) {
        m_FlagNames = std::move(names);
        m_Combos[ComboFlag].m_Ctrl.SetStrings(&m_FlagNames);
    }
    UpdateValues();
}

void cCmdStatus2Dlg::UpdateValues()
{
    const int32_t* slot = &Command().params[0];
    const cCtrlCombo<int32_t>& flags = m_Combos[ComboFlag].m_Ctrl;
    const cStateInfo* flag = Status2Flag(Settled(m_Combos[ComboObject].m_Ctrl, slot[0]),
                                         flags.SettledSel() >= 0 ? flags.SettledData() : -1);
    if (flag == m_ValueFlag)
        return;
    m_ValueFlag = flag;
    int32_t lowest = 0;
    Status2ValueNames(m_ValueNames, lowest, flag);
    cCtrlCombo<int32_t>& value = m_Combos[ComboValue].m_Ctrl;
    value.SetStrings(&m_ValueNames);
    SetOffset(value, lowest);
}
