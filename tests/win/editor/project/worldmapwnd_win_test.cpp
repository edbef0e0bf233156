// The world-map window in the test process, opened from the main editor
// window: saving and closing, painting with the mouse, the popup commands and
// the refused minimise.
#include "tests/win/authorchoice_win.h"
#include "tests/win/authorinput_win.h"
#include "tests/win/editor/project/worldmapwndfixture_win.h"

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
    CloseWithAltF4();
    EXPECT_TRUE(IsWindow(wnd->m_hWnd));
    EXPECT_EQ(WorldMap.ChipIndexAt(1, 1), 7);
    EXPECT_EQ(EditorMode, 1);

    Answer("no");
    CloseWithAltF4();
    EXPECT_EQ(EditorMode, 0);
    EXPECT_EQ(WorldMap.ChipIndexAt(1, 1), 0);
    EXPECT_EQ(WorldMap.m_Grid, OnDisk().m_Grid);
}

TEST_F(WorldMapWndTest, FailedSaveIsReportedKeepsTheMarkAndTheWindow)
{
    DeleteFileA("data\\WorldMap.dat");
    CreateDirectoryA("data\\WorldMap.dat", nullptr);
    WorldMapEdit.SelectChip(7);
    Mouse(WM_LBUTTONDOWN, 1, 1, MK_LBUTTON);
    Answer("yes");
    Command(40005);
    EXPECT_EQ(StageEdit.m_WorldMapModified, 1);
    ASSERT_FALSE(Recorder().messages.empty());
    EXPECT_EQ(Recorder().messages.back(), "エラー: data\\WorldMap.dat の保存に失敗しました！");
    CloseWithAltF4();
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
    BringToFront(wnd->m_hWnd);
    PressKey(VK_SPACE);
    EXPECT_EQ(WorldMapEdit.m_EditLayer, 1);
    PressKey(VK_SPACE);
    EXPECT_EQ(WorldMapEdit.m_EditLayer, 0);
    EXPECT_EQ(WorldMapEdit.m_StampWidth, 4);
}

TEST_F(WorldMapWndTest, MinimiseIsRefused)
{
    ClickCaptionButton(wnd->m_hWnd, HTMINBUTTON, [] { Pump(); });
    Pump();
    EXPECT_FALSE(IsIconic(wnd->m_hWnd));
}

TEST_F(WorldMapWndTest, ClearingTheChipsOrTheEventsAsksFirstAndCanBeUndone)
{
    cWorldMapEvent event;
    event.m_nX = 5;
    event.m_nY = 6;
    WorldMap.PutEvent(event, 5, 6);
    WorldMap.SetChipAt(3, 4, 7);
    auto pump = [] { Pump(); };
    // The menu "配置データのクリア(&C)" and its item, from the keyboard.
    struct sCase {
        UINT item;
        const char* question;
        std::function<bool()> holds;
    } const cases[] = {
        {'M', "全てのマップチップをクリアしますか？", [] { return WorldMap.ChipIndexAt(3, 4) == 7; }},
        {'V', "全てのイベントをクリアしますか？", [] { return WorldMap.HasEventAt(5, 6); }},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.question);
        StageEdit.m_WorldMapModified = 0;
        const int undo = WorldMapEdit.UndoCount();
        BringToFront(wnd->m_hWnd);
        Answer("no");
        ChooseMenuItemAsAuthor('C', c.item, pump);
        EXPECT_EQ(Boxes(), std::string("データクリアの確認\t") + c.question + "\n");
        EXPECT_TRUE(c.holds());
        EXPECT_EQ(StageEdit.m_WorldMapModified, 0);
        EXPECT_EQ(WorldMapEdit.UndoCount(), undo);

        Answer("yes");
        ChooseMenuItemAsAuthor('C', c.item, pump);
        EXPECT_EQ(Boxes(), std::string("データクリアの確認\t") + c.question + "\n");
        EXPECT_FALSE(c.holds());
        EXPECT_EQ(StageEdit.m_WorldMapModified, 1);
        EXPECT_EQ(WorldMapEdit.UndoCount(), undo + 1);
        PressKey('Z', kCtrl, pump);
        EXPECT_TRUE(c.holds());
    }
    // Each clear took only its own part away.
    EXPECT_EQ(WorldMap.ChipIndexAt(3, 4), 7);
    EXPECT_TRUE(WorldMap.HasEventAt(5, 6));
}
