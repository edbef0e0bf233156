/*
 * Builds and runs the dialog that asks for one integer. Both constructors differ only in how they
 * place the window and share Bind, which ties the caller's variable and its range to the edit
 * field. The run functions create the dialog on the heap and pass it to RunOwnedInputDlg, whose
 * result they return.
 */
#include "ui/valueinputdlg_win.h"

#include "ui/inputdialogids.h"

#include <new>

cValueInputDlg::cValueInputDlg(cWindow* owner, cWindowManager* manager, int32_t* value, int32_t minimum,
                               int32_t maximum, const char* caption, cCtrl* centreOn, int centre)
    : cInputDlg(ValueInputDlgId, owner, WindowKindDialog, manager, centreOn, centre)
{
    Bind(value, minimum, maximum, caption);
}

cValueInputDlg::cValueInputDlg(cWindow* owner, cWindowManager* manager, int32_t* value, int32_t minimum,
                               int32_t maximum, const char* caption, int x, int y)
    : cInputDlg(ValueInputDlgId, owner, WindowKindDialog, manager, x, y)
{
    Bind(value, minimum, maximum, caption);
}

void cValueInputDlg::Bind(int32_t* value, int32_t minimum, int32_t maximum, const char* caption)
{
    // The address is kept, not the number, so the variable must outlive the dialog.
    m_lpValue = value;
    // A null caption becomes an empty one.
    m_Caption = caption ? caption : "";
    // The array holds a single edit, so index 0 is the only valid one.
    m_Edit[0].m_Param.Set(InputEditId, value, minimum, maximum, InputSpinId, 1);
}

int RunValueInputDlg(cWindow* owner, cWindowManager* manager, int32_t* value, int32_t minimum, int32_t maximum,
                     const char* caption, cCtrl* centreOn, int centre)
{
    // When memory runs out, the non-throwing new gives null instead of an exception, and
    // RunOwnedInputDlg receives that null.
    return RunOwnedInputDlg(new (std::nothrow)
                        cValueInputDlg(owner, manager, value, minimum, maximum, caption, centreOn, centre));
}

int RunValueInputDlgAt(cWindow* owner, cWindowManager* manager, int32_t* value, int32_t minimum, int32_t maximum,
                       const char* caption, int x, int y, int othersFlags)
{
    return RunOwnedInputDlg(new (std::nothrow) cValueInputDlg(owner, manager, value, minimum, maximum, caption, x, y),
                            othersFlags);
}
