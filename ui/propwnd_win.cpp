#include "ui/propwnd_win.h"

#include "ui/dialog_win.h"
#include "ui/messagebox.h"
#include "ui/placement.h"

#include <commctrl.h>

#include <new>

namespace {

constexpr int SheetApplyId = 0x3021;   // the sheet's 適用
const char* const ApplyPrevProcProperty = "SHEET_APPLY_PROC";
const char* const ApplyFocusFromProperty = "SHEET_APPLY_FOCUS_FROM";
const char* const ApplyFocusLostProperty = "SHEET_APPLY_FOCUS_LOST";

// Where the focus goes when 適用 gives it up: the control that held it
// before 適用 took it, while the author can still reach it, else the first
// tab stop of the page shown.
HWND FocusAfterApply(HWND apply, HWND sheet)
{
    HWND from = static_cast<HWND>(GetPropA(apply, ApplyFocusFromProperty));
    if (from && from != apply && IsWindow(from) && IsChild(sheet, from) && IsWindowVisible(from) &&
        IsWindowEnabled(from))
        return from;
    HWND page = reinterpret_cast<HWND>(SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
    return page ? GetNextDlgTabItem(page, nullptr, FALSE) : nullptr;
}

// 適用 takes the focus when it is pressed (by a click or Alt+A), and the sheet
// greys it once the pages have applied. A window that is disabled gives the
// focus to no window at all, so Enter would no longer press OK and Tab would
// move nowhere; the focus goes back into the sheet instead.
LRESULT CALLBACK ApplyButtonProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const WNDPROC prev = reinterpret_cast<WNDPROC>(GetPropA(hWnd, ApplyPrevProcProperty));
    switch (msg) {
    case WM_SETFOCUS:
        SetPropA(hWnd, ApplyFocusFromProperty, reinterpret_cast<HANDLE>(wParam));
        break;
    case WM_KILLFOCUS:
        // Lost to no window while already disabled: the disabling took it.
        if (!wParam && !IsWindowEnabled(hWnd))
            SetPropA(hWnd, ApplyFocusLostProperty, reinterpret_cast<HANDLE>(1));
        break;
    case WM_ENABLE:
        if (!wParam && (GetPropA(hWnd, ApplyFocusLostProperty) || GetFocus() == hWnd)) {
            RemovePropA(hWnd, ApplyFocusLostProperty);
            const LRESULT result = CallWindowProcA(prev, hWnd, msg, wParam, lParam);
            const HWND sheet = GetParent(hWnd);
            const HWND target = sheet ? FocusAfterApply(hWnd, sheet) : nullptr;
            if (target) {
                // Through the dialog manager, so that OK is the default button again.
                SendMessageA(sheet, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(target), TRUE);
                // The pages light 適用 at every command, the focus notice of
                // the field included; nothing has changed since the apply.
                const HWND page = reinterpret_cast<HWND>(SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
                if (page)
                    SendMessageA(sheet, PSM_UNCHANGED, reinterpret_cast<WPARAM>(page), 0);
            }
            return result;
        }
        RemovePropA(hWnd, ApplyFocusLostProperty);
        break;
    case WM_NCDESTROY:
        SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(prev));
        RemovePropA(hWnd, ApplyPrevProcProperty);
        RemovePropA(hWnd, ApplyFocusFromProperty);
        RemovePropA(hWnd, ApplyFocusLostProperty);
        break;
    default:
        break;
    }
    return CallWindowProcA(prev, hWnd, msg, wParam, lParam);
}

void WatchApplyButton(HWND sheet)
{
    HWND apply = GetDlgItem(sheet, SheetApplyId);
    if (!apply || GetPropA(apply, ApplyPrevProcProperty))
        return;
    SetPropA(apply, ApplyPrevProcProperty,
             reinterpret_cast<HANDLE>(GetWindowLongPtrA(apply, GWLP_WNDPROC)));
    SetWindowLongPtrA(apply, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ApplyButtonProc));
}

}

cPropWnd::cPropWnd(int modeless, cWindow* owner, cWindowManager* manager)
    : m_Modeless(modeless), m_hOwner(owner ? owner->m_hWnd : nullptr), m_lpOwner(owner), m_lpWndMgr(manager)
{
}

cPropWnd::~cPropWnd()
{
    // An owner that deletes an open sheet leaves no orphan window behind.
    DestroySheet();
    m_hPages.reset();
    if (m_lpWndMgr && !m_lpWndMgr->RemovePropWnd(m_lpRegKey ? m_lpRegKey : this))
        ErrorMessage("ウインドウの破棄に失敗！");
    m_Pages.clear();
}

