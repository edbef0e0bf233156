#pragma once
// ステータス条件2 (274): a flag of a character or a scroll flag of the
// system compared with one of its values. A character flag is stored as its
// row ("消滅" is not offered, so the list starts at 1), a scroll flag as its
// list position; a value is stored from the flag's lowest value on. A new
// condition starts on "透明".
#include "editor/entries/conddlg_win.h"
#include "editor/shared/statuscondrules.h"
#include "ui/ctrlcombo_win.h"

constexpr uint16_t StatusCond2DlgId = 274;

class cStatusCond2Dlg : public cCondDlg {
public:
    cStatusCond2Dlg(cWindow* parent, cWindowManager* manager, cCtrl* centreOn, int centre,
                    const CondEditParam& param);
    ~cStatusCond2Dlg() override;

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    // The flags of the shown subject, then their values.
    void UpdateEnables() override;
    // The value names of the shown flag.
    void UpdateValueList();

private:
    cEdCond m_Unbound;
    // What the two lists show; they are refilled only when it changes, so a
    // combo showing no row keeps the stored value.
    bool m_ScrollFlags = false;
    const cStateInfo* m_ValueFlag = nullptr;
    cVector<std::string> m_Subjects;
    sStatusCond2Flags m_Flags;
    cVector<std::string> m_Values;
    cCtrlComboArray<int8_t> m_Subject{1};
    cCtrlComboArray<int8_t> m_Flag{1};
    cCtrlComboArray<int16_t> m_Value{1};
    cCtrlComboArray<int8_t> m_Compare{1};
};
