// The world-map window in the test process, opened from the main editor
// window: saving and closing, painting with the mouse, the popup commands and
// the refused minimise.
#include "editor/project/mapchippalettewnd_win.h"
#include "tests/win/authorchoice_win.h"
#include "tests/win/authorinput_win.h"
#include "tests/win/editor/project/worldmapwndfixture_win.h"
#include "tests/win/mapdraghand_win.h"

#include <algorithm>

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

// The copy drag pressed on the canvas and let go over the desktop, through
// the program's own loop: the release still copies, once, the rectangle to
// the cell the cursor is clamped to; the drag is over (back over the canvas
// the frame follows nothing), and the next left click paints the copy.
TEST_F(WorldMapWndTest, ARightDragLetGoOverTheDesktopStillCopies)
{
    for (int y = 0; y < WorldMap.m_nHeight; ++y)
        for (int x = 0; x < WorldMap.m_nWidth; ++x)
            WorldMap.SetChipAt(x, y, (x + 3 * y) % 10);
    BringToFront(wnd->m_hWnd);
    LetInputArrive();
    POINT desktop = {};
    ASSERT_TRUE(DesktopPoint(desktop));
    const sCanvas& c = wnd->Canvas();
    auto cellOnScreen = [&](int x, int y) {
        POINT at = {c.x + (x - wnd->m_OriginX) * 32 + 5, c.y + (y - wnd->m_OriginY) * 32 + 5};
        ClientToScreen(wnd->m_hWnd, &at);
        return at;
    };
    const int anchorX = wnd->m_OriginX + 1, anchorY = wnd->m_OriginY + 2;
    sMapDragHand hand;
    hand.press = cellOnScreen(anchorX, anchorY);
    hand.right = true;
    hand.release = desktop;
    hand.back = cellOnScreen(anchorX + 1, anchorY + 1);
    hand.dragging = &WorldMapEdit.m_Dragging;
    EXPECT_TRUE(RunMapDragHand(hand));
    ASSERT_TRUE(hand.began) << "the press began no copy";
    EXPECT_TRUE(hand.ended) << "the release was lost";
    EXPECT_EQ(WorldMapEdit.m_Dragging, 0);
    EXPECT_EQ(WorldMapEdit.m_RightDrag, 0) << "the frame still follows the pointer";
    EXPECT_NE(GetCapture(), wnd->m_hWnd) << "the mouse is held after the drag";

    // The desktop's corner lies right of and below the canvas: the cursor is
    // held at the view's last column and row, and the copy cut to the map.
    POINT corner = desktop;
    ScreenToClient(wnd->m_hWnd, &corner);
    ASSERT_GE(corner.x - c.x, c.width);
    ASSERT_GE(corner.y - c.y, c.height);
    const int endX = wnd->m_OriginX + (c.width - 1) / 32, endY = wnd->m_OriginY + (c.height - 1) / 32;
    const int width = std::min(endX - anchorX + 1, WorldMap.m_nWidth - anchorX);
    const int height = std::min(endY - anchorY + 1, WorldMap.m_nHeight - anchorY);
    EXPECT_EQ(WorldMapEdit.m_StampWidth, width);
    EXPECT_EQ(WorldMapEdit.m_StampHeight, height);
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i)
            ASSERT_EQ(WorldMapEdit.m_Stamp[j][i], WorldMap.ChipIndexAt(anchorX + i, anchorY + j)) << i << ", " << j;

    // The copy's first chip lands where the next left click is.
    const int to = wnd->m_OriginX;
    const int expect = WorldMapEdit.m_Stamp[0][0];
    ASSERT_NE(WorldMap.ChipIndexAt(to, wnd->m_OriginY), expect);
    Mouse(WM_LBUTTONDOWN, to - wnd->m_OriginX, 0, MK_LBUTTON);
    EXPECT_EQ(WorldMap.ChipIndexAt(to, wnd->m_OriginY), expect);
}

// Another window takes the mouse while the copy drag holds it (as a menu, a
// dialog or another program can), or Space changes the layer under it: the
// copy ends there at once, to the cell the cursor was on, and lets the mouse
// go.
TEST_F(WorldMapWndTest, ACopyDragEndsWhenAnotherWindowTakesTheMouseOrTheLayerChanges)
{
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x)
            WorldMap.SetChipAt(x, y, (x + y) % 10);
    Mouse(WM_RBUTTONDOWN, 5, 5, MK_RBUTTON);
    Mouse(WM_MOUSEMOVE, 2, 3, MK_RBUTTON);
    ASSERT_EQ(WorldMapEdit.m_Dragging, 1);
    ASSERT_EQ(GetCapture(), wnd->m_hWnd) << "the copy does not hold the mouse";
    ASSERT_TRUE(wnd->m_lpChipPalette);
    SetCapture(wnd->m_lpChipPalette->m_hWnd);
    Pump();
    EXPECT_EQ(WorldMapEdit.m_Dragging, 0);
    EXPECT_EQ(WorldMapEdit.m_RightDrag, 0);
    EXPECT_EQ(WorldMapEdit.m_StampWidth, 4);
    EXPECT_EQ(WorldMapEdit.m_StampHeight, 3);
    EXPECT_EQ(WorldMapEdit.m_Stamp[0][0], 5);
    ReleaseCapture();
    Mouse(WM_RBUTTONUP, 2, 3, 0);
    EXPECT_EQ(WorldMapEdit.m_StampWidth, 4);

    Mouse(WM_RBUTTONDOWN, 1, 1, MK_RBUTTON);
    Mouse(WM_MOUSEMOVE, 2, 2, MK_RBUTTON);
    ASSERT_EQ(WorldMapEdit.m_Dragging, 1);
    PressKey(VK_SPACE);
    EXPECT_EQ(WorldMapEdit.m_EditLayer, 1);
    EXPECT_EQ(WorldMapEdit.m_Dragging, 0);
    EXPECT_NE(GetCapture(), wnd->m_hWnd);
    // Let go over the status bar: on the canvas of the event layer the
    // click would open the event menu.
    RECT bar = {};
    GetWindowRect(wnd->m_hStatus, &bar);
    QueueMouseMove(POINT{(bar.left + bar.right) / 2, (bar.top + bar.bottom) / 2});
    QueueMouseButton(MOUSEEVENTF_RIGHTUP);
    LetInputArrive();
    PressKey(VK_SPACE);
    EXPECT_EQ(WorldMapEdit.m_EditLayer, 0);
    EXPECT_EQ(WorldMapEdit.m_RightDrag, 0);
    EXPECT_EQ(WorldMapEdit.m_StampWidth, 2);
    EXPECT_EQ(WorldMapEdit.m_StampHeight, 2);
    EXPECT_EQ(WorldMapEdit.m_Stamp[0][0], 2);
}
