#pragma once
// ステータス条件 (269): a status of a subject, or a variable, compared with
// a constant, a random range, another status or a variable. A new condition
// starts on variable 1 on both sides.
#include "editor/entries/conddlg_win.h"
#include "editor/shared/statuscondrules.h"
#include "ui/ctrlcheck_win.h"
#include "ui/ctrlcombo_win.h"
#include "ui/ctrleditval_win.h"

constexpr uint16_t StatusCondDlgId = 269;

class cStatusCondDlg : public cCondDlg {
public:
    cStatusCondDlg(cWindow* parent, cWindowManager* manager, cCtrl* centreOn, int centre, const CondEditParam& param);
    ~cStatusCondDlg() override;

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void UpdateEnables() override;
    // A choice passed on the way enables the fields as it would.
    void ShowPassedChoice(uint16_t id) override;

    // A variable side's enabling (the shown choices) and list (the settled ones).
    void UpdateLeftVar();
    void UpdateRightVar();
    // A status picked in 1401 (left) or 1176 (operand).
    void OnStatusPicked(uint16_t comboId);

    // The status picked last in any dialog of this kind, for the program's run.
    static cStatusPickMemory LastStatusPick;

private:
    enum eCombo { LeftKind, Subject, Item, Scope, OperandMode, OperandSubject, OperandItem, OperandScope,
                  Compare, ComboCount };
    enum eNumber { Value, RangeLow, RangeHigh, NumberCount };
    enum eSide { Left, Right };

    // The choices the lists show, or (settled) the ones the author settled on.
    sStatusCondShown Shown(bool settled = false);
    void ShowEnables();
    // ％で指定 by the settled left side, the same whichever way the author
    // came to it; a side that allows no percentage clears it.
    void UpdatePercent();
    void EnableVarSide(eSide side, const sCondVarSide& how);
    void FillVarSide(eSide side, const sCondVarSide& how);
    void Rename(eSide side);
    cCtrlCombo<int8_t>& Combo(eCombo c) { return m_Combos[c].m_Ctrl; }

    // Refills only when a combo's list changes, so a combo showing no row
    // (a stored index outside its list) keeps the stored value.
    void ShowStatusList(eCombo combo, bool game);

    cEdCond m_Unbound;
    const cVector<std::string>* m_StatusList[2] = {nullptr, nullptr};   // of 1401 and 1176
    int m_VarList[2] = {-1, -1};                                        // eCondVarList of 1402 and 1051
    cVector<std::string> m_Subjects;
    cVector<std::string> m_CharaStatuses;
    cVector<std::string> m_GameStatuses;
    cVector<std::string> m_VarRows[2];
    cCtrlComboArray<int8_t> m_Combos{ComboCount};
    cCtrlComboArray<int16_t> m_Vars{2};
    cCtrlEditValArray<int32_t> m_Numbers{NumberCount};
    cCtrlCheckArray<int8_t> m_Percent{1};
    cCtrlArray<cCtrlElem<cCtrlButton, CtrlIdParam>> m_Renames{2};
};
