/*
 * Ties a trackbar to a 32-bit variable and, if a partner id is given, to an edit showing the same
 * number. Attach sets up both and ends in SetPos, which DataToCtrl also uses. While the thumb
 * moves, OnScroll updates only the edit; the variable waits for CtrlToData.
 */
#include "ui/ctrlslider_win.h"

#include "ui/slidermath.h"

#include <commctrl.h>

void cCtrlSlider::Attach(cDialog* owner, const CtrlSliderParam& p)
{
    cCtrl::Attach(owner, p.id);
    m_lpVar = p.var;
    m_Min = p.minimum;
    m_Max = p.maximum;
    m_Page = p.page;
    m_Line = p.line;
    if (m_hWnd) {
        // The full 32-bit limits, not TBM_SETRANGE's two 16-bit halves.
        SendMessageA(m_hWnd, TBM_SETRANGEMIN, FALSE, m_Min);
        SendMessageA(m_hWnd, TBM_SETRANGEMAX, TRUE, m_Max);
        SendMessageA(m_hWnd, TBM_SETPAGESIZE, 0, m_Page);
        SendMessageA(m_hWnd, TBM_SETLINESIZE, 0, m_Line);
    }
    // Read before the partner attaches, since that edit is bound to the same variable. A null
    // binding starts at 0.
    const int32_t value = m_lpVar ? *m_lpVar : 0;
    if (p.partnerId) {
        CtrlEditValParam<int> ep;
        ep.Set(p.partnerId, m_lpVar, m_Min, m_Max, 0, 1);
        m_Partner.Attach(owner, ep);
    }
    SetPos(value);
}

void cCtrlSlider::SetPos(int value)
{
    if (m_hWnd)
        SendMessageA(m_hWnd, TBM_SETPOS, TRUE, SliderThumbPos(value, m_Min, m_Max));
    if (m_Partner.m_hWnd)
        m_Partner.SetValue(value);
}

int cCtrlSlider::GetPos() const
{
    return m_hWnd ? static_cast<int>(SendMessageA(m_hWnd, TBM_GETPOS, 0, 0)) : 0;
}

void cCtrlSlider::Enable(int flag)
{
    cCtrl::Enable(flag);
    m_Partner.Enable(flag);
}

void cCtrlSlider::DataToCtrl()
{
    if (m_lpVar)
        SetPos(*m_lpVar);
}

void cCtrlSlider::CtrlToData()
{
    if (m_lpVar && m_hWnd)
        *m_lpVar = GetPos();
}

// For a trackbar's message lParam holds its window handle, so scrolling from other controls is
// ignored.
int cCtrlSlider::OnScroll(WPARAM, LPARAM lParam)
{
    if (m_hWnd && reinterpret_cast<HWND>(lParam) == m_hWnd && m_Partner.m_hWnd)
        m_Partner.SetValue(GetPos());
    // Other controls may want the message too.
    return 0;
}
