#pragma once
// cCmdStatusDlg (215, "ステータスの操作"): a status of an object, or a
// variable, receives the result of an operator applied with a constant, a
// random range, a status or a variable. The lists follow the kinds chosen;
// the left status also decides the operand ranges and whether a percentage
// can be given.
#include "editor/flows/flowcmddlg_win.h"
#include "editor/flows/statuscmdview.h"
#include "ui/ctrlcheck_win.h"
#include "ui/ctrlcombo_win.h"
#include "ui/ctrleditval_win.h"

#include <cstdint>
#include <string>

class cCmdStatusDlg : public cFlowCmdDlg {
public:
    cCmdStatusDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit, cWindowManager* manager,
                  cCtrl* owner, int centre);

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void UpdateState() override;
    void ShowState() override;
    // The left number list (1402) and its rename button.
    void UpdateLeftNumber();
    // The right number list (1051) and its rename button.
    void UpdateRightNumber();
    // A new left status (1401) or right status (1176) was chosen: the left
    // one alone sets the percentage controls and the bar.
    void OnStatusChanged(uint16_t id);

    enum { ComboLeftKind, ComboObject, ComboStatus, ComboScope, ComboNumber, ComboOperator, ComboRightKind,
           ComboRightObject, ComboRightStatus, ComboRightScope, ComboRightNumber, ComboPercentMode };
    enum { ValueConstant, ValueLow, ValueHigh };
    enum { CheckBar, CheckInvincible, CheckPercent };

    cVector<std::string> m_CharaStatusRows;
    cVector<std::string> m_GameStatusRows;
    cVector<std::string> m_CharaVarRows;
    cVector<std::string> m_CommonRows;
    cVector<std::string> m_StageRows;
    cCtrlComboArray<int32_t> m_Combos{12};
    cCtrlEditValArray<int32_t> m_Values{3};
    cCtrlCheckArray<int32_t> m_Checks{3};
    cCtrlArray<cCtrlElem<cCtrlButton, CtrlIdParam>> m_Renames{2};   // left, right

protected:
    int OnOwnCommand(uint16_t id) override;

private:
    // The value a combo shows (or the one settled on), -1 for none; the
    // slot's before it is attached.
    int32_t ShownValue(int combo, int slot, bool settled);
    sStatusCondShown Shown(bool settled);
    // What the rules that refill lists and move ranges read.
    sStatusCondShown Settled() { return Shown(true); }
    // Brings the lists and ranges to m_View, then ShowState.
    void ShowView();
    const cVector<std::string>* StatusRows(bool game) const;
    void EnableVarSide(const sCondVarSide& side, int combo, int button);
    void FillVarSide(const sCondVarSide& side, int combo);
    void SetRows(int combo, const cVector<std::string>* rows);
    // side 0 the left number list, 1 the right one.
    void Rename(int side);

    sStatusCmdView m_View;
    sOperandRange m_ShownRanges[3];
    int32_t m_LastStatus = -1;
    const cVector<std::string>* m_ShownRows[12] = {};
};
