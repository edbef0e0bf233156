#pragma once
// cCmdMessageDlg (239, "メッセージ"): shows or erases a message window: its
// text, where and how long it shows, and the variable lists with rename
// buttons for writing variable marks. A message that pauses the game is
// stored as a serial command, every other one as parallel.
#include "editor/flows/flowcmddlg_win.h"
#include "editor/flows/statecmdrules.h"
#include "ui/ctrlcheck_win.h"
#include "ui/ctrlcombo_win.h"
#include "ui/ctrleditval_win.h"
#include "ui/ctrltext_win.h"

#include <cstdint>
#include <string>

class cCmdMessageDlg : public cFlowCmdDlg {
public:
    cCmdMessageDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit, cWindowManager* manager,
                   cCtrl* owner, int centre);

    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void UpdateState() override;
    void ShowState() override;

    enum { ComboPlace, ComboTime };
    enum { ValueInterval, ValueId, ValueX, ValueY, ValueShiftX, ValueShiftY, ValueTime };
    enum { CheckVars, CheckAutoUpdate, CheckWindow, CheckErase, CheckIdUsed, CheckKeepOnScreen, CheckFollow,
           CheckPause };

    int16_t m_CommonVar = 1;
    int16_t m_StageVar = 1;
    cVector<std::string> m_CommonRows;
    cVector<std::string> m_StageRows;
    cCtrlArray<cCtrlElem<cCtrlText, CtrlTextParam>> m_Text{1};
    cCtrlComboArray<int32_t> m_Combos{2};
    cCtrlEditValArray<int32_t> m_Values{7};
    cCtrlCheckArray<int32_t> m_Checks{8};
    cCtrlComboArray<int16_t> m_VarCombos{2};   // common, stage
    cCtrlArray<cCtrlElem<cCtrlButton, CtrlIdParam>> m_RenameButtons{2};

protected:
    int OnOwnCommand(uint16_t id) override;

private:
    // The enabling and the forced pause for a display time kind.
    sMessageEnable Rules(int timeKind);
    // scope 0 the common variables, 1 the stage's.
    void Rename(int scope);
};
