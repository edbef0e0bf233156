#pragma once
// cCmdBaseAnimeSetDlg (230, "基本アニメセットの変更"): the anime set a character
// moves with from now on. The list starts at entry 0, numbered from 1.
#include "editor/flows/flowcmddlg_win.h"
#include "ui/ctrlcombo_win.h"

#include <string>

class cCmdBaseAnimeSetDlg : public cFlowCmdDlg {
public:
    cCmdBaseAnimeSetDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit, cWindowManager* manager,
                        cCtrl* owner, int centre);

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;

    cVector<std::string> m_Names;
    cCtrlComboArray<int32_t> m_Entry{1};
};
