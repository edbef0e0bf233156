#include "ui/dialogfocus_win.h"

namespace {

const char* const PlacingProperty = "DIALOG_PLACING_FOCUS";

bool IsDialogWindow(HWND window)
{
    char cls[16] = {};
    return GetClassNameA(window, cls, sizeof cls) && !lstrcmpA(cls, "#32770");
}

}

void PlaceDialogFocus(HWND control)
{
    if (!control || !IsWindow(control))
        return;
    const HWND root = GetAncestor(control, GA_ROOT);
    if (!root || root == control || !IsDialogWindow(root)) {
        SetFocus(control);
        return;
    }
    // Placements can nest (a control's focus notice that moves the focus on).
    const bool outer = !GetPropA(root, PlacingProperty);
    SetPropA(root, PlacingProperty, reinterpret_cast<HANDLE>(1));
    SendMessageA(root, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control), TRUE);
    if (outer)
        RemovePropA(root, PlacingProperty);
}

void SettleDialogFocus()
{
    const HWND focus = GetFocus();
    const HWND root = focus ? GetAncestor(focus, GA_ROOT) : nullptr;
    if (!root || root == focus || !IsDialogWindow(root))
        return;
    // The dialog manager selects the whole text of an edit it gives the
    // focus to; an author coming back to one goes on where they were.
    const bool edit = (SendMessageA(focus, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) != 0;
    DWORD start = 0, end = 0;
    if (edit)
        SendMessageA(focus, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    PlaceDialogFocus(focus);
    if (edit && GetFocus() == focus)
        SendMessageA(focus, EM_SETSEL, start, end);
}

bool PlacingDialogFocus(HWND topLevel)
{
    return topLevel && GetPropA(topLevel, PlacingProperty);
}
