// The world map counts as modified only when the author changed it: a click
// that paints the chip a cell holds, a right click and an undo with nothing
// to undo leave no save question at closing; a painted chip does.
#include "tests/win/authorinput_win.h"
#include "tests/win/editor/project/worldmapwndfixture_win.h"

namespace {

class WorldMapModifiedTest : public WorldMapWndTest {
protected:
    static std::function<void()> Pumper()
    {
        return [] { Pump(); };
    }
    // The author's click on a cell of the canvas (origin 0, 0).
    void ClickCell(int x, int y, bool right = false)
    {
        const sCanvas& c = wnd->Canvas();
        QueueMoveAndPress(wnd->m_hWnd, POINT{c.x + x * 32 + 12, c.y + y * 32 + 12}, right);
        QueueMouseButton(right ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP);
        LetInputArrive(Pumper());
    }
    // Alt+F4 on the world-map window.
    void CloseByKeys()
    {
        BringToFront(wnd->m_hWnd);
        PressKey(VK_F4, kAlt, Pumper());
        Settle();
    }
};

}

TEST_F(WorldMapModifiedTest, OnlyAChangeOfTheMapAsksToSaveAtClosing)
{
    BringToFront(wnd->m_hWnd);
    LetInputArrive(Pumper());
    WorldMapEdit.SelectChip(0);   // the chip palette's first chip
    ASSERT_EQ(WorldMap.ChipIndexAt(2, 2), 0);
    PressKey('Z', kCtrl, Pumper());   // nothing to undo
    ClickCell(2, 2);                  // chip 0 over chip 0
    ClickCell(3, 2, true);            // a copy of one chip into the stamp
    EXPECT_EQ(WorldMap.ChipIndexAt(2, 2), 0);
    EXPECT_EQ(StageEdit.m_WorldMapModified, 0);
    Answer("cancel");
    const HWND first = wnd->m_hWnd;
    CloseByKeys();
    EXPECT_EQ(Boxes(), "");
    EXPECT_FALSE(IsWindow(first)) << "closed without a question";

    OpenWorldMap();
    BringToFront(wnd->m_hWnd);
    LetInputArrive(Pumper());
    WorldMapEdit.SelectChip(7);   // the chip palette's choice
    ClickCell(2, 2);
    EXPECT_EQ(WorldMap.ChipIndexAt(2, 2), 7);
    EXPECT_EQ(StageEdit.m_WorldMapModified, 1);
    Answer("cancel");
    CloseByKeys();
    EXPECT_EQ(Boxes(), "保存確認\tワールドマップが変更された可能性があります。\\n保存しますか？\n");
    EXPECT_TRUE(IsWindow(wnd->m_hWnd));
    // Undone, the map is back as it was, which is a change since the last save too.
    BringToFront(wnd->m_hWnd);
    PressKey('Z', kCtrl, Pumper());
    EXPECT_EQ(WorldMap.ChipIndexAt(2, 2), 0);
    EXPECT_EQ(StageEdit.m_WorldMapModified, 1);
}