int CALLBACK cPropWnd::PropSheetCallback(HWND hWnd, UINT msg, LPARAM)
{
    // No help button in the caption.
    if (msg == PSCB_INITIALIZED && hWnd)
        SetWindowLongA(hWnd, GWL_EXSTYLE, GetWindowLongA(hWnd, GWL_EXSTYLE) & ~WS_EX_CONTEXTHELP);
    return 0;
}

int cPropWnd::Create()
{
    m_Modeless = 1;
    for (cDialog* page : m_Pages) {
        page->m_Modeless = 1;
        page->m_lpPropWnd = this;
        page->m_lpParentWnd = m_lpOwner;
    }
    HINSTANCE module = m_hOwner ? reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(m_hOwner, GWLP_HINSTANCE))
                                : FrameworkInstance();
    if (!module)
        module = FrameworkInstance();

    const int count = m_Pages.Count();
    m_hPages.reset(new (std::nothrow) HPROPSHEETPAGE[count > 0 ? count : 1]);
    if (!m_hPages) {
        OutOfMemory();
        return 0;
    }
    for (int i = 0; i < count; ++i) {
        cDialog* page = m_Pages[i];
        PROPSHEETPAGEA psp = {};
        psp.dwSize = PROPSHEETPAGEA_V1_SIZE;
        psp.dwFlags = 0;
        psp.hInstance = module;
        psp.pszTemplate = MAKEINTRESOURCEA(page->m_ResId);
        psp.pfnDlgProc = page->m_lpProc;
        psp.lParam = reinterpret_cast<LPARAM>(page);
        m_hPages[i] = CreatePropertySheetPageA(&psp);
    }

    PROPSHEETHEADERA psh = {};
    psh.dwSize = PROPSHEETHEADERA_V1_SIZE;
    psh.dwFlags = PSH_MODELESS | PSH_USECALLBACK;
    psh.hwndParent = m_hOwner;
    psh.hInstance = module;
    psh.nPages = static_cast<UINT>(count);
    psh.nStartPage = 0;
    psh.phpage = m_hPages.get();
    psh.pfnCallback = PropSheetCallback;
    m_hSheet = reinterpret_cast<HWND>(PropertySheetA(&psh));
    if (!m_hSheet || m_hSheet == reinterpret_cast<HWND>(-1)) {
        m_hSheet = nullptr;
        ErrorBox("ウインドウの生成に失敗！");
        if (m_hOwner)
            PostMessageA(m_hOwner, WM_CLOSE, 0, 0);
        return 0;
    }
    for (cDialog* page : m_Pages)
        page->m_hSheet = m_hSheet;
    WatchApplyButton(m_hSheet);
    Place();
    return 1;
}

void cPropWnd::Place()
{
    RECT outer;
    if (!GetWindowRect(m_hSheet, &outer))
        return;
    RECT work = { 0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN) };
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    int x = 0, y = 0;
    PlaceSheet(outer.right - outer.left, outer.bottom - outer.top, work.left, work.top, work.right, work.bottom, x, y);
    SetWindowPos(m_hSheet, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void cPropWnd::DestroySheet()
{
    if (m_Modeless && m_hSheet) {
        DestroyWindow(m_hSheet);
        m_hSheet = nullptr;
    }
}

void cPropWnd::SetCurPage(int index)
{
    if (m_hSheet)
        SendMessageA(m_hSheet, PSM_SETCURSEL, index, -1);
}

int cPropWnd::GetCurPage() const
{
    if (!m_hSheet)
        return 0;
    HWND tab = reinterpret_cast<HWND>(SendMessageA(m_hSheet, PSM_GETTABCONTROL, 0, 0));
    return tab ? static_cast<int>(SendMessageA(tab, TCM_GETCURSEL, 0, 0)) : 0;
}

void cPropWnd::TickCurrentPage()
{
    // Without a valid current page the tick is skipped: it runs from the idle
    // tick, where a bad index would end the program.
    if (!m_hSheet)
        return;
    int index = GetCurPage();
    if (!m_Pages.IsIndex(index))
        return;
    m_Pages[index]->OnPaint();
}

void cPropWnd::AddStyle(DWORD bits)
{
    if (m_hSheet)
        SetWindowLongA(m_hSheet, GWL_STYLE, GetWindowLongA(m_hSheet, GWL_STYLE) | static_cast<LONG>(bits));
}

void cPropWnd::RemoveStyle(DWORD bits)
{
    if (m_hSheet)
        SetWindowLongA(m_hSheet, GWL_STYLE, GetWindowLongA(m_hSheet, GWL_STYLE) & ~static_cast<LONG>(bits));
}
