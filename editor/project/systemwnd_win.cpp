#include "editor/project/systemwnd_win.h"

#include "app/appglobals_win.h"
#include "editor/stage/mainwnd_win.h"
#include "ui/messagebox.h"

#include <new>

namespace {

constexpr uint16_t FirstPage = 248;

class cStandInPage : public cDialog {
public:
    cStandInPage(cWindow* owner, cWindowManager* manager) : cDialog(FirstPage, owner, WindowKindPage, manager) {}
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

cSystemWnd::cSystemWnd(int, cMainWnd* owner, cWindowManager* manager) : cPropWnd(1, owner, manager)
{
    Register(this, owner ? &owner->m_lpSystemWnd : nullptr);
}

cSystemWnd::~cSystemWnd()
{
    // The window manager deletes a closed sheet: the main window takes over.
    DestroySheet();
    delete m_lpPage;
    m_lpPage = nullptr;
    if (MainWnd)
        MainWnd->RefreshAfterSettings();
}

int cSystemWnd::Create()
{
    m_lpPage = new (std::nothrow) cStandInPage(m_lpOwner, m_lpWndMgr);
    if (!m_lpPage) {
        OutOfMemory();
        return 0;
    }
    m_Pages.push_back(m_lpPage);
    if (!cPropWnd::Create())
        return 0;
    SetWindowTextA(m_hSheet, "システムの設定");
    return 1;
}
