#pragma once
// The first advanced page (dialog 241, "高度な設定") of the stage settings
// window: frame rate, hit-check level and accuracy, the Z coordinate and
// off-screen damage switches, and the automatic vanishing of objects beyond
// the screen edges. Bound to the stage; stored when the window applies.
#include "editor/stage/stagefieldctrls_win.h"
#include "ui/dialog_win.h"

class cStageAdvancedPage : public cDialog {
public:
    cStageAdvancedPage(cWindow* owner, cWindowManager* manager);
    ~cStageAdvancedPage() override;

    int ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;

    // Each margin is enabled while its edge's switch is on.
    void UpdateEnable();
    // Stores the controls; nothing when the page was never shown.
    void Apply();

    cStageFieldCtrls m_Fields;
};
