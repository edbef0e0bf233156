/*
 * Reads a dialog's items with direct window calls and messages, but changes them through the input
 * helpers ChooseRow and ClickItem.
 */
#include "tests/win/dlgitems_win.h"

#include "tests/win/authorinput_win.h"
#include "tests/win/modaldriver_win.h"

std::string ItemText(HWND dialog, int id)
{
    char text[256] = {};
    GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
}

bool Enabled(HWND dialog, int id)
{
    return IsWindowEnabled(GetDlgItem(dialog, id)) != FALSE;
}

bool Checked(HWND dialog, int id)
{
    // A three-state box in its undecided state is not BST_CHECKED, so it counts as unticked here.
    return SendDlgItemMessageA(dialog, id, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

int Rows(HWND dialog, int id)
{
    return static_cast<int>(SendDlgItemMessageA(dialog, id, CB_GETCOUNT, 0, 0));
}

void Choose(HWND dialog, int id, int row)
{
    ChooseRow(GetDlgItem(dialog, id), row);
}

void Tick(HWND dialog, int id, bool on)
{
    if (Checked(dialog, id) != on)
        ClickItem(dialog, id);
}
