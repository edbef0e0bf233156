/*
 * Shows a property sheet with a single page that adds no controls of its own, and calls the closed
 * handler once the author has closed it.
 */
#include "editor/entries/entrywndstandin_win.h"

#include "app/appglobals_win.h"
#include "editor/stage/mainwnd_win.h"
#include "ui/messagebox.h"

#include <new>

namespace {

class cStandInPage : public cDialog {
public:
    cStandInPage(uint16_t pageId, cWindow* owner, cWindowManager* manager)
        : cDialog(pageId, owner, WindowKindPage, manager)
    {
    }
    // Destroyed here, while messages sent during destruction can still reach this class's
    // ClassProc.
    ~cStandInPage() override { Destroy(); }
    int ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override
    {
        return DefProc(hWnd, msg, wParam, lParam);
    }
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override
    {
        cDialog::OnInitDialog(wParam, lParam);
        m_Initialised = 1;
    }
};

}

cEntryWndStandIn::cEntryWndStandIn(cWindow* owner, cWindowManager* manager, uint16_t pageId, const char* title,
                                   ClosedHandler closed)
    : cPropWnd(1, owner, manager), m_PageId(pageId), m_Title(title), m_Closed(closed)
{
}

cEntryWndStandIn::~cEntryWndStandIn()
{
    // The window manager destroys the sheet of a closed window before it
    // deletes the object.
    const bool closed = m_Created && !m_hSheet;
    // The closed test above has to read the sheet handle before this call. The sheet goes before
    // the page it shows.
    DestroySheet();
    delete m_lpPage;
    m_lpPage = nullptr;
    if (closed && MainWnd && m_Closed)
        (MainWnd->*m_Closed)();
}

int cEntryWndStandIn::Create()
{
    m_lpPage = new (std::nothrow) cStandInPage(m_PageId, m_lpOwner, m_lpWndMgr);
    if (!m_lpPage) {
        OutOfMemory();
        return 0;
    }
    // The list only borrows the page; the destructor deletes it through m_lpPage.
    m_Pages.push_back(m_lpPage);
    if (!cPropWnd::Create())
        return 0;
    // Set once the sheet exists, so a failed Create never leads to the closed handler.
    m_Created = true;
    SetWindowTextA(m_hSheet, m_Title);
    return 1;
}
