#include "ui/sheetapplyfocus_win.h"

#include "ui/dialogfocus_win.h"
#include "ui/sheetpagefocus_win.h"

namespace {

const char* const PrevProcProperty = "SHEET_APPLY_PROC";
const char* const FocusFromProperty = "SHEET_APPLY_FOCUS_FROM";
const char* const FocusLostProperty = "SHEET_APPLY_FOCUS_LOST";

// The control that held the focus before 適用 took it, while the author can
// still reach it, else the first tab stop of the page shown.
HWND FocusAfterApply(HWND apply, HWND sheet)
{
    HWND from = static_cast<HWND>(GetPropA(apply, FocusFromProperty));
    if (from && from != apply && IsWindow(from) && IsChild(sheet, from) && IsWindowVisible(from) &&
        IsWindowEnabled(from))
        return from;
    return FirstShownTabStop(sheet);
}

void ReturnFocus(HWND apply)
{
    const HWND sheet = GetParent(apply);
    const HWND target = sheet ? FocusAfterApply(apply, sheet) : nullptr;
    if (!target)
        return;
    // Through the dialog manager, so that OK is the default button again.
    PlaceDialogFocus(target);
}

LRESULT CALLBACK ApplyButtonProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const WNDPROC prev = reinterpret_cast<WNDPROC>(GetPropA(hWnd, PrevProcProperty));
    switch (msg) {
    case WM_SETFOCUS:
        SetPropA(hWnd, FocusFromProperty, reinterpret_cast<HANDLE>(wParam));
        break;
    case WM_KILLFOCUS:
        // Lost to no window while already disabled: the disabling took it.
        if (!wParam && !IsWindowEnabled(hWnd))
            SetPropA(hWnd, FocusLostProperty, reinterpret_cast<HANDLE>(1));
        break;
    case WM_ENABLE:
        if (!wParam && (GetPropA(hWnd, FocusLostProperty) || GetFocus() == hWnd)) {
            RemovePropA(hWnd, FocusLostProperty);
            const LRESULT result = CallWindowProcA(prev, hWnd, msg, wParam, lParam);
            ReturnFocus(hWnd);
            return result;
        }
        RemovePropA(hWnd, FocusLostProperty);
        break;
    case WM_NCDESTROY:
        SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(prev));
        RemovePropA(hWnd, PrevProcProperty);
        RemovePropA(hWnd, FocusFromProperty);
        RemovePropA(hWnd, FocusLostProperty);
        break;
    default:
        break;
    }
    return CallWindowProcA(prev, hWnd, msg, wParam, lParam);
}

}

void WatchSheetApplyFocus(HWND sheet)
{
    HWND apply = GetDlgItem(sheet, SheetApplyId);
    if (!apply || GetPropA(apply, PrevProcProperty))
        return;
    SetPropA(apply, PrevProcProperty, reinterpret_cast<HANDLE>(GetWindowLongPtrA(apply, GWLP_WNDPROC)));
    SetWindowLongPtrA(apply, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ApplyButtonProc));
}
