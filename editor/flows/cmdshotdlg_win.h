#pragma once
// cCmdShotDlg (209, "ショット"): everything that describes a shot, kept in the
// command's shot record (a command stored without one edits a default
// record), with a preview of the shot graphic. The formation and movement
// type relabel their three parameters; the first update after opening keeps
// the stored values, a settled change loads the new row's defaults.
#include "editor/flows/cmdctrlset_win.h"
#include "editor/flows/flowcmddlg_win.h"
#include "editor/flows/paramlabelstate.h"
#include "ui/ctrlbitmap_win.h"

#include <string>

class cEdShot;

class cCmdShotDlg : public cFlowCmdDlg {
public:
    cCmdShotDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit, cWindowManager* manager,
                cCtrl* owner, int centre);

    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void UpdateState() override;
    void ShowState() override;
    // The formation's and the movement type's rules at their settled
    // choice, then what shows of them.
    void UpdateFormation();
    void UpdateMoveType();

    cEdShot& Shot() { return *m_lpShot; }

    cCmdCtrlSet m_Ctrls;
    cCtrlBitmap m_Preview;
    cVector<std::string> m_EffectRows;
    cVector<std::string> m_ItemRows;
    cVector<std::string> m_AnimeRows;
    cVector<std::string> m_SoundRows;
    cParamLabelState m_Formation;
    cParamLabelState m_MoveType;
    // The sheet cell the preview last showed; -1 before it drew.
    int m_PreviewX = -1;
    int m_PreviewY = -1;

protected:
    int OnOwnCommand(uint16_t id) override;

private:
    // Labels and enabling for the shown formation and movement type.
    void ShowFormation();
    void ShowMoveType();

    cEdShot* m_lpShot = nullptr;
    int m_ItemPalette = -1;   // the palette m_ItemRows lists
};
