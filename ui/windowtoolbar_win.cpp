// The toolbar and tooltip operations of cWindow.
#include "ui/window_win.h"

namespace {

// Images of a bitmap strip are 16 x 15 pixels, side by side.
constexpr int StripImageWidth = 16;
constexpr int StripImageHeight = 15;

// The tooltip window that serves the toolbar: the last one made, while its
// tools lie on that toolbar; null when none does yet.
HWND TooltipsOf(const std::vector<HWND>& tooltips, HWND toolbar)
{
    if (tooltips.empty() || !IsWindow(tooltips.back()))
        return nullptr;
    char text[256] = {};
    TOOLINFOA ti = {};
    ti.cbSize = TTTOOLINFOA_V2_SIZE;
    ti.lpszText = text;
    if (!SendMessageA(tooltips.back(), TTM_ENUMTOOLSA, 0, reinterpret_cast<LPARAM>(&ti)) || ti.hwnd != toolbar)
        return nullptr;
    return tooltips.back();
}

}

void cWindow::AddStatusBar(int id, const char* text)
{
    m_hStatus = CreateWindowExA(0, STATUSCLASSNAMEA, text, WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP, 0, 0, 0, 0, m_hWnd,
                                reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), m_hInst, nullptr);
    if (!m_hStatus)
        return;
    // The simple-mode part is the one that shows the text.
    SendMessageA(m_hStatus, SB_SIMPLE, TRUE, 0);
    if (*text)
        SendMessageA(m_hStatus, SB_SETTEXTA, SB_SIMPLEID, reinterpret_cast<LPARAM>(text));
}

void cWindow::AddMenuBar(uint16_t menuId)
{
    m_hMenu = LoadMenuA(m_hInst, MAKEINTRESOURCEA(menuId));
    if (m_hMenu)
        SetMenu(m_hWnd, m_hMenu);
}

bool cWindow::AddToolbar(int id)
{
    m_hToolbar = CreateWindowExA(0, TOOLBARCLASSNAMEA, nullptr, WS_CHILD | WS_VISIBLE | TBSTYLE_TOOLTIPS, 0, 0, 0, 0,
                                 m_hWnd, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), m_hInst, nullptr);
    if (!m_hToolbar)
        return false;
    SendMessageA(m_hToolbar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    return true;
}

bool cWindow::AddBars(int statusId, const char* statusText, uint16_t menuId, int toolbarId)
{
    AddStatusBar(statusId, statusText);
    AddMenuBar(menuId);
    return AddToolbar(toolbarId);
}

void cWindow::MakeToolButtons(const sToolbarEntry* entries, sToolButton* buttons, int count)
{
    for (int i = 0; i < count; ++i) {
        buttons[i] = sToolButton();
        buttons[i].button.iBitmap = entries[i].image;
        buttons[i].button.idCommand = entries[i].command;
        buttons[i].button.fsState = TBSTATE_ENABLED;
        buttons[i].button.fsStyle = entries[i].style;
        buttons[i].tip = entries[i].tip;
    }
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
    if (!m_hToolbar || !button->tip || !*button->tip)
        return;   // a separator has nothing to tell
    // One tooltip window serves the whole toolbar, one tool per button: a
    // window of its own for each button would take the toolbar's mouse
    // from the one before, so that only the last button ever told its text.
    HWND tooltips = TooltipsOf(m_Tooltips, m_hToolbar);
    if (!tooltips) {
        tooltips = CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                                   CW_USEDEFAULT, CW_USEDEFAULT, m_hWnd, nullptr, m_hInst, nullptr);
        if (!tooltips)
            return;
        m_Tooltips.push_back(tooltips);
    }
    if (index == -1)
        index = static_cast<int>(SendMessageA(m_hToolbar, TB_BUTTONCOUNT, 0, 0)) - 1;
    // The rectangle is the button's as it is added.
    RECT rc = {};
    SendMessageA(m_hToolbar, TB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&rc));
    TOOLINFOA ti = {};
    // The version-2 size: comctl32 without a version-6 manifest refuses the full structure.
    ti.cbSize = TTTOOLINFOA_V2_SIZE;
    ti.uFlags = TTF_SUBCLASS;
    ti.hwnd = m_hToolbar;
    // The button's place names its tool: two buttons may share a text.
    ti.uId = static_cast<UINT_PTR>(index);
    ti.rect = rc;
    ti.hinst = m_hInst;
    ti.lpszText = const_cast<char*>(button->tip);
    SendMessageA(tooltips, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&ti));
}
