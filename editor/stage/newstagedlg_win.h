#pragma once
// The new-stage dialog (dialog 247). Until it is built it is an
// empty modal dialog that changes nothing and returns 0; the main editor
// window opens it as it will open the finished one.
#include "ui/dialog_win.h"

class cNewStageDlg : public cDialog {
public:
    cNewStageDlg(cWindow* parent, cWindowManager* manager);
    ~cNewStageDlg() override { Destroy(); }

    int ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
};

constexpr uint16_t NewStageDlgDialog = 247;
