#pragma once
// The stage options dialog (dialog 195). Until it is built it is an
// empty modal dialog that changes nothing and returns 0; the main editor
// window opens it as it will open the finished one.
#include "ui/dialog_win.h"

class cStageOptionDlg : public cDialog {
public:
    cStageOptionDlg(cWindow* parent, cWindowManager* manager);
    ~cStageOptionDlg() override { Destroy(); }

    int ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
};

constexpr uint16_t StageOptionDlgDialog = 195;
