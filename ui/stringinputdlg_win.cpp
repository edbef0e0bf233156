#include "ui/stringinputdlg_win.h"

#include "ui/inputdialogids.h"
#include "ui/messagebox.h"

#include <memory>
#include <new>

cStringInputDlg::cStringInputDlg(cWindow* owner, cWindowManager* manager, std::string* text, int maxLength,
                                 int doubleByte, const char* caption, cCtrl* centreOn, int centre)
    : cDialog(StringInputDlgId, owner, WindowKindDialog, manager, centreOn, centre)
{
    m_lpText = text;
    m_Caption = caption ? caption : "";
    m_Edit[0].m_Param.Set(InputEditId, text, maxLength, doubleByte);
}

int cStringInputDlg::ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const int result = DefProc(hWnd, msg, wParam, lParam);
    if (msg == WM_CLOSE) {
        Close(0);
        return 1;
    }
    return result;
}

void cStringInputDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    SetWindowTextA(m_hWnd, m_Caption.c_str());
    RegisterCtrlsText(this, m_Edit);
    UpdateCtrls();
    SendDlgItemMessageA(m_hWnd, InputEditId, EM_SETSEL, 0, 99);
    m_Initialised = 1;
}

void cStringInputDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (!PreCommand(wParam))
        return;
    cDialog::OnCommand(wParam, lParam);
    switch (LOWORD(wParam)) {
    case InputOkId:
        ApplyCtrls();
        Close(1);
        break;
    case InputCancelId:
    case IDCANCEL:  // Escape
        Close(0);
        break;
    }
}

int RunStringInputDlg(cWindow* owner, cWindowManager* manager, std::string* text, int maxLength, int doubleByte,
                      const char* caption, cCtrl* centreOn, int centre)
{
    // Each call owns its dialog, so a nested call never deletes a running one.
    std::unique_ptr<cStringInputDlg> dialog(new (std::nothrow) cStringInputDlg(
        owner, manager, text, maxLength, doubleByte, caption, centreOn, centre));
    if (!dialog) {
        OutOfMemory();
        return 0;
    }
    return dialog->DoModal(0);
}
