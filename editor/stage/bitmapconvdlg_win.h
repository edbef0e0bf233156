#pragma once
// The bitmap conversion tool (dialog 188). Until it is built it is an
// empty modal dialog that changes nothing and returns 0; the main editor
// window opens it as it will open the finished one.
#include "ui/dialog_win.h"

class cBitmapConvDlg : public cDialog {
public:
    cBitmapConvDlg(cWindow* parent, cWindowManager* manager);
    ~cBitmapConvDlg() override { Destroy(); }

    int ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
};

constexpr uint16_t BitmapConvDlgDialog = 188;
