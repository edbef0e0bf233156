#include "editor/stage/stageadvanced2page_win.h"

#include "app/programstage.h"
#include "data/stage.h"
#include "editor/stage/stagesettingsids.h"

#include <prsht.h>

cStageAdvanced2Page::cStageAdvanced2Page(cWindow* owner, cWindowManager* manager)
    : cDialog(StageAdvanced2PageDlgId, owner, WindowKindPage, manager)
{
    m_Fields.Build(Advanced2PageRows(), ProgramStage());
    for (int i = 0; i < HitRangeRowCount; ++i)
        m_Labels[i].m_Param.Set(HitRangeRows[i].label);
}

cStageAdvanced2Page::~cStageAdvanced2Page()
{
    Destroy();
}

int cStageAdvanced2Page::ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const int result = DefProc(hWnd, msg, wParam, lParam);
    if (msg == WM_NOTIFY) {
        const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header && header->code == static_cast<UINT>(PSN_SETACTIVE))
            UpdateEnable();
    }
    return result;
}

void cStageAdvanced2Page::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    m_Fields.Register(this);
    RegisterCtrlsPlain(this, m_Labels);
    UpdateCtrls();
    UpdateEnable();
    AppendDefaultsToLabels();
    m_Initialised = 1;
}

void cStageAdvanced2Page::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (!PreCommand(wParam))
        return;
    cDialog::OnCommand(wParam, lParam);
    if (m_Initialised && FindChangedCtrl(wParam))
        UpdateEnable();
    RedrawList();
    if (m_Initialised)
        NotifySheetChanged();
}

void cStageAdvanced2Page::UpdateEnable()
{
    for (const sRangeShowRow& row : RangeShowRows) {
        cCtrlCombo<int32_t>* display = m_Fields.Combo(row.display);
        cCtrlCombo<int32_t>* colour = m_Fields.Combo(row.colour);
        if (display && colour)
            colour->Enable(display->GetData() != 0 ? 1 : 0);
    }
}

void cStageAdvanced2Page::Apply()
{
    if (m_hWnd)
        ApplyCtrls();
}

void cStageAdvanced2Page::AppendDefaultsToLabels()
{
    for (int i = 0; i < HitRangeRowCount; ++i) {
        cCtrlPlain& label = m_Labels[i].m_Ctrl;
        if (!label.m_hWnd)
            continue;
        char text[256] = {};
        GetWindowTextA(label.m_hWnd, text, sizeof text);
        label.SetText((text + HitRangeDefaultSuffix(HitRangeRows[i])).c_str());
    }
}
