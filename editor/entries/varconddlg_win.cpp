/*
 * Edits a condition that compares one variable with a number, for whichever variable list the
 * derived dialog names. The list decides in the constructor where the rows come from and whether
 * there is a rename button; OnInitDialog then registers the controls, and OnCommand picks out the
 * rename click.
 */
#include "editor/entries/varconddlg_win.h"

#include "data/varwording.h"
#include "editor/entries/condids.h"
#include "editor/shared/renamevariable_win.h"

cVarCondDlg::cVarCondDlg(uint16_t resId, cWindow* parent, cWindowManager* manager, cCtrl* centreOn, int centre,
                         const CondEditParam& param, eCondVarList list, uint16_t varId)
    : cCondDlg(resId, parent, manager, centreOn, centre, param), m_List(list),
      m_Rename(list == CondVarChara ? 0 : 1)
{
    cEdCond& c = m_Param.target ? *m_Param.target : m_Unbound;
    if (m_Param.isNew)
        c.varNo = 1;
    if (list == CondVarChara) {
        m_Var[0].m_Param.SetTable(varId, &c.varNo, CharaVarNames, 1);
    } else {
        VarRows(m_VarRows, list == CondVarStage ? 1 : 0);
        m_Var[0].m_Param.SetList(varId, &c.varNo, &m_VarRows, 1);
        // For character variables m_Rename is created with no elements, so index 0 exists only in
        // this branch.
        m_Rename[0].m_Param.Set(CondRenameId);
    }
    m_Value[0].m_Param.Set(CondValueId, &c.value, -999999, 999999, CondValueSpinId, 1);
    m_Compare[0].m_Param.SetTable(CondCompareId, &c.compare, CompareNames, 0);
}

cVarCondDlg::~cVarCondDlg()
{
    Destroy();
}

void cVarCondDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cCondDlg::OnInitDialog(wParam, lParam);
    RegisterCtrlsCombo(this, m_Var);
    RegisterCtrlsEditVal(this, m_Value);
    RegisterCtrlsCombo(this, m_Compare);
    RegisterCtrlsButton(this, m_Rename);
    UpdateCtrls();
    UpdateEnables();
    m_Initialised = 1;
}

void cVarCondDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The m_List test keeps Rename from touching m_Rename[0] when that array is empty.
    if (LOWORD(wParam) == CondRenameId && HIWORD(wParam) == BN_CLICKED && m_List != CondVarChara) {
        Rename();
        return;
    }
    cCondDlg::OnCommand(wParam, lParam);
}

void cVarCondDlg::Rename()
{
    cCtrlCombo<int16_t>& combo = m_Var[0].m_Ctrl;
    const int scope = m_List == CondVarStage ? 1 : 0;
    const int number = combo.GetCurSel() >= 0 ? combo.GetData() : 0;
    if (!RenameVariable(scope, number, &combo, &m_Rename[0].m_Ctrl))
        return;
    // The rows are rebuilt first, since the combo is bound to this same vector and Refill should
    // show the new name.
    VarRows(m_VarRows, scope);
    combo.Refill();
}
