#pragma once
// cCmdSummonDlgBase: what the three summon dialogs share: the shared
// controls, the shot record (a command stored without one edits a default
// record), the palette and entry combos, the group "召喚位置" with its
// formation parameters and the group "その他".
#include "editor/flows/cmdctrlset_win.h"
#include "editor/flows/cmdshotctrls_win.h"
#include "editor/flows/flowcmddlg_win.h"
#include "editor/flows/paramlabelstate.h"

#include <string>

class cEdShot;

class cCmdSummonDlgBase : public cFlowCmdDlg {
public:
    cCmdSummonDlgBase(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit,
                      cWindowManager* manager, cCtrl* owner, int centre, eSummonKind summonKind);

    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void UpdateState() override;
    void ShowState() override;
    void UpdateFormation();

    cEdShot& Shot() { return *m_lpShot; }

    cCmdCtrlSet m_Ctrls;
    cVector<std::string> m_EntryRows;
    cVector<std::string> m_AnimeRows;
    cVector<std::string> m_SoundRows;
    cParamLabelState m_Formation;

protected:
    int OnOwnCommand(uint16_t id) override;
    // The palette and entry combos, in the dialog's first group.
    void BindEntry();
    // The groups "召喚位置" and "その他", after the dialog's own controls.
    void BindPlaceAndOther();

    cEdShot* m_lpShot = nullptr;
    eSummonKind m_Kind;
    int m_EntryPalette = -1;   // the palette m_EntryRows lists
};
