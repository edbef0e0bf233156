#pragma once
// 距離条件 (219): the distance to the player or the target, measured along a
// shape, within or outside a number of half blocks. A new condition starts
// at 10.
#include "editor/entries/conddlg_win.h"
#include "ui/ctrlcombo_win.h"
#include "ui/ctrleditval_win.h"

constexpr uint16_t DistanceCondDlgId = 219;

class cDistanceCondDlg : public cCondDlg {
public:
    cDistanceCondDlg(cWindow* parent, cWindowManager* manager, cCtrl* centreOn, int centre,
                     const CondEditParam& param);
    ~cDistanceCondDlg() override;

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;

private:
    cEdCond m_Unbound;
    cCtrlComboArray<int8_t> m_Combos{3};
    cCtrlEditValArray<int32_t> m_Distance{1};
};
