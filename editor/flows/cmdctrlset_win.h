#pragma once
// cCmdCtrlSet: the bound controls of one command dialog, in typed vectors. The
// dialog's constructor adds one binding per control; its initialisation
// registers them all at once (the vectors are sized then and never again).
// The lookups find a control of any kind by its item id.
#include "ui/ctrl_win.h"
#include "ui/ctrlcheck_win.h"
#include "ui/ctrlcombo_win.h"
#include "ui/ctrleditval_win.h"

#include <cstdint>
#include <string>
#include <vector>

class cDialog;

class cCmdCtrlSet {
public:
    void Edit(uint16_t id, int16_t* var, int16_t low, int16_t high, uint16_t spin);
    void Edit8(uint16_t id, int8_t* var, int8_t low, int8_t high, uint16_t spin);
    void Edit32(uint16_t id, int32_t* var, int32_t low, int32_t high, uint16_t spin);
    void EditDouble(uint16_t id, double* var, double low, double high, uint16_t spin, double step);
    void Check(uint16_t id, int8_t* var);
    void Combo(uint16_t id, int8_t* var, const char* const* table, int offset = 0);
    void Combo(uint16_t id, int8_t* var, const cVector<std::string>* rows, int offset = 0);
    void Combo(uint16_t id, int16_t* var, const cVector<std::string>* rows, int offset = 0);
    void Combo(uint16_t id, int32_t* var, const char* const* table);
    void Plain(uint16_t id);
    void Button(uint16_t id);

    void Register(cDialog* dialog);

    void Enable(uint16_t id, bool flag);
    void Show(uint16_t id, bool flag);
    void SetText(uint16_t id, const char* text);
    bool IsChecked(uint16_t id);
    void SetCheck(uint16_t id, bool checked);
    // The value the combo's selection stands for; -1 with nothing selected.
    int ComboData(uint16_t id);
    // The same for the choice the author settled on (cDialog::SettledRow):
    // what a rule that changes a value reads, while another row is only
    // passed.
    int SettledComboData(uint16_t id);
    // The row selected, -1 for none.
    int ComboRow(uint16_t id);
    // The current value of a numeric edit of any width.
    double EditValue(uint16_t id);
    void SetEditValue(uint16_t id, int value);
    void SetEditRange(uint16_t id, int low, int high);
    // Refills a combo from rows that were rebuilt; the bound value stays selected.
    void SetComboRows(uint16_t id, const cVector<std::string>* rows);
    void SetComboTable(uint16_t id, const char* const* table);

    cCtrlEditValArray<int16_t> m_Edit16;
    cCtrlEditValArray<int8_t> m_Edit8;
    cCtrlEditValArray<int32_t> m_Edit32;
    cCtrlEditValArray<double> m_EditDouble;
    cCtrlCheckArray<int8_t> m_Checks;
    cCtrlComboArray<int8_t> m_Combo8;
    cCtrlComboArray<int16_t> m_Combo16;
    cCtrlComboArray<int32_t> m_Combo32;
    cCtrlArray<cCtrlElem<cCtrlPlain, CtrlIdParam>> m_Plain;
    cCtrlArray<cCtrlElem<cCtrlButton, CtrlIdParam>> m_Buttons;

private:
    cCtrl* Find(uint16_t id);
    int ComboValueOf(uint16_t id, bool settled);

    std::vector<CtrlEditValParam<int16_t>> m_Edit16Params;
    std::vector<CtrlEditValParam<int8_t>> m_Edit8Params;
    std::vector<CtrlEditValParam<int32_t>> m_Edit32Params;
    std::vector<CtrlEditValParam<double>> m_DoubleParams;
    std::vector<CtrlBinding<int8_t>> m_CheckParams;
    std::vector<CtrlComboParam<int8_t>> m_Combo8Params;
    std::vector<CtrlComboParam<int16_t>> m_Combo16Params;
    std::vector<CtrlComboParam<int32_t>> m_Combo32Params;
    std::vector<CtrlIdParam> m_PlainParams;
    std::vector<CtrlIdParam> m_ButtonParams;
};
