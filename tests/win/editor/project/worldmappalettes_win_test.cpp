// The world-map window's palettes and its popup menu in the test process:
// the chip palette's choice, the event palette's list, options and clipboard,
// and the popup commands acting on the cell where the menu opened.
#include "data/editconfig.h"
#include "editor/project/mapchippalettewnd_win.h"
#include "editor/project/worldeventpalettewnd_win.h"
#include "tests/win/authorchoice_win.h"
#include "tests/win/authorinput_win.h"
#include "tests/win/editor/project/worldmapwndfixture_win.h"
#include "tests/win/modaldriver_win.h"

namespace {

class WorldMapPalettesTest : public WorldMapWndTest {
protected:
    void TearDown() override
    {
        DisarmModalActions();
        WorldMapWndTest::TearDown();
    }
    void EventLayer()
    {
        Command(40050);   // the event layer from the menu: the test project has no toolbar strips
        Pump();
        ASSERT_TRUE(wnd->m_lpEventPalette);
        palette = wnd->m_lpEventPalette;
    }
    // The event dialog that opens next is confirmed as it stands.
    static void AcceptEventDialog()
    {
        WhenOpen("イベント", [](HWND dlg) { ClickItem(dlg, 1000); });
    }
    // A key of the template list as the author presses it with the list focused.
    void ListKey(UINT vk, unsigned mods)
    {
        BringToFront(palette->m_hWnd);
        SetFocus(GetDlgItem(palette->m_hWnd, 1241));
        PressKey(vk, mods, Pump);
    }
    void Click(HWND dialog, int id)
    {
        ::Click(GetDlgItem(dialog, id));
        Pump();
    }
    // A click on the chip palette's canvas at a chip slot.
    void ChipSlot(int column, int row)
    {
        cMapChipPaletteWnd* chips = wnd->m_lpChipPalette;
        ASSERT_TRUE(chips);
        const sCanvas& c = chips->Canvas();
        BringToFront(chips->m_hWnd);
        if (QueueClickAt(chips->m_hWnd, POINT{c.x + column * 32 + 3, c.y + row * 32 + 3}))
            LetInputArrive(Pump);
    }
    // A right click at a cell opens the popup menu at its release; while it
    // is up the mouse goes over another cell and then to the item, which it
    // clicks.
    void PopupCommand(int x, int y, int movedX, int movedY, unsigned id)
    {
        Mouse(WM_RBUTTONDOWN, x, y, MK_RBUTTON);
        bool opened = false;
        const sCanvas& c = wnd->Canvas();
        const POINT moved = {c.x + movedX * 32 + 5, c.y + movedY * 32 + 5};
        WhenMenuShown([&](HWND popup) {
            opened = true;
            QueueMouseMove(wnd->m_hWnd, moved);
            ClickMenuItem(popup, id);
        });
        Mouse(WM_RBUTTONUP, x, y, 0);
        Pump();
        ASSERT_TRUE(opened);
    }

    // The item of the shown popup menu as the mouse clicks it.
    static void ClickMenuItem(HWND popup, unsigned id)
    {
        HMENU menu = reinterpret_cast<HMENU>(SendMessageA(popup, MN_GETHMENU, 0, 0));
        const int count = GetMenuItemCount(menu);
        for (int i = 0; i < count; ++i) {
            if (GetMenuItemID(menu, i) != id)
                continue;
            RECT r = {};
            const BOOL got = GetMenuItemRect(nullptr, menu, i, &r);
            const POINT centre = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
            if (!got || WindowFromPoint(centre) != popup) {
                ADD_FAILURE() << "an author cannot click item " << id << " of the popup menu";
                EndMenu();
                return;
            }
            QueueMouseMove(centre);
            QueueMouseButton(MOUSEEVENTF_LEFTDOWN);
            QueueMouseButton(MOUSEEVENTF_LEFTUP);
            return;
        }
        ADD_FAILURE() << "the popup menu has no item " << id;
        EndMenu();
    }

