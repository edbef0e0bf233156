/*
 * Edits a command that changes flows: an operation, a flow id and a list of flows kept inside the
 * command. The combos decide which controls are enabled. The button opens the nested flow page on
 * the command's own list, passing the list and both choices through the entry window's shared
 * context. A guard object marks the end of that edit and releases the dialog.
 */
#include "editor/flows/cmdflowchangedlg_win.h"

#include "base/windowhold_win.h"
#include "data/cmdnames.h"
#include "data/edcommand.h"
#include "data/edflow.h"
#include "editor/shared/entryeditcontext.h"
#include "editor/flows/nestedflowpage_win.h"
#include "editor/flows/statecmdids.h"
#include "editor/flows/statecmdrules.h"
#include "ui/ctrlregistry.h"

namespace {

// Ends the nested edit and gives the dialog back on every way out: the
// dialog waits, held disabled, while the nested flow page runs over it.
class cNestedEditGuard {
public:
    cNestedEditGuard(cWindow& dialog, sNestedFlowEdit& nested) : m_Nested(nested) { m_Held.Take(dialog.m_hWnd); }
    ~cNestedEditGuard()
    {
        // The null pointer marks that no nested edit is running; it is set before the dialog can
        // be used again.
        m_Nested.flows = nullptr;
        m_Held.GiveBack();
    }
    // A copy would end the edit and give the dialog back a second time.
    cNestedEditGuard(const cNestedEditGuard&) = delete;
    cNestedEditGuard& operator=(const cNestedEditGuard&) = delete;

private:
    sNestedFlowEdit& m_Nested;
    cWindowHold m_Held;
};

}

cCmdFlowChangeDlg::cCmdFlowChangeDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit,
                                     cWindowManager* manager, cCtrl* owner, int centre)
    : cFlowCmdDlg(resId, parent, kind, edit, manager, owner, centre)
{
    int32_t* slot = &Command().params[0];
    m_Combos[ComboOperation].m_Param.SetTable(FlowChangeOpId, &slot[0], FlowChangeOpNames, 0);
    m_Combos[ComboFlowId].m_Param.SetTable(FlowChangeFlowId, &slot[1], FlowDeleteIdNames, 0);
    m_SetFlows[0].m_Param.Set(FlowChangeSetFlowsId);
}

void cCmdFlowChangeDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cFlowCmdDlg::OnInitDialog(wParam, lParam);
    SetWindowTextA(m_hWnd, "フローの変更");
    RegisterCtrlsCombo(this, m_Combos);
    RegisterCtrlsButton(this, m_SetFlows);
    FinishInit();
}

void cCmdFlowChangeDlg::UpdateState()
{
    const sFlowChangeEnable e = FlowChangeEnableFor(m_Combos[ComboOperation].m_Ctrl.GetData());
    // An operation the rule does not know leaves both controls as they are.
    if (!e.known)
        return;
    m_Combos[ComboFlowId].m_Ctrl.Enable(e.flowId);
    m_SetFlows[0].m_Ctrl.Enable(e.setFlows);
}

int cCmdFlowChangeDlg::OnOwnCommand(uint16_t id)
{
    if (id != FlowChangeSetFlowsId)
        return 0;
    EditFlows();
    return 1;
}

void cCmdFlowChangeDlg::EditFlows()
{
    // The flow page works inside an entry window's context: without one
    // there is nothing to run it in.
    if (!m_Edit.entry) {
        MessageBeep(MB_OK);
        return;
    }
    cEntryEditContext& entry = *m_Edit.entry;
    cVector<cEdFlow>& flows = Command().subFlows;
    entry.nested.flows = &flows;
    // Both choices come from the combos because the params may still hold the values from before
    // this edit.
    entry.nested.operation = m_Combos[ComboOperation].m_Ctrl.GetData();
    entry.nested.flowId = m_Combos[ComboFlowId].m_Ctrl.GetData();
    // From here on, every exit, an exception included, clears the nested pointer and gives the
    // dialog back.
    cNestedEditGuard guard(*this, entry.nested);
    // The page starts with at least one flow. Growing the list may move its elements, but the
    // context points to the vector itself and stays valid.
    if (flows.empty())
        flows.push_back(cEdFlow());
    // The guard ends when this function returns, so the call has to last as long as the nested
    // edit.
    RunNestedFlowPage(this, m_lpWndMgr, entry);
}
