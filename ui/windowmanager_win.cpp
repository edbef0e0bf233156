#include "ui/windowmanager_win.h"

#include "base/windowhold_win.h"
#include "ui/propwnd_win.h"
#include "ui/window_win.h"

#include <prsht.h>

namespace {

HWND CurrentPage(HWND sheet)
{
    return sheet ? reinterpret_cast<HWND>(SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0)) : nullptr;
}

}

int cWindowManager::PreTranslate(MSG* msg)
{
    const HWND active = GetActiveWindow();

    // 1. Accelerators of the active window (of a page: while its sheet is
    //    active and it is the current page).
    for (int i = 0; i < WindowCount(); ++i) {
        cWindow* w = WindowAt(i);
        if (!w || !w->m_hWnd)
            continue;
        const HWND target = w->m_hWnd;
        bool qualifies = w->m_Kind == WindowKindPage ? (w->m_hSheet && w->m_hSheet == active && CurrentPage(w->m_hSheet) == target)
                                                     : target == active;
        if (!qualifies)
            continue;
        for (size_t k = 0; k < w->m_Accels.size(); ++k) {
            const sAccelEntry e = w->m_Accels[k];
            if (!e.table)
                continue;
            if (e.focus != target && e.focus != GetFocus())
                continue;
            if (TranslateAcceleratorA(target, e.table, msg))
                return 1;
        }
    }

    // 2. A sheet the user closed answers with no current page: destroy it and
    //    delete its object; this message is not dispatched. Its going gives
    //    the others back and the activation to the window it came from
    //    (cPropWnd::DestroySheet).
    if (ReleaseFirstClosed([](cPropWnd* s) { return s->m_hSheet && !CurrentPage(s->m_hSheet); },
                           [](cPropWnd* s) { s->DestroySheet(); }))
        return 1;

    // 3. Dialog navigation of each window, 4. of each sheet. A page's keys
    //    are its sheet's: the page would take Ctrl+Tab for a plain Tab, and
    //    the sheet switches its tabs with it.
    for (int i = 0; i < WindowCount(); ++i) {
        cWindow* w = WindowAt(i);
        if (!w || !w->m_hWnd || (w->m_Kind == WindowKindPage && w->m_hSheet))
            continue;
        if (IsDialogMessageA(w->m_hWnd, msg))
            return 1;
    }
    for (int i = 0; i < SheetCount(); ++i) {
        cPropWnd* s = SheetAt(i);
        if (s && s->m_hSheet && SendMessageA(s->m_hSheet, PSM_ISDIALOGMESSAGE, 0, reinterpret_cast<LPARAM>(msg)))
            return 1;
    }
    return 0;
}

void cWindowManager::HideAll()
{
    for (int i = 0; i < WindowCount(); ++i) {
        cWindow* w = WindowAt(i);
        if (w && w->m_hWnd)
            ShowWindow(w->m_hWnd, SW_HIDE);
    }
    for (int i = 0; i < SheetCount(); ++i) {
        cPropWnd* s = SheetAt(i);
        if (s && s->m_hSheet)
            ShowWindow(s->m_hSheet, SW_HIDE);
    }
}

void cWindowManager::HoldAll(cWindowHold& hold)
{
    for (int i = 0; i < WindowCount(); ++i)
        if (cWindow* w = WindowAt(i))
            hold.Take(w->m_hWnd);
    for (int i = 0; i < SheetCount(); ++i)
        if (cPropWnd* s = SheetAt(i))
            hold.Take(s->m_hSheet);
}
