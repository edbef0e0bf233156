#pragma once
// The database window on the sample project, opened with the main editor
// window's command, and its tabs.
#include "app/appobjects_win.h"
#include "editor/project/databasewnd_win.h"
#include "editor/project/dbpage_win.h"
#include "editor/stage/mainwnd_win.h"
#include "editor/stage/mainwndrules.h"
#include "tests/win/editor/project/projectsheetfixture_win.h"

#include <gtest/gtest.h>

class DatabaseFixture : public ProjectSheetFixture {
protected:
    void SetUp() override
    {
        ProjectSheetFixture::SetUp();
        CharaExcSurfaces.clear();
    }
    void TearDown() override
    {
        ProjectSheetFixture::TearDown();
        CharaExcSurfaces.clear();
    }
    using ProgramWinTest::Pump;

    // The editor's windows, then the database window from the menu.
    void Open()
    {
        ASSERT_NO_FATAL_FAILURE(OpenWindows());
        Command(CmdDatabase);
        Pump();
        ASSERT_TRUE(Window());
        ASSERT_TRUE(Window()->m_hSheet);
    }
    static cDatabaseWnd* Window() { return MainWnd ? MainWnd->m_lpDatabaseWnd : nullptr; }
    static HWND Sheet() { return Window()->m_hSheet; }
    static cDbPage* Tab(int tab)
    {
        Window()->SetCurPage(tab);
        Pump();
        cDbPage* page = Window()->m_lpDbPages[tab];
        EXPECT_TRUE(page->m_hWnd) << tab;
        return page;
    }
    static HWND Item(cDbPage* page, int id) { return GetDlgItem(page->m_hWnd, id); }
    static void Press(int button) { PressSheetButton(Sheet(), button); }
};
