#pragma once
// cCmdBgmDlg (229, "BGMの再生"): the music to play (or "BGMの停止", entry
// 0) and whether it loops. 再生 plays the chosen music for a listen; it
// stops whenever the dialog closes.
#include "editor/flows/flowcmddlg_win.h"
#include "ui/ctrlcheck_win.h"
#include "ui/ctrlcombo_win.h"

#include <string>

class cCmdBgmDlg : public cFlowCmdDlg {
public:
    cCmdBgmDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit, cWindowManager* manager,
               cCtrl* owner, int centre);

    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    int ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void PlayChosen();

    cVector<std::string> m_Names;
    cCtrlComboArray<int32_t> m_Bgm{1};
    cCtrlCheckArray<int32_t> m_Loop{1};

protected:
    int OnOwnCommand(uint16_t id) override;
};
