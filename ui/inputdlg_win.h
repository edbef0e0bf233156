#pragma once
// What the value-input and string-input dialogs share: a caption, one edit
// control selected on open, "OK" applies and closes with 1, "Cancel", Escape
// and the close box close with 0. Each call owns its dialog, so a nested call
// never deletes a running one.
#include "ui/dialog_win.h"

#include <string>

class cInputDlg : public cDialog {
public:
    using cDialog::cDialog;

    int ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;

    std::string m_Caption;

protected:
    // Registers the dialog's one edit control.
    virtual void RegisterEdit() = 0;
};

// Runs a freshly made input dialog modally (DoModal with the flags) and
// deletes it; 0 when it could not be made.
int RunOwnedInputDlg(cInputDlg* made, int othersFlags = 0);
