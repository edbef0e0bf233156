#pragma once
// cCtrlScroll: a scroll bar bound as a control: a scroll-bar item of the
// dialog (SB_CTL) or the standard bar of another window. The item is
// subclassed so that it shows no context menu of its own.
#include "ui/ctrl_win.h"

// The binding record of a scroll bar.
struct CtrlScrollParam {
    uint16_t id = 0;
    HWND* outside = nullptr;   // the window whose own bar this is; null for a scroll-bar item
    int32_t bar = SB_CTL;      // SB_HORZ or SB_VERT with an outside window
    int32_t spare = 0;
    int32_t minimum = 0;
    int32_t maximum = 0;
    int32_t page = 0;
    int32_t redraw = 0;
};

class cCtrlScroll : public cCtrl {
public:
    cCtrlScroll() { m_Kind = KindScroll; }
    ~cCtrlScroll() override;

    void Attach(cDialog* owner, const CtrlScrollParam& p);
    int GetPos() const;
    void SetPos(int pos);
    void SetRange(int minimum, int maximum);
    void SetPage(int page);
    // Moves the position by delta (the bar keeps it in range); the position afterwards.
    int Step(int delta);
    // The same on the item's own bar; 1 when the position changed.
    int ScrollBy(int delta);

    static LRESULT CALLBACK ScrollSubclassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);

    HWND* m_lpOutside = nullptr;
    int32_t m_Bar = SB_CTL;
    int32_t m_Spare = 0;
    int32_t m_Min = 0, m_Max = 0, m_Page = 0;
    int32_t m_Redraw = 0;

private:
    HWND Target() const { return m_lpOutside ? *m_lpOutside : m_hWnd; }
    int BarKind() const { return m_lpOutside ? m_Bar : SB_CTL; }
};

extern const char* const ScrollClassProperty;   // "CTRL_SCROLL_CLASS"
