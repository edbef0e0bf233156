/*
 * Carries the shared course of the input dialogs: opening fills and selects the edit, and OK,
 * Cancel or the close box ends the dialog with 1 or 0.
 */
#include "ui/inputdlg_win.h"

#include "ui/inputdialogids.h"
#include "ui/messagebox.h"

#include <memory>

int cInputDlg::ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const int result = DefProc(hWnd, msg, wParam, lParam);
    if (msg == WM_CLOSE) {
        Close(0);
        return 1;
    }
    return result;
}

void cInputDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    SetWindowTextA(m_hWnd, m_Caption.c_str());
    RegisterEdit();
    UpdateCtrls();
    // Comes after UpdateCtrls, so that the text it filled in is what gets selected.
    SendDlgItemMessageA(m_hWnd, InputEditId, EM_SETSEL, 0, 99);
    m_Initialised = 1;
}

void cInputDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (!PreCommand(wParam))
        return;
    cDialog::OnCommand(wParam, lParam);
    switch (LOWORD(wParam)) {
    case InputOkId:
        // Only OK applies the field; the other ways out leave it unread.
        ApplyCtrls();
        Close(1);
        break;
    case InputCancelId:
    case IDCANCEL:  // Escape
        Close(0);
        break;
    }
}

int RunOwnedInputDlg(cInputDlg* made, int othersFlags)
{
    // Owns the dialog until DoModal has returned, then deletes it.
    std::unique_ptr<cInputDlg> dialog(made);
    if (!dialog) {
        OutOfMemory();
        return 0;
    }
    return dialog->DoModal(othersFlags);
}
