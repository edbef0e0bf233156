#pragma once
// The stage options dialog (dialog 195): how many undo steps the stage
// keeps (saved with the stage) and the direction the mouse wheel scrolls
// the map (an option of the editor, kept in memory only). OK always marks
// the stage modified.
#include "editor/stage/stagedlgids.h"
#include "ui/ctrlcombo_win.h"
#include "ui/ctrleditval_win.h"
#include "ui/dialog_win.h"

class cStageOptionDlg : public cDialog {
public:
    cStageOptionDlg(cWindow* parent, cWindowManager* manager);
    ~cStageOptionDlg() override { Destroy(); }

    int ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;

    // OK: stores both and gives the undo buffers the new count.
    void Apply();

    cCtrlEditValArray<int32_t> m_EditVal{1};   // undo count
    cCtrlComboArray<int32_t> m_Combo{1};       // wheel direction
};
