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
#include "tests/win/authorinput_win.h"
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
    // The author's hand at a cell of the canvas (origin 0, 0): a left press
    // is a click; a right press stays held through the moves until its
    // release.
    void Mouse(UINT msg, int x, int y, WPARAM)
    {
        const sCanvas& c = wnd->Canvas();
        const POINT at = {c.x + x * 32 + 5, c.y + y * 32 + 5};
        POINT screen = at;
        ClientToScreen(wnd->m_hWnd, &screen);
        ASSERT_EQ(GetAncestor(WindowFromPoint(screen), GA_ROOT), wnd->m_hWnd) << "the canvas is covered at " << x
                                                                               << ", " << y;
        switch (msg) {
        case WM_LBUTTONDOWN:
            QueueMoveAndPress(wnd->m_hWnd, at);
            QueueMouseButton(MOUSEEVENTF_LEFTUP);
            break;
        case WM_RBUTTONDOWN:
            QueueMoveAndPress(wnd->m_hWnd, at, true);
            break;
        case WM_RBUTTONUP:
            QueueMouseMove(wnd->m_hWnd, at);
            QueueMouseButton(MOUSEEVENTF_RIGHTUP);
            break;
        default:
            QueueMouseMove(wnd->m_hWnd, at);
            break;
        }
        LetInputArrive();
    }
    // A command of the world-map window as the author gives it; one that
    // cannot be given fails the test.
    void Command(unsigned id)
    {
        const HACCEL keys = wnd->m_Accels.empty() ? nullptr : wnd->m_Accels[0].table;
        GiveCommand(wnd->m_hWnd, id, wnd->m_hToolbar, keys);
    }
    // Alt+F4 on the world-map window, as the author leaves it.
    void CloseWithAltF4()
    {
        BringToFront(wnd->m_hWnd);
        PressKey(VK_F4, kAlt, [] { Pump(); });
        Pump();
    }
    cWorldMap OnDisk()
    {
        cWorldMap read;
        EXPECT_TRUE(read.LoadFile(ProjectPath(PathWorldMap)));
        return read;
    }

    cWorldMapWnd* wnd = nullptr;
};
