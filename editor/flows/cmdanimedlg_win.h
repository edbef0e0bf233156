#pragma once
// cCmdAnimeDlg (227, "アニメの実行"): the animation a character plays
// once; entry 0 is no animation and is not offered.
#include "editor/flows/flowcmddlg_win.h"
#include "ui/ctrlcombo_win.h"

#include <string>

class cCmdAnimeDlg : public cFlowCmdDlg {
public:
    cCmdAnimeDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit, cWindowManager* manager,
                 cCtrl* owner, int centre);

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;

    cVector<std::string> m_Names;
    cCtrlComboArray<int32_t> m_Entry{1};
};
