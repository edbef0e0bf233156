#include "editor/stage/stageadvancedpage_win.h"

#include "app/programstage.h"
#include "data/stage.h"
#include "editor/stage/stagesettingsids.h"

#include <prsht.h>

cStageAdvancedPage::cStageAdvancedPage(cWindow* owner, cWindowManager* manager)
    : cDialog(StageAdvancedPageDlgId, owner, WindowKindPage, manager)
{
    m_Fields.Build(AdvancedPageRows(), ProgramStage());
}

cStageAdvancedPage::~cStageAdvancedPage()
{
    Destroy();
}

int cStageAdvancedPage::ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const int result = DefProc(hWnd, msg, wParam, lParam);
    if (msg == WM_NOTIFY) {
        const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header && header->code == static_cast<UINT>(PSN_SETACTIVE))
            UpdateEnable();
    }
    return result;
}

void cStageAdvancedPage::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    m_Fields.Register(this);
    UpdateCtrls();
    UpdateEnable();
    m_Initialised = 1;
}

void cStageAdvancedPage::OnCommand(WPARAM wParam, LPARAM lParam)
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

void cStageAdvancedPage::UpdateEnable()
{
    for (int i = 0; i < VanishRowCount; ++i) {
        const int on = m_Fields.IsChecked(static_cast<uint16_t>(FirstVanishCheckId + i)) ? 1 : 0;
        if (cCtrlEditVal<int32_t>* margin = m_Fields.Edit(static_cast<uint16_t>(FirstVanishEditId + i)))
            margin->Enable(on);
    }
}

void cStageAdvancedPage::Apply()
{
    if (m_hWnd)
        ApplyCtrls();
}
