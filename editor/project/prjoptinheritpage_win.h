#pragma once
// The inheritance page (dialog 146, "継承のデフォルト") of the project options
// window: per entry kind, which palette an entry inherits from by default and
// which of its fields inherit, in each of the three situations ステージ,
// コモン→配置 and ステージ→配置. Bound directly to the global project
// options (InheritBoxIds and InheritSourceComboIds say where each control
// binds); stored when the window applies.
#include "ui/ctrlarray.h"
#include "ui/ctrlcheck_win.h"
#include "ui/ctrlcombo_win.h"
#include "ui/dialog_win.h"

#include <cstdint>

class cPrjOptInheritPage : public cDialog {
public:
    // Gives every flag vector of the project options its kind's length first.
    cPrjOptInheritPage(cWindow* owner, cWindowManager* manager);
    ~cPrjOptInheritPage() override;

    int ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;

    // The controls into the project options; nothing before the page was shown.
    void Store() { ApplyCtrls(); }
    // The controls show the project options again when the page is next activated.
    void RequestRefresh() { m_RefreshPending = 1; }

private:
    int32_t m_RefreshPending = 0;
    cCtrlCheckArray<uint8_t> m_Boxes;
    cCtrlComboArray<int32_t> m_Combos;
};
