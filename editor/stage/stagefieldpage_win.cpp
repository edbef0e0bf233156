/*
 * Runs a settings page whose controls come from a row table: they are bound to the program's stage
 * on construction, filled when the window is created and stored by Apply.
 */
#include "editor/stage/stagefieldpage_win.h"

#include "app/programstage.h"
#include "data/stage.h"

#include <prsht.h>

cStageFieldPage::cStageFieldPage(uint16_t dlgId, const sStagePageRows& rows, cWindow* owner, cWindowManager* manager)
    : cDialog(dlgId, owner, WindowKindPage, manager)
{
    m_Fields.Build(rows, ProgramStage());
}

cStageFieldPage::~cStageFieldPage()
{
    // Destroyed here, while m_Fields still exists; the base destructor runs only after the members
    // are gone.
    Destroy();
}

int cStageFieldPage::ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const int result = DefProc(hWnd, msg, wParam, lParam);
    if (msg == WM_NOTIFY) {
        const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header && header->code == static_cast<UINT>(PSN_SETACTIVE))
            UpdateEnable();
    }
    return result;
}

void cStageFieldPage::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    m_Fields.Register(this);
    UpdateCtrls();
    UpdateEnable();
    OnFieldsShown();
    // Set last: filling the edits sends change commands, which must not reach UpdateEnable or mark
    // the sheet as changed.
    m_Initialised = 1;
}

void cStageFieldPage::OnCommand(WPARAM wParam, LPARAM lParam)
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

void cStageFieldPage::Apply()
{
    if (m_hWnd)
        ApplyCtrls();
}
