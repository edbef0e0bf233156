#pragma once
// ステータス条件3 (275): whether a character faces left or right, stands on
// a block or is on screen.
#include "editor/entries/conddlg_win.h"
#include "ui/ctrlcombo_win.h"

constexpr uint16_t StatusCond3DlgId = 275;

class cStatusCond3Dlg : public cCondDlg {
public:
    cStatusCond3Dlg(cWindow* parent, cWindowManager* manager, cCtrl* centreOn, int centre,
                    const CondEditParam& param);
    ~cStatusCond3Dlg() override;

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;

private:
    cEdCond m_Unbound;
    cVector<std::string> m_Subjects;
    cCtrlComboArray<int8_t> m_Combos{3};
};