    cWorldEventPaletteWnd* palette = nullptr;
};

// The author's hand on the running program: it works from a thread of its
// own while the test thread runs the program's message loop, and it only
// looks at the screen meanwhile, so no message reaches the loop that the
// author did not make.
struct sClicksHand {
    HWND map = nullptr;
    POINT left = {};         // the canvas point of the left click, in the map's client area
    POINT right = {};        // the same of the right click
    DWORD loopThread = 0;
    bool leftMenu = false;   // a menu came with the left click
    bool menuShown = false;  // the right click's menu, shown before any input after it
    int menus = 0;           // menus shown from the right click on
    bool menuAtEnd = false;  // a menu still up as the hand ends the loop
};

DWORD WINAPI LeftClickThenRightClickThenDelete(void* param)
{
    sClicksHand& hand = *static_cast<sClicksHand*>(param);
    QueueMoveAndPress(hand.map, hand.left);
    Sleep(150);
    QueueMouseButton(MOUSEEVENTF_LEFTUP);
    hand.leftMenu = PopupMenuShownWithin(500);
    if (hand.leftMenu) {
        QueueKey(VK_ESCAPE);
        PopupMenuGoneWithin(1000);
    }

    QueueMoveAndPress(hand.map, hand.right, true);
    Sleep(150);
    QueueMouseButton(MOUSEEVENTF_RIGHTUP);
    hand.menuShown = PopupMenuShownWithin(2000);
    if (hand.menuShown) {
        ++hand.menus;
        // Up from no item chosen goes to the last one, 削除; Enter runs it.
        QueueKey(VK_UP);
        QueueKey(VK_RETURN);
        PopupMenuGoneWithin(1000);
    }
    // A menu that comes again by itself (or only with a later key) is
    // counted and left with Escape, so the loop can end.
    for (int round = 0; round < 5 && PopupMenuShownWithin(500); ++round) {
        ++hand.menus;
        QueueKey(VK_ESCAPE);
        PopupMenuGoneWithin(1000);
    }
    Sleep(200);
    hand.menuAtEnd = ShownPopupMenu() != nullptr;
    // A menu up runs a loop of its own, which would swallow the end of the
    // program's loop.
    for (int round = 0; round < 20 && PopupMenuShownWithin(300); ++round) {
        QueueKey(VK_ESCAPE);
        PopupMenuGoneWithin(500);
    }
    PostThreadMessageA(hand.loopThread, WM_QUIT, 0, 0);
    return 0;
}

cWorldMapEvent Named(const char* name, int32_t number)
{
    cWorldMapEvent e;
    e.m_sName = name;
    e.m_Pages[0].m_nType = WorldEventWorld;
    e.m_Pages[0].m_nWorldNumber = number;
    return e;
}

}  // namespace

TEST_F(WorldMapPalettesTest, ChipPaletteChoosesTheChipAndAnEmptySlotPaintsNothing)
{
    ASSERT_TRUE(wnd->m_lpChipPalette);
    EXPECT_FALSE(wnd->m_lpEventPalette);
    ChipSlot(2, 1);
    EXPECT_EQ(WorldMapEdit.m_Selection, 7);
    Mouse(WM_LBUTTONDOWN, 4, 4, MK_LBUTTON);
    EXPECT_EQ(WorldMap.ChipIndexAt(4, 4), 7);

    WorldMap.m_Chips.Resize(8);
    ChipSlot(4, 1);
    EXPECT_EQ(WorldMapEdit.m_Selection, 9);
    Mouse(WM_LBUTTONDOWN, 5, 4, MK_LBUTTON);
    EXPECT_EQ(WorldMap.ChipIndexAt(5, 4), 0);
    char status[64] = "x";
    SendMessageA(wnd->m_lpChipPalette->m_hStatus, SB_GETTEXTA, 0, reinterpret_cast<LPARAM>(status));
    EXPECT_STREQ(status, "");
}

// The palette's sync runs while it initialises.
TEST_F(WorldMapPalettesTest, OpeningTheEventPaletteMarksTheMap)
{
    EXPECT_EQ(StageEdit.m_WorldMapModified, 0);
    EventLayer();
    EXPECT_EQ(StageEdit.m_WorldMapModified, 1);
    EXPECT_FALSE(wnd->m_lpChipPalette);
    EXPECT_EQ(WorldMapEdit.m_Selection, 0);
    EXPECT_EQ(WorldMapEdit.m_EditBuffer.m_sName, "デフォルト");
    char caption[64] = {};
    GetWindowTextA(palette->m_hWnd, caption, sizeof caption);
    EXPECT_STREQ(caption, "イベントパレット");
    // Closing it is left to the world-map window.
    BringToFront(palette->m_hWnd);
    ASSERT_EQ(GetActiveWindow(), palette->m_hWnd);
    PressKey(VK_F4, kAlt, Pump);
    EXPECT_TRUE(IsWindow(palette->m_hWnd));
    EXPECT_TRUE(IsWindowVisible(palette->m_hWnd));
}

