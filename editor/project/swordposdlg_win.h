#pragma once
// cSwordPosDlg: the sword position dialog "ソードの位置" (223), the row editor
// of the sword type page's position list. It edits the position at the list's
// current row inside the page's edit copy; its controls write only on OK.
#include "data/dbswordframe.h"
#include "ui/ctrlcheck_win.h"
#include "ui/ctrlcombo_win.h"
#include "editor/project/dbsubdlg_win.h"
#include "ui/ctrleditval_win.h"
#include "ui/ctrllist_win.h"

class cSwordPosDlg : public cDbSubDlg {
public:
    cSwordPosDlg(uint16_t resId, cWindow* parent, int kind, cWindowManager* manager, cCtrl* centreOn, int centre,
                 cCtrlList<cDbSwordFrame>* list);
    ~cSwordPosDlg() override { Destroy(); }

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;

    cDbSwordFrame* m_lpFrame = nullptr;
    cDbSwordFrame m_NoFrame;   // edited when the list has no current row

private:
    cCtrlComboArray<int32_t> m_Direction{1};
    cCtrlCheckArray<int32_t> m_Flips{2};
    cCtrlEditValArray<int32_t> m_Values{7};
};
