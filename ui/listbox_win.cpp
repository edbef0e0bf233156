/*
 * Carries out the list-box interface with Win32 messages to one window. Nearly all calls go
 * through Send, which answers LB_ERR when there is no window, so callers get -1 or no effect.
 */
#include "ui/listbox_win.h"

LRESULT cListBoxWin::Send(UINT msg, WPARAM wParam, LPARAM lParam) const
{
    return m_hBox ? SendMessageA(m_hBox, msg, wParam, lParam) : LB_ERR;
}

void cListBoxWin::ResetContent()
{
    Send(LB_RESETCONTENT, 0, 0);
}

void cListBoxWin::AddString(const std::string& text)
{
    Send(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

int cListBoxWin::GetCount() const
{
    return static_cast<int>(Send(LB_GETCOUNT, 0, 0));
}

int cListBoxWin::GetCurSel() const
{
    return static_cast<int>(Send(LB_GETCURSEL, 0, 0));
}

// A row of -1 becomes an all-ones WPARAM, which the list box takes as "clear the selection".
void cListBoxWin::SetCurSel(int row)
{
    Send(LB_SETCURSEL, static_cast<WPARAM>(row), 0);
}

// LB_ERR is negative and would count as true, so it is folded into 0, not selected.
int cListBoxWin::GetSel(int row) const
{
    return Send(LB_GETSEL, static_cast<WPARAM>(row), 0) > 0 ? 1 : 0;
}

void cListBoxWin::SetSel(bool on, int row)
{
    Send(LB_SETSEL, on ? TRUE : FALSE, static_cast<LPARAM>(row));
}

int cListBoxWin::GetCaretIndex() const
{
    return static_cast<int>(Send(LB_GETCARETINDEX, 0, 0));
}

// FALSE scrolls until the whole row is visible, not just part of it.
void cListBoxWin::SetCaretIndex(int row)
{
    Send(LB_SETCARETINDEX, static_cast<WPARAM>(row), FALSE);
}

int cListBoxWin::GetAnchorIndex() const
{
    return static_cast<int>(Send(LB_GETANCHORINDEX, 0, 0));
}

void cListBoxWin::SetAnchorIndex(int row)
{
    Send(LB_SETANCHORINDEX, static_cast<WPARAM>(row), 0);
}

int cListBoxWin::GetTopIndex() const
{
    return static_cast<int>(Send(LB_GETTOPINDEX, 0, 0));
}

void cListBoxWin::SetTopIndex(int row)
{
    Send(LB_SETTOPINDEX, static_cast<WPARAM>(row), 0);
}

void cListBoxWin::SetRedraw(bool on)
{
    Send(WM_SETREDRAW, on ? TRUE : FALSE, 0);
    // Turning redraw back on does not repaint by itself: what changed while
    // it was off (a refill, new selection marks) would stay unseen.
    if (on && m_hBox)
        RedrawWindow(m_hBox, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE);
}

bool cListBoxWin::HasFocus() const
{
    return m_hBox && GetFocus() == m_hBox;
}

void cListBoxWin::TakeFocus()
{
    if (m_hBox)
        SetFocus(m_hBox);
}

// In a borderless box at (100, 200) with 16-pixel rows and top row 5, the point (150, 230) becomes
// (50, 30) and gives row 6.
int cListBoxWin::RowAtScreen(int x, int y) const
{
    RECT rc;
    if (!m_hBox || !GetWindowRect(m_hBox, &rc))
        return -1;
    // Tested first, because LB_ITEMFROMPOINT answers with the nearest row even for a point
    // outside.
    if (x < rc.left || x > rc.right || y < rc.top || y > rc.bottom)
        return -1;
    // Ask the box itself: row heights follow its font, so no fixed height fits.
    POINT pt = {x, y};
    ScreenToClient(m_hBox, &pt);
    const LRESULT hit = Send(LB_ITEMFROMPOINT, 0, MAKELPARAM(static_cast<short>(pt.x), static_cast<short>(pt.y)));
    // The high word is nonzero when the point lies outside the client area; the low word then
    // still holds a row.
    if (hit == LB_ERR || HIWORD(hit) != 0)
        return -1;   // not on a row (below the last one, or on the border)
    return LOWORD(hit);
}

void cListBoxWin::Beep()
{
    MessageBeep(MB_OK);
}

// Sent, not posted: the owner has handled the command when this returns. The zero high word is the
// notification code a menu would give.
void cListBoxWin::SendCommand(uint16_t id)
{
    if (m_hOwner)
        SendMessageA(m_hOwner, WM_COMMAND, MAKEWPARAM(id, 0), 0);
}
