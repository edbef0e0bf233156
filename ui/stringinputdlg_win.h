#pragma once
// The string-input dialog (resource 102): one string of limited length. The
// string is written only on "OK".
#include "ui/ctrltext_win.h"
#include "ui/ctrlarray.h"
#include "ui/ctrlregistry.h"
#include "ui/inputdlg_win.h"

#include <string>

class cStringInputDlg : public cInputDlg {
public:
    cStringInputDlg(cWindow* owner, cWindowManager* manager, std::string* text, int maxLength, int doubleByte,
                    const char* caption, cCtrl* centreOn, int centre);
    ~cStringInputDlg() override { Destroy(); }


    std::string* m_lpText = nullptr;
    cCtrlArray<cCtrlElem<cCtrlText, CtrlTextParam>> m_Edit{ 1 };

protected:
    void RegisterEdit() override { RegisterCtrlsText(this, m_Edit); }
};

// Runs the dialog modally on the string: 1 when the author confirmed (the
// string then holds the new text), 0 when cancelled, closed, or the dialog
// could not be made. maxLength counts characters with doubleByte set.
int RunStringInputDlg(cWindow* owner, cWindowManager* manager, std::string* text, int maxLength, int doubleByte,
                      const char* caption, cCtrl* centreOn, int centre);
