#pragma once
// The message window (resource 132): "please wait" while a long file
// operation runs. Modeless; every other managed window is disabled while it
// is open.
#include "ui/ctrlarray.h"
#include "ui/ctrlregistry.h"
#include "ui/dialog_win.h"

#include <string>

class cMessageWnd : public cDialog {
public:
    cMessageWnd(cWindow* owner, cWindowManager* manager, const char* text, const char* caption, cWindow* centreOn,
                int centre);
    ~cMessageWnd() override { Destroy(); }

    int ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;

    std::string m_Text;
    std::string m_Caption;
    cCtrlArray<cCtrlElem<cCtrlPlain, CtrlIdParam>> m_Label{ 1 };
};

// Shows the message window (replacing one still open), optionally with the
// hourglass cursor.
void ShowMessageWnd(cWindow* owner, cWindowManager* manager, const char* text, const char* caption,
                    cWindow* centreOn, int centre, int waitCursor);
// Closes it, if open, and restores the arrow cursor.
void CloseMessageWnd();
// The open message window, or null.
cMessageWnd* OpenMessageWnd();
