#pragma once
// One of the project's sheet windows (database, system settings, project
// options) on the sample project, opened with the main editor window's
// command, at the front, and its tabs and page items as the author's hand
// reaches them. A tab is clicked, never switched by message: where the focus
// goes decides what a typed number gives.
#include "app/appobjects_win.h"
#include "editor/project/databasewnd_win.h"
#include "editor/project/dbpage_win.h"
#include "editor/project/prjoptgeneralpage_win.h"
#include "editor/project/prjoptinheritpage_win.h"
#include "editor/project/prjoptionwnd_win.h"
#include "editor/project/syspage_win.h"
#include "editor/project/systemwnd_win.h"
#include "editor/stage/mainwnd_win.h"
#include "editor/stage/mainwndrules.h"
#include "tests/win/authorchoice_win.h"
#include "tests/win/authorinput_win.h"
#include "tests/win/editor/project/projectsheetfixture_win.h"
#include "tests/win/filedialoganswer_win.h"
#include "tests/win/sheettab_win.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

// What tells the sheet windows apart: the command that opens one, where the
// main window holds it and its page of a tab.
struct sDatabaseSheet {
    using Wnd = cDatabaseWnd;
    using Page = cDbPage;
    static constexpr unsigned Command = CmdDatabase;
    static Wnd* Of(cMainWnd* main) { return main->m_lpDatabaseWnd; }
    static Page* PageOf(Wnd* w, int tab) { return w->m_lpDbPages[tab]; }
};
struct sSystemSheet {
    using Wnd = cSystemWnd;
    using Page = cSysPage;
    static constexpr unsigned Command = CmdSystem;
    static Wnd* Of(cMainWnd* main) { return main->m_lpSystemWnd; }
    static Page* PageOf(Wnd* w, int tab) { return w->m_lpPages[tab]; }
};
struct sPrjOptionSheet {
    using Wnd = cPrjOptionWnd;
    using Page = cDialog;
    static constexpr unsigned Command = CmdPrjOption;
    static Wnd* Of(cMainWnd* main) { return main->m_lpPrjOptionWnd; }
    static Page* PageOf(Wnd* w, int tab)
    {
        return tab == 0 ? static_cast<cDialog*>(w->m_lpGeneralPage) : static_cast<cDialog*>(w->m_lpInheritPage);
    }
};

template <class Kind>
class SheetWindowFixture : public ProjectSheetFixture {
protected:
    using Page = typename Kind::Page;
    using ProgramWinTest::Pump;
    static std::function<void()> Pumper()
    {
        return [] { Pump(); };
    }

    // The editor's windows, then the sheet window from the menu, at the front.
    void Open()
    {
        ASSERT_NO_FATAL_FAILURE(OpenWindows());
        Command(Kind::Command);
        Pump();
        ASSERT_TRUE(Window());
        ASSERT_TRUE(Window()->m_hSheet);
        BringToFront(Sheet());
        LetInputArrive(Pumper());
    }
    static typename Kind::Wnd* Window() { return MainWnd ? Kind::Of(MainWnd) : nullptr; }
    static HWND Sheet() { return Window()->m_hSheet; }
    // The author clicks the tab; its page, created.
    static Page* Tab(int tab)
    {
        ClickSheetTab(Sheet(), tab, Pumper());
        EXPECT_EQ(SheetPage(Sheet()), tab);
        Page* page = Kind::PageOf(Window(), tab);
        EXPECT_TRUE(page && page->m_hWnd) << tab;
        return page;
    }

    // The items of a page, given as the page or its window.
    static HWND PageWnd(HWND page) { return page; }
    static HWND PageWnd(const cDialog* page) { return page->m_hWnd; }
    template <class P>
    static HWND Item(P page, int id)
    {
        return GetDlgItem(PageWnd(page), id);
    }
    template <class P>
    static void Click(P page, int id)
    {
        ::Click(Item(page, id), Pumper());
    }
    template <class P>
    static bool Ticked(P page, int id)
    {
        return SendMessageA(Item(page, id), BM_GETCHECK, 0, 0) == BST_CHECKED;
    }
    template <class P>
    static bool Enabled(P page, int id)
    {
        return IsWindowEnabled(Item(page, id)) != 0;
    }
    // Text typed over an edit.
    template <class P>
    static void Type(P page, int id, const char* text)
    {
        TypeOverAsAuthor(PageWnd(page), id, text, Pumper());
    }
    template <class P>
    static std::string Text(P page, int id)
    {
        char buf[300] = {};
        GetWindowTextA(Item(page, id), buf, sizeof buf);
        return buf;
    }
    // The author picks a row of a combo.
    template <class P>
    static void Choose(P page, int id, int row)
    {
        ChooseRow(Item(page, id), row, Pump);
    }
    template <class P>
    static int Row(P page, int id)
    {
        return static_cast<int>(SendMessageA(Item(page, id), CB_GETCURSEL, 0, 0));
    }
    // "参照" answered by another thread.
    template <class P>
    static void Browse(P page, int id, sFileAnswer& answer)
    {
        ClickAndAnswer(Item(page, id), answer);
        Pump();
    }
    static void Press(int button) { PressSheetButton(Sheet(), button); }
    static bool ApplyEnabled() { return SheetApplyEnabled(Sheet()); }
};

// The database window; the special bitmaps the pages draw go with each test.
class DatabaseFixture : public SheetWindowFixture<sDatabaseSheet> {
protected:
    void SetUp() override
    {
        SheetWindowFixture::SetUp();
        CharaExcSurfaces.clear();
    }
    void TearDown() override
    {
        SheetWindowFixture::TearDown();
        CharaExcSurfaces.clear();
    }
};
