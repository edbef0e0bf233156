#pragma once
// cCmdSwordDlg (224, "ソード"): the sword's shot-record fields. The time is not
// editable: it is the sword type's total, set on opening and on each change
// of the sword type.
#include "editor/flows/cmdctrlset_win.h"
#include "editor/flows/flowcmddlg_win.h"

#include <string>

class cCmdSwordDlg : public cFlowCmdDlg {
public:
    cCmdSwordDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit, cWindowManager* manager,
                 cCtrl* owner, int centre);

    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void UpdateState() override;
    void ShowState() override;

    cCmdCtrlSet m_Ctrls;
    cVector<std::string> m_SwordRows;
    cVector<std::string> m_EffectRows;
    cVector<std::string> m_ItemRows;
    cVector<std::string> m_AnimeRows;
    cVector<std::string> m_SoundRows;

protected:
    int OnOwnCommand(uint16_t id) override;

private:
    void SetTimeFromSwordType();
    int m_ItemPalette = -1;   // the palette m_ItemRows lists
};
