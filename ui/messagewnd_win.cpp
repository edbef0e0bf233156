/*
 * Shows a modeless text window, with the instance that ShowMessageWnd opens held in g_MessageWnd.
 * Showing deletes the previous window, then allocates and creates a new one; closing deletes it,
 * and the destructor calls Destroy. The pointer is a plain global without a lock, so calls must
 * not overlap across threads.
 */
#include "ui/messagewnd_win.h"

#include "ui/commondlg_win.h"
#include "ui/inputdialogids.h"
#include "ui/messagebox.h"

#include <new>

namespace {

cMessageWnd* g_MessageWnd = nullptr;

}

cMessageWnd::cMessageWnd(cWindow* owner, cWindowManager* manager, const char* text, const char* caption,
                         cWindow* centreOn, int centre)
    : cDialog(MessageWndDlgId, owner, WindowKindDialog, manager, centreOn, centre)
{
    // Copied, so the caller's strings need not outlive the call; null becomes empty because a
    // std::string cannot be built from a null pointer.
    m_Text = text ? text : "";
    m_Caption = caption ? caption : "";
    m_Label[0].m_Param.Set(MessageTextId);
}

int cMessageWnd::ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // The base handling runs first for every message; for WM_CLOSE its result is then replaced by
    // 1.
    const int result = DefProc(hWnd, msg, wParam, lParam);
    if (msg == WM_CLOSE) {
        Close(0);
        return 1;
    }
    return result;
}

void cMessageWnd::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    SetWindowTextA(m_hWnd, m_Caption.c_str());
    RegisterCtrlsPlain(this, m_Label);
    UpdateCtrls();
    m_Label[0].m_Ctrl.SetText(m_Text.c_str());
    m_Initialised = 1;
}

void ShowMessageWnd(cWindow* owner, cWindowManager* manager, const char* text, const char* caption,
                    cWindow* centreOn, int centre, int waitCursor)
{
    DeleteAndNull(g_MessageWnd);
    g_MessageWnd = new (std::nothrow) cMessageWnd(owner, manager, text, caption, centreOn, centre);
    if (!g_MessageWnd) {
        OutOfMemory();
        return;
    }
    if (waitCursor)
        SetWaitCursor();
    g_MessageWnd->Create(DialogDisableOthers, 1);
    g_MessageWnd->m_Label[0].m_Ctrl.SetText(g_MessageWnd->m_Text.c_str());
}

void CloseMessageWnd()
{
    DeleteAndNull(g_MessageWnd);
    SetArrowCursor();
}

cMessageWnd* OpenMessageWnd()
{
    return g_MessageWnd;
}
