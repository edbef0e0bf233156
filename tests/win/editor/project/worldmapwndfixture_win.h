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
#include "tests/win/uitest_win.h"
#include "tests/win/wintest_util.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <memory>

class WorldMapWndTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_BAR_CLASSES | ICC_WIN95_CLASSES};
        InitCommonControlsEx(&icc);
        RegisterAppWindowClass(GetModuleHandleA(nullptr));
    }
    static void TearDownTestSuite() { UnregisterClassA(AppWindowClass, GetModuleHandleA(nullptr)); }

    void SetUp() override
    {
        m_Dir = TestDir();
        m_Cwd = std::make_unique<cCurrentDirScope>(m_Dir);
        CreateDirectoryA("e_data", nullptr);
        CreateDirectoryA("data", nullptr);
        SetProgramStage(&Stage);
        Stage.Reset();
        EditConfig.SetDefaults();
        StageEdit.Clear();
        StageEdit.ResetUndo();
        CursorStack.Reset();
        AppActive = 0;
        EditorMode = 0;
        WorldMap.SetDefaults();
        Recorder().fakeFreeMemory = 16ull << 30;
        ASSERT_TRUE(WorldMap.SaveFile(ProjectPath(PathWorldMap)));
        ASSERT_TRUE(CreateAppWindow());
        CreateEditorWindows();
        ASSERT_TRUE(MainWnd);
        Pump();
        OpenWorldMap();
    }
    void OpenWorldMap()
    {
        SendMessageA(MainWnd->m_hWnd, WM_COMMAND, CmdWorldMap, 0);
        Pump();
        ASSERT_TRUE(MainWnd->m_lpWorldMapWnd);
        wnd = MainWnd->m_lpWorldMapWnd;
    }
    void TearDown() override
    {
        SetEnvironmentVariableA(TestMessageLogVariable, nullptr);
        SetEnvironmentVariableA(TestMessageAnswerVariable, nullptr);
        if (AppHwnd && IsWindow(AppHwnd))
            DestroyWindow(AppHwnd);
        Pump();
        delete AppWindow.m_lpMainWnd;
        AppWindow.m_lpMainWnd = nullptr;
        MainWnd = nullptr;
        AppHwnd = nullptr;
        m_Cwd.reset();
    }
    void Answer(const char* answer)
    {
        m_Boxes = m_Dir + "boxes.txt";
        DeleteFileA(m_Boxes.c_str());
        SetEnvironmentVariableA(TestMessageLogVariable, m_Boxes.c_str());
        SetEnvironmentVariableA(TestMessageAnswerVariable, answer);
    }
    static void Pump() { PumpMessages(&WindowManager); }
    // A mouse message at a cell of the canvas (origin 0, 0).
    void Mouse(UINT msg, int x, int y, WPARAM keys)
    {
        const sCanvas& c = wnd->Canvas();
        SendMessageA(wnd->m_hWnd, msg, keys, MAKELPARAM(c.x + x * 32 + 5, c.y + y * 32 + 5));
    }
    void Command(unsigned id) { SendMessageA(wnd->m_hWnd, WM_COMMAND, id, 0); }
    cWorldMap OnDisk()
    {
        cWorldMap read;
        EXPECT_TRUE(read.LoadFile(ProjectPath(PathWorldMap)));
        return read;
    }

    cWorldMapWnd* wnd = nullptr;
    std::string m_Dir, m_Boxes;
    std::unique_ptr<cCurrentDirScope> m_Cwd;
};

