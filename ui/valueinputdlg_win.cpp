#include "ui/valueinputdlg_win.h"

#include "ui/inputdialogids.h"
#include "ui/messagebox.h"

#include <memory>
#include <new>

namespace {

// Each call owns its dialog: a second call made while one runs (from another
// window that stays enabled) gets a dialog of its own and never deletes the
// running one.
int RunOwned(cValueInputDlg* made)
{
    std::unique_ptr<cValueInputDlg> dialog(made);
    if (!dialog) {
        OutOfMemory();
        return 0;
    }
    return dialog->DoModal(0);
}

}

cValueInputDlg::cValueInputDlg(cWindow* owner, cWindowManager* manager, int32_t* value, int32_t minimum,
                               int32_t maximum, const char* caption, cCtrl* centreOn, int centre)
    : cDialog(ValueInputDlgId, owner, WindowKindDialog, manager, centreOn, centre)
{
    Bind(value, minimum, maximum, caption);
}

cValueInputDlg::cValueInputDlg(cWindow* owner, cWindowManager* manager, int32_t* value, int32_t minimum,
                               int32_t maximum, const char* caption, int x, int y)
    : cDialog(ValueInputDlgId, owner, WindowKindDialog, manager, x, y)
{
    Bind(value, minimum, maximum, caption);
}

void cValueInputDlg::Bind(int32_t* value, int32_t minimum, int32_t maximum, const char* caption)
{
    m_lpValue = value;
    m_Caption = caption ? caption : "";
    m_Edit[0].m_Param.Set(InputEditId, value, minimum, maximum, InputSpinId, 1);
}

int cValueInputDlg::ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const int result = DefProc(hWnd, msg, wParam, lParam);
    if (msg == WM_CLOSE) {
        Close(0);
        return 1;
    }
    return result;
}

void cValueInputDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    SetWindowTextA(m_hWnd, m_Caption.c_str());
    RegisterCtrlsEditVal(this, m_Edit);
    UpdateCtrls();
    SendDlgItemMessageA(m_hWnd, InputEditId, EM_SETSEL, 0, 99);
    m_Initialised = 1;
}

void cValueInputDlg::OnCommand(WPARAM wParam, LPARAM lParam)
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

int RunValueInputDlg(cWindow* owner, cWindowManager* manager, int32_t* value, int32_t minimum, int32_t maximum,
                     const char* caption, cCtrl* centreOn, int centre)
{
    return RunOwned(new (std::nothrow)
                        cValueInputDlg(owner, manager, value, minimum, maximum, caption, centreOn, centre));
}

int RunValueInputDlgAt(cWindow* owner, cWindowManager* manager, int32_t* value, int32_t minimum, int32_t maximum,
                       const char* caption, int x, int y)
{
    return RunOwned(new (std::nothrow) cValueInputDlg(owner, manager, value, minimum, maximum, caption, x, y));
}
