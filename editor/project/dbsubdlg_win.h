#pragma once
// cDbSubDlg: the base of the database pages' modal row editors. The close box
// and ｷｬﾝｾﾙ end the run without writing, OK applies the controls first; a
// hidden picture takes the focus so that no edit starts selected.
#include "ui/ctrl_win.h"
#include "ui/dialog_win.h"

class cDbSubDlg : public cDialog {
public:
    using cDialog::cDialog;

    int ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;

protected:
    // OK and ｷｬﾝｾﾙ: answers true when the command ended the run.
    bool OnCloseButton(WPARAM wParam);

private:
    cCtrlPlain m_FocusPicture;
};