TEST_F(WorldMapPalettesTest, TheFlagsAndPlacesPersist)
{
    EventLayer();
    ASSERT_EQ(EditConfig.m_EditPlacedEvents, 0);
    ASSERT_EQ(EditConfig.m_AutoWorldNumbers, 1);
    Click(palette->m_hWnd, 1037);
    Click(palette->m_hWnd, 1036);
    EXPECT_EQ(EditConfig.m_EditPlacedEvents, 1);
    EXPECT_EQ(EditConfig.m_AutoWorldNumbers, 0);
    Answer("no");
    CloseWithAltF4();
    ASSERT_EQ(EditorMode, 0);

    cEditConfig saved;
    ASSERT_TRUE(saved.LoadFile(ProjectPath(PathEditConfig)));
    EXPECT_EQ(saved.m_EditPlacedEvents, 1);
    EXPECT_EQ(saved.m_EditBeforePlacing, 1);
    EXPECT_EQ(saved.m_AutoWorldNumbers, 0);
    EXPECT_TRUE(saved.m_Windows[WndWorldChip].m_Saved);
    EXPECT_TRUE(saved.m_Windows[WndWorldEvent].m_Saved);
    EXPECT_TRUE(saved.m_Windows[WndWorldMap].m_Saved);

    OpenWorldMap();
    EventLayer();
    EXPECT_EQ(IsDlgButtonChecked(palette->m_hWnd, 1037), BST_CHECKED);
    EXPECT_EQ(IsDlgButtonChecked(palette->m_hWnd, 1035), BST_CHECKED);
    EXPECT_EQ(IsDlgButtonChecked(palette->m_hWnd, 1036), BST_UNCHECKED);
}

TEST_F(WorldMapPalettesTest, ThePopupActsWhereItOpened)
{
    EventLayer();
    AcceptEventDialog();
    PopupCommand(3, 4, 7, 7, 40028);
    EXPECT_TRUE(WorldMap.HasEventAt(3, 4));
    EXPECT_FALSE(WorldMap.HasEventAt(7, 7));
    EXPECT_EQ(CursorStack.Count(), 1);

    PopupCommand(3, 4, 8, 8, 40039);
    EXPECT_EQ(WorldMapEdit.m_ClipboardFilled, 1);
    PopupCommand(6, 2, 1, 1, 40040);
    EXPECT_TRUE(WorldMap.HasEventAt(6, 2));
    EXPECT_FALSE(WorldMap.HasEventAt(1, 1));
    PopupCommand(3, 4, 6, 2, 40043);
    EXPECT_FALSE(WorldMap.HasEventAt(3, 4));
    EXPECT_TRUE(WorldMap.HasEventAt(6, 2));
}

// In the program's own loop, on the event layer: a left click places the
// template and opens no menu; a right click shows its menu at the release,
// with no input after the click, and only that one menu; a key then picks
// 削除 and the event at the right-clicked cell is gone.
TEST_F(WorldMapPalettesTest, ALeftClickOpensNoMenuAndARightClickOneMenuAtOnceInTheProgramsLoop)
{
    WorldMap.PutEvent(Named("城", 5), 3, 4);
    WorldMap.PutEvent(Named("村", 6), 5, 4);
    // The template goes down at the left click, with no dialog in between.
    EditConfig.m_EditBeforePlacing = 0;
    EditConfig.m_EditPlacedEvents = 0;
    EventLayer();
    ASSERT_EQ(WorldMapEdit.m_Selection, 0);
    BringToFront(wnd->m_hWnd);
    LetInputArrive(Pump);
    ASSERT_EQ(GetActiveWindow(), wnd->m_hWnd);
    const sCanvas& c = wnd->Canvas();
    sClicksHand hand;
    hand.map = wnd->m_hWnd;
    hand.left = {c.x + 1 * 32 + 5, c.y + 1 * 32 + 5};
    hand.right = {c.x + 3 * 32 + 5, c.y + 4 * 32 + 5};
    hand.loopThread = GetCurrentThreadId();
    for (POINT at : {hand.left, hand.right}) {
        ClientToScreen(wnd->m_hWnd, &at);
        ASSERT_EQ(GetAncestor(WindowFromPoint(at), GA_ROOT), wnd->m_hWnd) << "the canvas is covered";
    }
    EXPECT_TRUE(RunLoopWhileAHandActs(LeftClickThenRightClickThenDelete, &hand, 20000));
    EXPECT_FALSE(hand.menuAtEnd) << "a menu is left open as the loop ends";
    EXPECT_EQ(ShownPopupMenu(), nullptr);
    Pump();
    EXPECT_FALSE(hand.leftMenu) << "the left click opened a menu";
    EXPECT_TRUE(WorldMap.HasEventAt(1, 1)) << "the left click placed nothing";
    EXPECT_TRUE(hand.menuShown) << "no menu until the next input";
    EXPECT_EQ(hand.menus, 1);
    EXPECT_FALSE(WorldMap.HasEventAt(3, 4));
    EXPECT_TRUE(WorldMap.HasEventAt(5, 4));
    EXPECT_EQ(WorldMapEdit.UndoCount(), 2);
    EXPECT_EQ(CursorStack.Count(), 1);
}

