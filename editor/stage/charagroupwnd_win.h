#pragma once
// The character group window (dialog 271). Until the palette entry editors
// are built it is an empty window that start-up creates with the palette
// windows; those editors replace this file.
#include "ui/dialog_win.h"

class cCharaGroupWnd : public cDialog {
public:
    cCharaGroupWnd(cWindow* parent, cWindowManager* manager);
    ~cCharaGroupWnd() override { Destroy(); }

    int ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
};

constexpr uint16_t CharaGroupWndDialog = 271;
