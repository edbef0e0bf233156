#pragma once
// The character group window (dialog 271): sixty push-like boxes, one per
// character group, pressed for every group a character placed on the stage
// uses. It edits nothing; the main window's file, play and undo keys are
// passed on to the main window so they keep working while it has the focus.
#include "editor/entries/charagroupscan.h"
#include "ui/ctrlcheck_win.h"
#include "ui/dialog_win.h"

class cCharaGroupWnd : public cDialog {
public:
    cCharaGroupWnd(cWindow* parent, cWindowManager* manager);
    ~cCharaGroupWnd() override { Destroy(); }

    int ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    // Scans the stage's character layer again.
    void OnPaint() override;

private:
    int32_t m_States[CharaGroupCount] = {};
    cCtrlCheckArray<int32_t> m_Groups{CharaGroupCount};
};

constexpr uint16_t CharaGroupWndDialog = 271;
