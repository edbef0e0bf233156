/*
 * Binds the caller's string to a dialog with one edit field and runs it modally; only the pointer
 * is kept, so the string must outlive the dialog.
 */
#include "ui/stringinputdlg_win.h"

#include "ui/inputdialogids.h"

#include <new>

cStringInputDlg::cStringInputDlg(cWindow* owner, cWindowManager* manager, std::string* text, int maxLength,
                                 int doubleByte, const char* caption, cCtrl* centreOn, int centre)
    : cInputDlg(StringInputDlgId, owner, WindowKindDialog, manager, centreOn, centre)
{
    m_lpText = text;
    // A std::string must not be assigned from a null pointer.
    m_Caption = caption ? caption : "";
    m_Edit[0].m_Param.Set(InputEditId, text, maxLength, doubleByte);
}

int RunStringInputDlg(cWindow* owner, cWindowManager* manager, std::string* text, int maxLength, int doubleByte,
                      const char* caption, cCtrl* centreOn, int centre)
{
    // A failed allocation reaches RunOwnedInputDlg as null.
    return RunOwnedInputDlg(new (std::nothrow) cStringInputDlg(owner, manager, text, maxLength, doubleByte,
                                                                caption, centreOn, centre));
}
