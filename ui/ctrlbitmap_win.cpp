#include "ui/ctrlbitmap_win.h"

#include "ui/dialog_win.h"

cCtrlBitmap::~cCtrlBitmap()
{
    Release();
}

void cCtrlBitmap::Release()
{
    if (m_hBackDC) {
        SelectObject(m_hBackDC, m_hOldBmp);
        DeleteDC(m_hBackDC);
    }
    if (m_hBackBmp)
        DeleteObject(m_hBackBmp);
    m_hBackDC = nullptr;
    m_hBackBmp = nullptr;
    m_hOldBmp = nullptr;
    m_pBits = nullptr;
    m_BackW = m_BackH = 0;
}

void cCtrlBitmap::Attach(cDialog* owner, const CtrlBitmapParam& p)
{
    cCtrl::Attach(owner, p.id);
    Release();
    if (!m_hWnd)
        return;
    int w, h;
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
    if (w <= 0 || h <= 0)
        return;
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bi.bmiHeader.biWidth = w;
    bi.bmiHeader.biHeight = -h;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC screen = GetDC(m_hWnd);
    m_hBackBmp = CreateDIBSection(screen, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    m_hBackDC = CreateCompatibleDC(screen);
    ReleaseDC(m_hWnd, screen);
    if (!m_hBackBmp || !m_hBackDC) {
        Release();
        return;
    }
    m_hOldBmp = SelectObject(m_hBackDC, m_hBackBmp);
    m_pBits = static_cast<uint32_t*>(bits);
    m_BackW = w;
    m_BackH = h;
}

void cCtrlBitmap::Present()
{
    if (!m_hWnd || !m_hBackDC)
        return;
    HDC dc = GetDC(m_hWnd);
    BitBlt(dc, 0, 0, m_BackW, m_BackH, m_hBackDC, 0, 0, SRCCOPY);
    ReleaseDC(m_hWnd, dc);
}
