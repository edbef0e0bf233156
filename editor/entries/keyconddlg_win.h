#pragma once
// The key condition dialog "キー条件" (dialog 204): the state of each of the
// nineteen keys, the press duration and how the keys combine, for one key
// condition of the flow being edited. Its controls are bound to the live
// record; only OK stores them, so キャンセル leaves the record as it was.
#include "ui/ctrlcheck_win.h"
#include "ui/ctrlcombo_win.h"
#include "ui/ctrleditval_win.h"
#include "ui/dialog_win.h"

class cEdKeyCond;

class cKeyCondDlg : public cDialog {
public:
    // Built by the key-condition list's row edit; centreOn is the list.
    cKeyCondDlg(uint16_t resId, cWindow* parent, int kind, cWindowManager* manager, cCtrl* centreOn, int centre,
                cEdKeyCond* target);
    ~cKeyCondDlg() override;

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    int ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;

    // The end of the duration never lies before its start, and neither is
    // edited while the duration is unbounded.
    void UpdateState();

private:
    static constexpr int KeyCount = 19;

    cEdKeyCond* m_lpTarget;
    cCtrlComboArray<uint8_t> m_Keys{KeyCount};
    cCtrlComboArray<int8_t> m_Judge{1};
    cCtrlCheckArray<int8_t> m_Checks{2};   // front/back, unbounded
    cCtrlEditValArray<int16_t> m_Times{2}; // from, to
};
