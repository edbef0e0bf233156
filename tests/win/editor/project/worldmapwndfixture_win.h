#pragma once
// The world-map window opened from the main editor window in the test
// process, over a project folder of its own with the default world map saved.
#include "app/appglobals_win.h"
#include "app/appobjects_win.h"
#include "app/programstage.h"
#include "app/startup_win.h"
#include "base/msgboxseam_win.h"
#include "data/projectfolder.h"
#include "editor/project/worldmapwnd_win.h"
#include "editor/stage/mainwnd_win.h"
#include "editor/stage/mainwndrules.h"
#include "tests/support/recorder.h"
#include "tests/win/programtest_win.h"
#include "tests/win/uitest_win.h"
#include "tests/win/wintest_util.h"

#include <commctrl.h>
#include <gtest/gtest.h>

class WorldMapWndTest : public ProgramWinTest {
protected:
    void SetUp() override
    {
        ProgramWinTest::SetUp();
        WorldMap.SetDefaults();
        ASSERT_TRUE(WorldMap.SaveFile(ProjectPath(PathWorldMap)));
        ASSERT_NO_FATAL_FAILURE(OpenWindows());
        OpenWorldMap();
    }
    void OpenWorldMap()
    {
        ProgramWinTest::Command(CmdWorldMap);
        Pump();
        ASSERT_TRUE(MainWnd->m_lpWorldMapWnd);
        wnd = MainWnd->m_lpWorldMapWnd;
    }
    // A mouse message at a cell of the canvas (origin 0, 0).
    void Mouse(UINT msg, int x, int y, WPARAM keys)
    {
        const sCanvas& c = wnd->Canvas();
        SendMessageA(wnd->m_hWnd, msg, keys, MAKELPARAM(c.x + x * 32 + 5, c.y + y * 32 + 5));
    }
    // A command to the world-map window.
    void Command(unsigned id) { SendMessageA(wnd->m_hWnd, WM_COMMAND, id, 0); }
    cWorldMap OnDisk()
    {
        cWorldMap read;
        EXPECT_TRUE(read.LoadFile(ProjectPath(PathWorldMap)));
        return read;
    }

    cWorldMapWnd* wnd = nullptr;
};
