// Not a check: opens a dialog with both scroll bars, a toolbar-less canvas and
// a two-page sheet and keeps them on screen, for a person to look at:
//   SHOT_SECONDS=9 tools/screenshot.sh shot.png tools/wine-run build/windows/tests/win_tests.exe
//     --gtest_also_run_disabled_tests --gtest_filter=Showcase.*
#include "tests/win/uitest_win.h"

#include "ui/propwnd_win.h"

#include <gtest/gtest.h>

namespace {

class cShowPage : public cTestDialog {
public:
    explicit cShowPage(uint16_t id, cWindow* owner, cWindowManager* m) : cTestDialog(id, owner, WindowKindPage, m) {}
};

class cShowSheet : public cPropWnd {
public:
    cShowSheet(cWindow* owner, cWindowManager* m, cShowSheet** member) : cPropWnd(1, owner, m)
    {
        Register(this, member);
        m_Pages.push_back(new cShowPage(IDD_PAGE1, owner, m));
        m_Pages.push_back(new cShowPage(IDD_PAGE2, owner, m));
    }
    ~cShowSheet() override
    {
        for (cDialog* p : m_Pages)
            delete p;
    }
};

}

TEST(Showcase, DISABLED_HoldsWindowsOpen)
{
    cWindowManager manager;
    cTestDialog d(IDD_TEST, nullptr, WindowKindDialog, &manager, 20, 20);
    d.SetLayout(320, 200, 100, 100, 640, 480, WS_POPUP | WS_CAPTION, 0, 0, 0, LayoutHorzBar | LayoutVertBar);
    d.Create(0, 1);
    d.m_HScroll.SetRange(0, 100);
    d.m_HScroll.SetPage(20);
    d.m_VScroll.SetRange(0, 100);
    d.m_VScroll.SetPage(50);
    cShowSheet* sheet = new cShowSheet(&d, &manager, &sheet);
    sheet->Create();
    SetWindowTextA(sheet->m_hSheet, "Sheet");
    SetWindowPos(sheet->m_hSheet, nullptr, 500, 60, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    for (int i = 0; i < 400 && sheet; ++i) {
        PumpMessages(&manager);
        Sleep(25);
    }
    delete sheet;
}