// Template 1 chosen, a right click on template 2 and Escape: template 2 is
// the pen's, so the dialog opens on it and the map gets it.
TEST_F(WorldMapPalettesTest, ARightClickedTemplateIsThePensTemplate)
{
    WorldMap.m_PaletteEvents.clear();
    WorldMap.m_PaletteEvents.push_back(Named("城", 5));
    WorldMap.m_PaletteEvents.push_back(Named("村", 6));
    EditConfig.m_EditBeforePlacing = 1;
    EditConfig.m_EditPlacedEvents = 0;
    EventLayer();
    HWND list = GetDlgItem(palette->m_hWnd, 1241);
    BringToFront(palette->m_hWnd);
    ClickListRow(list, 0, Pump);
    ASSERT_EQ(WorldMapEdit.m_EditBuffer.m_sName, "城");

    EXPECT_FALSE(RightClickListRow(list, 1, {VK_ESCAPE}, Pump).empty()) << "the template list's menu";
    EXPECT_GT(SendMessageA(list, LB_GETSEL, 1, 0), 0) << "template 2 highlighted";
    EXPECT_EQ(SendMessageA(list, LB_GETSEL, 0, 0), 0);
    EXPECT_EQ(WorldMapEdit.m_EditBuffer.m_sName, "村");
    std::string opened;
    WhenOpen("イベント", [&opened](HWND dlg) {
        char name[64] = {};
        GetDlgItemTextA(dlg, 1002, name, sizeof name);
        opened = name;
        ClickItem(dlg, 1000);
    });
    BringToFront(wnd->m_hWnd);
    LetInputArrive(Pump);
    Mouse(WM_LBUTTONDOWN, 4, 4, MK_LBUTTON);
    Pump();
    EXPECT_EQ(opened, "村");
    const cWorldMapEvent* placed = WorldMap.EventAt(4, 4);
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->m_sName, "村");
}

// A cut on the map reaches the list's clipboard; a copy in the list reaches
// the map's.
TEST_F(WorldMapPalettesTest, ClipboardsGoBothWays)
{
    WorldMap.PutEvent(Named("城", 5), 2, 2);
    EventLayer();
    PopupCommand(2, 2, 0, 0, 40038);
    EXPECT_FALSE(WorldMap.HasEventAt(2, 2));
    ASSERT_EQ(palette->m_List.Clipboard().Count(), 1);
    EXPECT_EQ(palette->m_List.Clipboard()[0].m_sName, "城");

    ListKey('V', kCtrl);
    ASSERT_EQ(WorldMap.m_PaletteEvents.Count(), 2);
    EXPECT_EQ(WorldMap.m_PaletteEvents[0].m_sName, "城");

    WorldMap.m_PaletteEvents[1].m_sName = "村";
    palette->m_List.Select(1, 1);
    ListKey('C', kCtrl);
    EXPECT_EQ(WorldMapEdit.m_ClipboardFilled, 1);
    EXPECT_EQ(WorldMapEdit.m_ClipboardEvent.m_sName, "村");
}

// データ数 of the template list takes both its ends, 1 and 99, and one
// past either end gives that end; the palette has the keys again after.
TEST_F(WorldMapPalettesTest, DataCountTakesOneToNinetyNineTemplates)
{
    struct sCase {
        const char* typed;
        int count;
    } const cases[] = {{"99", 99}, {"1", 1}, {"100", 99}, {"0", 1}};
    EventLayer();
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.typed);
        WhenOpen("データ数", [&c](HWND dlg) {
            TypeOverAsAuthor(dlg, 1003, c.typed);
            ClickItem(dlg, 1000);
        });
        Click(palette->m_hWnd, 11071);
        DisarmModalActions();
        EXPECT_EQ(WorldMap.m_PaletteEvents.Count(), c.count);
        EXPECT_EQ(GetActiveWindow(), palette->m_hWnd);
        EXPECT_TRUE(IsWindowEnabled(wnd->m_hWnd));
    }
}

