#pragma once
// What the common, stage and character variable conditions share: a
// variable, the number it is compared with and the comparison. A new
// condition starts on variable 1.
#include "editor/entries/conddlg_win.h"
#include "editor/shared/statuscondrules.h"
#include "ui/ctrlcombo_win.h"
#include "ui/ctrleditval_win.h"

class cVarCondDlg : public cCondDlg {
public:
    cVarCondDlg(uint16_t resId, cWindow* parent, cWindowManager* manager, cCtrl* centreOn, int centre,
                const CondEditParam& param, eCondVarList list, uint16_t varId);
    ~cVarCondDlg() override;

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;

protected:
    // The "_" button: common and stage variables can be renamed.
    void Rename();

    eCondVarList m_List;
    cVector<std::string> m_VarRows;
    cEdCond m_Unbound;   // binds the controls when there is no condition
    cCtrlComboArray<int16_t> m_Var{1};
    cCtrlEditValArray<int32_t> m_Value{1};
    cCtrlComboArray<int8_t> m_Compare{1};
    cCtrlArray<cCtrlElem<cCtrlButton, CtrlIdParam>> m_Rename;
};
