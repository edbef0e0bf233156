#pragma once
// The modeless sheets the main editor window opens (database, system
// settings, project options, stage settings) on the sample project, each at
// the front as the author's click on it would leave it.
#include "app/appglobals_win.h"
#include "app/appobjects_win.h"
#include "data/database.h"
#include "editor/project/databasewnd_win.h"
#include "editor/project/prjoptionwnd_win.h"
#include "editor/project/systemwnd_win.h"
#include "editor/stage/mainwnd_win.h"
#include "editor/stage/mainwndrules.h"
#include "editor/stage/stagesettingswnd_win.h"
#include "media/bgmmanager.h"
#include "tests/win/authorinput_win.h"
#include "tests/win/modaldriver_win.h"
#include "tests/win/programtest_win.h"
#include "tests/win/uitest_win.h"
#include "tests/win/wintest_util.h"
#include "tools/sample/sampleproject.h"

#include <prsht.h>

#include <string>
#include <vector>

class ProjectSheetFixture : public ProgramWinTest {
protected:
    void SetUp() override
    {
        ProgramWinTest::SetUp();
        std::vector<std::string> failed;
        ASSERT_TRUE(WriteSampleProject(m_Dir, failed)) << failed.size();
        ASSERT_EQ(Database.LoadAll(nullptr), 1);
        SystemData.SetDefaults();
        StageEdit.m_StageOpen = 1;
        StageEdit.m_StagePath = "data\\stg4\\a.stg4_693";
    }
    void TearDown() override
    {
        DisarmModalActions();
        // A sheet the test left open goes before the main window that owns it.
        if (MainWnd) {
            delete MainWnd->m_lpDatabaseWnd;
            MainWnd->m_lpDatabaseWnd = nullptr;
            delete MainWnd->m_lpSystemWnd;
            MainWnd->m_lpSystemWnd = nullptr;
            delete MainWnd->m_lpPrjOptionWnd;
            MainWnd->m_lpPrjOptionWnd = nullptr;
            delete MainWnd->m_lpStageSettingsWnd;
            MainWnd->m_lpStageSettingsWnd = nullptr;
        }
        ProgramWinTest::TearDown();
        BgmManager.Release();
        Database.SetDefaults();
        SystemData.SetDefaults();
    }
    static void Pump() { PumpMessages(&WindowManager, 10); }
    static std::function<void()> Pumper()
    {
        return [] { Pump(); };
    }

    struct sSheet {
        const char* name;
        unsigned command;
    };
    static constexpr sSheet Sheets[] = {
        {"database", CmdDatabase},
        {"system settings", CmdSystem},
        {"project options", CmdPrjOption},
        {"stage settings", CmdStageSettings},
    };
    // The sheet the command opened, at the front; null when none.
    static HWND OpenSheet(unsigned command)
    {
        Command(command);
        Pump();
        HWND sheet = nullptr;
        if (command == CmdDatabase && MainWnd->m_lpDatabaseWnd)
            sheet = MainWnd->m_lpDatabaseWnd->m_hSheet;
        else if (command == CmdSystem && MainWnd->m_lpSystemWnd)
            sheet = MainWnd->m_lpSystemWnd->m_hSheet;
        else if (command == CmdPrjOption && MainWnd->m_lpPrjOptionWnd)
            sheet = MainWnd->m_lpPrjOptionWnd->m_hSheet;
        else if (command == CmdStageSettings && MainWnd->m_lpStageSettingsWnd)
            sheet = MainWnd->m_lpStageSettingsWnd->m_hSheet;
        if (sheet) {
            BringToFront(sheet);
            LetInputArrive(Pumper());
        }
        return sheet;
    }
    static HWND Page(HWND sheet) { return PropSheet_GetCurrentPageHwnd(sheet); }
    // What the author clicks to work in the page: its first edit within
    // reach, else its first list, else its first check box.
    static HWND FirstField(HWND sheet)
    {
        HWND list = nullptr, box = nullptr;
        for (HWND c = GetWindow(Page(sheet), GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
            char cls[32] = {};
            GetClassNameA(c, cls, sizeof cls);
            if (!WhyUnreachable(c).empty())
                continue;
            if (!lstrcmpiA(cls, "Edit"))
                return c;
            if (!list && !lstrcmpiA(cls, "ListBox"))
                list = c;
            const LONG style = GetWindowLongA(c, GWL_STYLE) & BS_TYPEMASK;
            if (!box && !lstrcmpiA(cls, "Button") && (style == BS_AUTOCHECKBOX || style == BS_CHECKBOX))
                box = c;
        }
        return list ? list : box;
    }
};
