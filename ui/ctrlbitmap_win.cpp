/*
 * Keeps a memory picture for a dialog item and copies it to the screen on request. Attach settles
 * the size and creates the surface, and drawing there stays unseen until Present.
 */
#include "ui/ctrlbitmap_win.h"

#include "ui/dialog_win.h"

void cCtrlBitmap::Attach(cDialog* owner, const CtrlBitmapParam& p)
{
    cCtrl::Attach(owner, p.id);
    // Released before the item is checked, so a failed attach leaves no old picture for Present to
    // copy.
    m_Back.Release();
    if (!m_hWnd)
        return;
    int w, h;
    // Both sizes must be nonzero; 64 by 0 falls back to the client size.
    if (p.width && p.height) {
        // Sized where it stands: its place in the owner's client area is kept.
        SetWindowPos(m_hWnd, nullptr, m_PosX, m_PosY, p.width, p.height, SWP_NOZORDER | SWP_NOACTIVATE);
        w = p.width;
        h = p.height;
    } else {
        RECT rc;
        ::GetClientRect(m_hWnd, &rc);
        w = rc.right - rc.left;
        h = rc.bottom - rc.top;
    }
    if (w > 0 && h > 0)
        m_Back.Create(w, h, 32, 0);
}

void cCtrlBitmap::Present()
{
    if (!m_hWnd || !m_Back.HasBitmap())
        return;
    HDC dc = GetDC(m_hWnd);
    BitBlt(dc, 0, 0, m_Back.Width(), m_Back.Height(), m_Back.Dc(), 0, 0, SRCCOPY);
    ReleaseDC(m_hWnd, dc);
}

void cCtrlBitmap::MoveTo(int x, int y)
{
    RECT rc;
    if (!m_hWnd || !GetWindowRect(m_hWnd, &rc))
        return;
    SetWindowPos(m_hWnd, nullptr, x, y, rc.right - rc.left, rc.bottom - rc.top, SWP_NOZORDER | SWP_NOACTIVATE);
    RefreshPos();
}
