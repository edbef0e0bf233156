// The toolbar and tooltip operations of cWindow.
#include "ui/window_win.h"

namespace {

// Images of a bitmap strip are 16 x 15 pixels, side by side.
constexpr int StripImageWidth = 16;
constexpr int StripImageHeight = 15;

}

void cWindow::AddToolButtons(sToolButton* buttons, int count)
{
    if (!m_hToolbar)
        return;
    TBADDBITMAP add = { HINST_COMMCTRL, IDB_STD_SMALL_COLOR };
    int first = static_cast<int>(SendMessageA(m_hToolbar, TB_ADDBITMAP, 1, reinterpret_cast<LPARAM>(&add)));
    for (int i = 0; i < count; ++i) {
        if (buttons[i].button.fsStyle != TBSTYLE_SEP)
            buttons[i].button.iBitmap += first;
        SendMessageA(m_hToolbar, TB_ADDBUTTONSA, 1, reinterpret_cast<LPARAM>(&buttons[i].button));
        AddToolTip(&buttons[i], -1);
    }
}

void cWindow::AddToolBitmap(sToolButton* buttons, int count, const char* fileName)
{
    if (!m_hToolbar)
        return;
    HBITMAP strip = static_cast<HBITMAP>(LoadImageA(m_hInst, fileName, IMAGE_BITMAP, count * StripImageWidth,
                                                    StripImageHeight, LR_LOADFROMFILE | LR_SHARED));
    if (!strip)
        return;   // a missing strip adds nothing and says nothing
    TBADDBITMAP add = { nullptr, reinterpret_cast<UINT_PTR>(strip) };
    int first = static_cast<int>(SendMessageA(m_hToolbar, TB_ADDBITMAP, count, reinterpret_cast<LPARAM>(&add)));
    for (int i = 0; i < count; ++i)
        buttons[i].button.iBitmap += first;
    for (int i = 0; i < count; ++i) {
        SendMessageA(m_hToolbar, TB_ADDBUTTONSA, 1, reinterpret_cast<LPARAM>(&buttons[i].button));
        AddToolTip(&buttons[i], -1);
    }
}

void cWindow::AddToolTip(sToolButton* button, int index)
{
    if (!m_hToolbar)
        return;
    HWND tip = CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                               CW_USEDEFAULT, CW_USEDEFAULT, m_hWnd, nullptr, m_hInst, nullptr);
    if (!tip)
        return;
    m_Tooltips.push_back(tip);
    if (index == -1)
        index = static_cast<int>(SendMessageA(m_hToolbar, TB_BUTTONCOUNT, 0, 0)) - 1;
    RECT rc = {};
    SendMessageA(m_hToolbar, TB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&rc));
    TOOLINFOA ti = {};
    // The version-2 size: comctl32 without a version-6 manifest refuses the full structure.
    ti.cbSize = TTTOOLINFOA_V2_SIZE;
    ti.uFlags = TTF_SUBCLASS;
    ti.hwnd = m_hToolbar;
    ti.uId = reinterpret_cast<UINT_PTR>(button->tip);
    ti.rect = rc;
    ti.hinst = m_hInst;
    ti.lpszText = const_cast<char*>(button->tip);
    SendMessageA(tip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&ti));
}
