/*
 * Binds the grid of inheritance check boxes and palette combos to PrjOption by asking InheritBoxAt
 * and InheritComboAt where the n-th control belongs. Controls are filled when the dialog starts or
 * on activation after RequestRefresh, and Store writes them back.
 */
#include "editor/project/prjoptinheritpage_win.h"

#include "app/appobjects_win.h"
#include "editor/project/prjoptionids.h"
#include "editor/project/prjoptionwnd.h"

#include <prsht.h>

cPrjOptInheritPage::cPrjOptInheritPage(cWindow* owner, cWindowManager* manager)
    : cDialog(PrjOptInheritDlgId, owner, WindowKindPage, manager), m_Boxes(InheritBoxCount),
      m_Combos(InheritRunCount)
{
    // Must come before the loops: they take the addresses of single flags, so each vector needs
    // its full length first and must not be resized while the page is bound.
    PadInheritFlags(PrjOption);
    for (int n = 0; n < InheritBoxCount; ++n) {
        const sInheritBox box = InheritBoxAt(n);
        m_Boxes[n].m_Param.Set(box.id, &PrjOption.DefInheritCheck[box.slot][box.flag]);
    }
    for (int n = 0; n < InheritRunCount; ++n) {
        const sInheritCombo combo = InheritComboAt(n);
        CtrlComboParam<int32_t>& param = m_Combos[n].m_Param;
        param.SetTable(combo.id, &PrjOption.defSrcKind[combo.slot],
                       combo.situation == SituationStagePlaced ? InheritSourceRowsStage : InheritSourceRowsCommon, 0);
        // The values run parallel to the rows: row 1 stores 2 for a ステージ→配置 combo and 1 for the
        // others. The address stays valid because the vectors are static.
        param.valueTable = &InheritSourceValues(combo.situation);
    }
}

cPrjOptInheritPage::~cPrjOptInheritPage()
{
    Destroy();
}

int cPrjOptInheritPage::ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const int result = DefProc(hWnd, msg, wParam, lParam);
    if (msg == WM_NOTIFY) {
        const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header && header->code == static_cast<UINT>(PSN_SETACTIVE)) {
            if (m_RefreshPending) {
                UpdateCtrlsLocked(0);
                m_RefreshPending = 0;
            }
            SetWindowLongPtrA(hWnd, DWLP_MSGRESULT, 0);
            return 1;
        }
    }
    return result;
}

void cPrjOptInheritPage::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    RegisterCtrlsCheck(this, m_Boxes);
    RegisterCtrlsCombo(this, m_Combos);
    m_RefreshPending = 0;
    UpdateCtrls();
    // Only from here on do commands mark the sheet changed, so filling the controls does not.
    m_Initialised = 1;
}

void cPrjOptInheritPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (!PreCommand(wParam))
        return;
    cDialog::OnCommand(wParam, lParam);
    if (m_Initialised)
        NotifySheetChanged();
}
