#pragma once
// The second advanced page (dialog 242, "高度な設定2") of the stage settings
// window: the hit ranges of the hero, the enemies, items and shots with the
// positions of the walking and flying ranges, and how test play shows the
// hero's ranges. Bound to the stage; stored when the window applies.
#include "editor/stage/stagefieldctrls_win.h"
#include "ui/dialog_win.h"

class cStageAdvanced2Page : public cDialog {
public:
    cStageAdvanced2Page(cWindow* owner, cWindowManager* manager);
    ~cStageAdvanced2Page() override;

    int ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;

    // Each colour combo is enabled unless its display combo says "表示しない".
    void UpdateEnable();
    // Stores the controls; nothing when the page was never shown.
    void Apply();

    cStageFieldCtrls m_Fields;
    cCtrlArray<cCtrlElem<cCtrlPlain, CtrlIdParam>> m_Labels{HitRangeRowCount};

private:
    // The labels show the defaults of a reset stage after their own text.
    void AppendDefaultsToLabels();
};
