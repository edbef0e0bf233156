/*
 * Turns a page's row tables into controls bound directly to the fields of one stage. Build has to
 * run before Register, which attaches the controls Build made.
 */
#include "editor/stage/stagefieldctrls_win.h"

#include "ui/dialog_win.h"

void cStageFieldCtrls::Build(const sStagePageRows& rows, cStageSettings& stage)
{
    m_Edits.Reset(static_cast<int>(rows.edits.size()));
    for (int i = 0; i < m_Edits.Count(); ++i) {
        // The row's function returns the address of a field inside the given stage, so that stage
        // must outlive these controls.
        const sStageEditRow& r = rows.edits[i];
        m_Edits[i].m_Param.Set(r.id, r.field(stage, r.index), r.minimum, r.maximum, r.spin, 1);
    }
    m_Checks.Reset(static_cast<int>(rows.checks.size()));
    for (int i = 0; i < m_Checks.Count(); ++i) {
        const sStageCheckRow& r = rows.checks[i];
        m_Checks[i].m_Param.Set(r.id, r.field(stage, r.index));
    }
    m_Combos.Reset(static_cast<int>(rows.combos.size()));
    for (int i = 0; i < m_Combos.Count(); ++i) {
        const sStageComboRow& r = rows.combos[i];
        m_Combos[i].m_Param.SetTable(r.id, r.field(stage, r.index), r.names, r.offset);
    }
}

void cStageFieldCtrls::Register(cDialog* page)
{
    RegisterCtrlsEditVal(page, m_Edits);
    RegisterCtrlsCheck(page, m_Checks);
    RegisterCtrlsCombo(page, m_Combos);
}

bool cStageFieldCtrls::IsChecked(uint16_t id)
{
    // An id without a check box on this page counts as not ticked.
    cCtrlCheck<int32_t>* check = Check(id);
    return check && check->GetCheck() == BST_CHECKED;
}

int32_t cStageFieldCtrls::Value(uint16_t id)
{
    cCtrlEditVal<int32_t>* edit = Edit(id);
    // An id without an edit gives 0, the same as an edit showing 0.
    return edit ? edit->GetValue() : 0;
}
