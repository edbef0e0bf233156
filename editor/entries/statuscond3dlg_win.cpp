/*
 * Edits a condition on a character's state through three combos bound to the condition's subject,
 * status and compare fields. The constructor describes each combo, and OnInitDialog registers them
 * and then updates them.
 */
#include "editor/entries/statuscond3dlg_win.h"

#include "data/cmdnames.h"
#include "data/condnames.h"
#include "editor/entries/condids.h"

cStatusCond3Dlg::cStatusCond3Dlg(cWindow* parent, cWindowManager* manager, cCtrl* centreOn, int centre,
                                 const CondEditParam& param)
    : cCondDlg(StatusCond3DlgId, parent, manager, centreOn, centre, param)
{
    cEdCond& c = m_Param.target ? *m_Param.target : m_Unbound;
    SubjectRows(m_Subjects, false);
    m_Combos[0].m_Param.SetList(StateSubjectId, &c.subject, &m_Subjects, 0);
    m_Combos[1].m_Param.SetTable(StateItemId, &c.status, CharaStateNames, 0);
    m_Combos[2].m_Param.SetTable(CondCompareId, &c.compare, TruthNames, 0);
}

cStatusCond3Dlg::~cStatusCond3Dlg()
{
    // Members are destroyed after this body, so the combos and m_Subjects still exist while
    // Destroy runs.
    Destroy();
}

void cStatusCond3Dlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cCondDlg::OnInitDialog(wParam, lParam);
    RegisterCtrlsCombo(this, m_Combos);
    UpdateCtrls();
    m_Initialised = 1;
}
