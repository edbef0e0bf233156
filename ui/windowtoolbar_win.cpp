// The toolbar and tooltip operations of cWindow.
#include "ui/window_win.h"

namespace {

// Images of a bitmap strip are 16 x 15 pixels, side by side.
constexpr int StripImageWidth = 16;
constexpr int StripImageHeight = 15;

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
    // The toolbar's own tooltip window tells every button's text, with the
    // button's rectangle kept as the bar lays itself out; it asks this
    // window for the text. A palette's bar tells it while the editor window
    // is the active one as well.
    HWND tips = reinterpret_cast<HWND>(SendMessageA(m_hToolbar, TB_GETTOOLTIPS, 0, 0));
    if (tips)
        SetWindowLongPtrA(tips, GWL_STYLE, GetWindowLongPtrA(tips, GWL_STYLE) | TTS_ALWAYSTIP);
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
    if (index == -1)
        index = static_cast<int>(SendMessageA(m_hToolbar, TB_BUTTONCOUNT, 0, 0)) - 1;
    TBBUTTON added = {};
    if (!SendMessageA(m_hToolbar, TB_GETBUTTON, index, reinterpret_cast<LPARAM>(&added)))
        return;
    // The toolbar names a button's tool by the button's command.
    for (sToolTip& tip : m_ToolTips)
        if (tip.command == added.idCommand) {
            tip.text = button->tip;
            return;
        }
    m_ToolTips.push_back({added.idCommand, button->tip});
}

bool cWindow::AnswerToolTip(NMHDR* header)
{
    if (!m_hToolbar || header->code != TTN_GETDISPINFOA ||
        header->hwndFrom != reinterpret_cast<HWND>(SendMessageA(m_hToolbar, TB_GETTOOLTIPS, 0, 0)))
        return false;
    auto* info = reinterpret_cast<NMTTDISPINFOA*>(header);
    for (const sToolTip& tip : m_ToolTips)
        if (static_cast<UINT_PTR>(tip.command) == header->idFrom) {
            info->hinst = nullptr;
            info->lpszText = const_cast<char*>(tip.text.c_str());
            return true;
        }
    return false;
}
