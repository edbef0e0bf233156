#pragma once
// The base of the condition chooser and the seven condition dialogs: one
// modal run on a CondEditParam, with the class procedure they share.
#include "editor/entries/condeditparam.h"
#include "ui/dialog_win.h"

class cCondDlg : public cDialog {
public:
    cCondDlg(uint16_t resId, cWindow* parent, cWindowManager* manager, cCtrl* centreOn, int centre,
             const CondEditParam& param);
    ~cCondDlg() override;

    // The default procedure first; WM_CLOSE and キャンセル end the run with
    // 0; after every handled message the dialog paints.
    int ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;

    const CondEditParam& Param() const { return m_Param; }

protected:
    CondEditParam m_Param;
};
