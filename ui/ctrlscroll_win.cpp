/*
 * Drives a scroll bar, either a dialog item or another window's own bar, through SetScrollInfo and
 * GetScrollInfo. Attach stores the record, sets range and page and, for an item, puts
 * ScrollSubclassProc in front of its window procedure. The object's address goes into a window
 * property, where the static procedure finds it again. WM_DESTROY or the destructor, whichever
 * comes first, restores the former procedure and removes the property. The position is not cached
 * here but read back from the bar.
 */
#include "ui/ctrlscroll_win.h"

const char* const ScrollClassProperty = "CTRL_SCROLL_CLASS";

// The property must still name this object, so a window already destroyed or since bound to a
// different control is left alone.
cCtrlScroll::~cCtrlScroll()
{
    // A control that goes while its bar lives hands the bar its procedure back.
    if (m_hWnd && IsWindow(m_hWnd) && GetPropA(m_hWnd, ScrollClassProperty) == this) {
        if (m_lpPrevProc)
            SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_lpPrevProc));
        RemovePropA(m_hWnd, ScrollClassProperty);
    }
}

void cCtrlScroll::Attach(cDialog* owner, const CtrlScrollParam& p)
{
    cCtrl::Attach(owner, p.id);
    m_lpOutside = p.outside;
    m_Bar = p.bar;
    m_Spare = p.spare;
    m_Min = p.minimum;
    m_Max = p.maximum;
    m_Page = p.page;
    m_Redraw = p.redraw;
    // The mask has no SIF_POS, so the zero in the position field is ignored.
    SCROLLINFO si = { sizeof si, SIF_RANGE | SIF_PAGE, m_Min, m_Max, static_cast<UINT>(m_Page), 0, 0 };
    if (Target())
        SetScrollInfo(Target(), BarKind(), &si, m_Redraw ? TRUE : FALSE);
    if (!m_hWnd)
        return;
    // Set before the procedure is swapped, because ScrollSubclassProc finds its object only
    // through this property.
    SetPropA(m_hWnd, ScrollClassProperty, this);
    // A second attachment to the same item must not save our own procedure as the item's.
    if (reinterpret_cast<WNDPROC>(GetWindowLongPtrA(m_hWnd, GWLP_WNDPROC)) != ScrollSubclassProc)
        m_lpPrevProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ScrollSubclassProc)));
}

LRESULT CALLBACK cCtrlScroll::ScrollSubclassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    cCtrlScroll* self = static_cast<cCtrlScroll*>(GetPropA(hWnd, ScrollClassProperty));
    WNDPROC prev = self ? self->m_lpPrevProc : nullptr;
    if (!prev)
        return DefWindowProcA(hWnd, msg, wParam, lParam);
    switch (msg) {
    case WM_DESTROY:
        // Unhooked before forwarding, so messages after this one go straight to the former
        // procedure and the destructor finds no property to undo.
        SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(prev));
        RemovePropA(hWnd, ScrollClassProperty);
        self->m_lpPrevProc = nullptr;
        return CallWindowProcA(prev, hWnd, msg, wParam, lParam);
    case WM_RBUTTONUP:
        return 0;   // no context menu of the bar's own
    default:
        return CallWindowProcA(prev, hWnd, msg, wParam, lParam);
    }
}

// Returns 0 also when there is no window or the query fails.
int cCtrlScroll::GetPos() const
{
    SCROLLINFO si = { sizeof si, SIF_POS, 0, 0, 0, 0, 0 };
    if (!Target() || !GetScrollInfo(Target(), BarKind(), &si))
        return 0;
    return si.nPos;
}

void cCtrlScroll::SetPos(int pos)
{
    SCROLLINFO si = { sizeof si, SIF_POS, 0, 0, 0, pos, 0 };
    if (Target())
        SetScrollInfo(Target(), BarKind(), &si, TRUE);
}

void cCtrlScroll::SetRange(int minimum, int maximum)
{
    m_Min = minimum;
    m_Max = maximum;
    SCROLLINFO si = { sizeof si, SIF_RANGE, minimum, maximum, 0, 0, 0 };
    if (Target())
        SetScrollInfo(Target(), BarKind(), &si, TRUE);
}

void cCtrlScroll::SetPage(int page)
{
    m_Page = page;
    SCROLLINFO si = { sizeof si, SIF_PAGE, 0, 0, static_cast<UINT>(page), 0, 0 };
    if (Target())
        SetScrollInfo(Target(), BarKind(), &si, TRUE);
}

// Reads the position back because the bar clamps it: with range 0 to 99 and page 10 the last
// position is 90, so Step(5) from 88 returns 90.
int cCtrlScroll::Step(int delta)
{
    SetPos(GetPos() + delta);
    return GetPos();
}

// Uses m_hWnd even when an outside window is bound. At the end of the range the clamped position
// equals the old one, giving 0.
int cCtrlScroll::ScrollBy(int delta)
{
    if (!m_hWnd)
        return 0;
    SCROLLINFO si = { sizeof si, SIF_POS, 0, 0, 0, 0, 0 };
    GetScrollInfo(m_hWnd, SB_CTL, &si);
    int before = si.nPos;
    si.fMask = SIF_POS;
    si.nPos = before + delta;
    SetScrollInfo(m_hWnd, SB_CTL, &si, TRUE);
    si.fMask = SIF_POS;
    GetScrollInfo(m_hWnd, SB_CTL, &si);
    return si.nPos != before ? 1 : 0;
}
