#include "ui/propwnd_win.h"

#include "ui/dialog_win.h"
#include "ui/dialogfocus_win.h"
#include "ui/messagebox.h"
#include "ui/placement.h"
#include "ui/sheetapplyfocus_win.h"
#include "ui/sheetpagefocus_win.h"

#include <commctrl.h>

#include <new>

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

int cPropWnd::Create(int othersFlags)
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
    m_Others.Take(m_lpWndMgr, othersFlags);
    m_hSheet = reinterpret_cast<HWND>(PropertySheetA(&psh));
    if (!m_hSheet || m_hSheet == reinterpret_cast<HWND>(-1)) {
        m_hSheet = nullptr;
        m_Others.Abandon();
        ErrorBox("ウインドウの生成に失敗！");
        if (m_hOwner)
            PostMessageA(m_hOwner, WM_CLOSE, 0, 0);
        return 0;
    }
    for (cDialog* page : m_Pages)
        page->m_hSheet = m_hSheet;
    WatchSheetApplyFocus(m_hSheet);
    WatchSheetPageFocus(m_hSheet);
    Place();
    // Windows gave the sheet its first focus with a bare SetFocus: a push
    // button that holds it becomes the default one.
    if (IsChild(m_hSheet, GetFocus()))
        SettleDialogFocus();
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
    if (!m_Modeless || !m_hSheet)
        return;
    // Windows hands the activation of a window that goes to its owner only
    // when the owner is shown and enabled by then, and otherwise to any
    // window it finds or to none: the others come back first.
    const HWND owner = GetWindow(m_hSheet, GW_OWNER);
    m_Others.GiveBack();
    DestroyWindow(m_hSheet);
    m_hSheet = nullptr;
    m_Others.ReturnActivation(owner);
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
