/*
 * Subclasses a property sheet so that, once the sheet's own procedure has handled a message that
 * may turn the page, focus left in a hidden page moves to the one now shown. The former procedure
 * is kept in a window property, which both serves the forwarding and marks the sheet as watched.
 */
#include "ui/sheetpagefocus_win.h"

#include "ui/dialogfocus_win.h"

#include <commctrl.h>
#include <prsht.h>

namespace {

const char* const PrevProcProperty = "SHEET_PAGE_PROC";

// The messages after which the sheet may show another page: its keys, the
// program's choice and its tab control's notice.
bool MayChangePage(UINT msg)
{
    return msg == PSM_ISDIALOGMESSAGE || msg == PSM_SETCURSEL || msg == PSM_SETCURSELID || msg == WM_NOTIFY;
}

LRESULT CALLBACK SheetProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const WNDPROC prev = reinterpret_cast<WNDPROC>(GetPropA(hWnd, PrevProcProperty));
    if (msg == WM_NCDESTROY) {
        // The property goes before the last forward, so prev has to be read ahead of this.
        SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(prev));
        RemovePropA(hWnd, PrevProcProperty);
        return CallWindowProcA(prev, hWnd, msg, wParam, lParam);
    }
    const LRESULT result = CallWindowProcA(prev, hWnd, msg, wParam, lParam);
    // The forwarded message may have destroyed the sheet.
    if (MayChangePage(msg) && IsWindow(hWnd))
        KeepSheetFocusShown(hWnd);
    return result;
}

}

void WatchSheetPageFocus(HWND sheet)
{
    // A second subclassing would store SheetProc as its own predecessor, and forwarding would
    // recurse without end.
    if (!sheet || GetPropA(sheet, PrevProcProperty))
        return;
    SetPropA(sheet, PrevProcProperty, reinterpret_cast<HANDLE>(GetWindowLongPtrA(sheet, GWLP_WNDPROC)));
    SetWindowLongPtrA(sheet, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&SheetProc));
}

void KeepSheetFocusShown(HWND sheet)
{
    const HWND focus = GetFocus();
    // A sheet that others' run hid keeps its focus for when it comes back.
    if (!focus || !IsChild(sheet, focus) || IsWindowVisible(focus) || !IsWindowVisible(sheet))
        return;
    HWND target = FirstShownTabStop(sheet);
    if (!target)
        target = reinterpret_cast<HWND>(SendMessageA(sheet, PSM_GETTABCONTROL, 0, 0));
    if (target)
        PlaceDialogFocus(target);
}

HWND FirstShownTabStop(HWND sheet)
{
    const HWND page = reinterpret_cast<HWND>(SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
    const HWND first = page && IsWindowVisible(page) ? GetNextDlgTabItem(page, nullptr, FALSE) : nullptr;
    // The search result counts only as a visible descendant of the page; null makes
    // KeepSheetFocusShown turn to the tab control.
    return first && IsChild(page, first) && IsWindowVisible(first) ? first : nullptr;
}
