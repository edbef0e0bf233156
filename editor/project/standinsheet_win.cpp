/*
 * Shows a property sheet with a single plain page. The constructor only keeps the page id and
 * caption; Create builds the page, then the sheet, then sets the title, and CloseSheet undoes
 * this.
 */
#include "editor/project/standinsheet_win.h"

#include "ui/dialog_win.h"
#include "ui/messagebox.h"

#include <new>

namespace {

class cStandInPage : public cDialog {
public:
    cStandInPage(uint16_t id, cWindow* owner, cWindowManager* manager) : cDialog(id, owner, WindowKindPage, manager) {}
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

cStandInSheet::cStandInSheet(cWindow* owner, cWindowManager* manager, uint16_t pageId, const char* caption)
    : cPropWnd(1, owner, manager), m_PageId(pageId), m_Caption(caption)
{
}

cStandInSheet::~cStandInSheet()
{
    CloseSheet();
}

void cStandInSheet::CloseSheet()
{
    // The window goes before the page object that serves it. The pointer is nulled afterwards, so
    // when the destructor calls this again after a derived one, the delete does nothing.
    DestroySheet();
    delete m_lpPage;
    m_lpPage = nullptr;
}

int cStandInSheet::Create()
{
    m_lpPage = new (std::nothrow) cStandInPage(m_PageId, m_lpOwner, m_lpWndMgr);
    if (!m_lpPage) {
        OutOfMemory();
        return 0;
    }
    m_Pages.push_back(m_lpPage);
    if (!cPropWnd::Create())
        return 0;
    SetWindowTextA(m_hSheet, m_Caption);
    return 1;
}