TEST_F(WorldMapPalettesTest, ListCommandsKeepOneToNinetyNineTemplates)
{
    EventLayer();
    StageEdit.m_WorldMapModified = 0;
    AcceptEventDialog();
    Click(palette->m_hWnd, 1066);
    EXPECT_EQ(WorldMap.m_PaletteEvents.Count(), 2);
    EXPECT_EQ(StageEdit.m_WorldMapModified, 1);
    // Accepted: the dialog's OK took an undo point.
    EXPECT_EQ(WorldMapEdit.UndoCount(), 1);
    // The row editor gave the map and the palette back: the palette has the keys.
    EXPECT_EQ(GetActiveWindow(), palette->m_hWnd);
    EXPECT_TRUE(IsWindowEnabled(wnd->m_hWnd));
    EXPECT_TRUE(IsWindowEnabled(palette->m_hWnd));

    WhenOpen("データ数", [](HWND dlg) {
        TypeOverAsAuthor(dlg, 1003, "5");
        ClickItem(dlg, 1000);
    });
    Click(palette->m_hWnd, 11071);
    EXPECT_EQ(WorldMap.m_PaletteEvents.Count(), 5);

    // Rows 0 to 4: a click on the first, a Shift+click on the last.
    HWND list = GetDlgItem(palette->m_hWnd, 1241);
    ClickListRow(list, 0, Pump);
    QueueKeyDown(VK_SHIFT);
    ClickListRow(list, 4, Pump);
    QueueKeyUp(VK_SHIFT);
    LetInputArrive(Pump);
    Click(palette->m_hWnd, 1067);
    EXPECT_EQ(WorldMap.m_PaletteEvents.Count(), 1);
    // The append row current: nothing to place.
    palette->m_List.Select(1, 1);
    palette->Sync();
    EXPECT_EQ(WorldMapEdit.m_Selection, -1);
    EXPECT_EQ(WorldMapEdit.m_StampWidth, 0);
    DisarmModalActions();
}

// The event palette's data count holds the map as well: the author's click on
// the map's close box meanwhile acts on nothing, so the map is not closed
// (nor this palette deleted) under the dialog that runs from the palette.
// Once the dialog has gone, the same click closes the map, asking first.
TEST_F(WorldMapPalettesTest, TheMapCannotBeClosedUnderTheEventPalettesDataCount)
{
    EventLayer();   // opening the event palette marks the map changed
    Answer("no");
    POINT closeBox = {};
    ASSERT_TRUE(CaptionButtonPoint(wnd->m_hWnd, HTCLOSE, &closeBox));
    bool seen = false;
    WhenOpen("データ数", [&](HWND dlg) {
        seen = true;
        EXPECT_FALSE(IsWindowEnabled(wnd->m_hWnd)) << "the map is held while the dialog waits";
        QueueClickOnHeldWindow(wnd->m_hWnd, closeBox);
        CloseWithKey(dlg, VK_ESCAPE);
    });
    Click(palette->m_hWnd, 11071);
    DisarmModalActions();
    Pump();
    EXPECT_TRUE(seen);
    EXPECT_EQ(Boxes(), "") << "no question of saving the map under the dialog";
    ASSERT_EQ(MainWnd->m_lpWorldMapWnd, wnd);
    EXPECT_TRUE(IsWindowVisible(wnd->m_hWnd));
    EXPECT_TRUE(IsWindowEnabled(wnd->m_hWnd));
    EXPECT_EQ(wnd->m_lpEventPalette, palette);
    EXPECT_EQ(GetActiveWindow(), palette->m_hWnd);

    POINT again = {};
    ASSERT_TRUE(CaptionButtonPoint(wnd->m_hWnd, HTCLOSE, &again));
    ASSERT_TRUE(again.x == closeBox.x && again.y == closeBox.y) << "the close box has moved";
    const HWND map = wnd->m_hWnd;
    ClickCaptionButton(map, HTCLOSE, Pump);
    Pump();
    EXPECT_EQ(Boxes(), "保存確認\tワールドマップが変更された可能性があります。\\n保存しますか？\n");
    EXPECT_FALSE(IsWindow(map)) << "the close box did not act";
    EXPECT_EQ(EditorMode, 0);
}
