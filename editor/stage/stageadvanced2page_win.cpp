/*
 * Shows the rows of Advanced2PageRows through the base page and adds labels for the hit ranges.
 * The constructor gives the labels their ids, and OnFieldsShown later registers them and extends
 * their text.
 */
#include "editor/stage/stageadvanced2page_win.h"

#include "editor/stage/stagesettingsids.h"

cStageAdvanced2Page::cStageAdvanced2Page(cWindow* owner, cWindowManager* manager)
    : cStageFieldPage(StageAdvanced2PageDlgId, Advanced2PageRows(), owner, manager)
{
    for (int i = 0; i < HitRangeRowCount; ++i)
        m_Labels[i].m_Param.Set(HitRangeRows[i].label);
}

void cStageAdvanced2Page::UpdateEnable()
{
    for (const sRangeShowRow& row : RangeShowRows) {
        cCtrlCombo<int32_t>* display = m_Fields.Combo(row.display);
        cCtrlCombo<int32_t>* colour = m_Fields.Combo(row.colour);
        // A display value of 0 turns the colour combo off; a row lacking either combo is skipped.
        if (display && colour)
            colour->Enable(display->GetData() != 0 ? 1 : 0);
    }
}

void cStageAdvanced2Page::OnFieldsShown()
{
    RegisterCtrlsPlain(this, m_Labels);
    for (int i = 0; i < HitRangeRowCount; ++i) {
        cCtrlPlain& label = m_Labels[i].m_Ctrl;
        if (!label.m_hWnd)
            continue;
        // The dialog's own text is read back first, so the suffix is appended to it and the
        // wording stays in the resource.
        char text[256] = {};
        GetWindowTextA(label.m_hWnd, text, sizeof text);
        label.SetText((text + HitRangeDefaultSuffix(HitRangeRows[i])).c_str());
    }
}
