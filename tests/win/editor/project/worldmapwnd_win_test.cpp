// The world-map editor window in the test process, opened from the main
// editor window: saving and closing, painting with the mouse, the popup
// commands and the refused minimise.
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

#include <memory>

namespace {

class WorldMapWndTest : public ProgramWinTest {
protected:
    void SetUp() override
    {
        ProgramWinTest::SetUp();
        WorldMap.SetDefaults();
        ASSERT_TRUE(WorldMap.SaveFile(ProjectPath(PathWorldMap)));
        ASSERT_NO_FATAL_FAILURE(OpenWindows());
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
    void Command(unsigned id) { SendMessageA(wnd->m_hWnd, WM_COMMAND, id, 0); }
    cWorldMap OnDisk()
    {
        cWorldMap read;
        EXPECT_TRUE(read.LoadFile(ProjectPath(PathWorldMap)));
        return read;
    }

    cWorldMapWnd* wnd = nullptr;
};

}  // namespace

TEST_F(WorldMapWndTest, ChipPaintsAndAnEmptySlotPaintsNothing)
{
    WorldMapEdit.SelectChip(7);
    Mouse(WM_LBUTTONDOWN, 2, 3, MK_LBUTTON);
    EXPECT_EQ(WorldMap.ChipIndexAt(2, 3), 7);
    EXPECT_EQ(StageEdit.m_WorldMapModified, 1);
    WorldMapEdit.SelectChip(12);
    Mouse(WM_LBUTTONDOWN, 2, 3, MK_LBUTTON);
    EXPECT_EQ(WorldMap.ChipIndexAt(2, 3), 7);
    Command(40052);
    Command(40052);
    EXPECT_EQ(WorldMap.ChipIndexAt(2, 3), 0);
}

TEST_F(WorldMapWndTest, NoReloadsTheFileCancelKeepsTheEdits)
{
    WorldMapEdit.SelectChip(7);
    Mouse(WM_LBUTTONDOWN, 1, 1, MK_LBUTTON);
    Answer("cancel");
    SendMessageA(wnd->m_hWnd, WM_CLOSE, 0, 0);
    Pump();
    EXPECT_TRUE(IsWindow(wnd->m_hWnd));
    EXPECT_EQ(WorldMap.ChipIndexAt(1, 1), 7);
    EXPECT_EQ(EditorMode, 1);

    Answer("no");
    SendMessageA(wnd->m_hWnd, WM_CLOSE, 0, 0);
    Pump();
    EXPECT_EQ(EditorMode, 0);
    EXPECT_EQ(WorldMap.ChipIndexAt(1, 1), 0);
    EXPECT_EQ(WorldMap.m_Grid, OnDisk().m_Grid);
}

TEST_F(WorldMapWndTest, FailedSaveIsReportedKeepsTheMarkAndTheWindow)
{
    DeleteFileA("data\\WorldMap.dat");
    CreateDirectoryA("data\\WorldMap.dat", nullptr);
    Mouse(WM_LBUTTONDOWN, 1, 1, MK_LBUTTON);
    Answer("yes");
    SendMessageA(wnd->m_hWnd, WM_COMMAND, 40005, 0);
    EXPECT_EQ(StageEdit.m_WorldMapModified, 1);
    ASSERT_FALSE(Recorder().messages.empty());
    EXPECT_EQ(Recorder().messages.back(), "エラー: data\\WorldMap.dat の保存に失敗しました！");
    SendMessageA(wnd->m_hWnd, WM_CLOSE, 0, 0);
    Pump();
    EXPECT_TRUE(IsWindow(wnd->m_hWnd));
    EXPECT_EQ(EditorMode, 1);
}

TEST_F(WorldMapWndTest, RightDragCopiesAndSpaceTogglesTheLayer)
{
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x)
            WorldMap.SetChipAt(x, y, (x + y) % 10);
    Mouse(WM_RBUTTONDOWN, 5, 5, MK_RBUTTON);
    Mouse(WM_MOUSEMOVE, 2, 3, MK_RBUTTON);
    Mouse(WM_RBUTTONUP, 2, 3, 0);
    EXPECT_EQ(WorldMapEdit.m_StampWidth, 4);
    EXPECT_EQ(WorldMapEdit.m_StampHeight, 3);
    EXPECT_EQ(WorldMapEdit.m_Stamp[0][0], 5);
    SendMessageA(wnd->m_hWnd, WM_KEYDOWN, VK_SPACE, 0);
    EXPECT_EQ(WorldMapEdit.m_EditLayer, 1);
    SendMessageA(wnd->m_hWnd, WM_KEYDOWN, VK_SPACE, 0);
    EXPECT_EQ(WorldMapEdit.m_EditLayer, 0);
    EXPECT_EQ(WorldMapEdit.m_StampWidth, 4);
}

TEST_F(WorldMapWndTest, MinimiseIsRefused)
{
    SendMessageA(wnd->m_hWnd, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    Pump();
    EXPECT_FALSE(IsIconic(wnd->m_hWnd));
}
