/*
 * Hooks a list box's window procedure so that the control learns of scrolling, and owns the menu
 * loaded for it. AttachBox stores the control in a window property, through which CtrlListProc
 * finds it again for each message. The hook comes off at the box's WM_DESTROY or in the control's
 * destructor, whichever is first.
 */
#include "ui/ctrllistbase_win.h"

#include "ui/dialog_win.h"

const char* const CtrlListProperty = "CTRL_LIST_CLASS";

cCtrlListBase::~cCtrlListBase()
{
    // A control that goes before its list box must not stay behind in the box's procedure.
    Unsubclass();
    if (m_hMenuRes)
        DestroyMenu(m_hMenuRes);
}

void cCtrlListBase::AttachBox(cDialog* owner, uint16_t id)
{
    cCtrl::Attach(owner, id);
    m_Box.Bind(m_hWnd, m_hOwner);
    ClearStyle(LBS_SORT);
    // A second hook would save CtrlListProc as its own predecessor and recurse without end. The
    // property is set first because the procedure looks it up.
    if (m_hWnd && !m_lpPrevProc) {
        SetPropA(m_hWnd, CtrlListProperty, this);
        m_lpPrevProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&cCtrlListBase::CtrlListProc)));
    }
}

void cCtrlListBase::Unsubclass()
{
    if (!m_hWnd || !m_lpPrevProc || !IsWindow(m_hWnd))
        return;
    if (GetPropA(m_hWnd, CtrlListProperty) != this)
        return;
    SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_lpPrevProc));
    RemovePropA(m_hWnd, CtrlListProperty);
    m_lpPrevProc = nullptr;
}

void cCtrlListBase::RegisterAccel(uint16_t tableId)
{
    if (m_lpOwner)
        m_lpOwner->AddAccelerator(m_hWnd, tableId);
}

void cCtrlListBase::LoadPopup(uint16_t menuId)
{
    // Destroying the loaded menu takes its submenus along, so m_hPopup is stale until reassigned
    // below.
    if (m_hMenuRes)
        DestroyMenu(m_hMenuRes);
    m_hMenuRes = LoadMenuA(m_lpOwner ? m_lpOwner->m_hInst : nullptr, MAKEINTRESOURCEA(menuId));
    m_hPopup = m_hMenuRes ? GetSubMenu(m_hMenuRes, 0) : nullptr;
}

void cCtrlListBase::NotifySelChange()
{
    if (m_hWnd && m_hOwner)
        SendMessageA(m_hOwner, WM_COMMAND, MAKEWPARAM(m_Id, LBN_SELCHANGE), reinterpret_cast<LPARAM>(m_hWnd));
}

LRESULT CALLBACK cCtrlListBase::CtrlListProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    cCtrlListBase* self = static_cast<cCtrlListBase*>(GetPropA(hWnd, CtrlListProperty));
    if (!self)
        return DefWindowProcA(hWnd, msg, wParam, lParam);
    const WNDPROC prev = self->m_lpPrevProc;
    // Unhooks before forwarding, so later messages such as WM_NCDESTROY reach the previous
    // procedure directly; the cleared pointer makes Unsubclass return at once.
    if (msg == WM_DESTROY) {
        SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(prev));
        RemovePropA(hWnd, CtrlListProperty);
        self->m_lpPrevProc = nullptr;
        return CallWindowProcA(prev, hWnd, msg, wParam, lParam);
    }
    const LRESULT result = CallWindowProcA(prev, hWnd, msg, wParam, lParam);
    // Refills scroll the box back to the top; the scrolled row is put back after them.
    if (msg == WM_VSCROLL || msg == WM_MOUSEWHEEL)
        self->OnBoxScrolled();
    return result;
}
