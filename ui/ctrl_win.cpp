/*
 * Binds a control object to a dialog item and passes simple window operations on to it. Attach
 * looks up the handles that the other methods work through; without an item, those that change it
 * do nothing. Questions about a combo row go to the owner dialog while its window exists.
 */
#include "ui/ctrl_win.h"

#include "ui/dialog_win.h"
#include "ui/dlgtext_win.h"

void cCtrl::Enable(int flag)
{
    if (m_hWnd)
        EnableWindow(m_hWnd, flag ? TRUE : FALSE);
}

bool cCtrl::ChoiceOnTheWay() const
{
    return m_lpOwner && m_lpOwner->m_hWnd && m_lpOwner->ChoiceOnTheWay(m_Id);
}

int cCtrl::SettledComboRow() const
{
    if (m_lpOwner && m_lpOwner->m_hWnd)
        return m_lpOwner->SettledRow(m_Id);
    // Without a live owner the shown row counts as settled; -1 stands for no selection as well as
    // no item.
    return m_hWnd ? static_cast<int>(SendMessageA(m_hWnd, CB_GETCURSEL, 0, 0)) : -1;
}

void cCtrl::Attach(cDialog* owner, uint16_t id)
{
    m_lpOwner = owner;
    m_hOwner = owner ? owner->m_hWnd : nullptr;
    m_Id = id;
    m_Tooltip.clear();
    // The owner's window must already exist, or the control stays without an item until it is
    // attached again.
    m_hWnd = m_hOwner ? GetDlgItem(m_hOwner, id) : nullptr;
    RefreshPos();
}

void cCtrl::RefreshPos()
{
    RECT rc;
    if (!m_hWnd || !GetWindowRect(m_hWnd, &rc))
        return;
    m_ScrX = rc.left;
    m_ScrY = rc.top;
    if (m_hOwner) {
        // The position inside the owner's client area, where SetWindowPos places a child.
        POINT pt = { rc.left, rc.top };
        ScreenToClient(m_hOwner, &pt);
        m_PosX = pt.x;
        m_PosY = pt.y;
    }
}

void cCtrl::Resize(int width, int height)
{
    if (!m_hWnd)
        return;
    // SetWindowPos takes a position along with the size, so the current one is read first in case
    // the item has moved.
    RefreshPos();
    SetWindowPos(m_hWnd, nullptr, m_PosX, m_PosY, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

int cCtrl::HitTest(POINT screen) const
{
    RECT rc;
    if (!m_hWnd || !GetWindowRect(m_hWnd, &rc))
        return 0;
    // All four edges count as inside: with left 10 and right 30, x from 10 to 30 hits.
    return (rc.left <= screen.x && screen.x <= rc.right && rc.top <= screen.y && screen.y <= rc.bottom) ? 1 : 0;
}

void cCtrl::Show(int flag)
{
    if (m_hWnd)
        ShowWindow(m_hWnd, flag ? SW_SHOW : SW_HIDE);
}

void cCtrl::ClearStyle(DWORD bits)
{
    if (m_hWnd)
        SetWindowLongA(m_hWnd, GWL_STYLE, GetWindowLongA(m_hWnd, GWL_STYLE) & ~static_cast<LONG>(bits));
}

int cCtrl::HasStyle(DWORD bits) const
{
    if (!m_hWnd)
        return 0;
    DWORD style = static_cast<DWORD>(GetWindowLongA(m_hWnd, GWL_STYLE));
    // Every requested bit must be set: asking for 3 when the style holds only 1 gives 0.
    return (style & bits) == bits ? 1 : 0;
}

int cCtrl::IsEnabled() const
{
    return HasStyle(WS_DISABLED) ? 0 : 1;
}

void cCtrl::SetText(const char* text)
{
    if (m_hWnd)
        SetWindowTextA(m_hWnd, text ? text : "");
}

void cCtrl::SetDlgText(const char* text)
{
    if (m_hOwner)
        SetDlgItemTextA(m_hOwner, m_Id, text ? text : "");
}
