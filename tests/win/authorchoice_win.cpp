#include "tests/win/authorchoice_win.h"

#include "tests/win/authorinput_win.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace {

bool Dropped(HWND combo)
{
    return SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0) != 0;
}

// A click at the middle of a row, once the row is in view.
bool QueueRowClick(HWND list, int row)
{
    RECT item = {}, client = {};
    if (SendMessageA(list, LB_GETITEMRECT, row, reinterpret_cast<LPARAM>(&item)) == LB_ERR) {
        ADD_FAILURE() << DescribeControl(list) << " has no row " << row;
        return false;
    }
    GetClientRect(list, &client);
    const POINT at = { (item.left + item.right) / 2, (item.top + item.bottom) / 2 };
    if (!PtInRect(&client, at)) {
        ADD_FAILURE() << "row " << row << " of " << DescribeControl(list) << " is scrolled out of view";
        return false;
    }
    QueueMoveAndPress(list, at);
    QueueMouseButton(MOUSEEVENTF_LEFTUP);
    return true;
}

// The keys still to press in a menu, one each time its loop waits.
UINT PendingMenuKeys[2] = {};
int PendingMenuKeyCount = 0;

void CALLBACK PressPendingMenuKey(HWND, UINT, UINT_PTR timer, DWORD)
{
    static int next = 0;
    if (next < PendingMenuKeyCount)
        QueueKey(PendingMenuKeys[next++]);
    if (next >= PendingMenuKeyCount) {
        KillTimer(nullptr, timer);
        next = 0;
        PendingMenuKeyCount = 0;
    }
}

}

bool DropListAsAuthor(HWND combo, const std::function<void()>& pump)
{
    if (!QueueClick(combo))
        return false;
    LetInputArrive(pump);
    // Under Wine a click right after the list closed can leave it shut; the
    // author clicks once more.
    if (!Dropped(combo) && QueueClick(combo))
        LetInputArrive(pump);
    if (!Dropped(combo)) {
        ADD_FAILURE() << "the list of " << DescribeControl(combo) << " does not open";
        return false;
    }
    return true;
}

void ChooseRowAsAuthor(HWND combo, int row, const std::function<void()>& pump)
{
    const int rows = static_cast<int>(SendMessageA(combo, CB_GETCOUNT, 0, 0));
    if (row < 0 || row >= rows) {
        ADD_FAILURE() << DescribeControl(combo) << " has no row " << row;
        return;
    }
    if (!DropListAsAuthor(combo, pump))
        return;
    QueueKey(VK_HOME);
    for (int i = 0; i < row; ++i)
        QueueKey(VK_DOWN);
    LetInputArrive(pump);
    COMBOBOXINFO info = {};
    info.cbSize = sizeof info;
    if (!GetComboBoxInfo(combo, &info) || !info.hwndList) {
        ADD_FAILURE() << DescribeControl(combo) << " shows no list";
        return;
    }
    if (QueueRowClick(info.hwndList, row))
        LetInputArrive(pump);
    if (Dropped(combo))
        ADD_FAILURE() << "the list of " << DescribeControl(combo) << " stays open after the click on row " << row;
}

void ChooseItemRowAsAuthor(HWND dialog, int id, int row, const std::function<void()>& pump)
{
    HWND combo = GetDlgItem(dialog, id);
    if (!combo) {
        ADD_FAILURE() << "no control " << id;
        return;
    }
    ChooseRowAsAuthor(combo, row, pump);
}

namespace {

// A click into the edit and Shift+Home from its end: what it holds selected.
// Null when the hand cannot reach it.
HWND SelectAllAsAuthor(HWND dialog, int id)
{
    HWND edit = GetDlgItem(dialog, id);
    if (!QueueClickItem(dialog, id))
        return nullptr;
    QueueKey(VK_END);
    QueueKey(VK_HOME, kShift);
    return edit;
}

// The text as the clipboard's CF_TEXT; false when the clipboard cannot be
// opened (another window holds it) or does not take the text.
bool SetClipboardText(const std::string& text)
{
    if (!OpenClipboard(nullptr))
        return false;
    bool set = false;
    HGLOBAL copy = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    if (copy && EmptyClipboard()) {
        if (void* bytes = GlobalLock(copy)) {
            memcpy(bytes, text.c_str(), text.size() + 1);
            GlobalUnlock(copy);
            set = SetClipboardData(CF_TEXT, copy) != nullptr;
        }
    }
    if (copy && !set)
        GlobalFree(copy);
    CloseClipboard();
    return set;
}

bool HoldsJapanese(const std::string& text)
{
    return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

}

void TypeOverAsAuthor(HWND dialog, int id, const std::string& text, const std::function<void()>& pump)
{
    // Japanese is composed in an input method, which the test prefix does
    // not have; the author pastes it.
    if (HoldsJapanese(text)) {
        PasteOverAsAuthor(dialog, id, text, pump);
        return;
    }
    if (!SelectAllAsAuthor(dialog, id))
        return;
    if (text.empty())
        QueueKey(VK_DELETE);
    QueueText(text);
    LetInputArrive(pump);
}

void PasteOverAsAuthor(HWND dialog, int id, const std::string& text, const std::function<void()>& pump)
{
    // Pasted anyway, Ctrl+V would put in whatever the clipboard held before.
    if (!SetClipboardText(text)) {
        ADD_FAILURE() << "the clipboard cannot be set to \"" << text << "\"";
        return;
    }
    if (!SelectAllAsAuthor(dialog, id))
        return;
    QueueKey('V', kCtrl);
    LetInputArrive(pump);
}

void PutAsAuthor(HWND dialog, int id, const std::string& value, const std::function<void()>& pump)
{
    HWND control = GetDlgItem(dialog, id);
    char cls[32] = "";
    GetClassNameA(control, cls, sizeof cls);
    if (lstrcmpiA(cls, "ComboBox") == 0)
        ChooseRowAsAuthor(control, std::stoi(value), pump);
    else if (lstrcmpiA(cls, "Button") == 0)
        Click(control, pump);
    else
        TypeOverAsAuthor(dialog, id, value, pump);
}

void ChooseMenuItemAsAuthor(UINT menuKey, UINT itemKey, const std::function<void()>& pump)
{
    // Alt alone puts the menu bar into the menu's own loop; a timer message
    // comes only when nothing else waits, so each key goes in once that loop
    // waits for it. (Alt held with the menu's key, under Wine, does not open
    // the menu before the next key.)
    PendingMenuKeys[0] = menuKey;
    PendingMenuKeys[1] = itemKey;
    PendingMenuKeyCount = 2;
    SetTimer(nullptr, 0, 10, PressPendingMenuKey);
    QueueKey(VK_MENU);
    for (int i = 0; i < 20 && PendingMenuKeyCount; ++i)
        LetInputArrive(pump);
    LetInputArrive(pump);
    if (PendingMenuKeyCount)
        ADD_FAILURE() << "the menu's keys were never pressed";
}
