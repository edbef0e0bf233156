// The palette windows through the real windows the main editor window
// creates: placement, size and scrolling, painting, mouse input as the user
// makes it (the cursor moved and the buttons pressed with SendInput), the
// popup menu, the commands and the data move dialog.
#include "app/appglobals_win.h"
#include "app/appobjects_win.h"
#include "app/appwindow_win.h"
#include "app/programstage.h"
#include "app/startup_win.h"
#include "data/projectfolder.h"
#include "editor/stage/datamovedlg_win.h"
#include "editor/stage/mainwnd_win.h"
#include "editor/stage/palettecommands.h"
#include "editor/stage/palettegeometry.h"
#include "editor/stage/palettewnd_win.h"
#include "tests/support/recorder.h"
#include "tests/win/authorchoice_win.h"
#include "tests/win/authorinput_win.h"
#include "tests/win/modaldriver_win.h"
#include "tests/win/programtest_win.h"
#include "tests/win/uitest_win.h"
#include "tests/win/wintest_util.h"
#include "tools/sample/samplebitmaps.h"
#include "ui/propwnd_win.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

class PaletteWndTest : public ProgramWinTest {
protected:
    void SetUp() override
    {
        ProgramWinTest::SetUp();
        m_Common = CommonPalette.blocks;
        // Lists of blocks named by their number.
        Fill(CommonPalette.blocks, "c", 20);
        Fill(Stage.m_StgBlockList, "s", 12);
        StageEdit.m_StageOpen = 1;
        StageEdit.m_StagePath = "data\\stg4\\a.stg4_693";
    }
    void TearDown() override
    {
        Send(MOUSEEVENTF_LEFTUP | MOUSEEVENTF_RIGHTUP);
        CommonPalette.blocks = m_Common;
        ProgramWinTest::TearDown();
    }

    static void Fill(cVector<cEdBlock>& list, const char* prefix, int count)
    {
        list.Reset(count);
        for (int i = 1; i < count; ++i)
            list[i].name = prefix + std::to_string(i);
    }
    void OpenWindows()
    {
        ProgramWinTest::OpenWindows();
        ASSERT_TRUE(MainWnd->m_lpCommonBlock && MainWnd->m_lpStageBlock);
    }
    static cPaletteWnd* CommonWnd() { return MainWnd->m_lpCommonBlock; }
    static cPaletteWnd* StageWnd() { return MainWnd->m_lpStageBlock; }
    static void Pump() { PumpInput(); }
    static void Send(DWORD flags) { PostMouse(flags); }
    // The mouse over the middle of an entry of a window, which is brought to the front.
    static void MoveTo(cPaletteWnd* w, int index)
    {
        SetForegroundWindow(w->m_hWnd);
        SetActiveWindow(w->m_hWnd);
        RECT rc = {};
        GetWindowRect(GetDlgItem(w->m_hWnd, PaletteWndCanvas), &rc);
        const sPaletteCell cell = PaletteCellOf(index, w->m_TopRow);
        const POINT pt = {rc.left + cell.x + PaletteCellPixels / 2, rc.top + cell.y + PaletteCellPixels / 2};
        SetCursorPos(pt.x, pt.y);
        Send(MOUSEEVENTF_MOVE);
        Pump();
        ASSERT_EQ(GetAncestor(WindowFromPoint(pt), GA_ROOT), w->m_hWnd) << "the entry is covered";
    }
    static void Click(cPaletteWnd* w, int index, DWORD down, DWORD up)
    {
        MoveTo(w, index);
        Send(down);
        Pump();
        Send(up);
        Pump();
    }
    // A right click in menu mode; the menu is read and closed from inside its loop.
    static void RightClickWithMenu(cPaletteWnd* w, int index);
    static void LeftClick(cPaletteWnd* w, int index) { Click(w, index, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP); }
    // A command of the window's menu bar or toolbar as the author gives it.
    static void Command(cPaletteWnd* w, unsigned id)
    {
        BringToFront(w->m_hWnd);
        GiveCommand(w->m_hWnd, id, w->m_hToolbar, nullptr, Pump);
    }
    // An item of the right-click menu as it arrives, without a hand: the
    // menu's own loop is driven by RightClickWithMenu; here only what the
    // item does matters.
    static void PopupCommand(cPaletteWnd* w, unsigned id) { SendMessageA(w->m_hWnd, WM_COMMAND, id, 0); }
    static std::string StatusText(cPaletteWnd* w)
    {
        char text[128] = {};
        SendMessageA(w->m_hStatus, SB_GETTEXTA, 0, reinterpret_cast<LPARAM>(text));
        return text;
    }
    static COLORREF Pixel(cPaletteWnd* w, int x, int y) { return GetPixel(w->m_Canvas.Back().Dc(), x, y); }
    static RECT Rect(cPaletteWnd* w)
    {
        RECT rc = {};
        GetWindowRect(w->m_hWnd, &rc);
        return rc;
    }
    static void ScrollRange(cPaletteWnd* w, int& low, int& high)
    {
        GetScrollRange(w->m_VScroll.m_hWnd, SB_CTL, &low, &high);
    }

    cVector<cEdBlock> m_Common;
};

// What the popup menu showed, read from inside its loop.
std::map<unsigned, bool> g_MenuStates;
HMENU g_Menu = nullptr;

// Ticks until the popup menu is up, then reads it and closes it.
void CALLBACK ReadMenuAndClose(HWND, UINT, UINT_PTR id, DWORD)
{
    HWND popup = FindWindowA("#32768", nullptr);
    if (!popup || !IsWindowVisible(popup))
        return;
    KillTimer(nullptr, id);
    for (unsigned item : {PltCmdEdit, PltCmdCut, PltCmdCopy, PltCmdPaste, PltCmdInsertCopied, PltCmdInsertNew,
                          PltCmdDelete, PltCmdAppendCopied, PltCmdAppendNew})
        g_MenuStates[item] = !(GetMenuState(g_Menu, item, MF_BYCOMMAND) & MF_GRAYED);
    EndMenu();
}

}

void PaletteWndTest::RightClickWithMenu(cPaletteWnd* w, int index)
{
    g_MenuStates.clear();
    MoveTo(w, index);
    Send(MOUSEEVENTF_RIGHTDOWN);
    Pump();
    const UINT_PTR timer = SetTimer(nullptr, 0, 20, ReadMenuAndClose);
    Send(MOUSEEVENTF_RIGHTUP);
    Pump();
    // The menu ran inside the pump; a menu that never opened leaves no timer behind.
    KillTimer(nullptr, timer);
}

TEST_F(PaletteWndTest, WindowsOpenBesideTheMainWindowWithTitlesBarsAndTheirButtons)
{
    WriteStrips();
    StageEdit.SetTool(3);
    StageEdit.SetRightClickMode(1);
    OpenWindows();
    RECT main = {}, client = {};
    GetWindowRect(MainWnd->m_hWnd, &main);
    GetClientRect(MainWnd->m_hWnd, &client);
    const RECT common = Rect(CommonWnd());
    const RECT stage = Rect(StageWnd());
    EXPECT_EQ(common.left, main.left + client.right + 8);
    EXPECT_EQ(common.top, main.top + 8);
    EXPECT_EQ(stage.left, common.left);
    EXPECT_EQ(stage.top, common.bottom) << "just below its common counterpart";

    char title[64] = {};
    GetWindowTextA(StageWnd()->m_hWnd, title, sizeof title);
    EXPECT_STREQ(title, "[ステージ]ブロックパレット");
    GetWindowTextA(MainWnd->m_lpCommonItem->m_hWnd, title, sizeof title);
    EXPECT_STREQ(title, "[コモン]アイテムパレット");
    char menu[64] = {};
    GetMenuStringA(GetSubMenu(CommonWnd()->m_hMenu, 0), 1, menu, sizeof menu, MF_BYPOSITION);
    EXPECT_STREQ(menu, "データの移動(&M)");

    HWND toolbar = CommonWnd()->m_hToolbar;
    EXPECT_EQ(GetDlgCtrlID(toolbar), PaletteWndToolbarId);
    EXPECT_EQ(SendMessageA(toolbar, TB_BUTTONCOUNT, 0, 0), 8);
    EXPECT_EQ(SendMessageA(toolbar, TB_GETSTATE, PltCmdToolFill, 0), TBSTATE_ENABLED | TBSTATE_CHECKED);
    EXPECT_EQ(SendMessageA(toolbar, TB_GETSTATE, PltCmdToolPen, 0), TBSTATE_ENABLED);
    EXPECT_EQ(SendMessageA(toolbar, TB_GETSTATE, PltCmdRightMenu, 0), TBSTATE_ENABLED | TBSTATE_CHECKED);
}

TEST_F(PaletteWndTest, AToolbarStripThatCannotBeLoadedDropsItsButtons)
{
    OpenWindows();
    EXPECT_EQ(SendMessageA(CommonWnd()->m_hToolbar, TB_BUTTONCOUNT, 0, 0), 1) << "the separator alone";
}

TEST_F(PaletteWndTest, TheListSetsTheScrollRangeAndTheTallestWindow)
{
    Fill(CommonPalette.blocks, "c", 9);
    Fill(Stage.m_StgBlockList, "s", 8);
    OpenWindows();
    int low = -1, high = -1;
    ScrollRange(CommonWnd(), low, high);
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 1);
    EXPECT_EQ(CommonWnd()->Canvas().height, 64) << "two rows";
    ScrollRange(StageWnd(), low, high);
    EXPECT_EQ(high, 0);
    EXPECT_EQ(StageWnd()->Canvas().height, 32);

    // The window cannot be made taller than its rows.
    SetWindowPos(CommonWnd()->m_hWnd, nullptr, 0, 0, 300, 900, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(CommonWnd()->Canvas().height, 64);
    RECT canvas = {};
    GetClientRect(GetDlgItem(CommonWnd()->m_hWnd, PaletteWndCanvas), &canvas);
    EXPECT_EQ(canvas.bottom, 64);
    EXPECT_EQ(canvas.right, PaletteCanvasWidth);

    // A longer list lets it grow again; scrolled to the last rows it scrolls
    // back when it is made taller.
    Fill(CommonPalette.blocks, "c", 80);
    CommonWnd()->UpdateSize();
    ScrollRange(CommonWnd(), low, high);
    EXPECT_EQ(high, 9);
    // The author clicks the down arrow until the list goes no further.
    BringToFront(CommonWnd()->m_hWnd);
    for (int click = 0; click < 12; ++click)
        ClickScrollBar(CommonWnd()->m_VScroll.m_hWnd, SB_LINEDOWN);
    EXPECT_EQ(CommonWnd()->m_TopRow, 8);
    const RECT rc = Rect(CommonWnd());
    SetWindowPos(CommonWnd()->m_hWnd, nullptr, 0, 0, rc.right - rc.left, rc.bottom - rc.top + 3 * 32,
                 SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(CommonWnd()->Canvas().height, 5 * 32);
    EXPECT_EQ(CommonWnd()->m_TopRow, 5);
}

TEST_F(PaletteWndTest, TheChosenFrameAndNameShowOnlyInThePaletteOfTheChosenEntry)
{
    OpenWindows();
    LeftClick(StageWnd(), 11);
    EXPECT_EQ(StageEdit.m_ChosenPalette, 1);
    EXPECT_EQ(StageEdit.m_ChosenIndex, 11);
    EXPECT_EQ(StageEdit.m_HeldBlocks[0].name, "s11");
    // Below the last entry nothing is chosen.
    LeftClick(StageWnd(), 12);
    EXPECT_EQ(StageEdit.m_ChosenIndex, 11);

    CommonWnd()->OnPaint();
    StageWnd()->OnPaint();
    const sPaletteCell cell = PaletteCellOf(11, 0);
    // The chosen frame lies on the cell's edges.
    EXPECT_EQ(Pixel(StageWnd(), cell.x, cell.y + 16), RGB(255, 255, 255));
    EXPECT_NE(Pixel(CommonWnd(), cell.x, cell.y + 16), RGB(255, 255, 255));
    EXPECT_EQ(StatusText(StageWnd()), "11 : s11");
    EXPECT_EQ(StatusText(CommonWnd()), "");
}

// The chosen frame (solid, two pixels) and the clipboard frame (dotted) are
// 32 x 32 at the cell's corner; a cell shows its graphic without the mark
// the map puts over it.
TEST_F(PaletteWndTest, FramesLieOnTheCellEdgesAndCellsShowNoOverlayMark)
{
    CommonPalette.blocks[3].graphicNo = 1;
    CommonPalette.blocks[3].markMode = 1;
    CommonPalette.blocks[3].markNo = 0;
    TileSurfaces[SheetBlock].DeleteDib();
    ASSERT_TRUE(TileSurfaces[SheetMark].Create(256, 480, 32, 0));   // white marks
    OpenWindows();
    LeftClick(StageWnd(), 2);
    PopupCommand(StageWnd(), PltCmdCopy);
    LeftClick(StageWnd(), 9);
    ASSERT_EQ(StageEdit.m_ChosenIndex, 9);
    ASSERT_TRUE(StageEdit.m_ClipHeld);
    StageWnd()->OnPaint();
    CommonWnd()->OnPaint();

    const COLORREF white = RGB(255, 255, 255);
    const sPaletteCell chosen = PaletteCellOf(9, 0);
    for (int y : {chosen.y + 4, chosen.y + 16, chosen.y + 28}) {
        EXPECT_EQ(Pixel(StageWnd(), chosen.x, y), white) << y;
        EXPECT_EQ(Pixel(StageWnd(), chosen.x + 32, y), white) << y;
        EXPECT_NE(Pixel(StageWnd(), chosen.x + 2, y), white) << y;
        EXPECT_NE(Pixel(StageWnd(), chosen.x + 29, y), white) << y;
    }
    for (int x : {chosen.x + 4, chosen.x + 16, chosen.x + 28}) {
        EXPECT_EQ(Pixel(StageWnd(), x, chosen.y), white) << x;
        EXPECT_EQ(Pixel(StageWnd(), x, chosen.y + 32), white) << x;
        EXPECT_NE(Pixel(StageWnd(), x, chosen.y + 2), white) << x;
    }

    // Dotted: some pixels of each edge line, none just inside it.
    const sPaletteCell clip = PaletteCellOf(2, 0);
    int top = 0, inside = 0, right = 0;
    for (int i = 1; i < 32; ++i) {
        top += Pixel(StageWnd(), clip.x + i, clip.y) == white;
        inside += Pixel(StageWnd(), clip.x + i, clip.y + 1) == white;
        right += Pixel(StageWnd(), clip.x + 32, clip.y + i) == white;
    }
    EXPECT_GT(top, 4);
    EXPECT_GT(right, 4);
    EXPECT_EQ(inside, 0);

    const sPaletteCell marked = PaletteCellOf(3, 0);
    for (int y = marked.y + 4; y < marked.y + 29; y += 4)
        for (int x = marked.x + 4; x < marked.x + 29; x += 4)
            EXPECT_EQ(Pixel(CommonWnd(), x, y), 0u) << x << "," << y;
    TileSurfaces[SheetMark].DeleteDib();
}

TEST_F(PaletteWndTest, ARightClickOnEntryZeroOffersOnlyTheAppends)
{
    StageEdit.SetRightClickMode(1);
    OpenWindows();
    g_Menu = CommonWnd()->m_hPopup;
    ASSERT_TRUE(g_Menu);
    for (bool held : {false, true}) {
        if (held) {
            LeftClick(CommonWnd(), 4);
            PopupCommand(CommonWnd(), PltCmdCopy);
        }
        StageEdit.m_CommonPaletteModified = 0;
        RightClickWithMenu(CommonWnd(), 0);
        ASSERT_EQ(g_MenuStates.size(), 9u) << "the menu opened";
        for (auto [id, enabled] : g_MenuStates)
            EXPECT_EQ(enabled, id == PltCmdAppendNew || (held && id == PltCmdAppendCopied)) << id << " held " << held;
        EXPECT_EQ(StageEdit.m_ChosenIndex, 0);
        EXPECT_EQ(StageEdit.m_CommonPaletteModified, 1) << "the press marks the palette";
    }
    // On another entry with a copy held everything is offered.
    RightClickWithMenu(CommonWnd(), 6);
    for (auto [id, enabled] : g_MenuStates)
        EXPECT_TRUE(enabled) << id;
    EXPECT_EQ(StageEdit.m_ChosenIndex, 6);
}

TEST_F(PaletteWndTest, ACutEntryInsertedIntoTheOtherPaletteLeavesItsOwn)
{
    Fill(CommonPalette.blocks, "c", 9);
    OpenWindows();
    LeftClick(CommonWnd(), 8);
    PopupCommand(CommonWnd(), PltCmdCut);
    CommonWnd()->OnPaint();
    const sPaletteCell cell = PaletteCellOf(8, 0);
    int dots = 0;   // the dotted clipboard frame along the cell's top edge
    for (int i = 0; i < 32; ++i)
        dots += Pixel(CommonWnd(), cell.x + i, cell.y) == RGB(255, 255, 255);
    EXPECT_GT(dots, 0) << "the dotted clipboard frame";
    LeftClick(StageWnd(), 2);
    PopupCommand(StageWnd(), PltCmdInsertCopied);
    ASSERT_EQ(Stage.m_StgBlockList.Count(), 13);
    EXPECT_EQ(Stage.m_StgBlockList[2].name, "c8");
    EXPECT_EQ(CommonPalette.blocks.Count(), 8);
    EXPECT_EQ(StageEdit.m_ClipHeld, 0);
    int low = -1, high = -1;
    ScrollRange(CommonWnd(), low, high);
    EXPECT_EQ(high, 0) << "the counterpart fits its shorter list";
    ScrollRange(StageWnd(), low, high);
    EXPECT_EQ(high, 1);
}

TEST_F(PaletteWndTest, TheDataCountDialogResizesTheList)
{
    OpenWindows();
    bool othersDisabled = false;
    WhenOpen("データ数", [&othersDisabled](HWND dlg) {
        othersDisabled = !IsWindowEnabled(MainWnd->m_hWnd) && !IsWindowEnabled(StageWnd()->m_hWnd);
        TypeOverAsAuthor(dlg, 1003, "30");
        ClickItem(dlg, 1000);
    });
    Command(StageWnd(), PltCmdSetCount);
    Pump();
    EXPECT_TRUE(othersDisabled) << "the other windows wait while the dialog runs";
    EXPECT_TRUE(IsWindowEnabled(StageWnd()->m_hWnd));
    EXPECT_EQ(Stage.m_StgBlockList.Count(), 31);
    EXPECT_EQ(StageEdit.m_StageModified, 1);
    int low = -1, high = -1;
    ScrollRange(StageWnd(), low, high);
    EXPECT_EQ(high, 3);
    EXPECT_TRUE(IsWindowEnabled(MainWnd->m_hWnd));
}

TEST_F(PaletteWndTest, DeletingInTheDataMoveDialogGreysTheDestination)
{
    OpenWindows();
    static bool destEnabled[3];
    WhenOpen("データの移動", [](HWND dlg) {
        HWND combo = GetDlgItem(dlg, DataMoveOperationId);
        auto choose = [&](int op) {
            ChooseRow(combo, op);
            return IsWindowEnabled(GetDlgItem(dlg, DataMoveDestId)) != FALSE;
        };
        destEnabled[0] = IsWindowEnabled(GetDlgItem(dlg, DataMoveDestId)) != FALSE;
        destEnabled[1] = choose(DataMoveDelete);
        destEnabled[2] = choose(DataMoveMove);
        TypeOverAsAuthor(dlg, DataMoveStartId, "2");
        TypeOverAsAuthor(dlg, DataMoveEndId, "3");
        TypeOverAsAuthor(dlg, DataMoveDestId, "7");
        ClickItem(dlg, DataMoveOkId);
    });
    Command(StageWnd(), PltCmdMoveData);
    Pump();
    EXPECT_TRUE(destEnabled[0]);
    EXPECT_FALSE(destEnabled[1]);
    EXPECT_TRUE(destEnabled[2]);
    EXPECT_EQ(StageWnd()->m_lpDataMoveDlg, nullptr);
    EXPECT_EQ(Stage.m_StgBlockList[5].name, "s2");
    EXPECT_EQ(Stage.m_StgBlockList[6].name, "s3");
    EXPECT_EQ(StageEdit.m_StageModified, 1);
    EXPECT_TRUE(IsWindowEnabled(MainWnd->m_hWnd));
}

// Escape leaves the data move dialog as ｷｬﾝｾﾙ does: nothing is copied.
TEST_F(PaletteWndTest, EscapeLeavesTheDataMoveDialogWithoutAMove)
{
    OpenWindows();
    bool seen = false;
    WhenOpen("データの移動", [&](HWND dlg) {
        seen = true;
        ChooseRow(GetDlgItem(dlg, DataMoveOperationId), DataMoveCopy);
        TypeOverAsAuthor(dlg, DataMoveStartId, "2");
        TypeOverAsAuthor(dlg, DataMoveDestId, "7");
        CloseWithKey(dlg, VK_ESCAPE);
    });
    Command(StageWnd(), PltCmdMoveData);
    DisarmModalActions();
    EXPECT_TRUE(seen);
    EXPECT_EQ(StageWnd()->m_lpDataMoveDlg, nullptr);
    ASSERT_EQ(Stage.m_StgBlockList.Count(), 12);
    for (int i = 1; i < 12; ++i)
        EXPECT_EQ(Stage.m_StgBlockList[i].name, "s" + std::to_string(i)) << i;
    EXPECT_EQ(StageEdit.m_StageModified, 0);
    EXPECT_TRUE(IsWindowEnabled(MainWnd->m_hWnd));
}

TEST_F(PaletteWndTest, WindowsReopenWhereTheyWereWithTheirSize)
{
    OpenWindows();
    SetWindowPos(StageWnd()->m_hWnd, nullptr, 300, 200, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    const RECT rc = Rect(StageWnd());
    SetWindowPos(StageWnd()->m_hWnd, nullptr, 0, 0, rc.right - rc.left, rc.bottom - rc.top - 2 * 32,
                 SWP_NOMOVE | SWP_NOZORDER);
    const RECT before = Rect(StageWnd());
    const int canvas = StageWnd()->Canvas().height;
    // The request the main window makes for a new or closed stage, sent
    // straight: the test is about the windows made again, not the command.
    SendMessageA(AppHwnd, WM_USER, RecreateMainWndRequest, 0);
    Pump();
    const cWindowPos& saved = EditConfig.m_Windows[WndStageBlock];
    EXPECT_EQ(saved.m_Saved, 1);
    EXPECT_EQ(saved.m_X, 300);
    EXPECT_EQ(saved.m_Height, canvas);
    cEditConfig file;
    ASSERT_TRUE(file.LoadFile(ProjectPath(PathEditConfig)));
    EXPECT_EQ(file.m_Windows[WndStageBlock].m_Y, 200);
    const RECT after = Rect(StageWnd());
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.top, before.top);
    EXPECT_EQ(after.right, before.right);
    EXPECT_EQ(after.bottom, before.bottom);
}

TEST_F(PaletteWndTest, AltF4LeavesAPaletteWindowOpen)
{
    OpenWindows();
    BringToFront(StageWnd()->m_hWnd);
    ASSERT_EQ(GetActiveWindow(), StageWnd()->m_hWnd);
    PressKey(VK_F4, kAlt);
    Pump();
    EXPECT_TRUE(IsWindow(StageWnd()->m_hWnd));
    EXPECT_TRUE(IsWindowVisible(StageWnd()->m_hWnd));
}

TEST_F(PaletteWndTest, ToolButtonsChooseTheToolAndTheLayersWindowsShowIt)
{
    WriteStrips();
    OpenWindows();
    Command(CommonWnd(), PltCmdToolRect);
    EXPECT_EQ(StageEdit.m_Tool, 2);
    EXPECT_EQ(SendMessageA(StageWnd()->m_hToolbar, TB_GETSTATE, PltCmdToolRect, 0),
              TBSTATE_ENABLED | TBSTATE_CHECKED);
    Command(StageWnd(), PltCmdRightMenu);
    EXPECT_EQ(StageEdit.m_RightClickMode, 1);
    EXPECT_EQ(SendMessageA(CommonWnd()->m_hToolbar, TB_GETSTATE, PltCmdRightMenu, 0),
              TBSTATE_ENABLED | TBSTATE_CHECKED);

    // A new layer shows the tool in both of its windows.
    StageEdit.SetTool(4);
    StageEdit.SetLayer(1);
    for (cPaletteWnd* w : {MainWnd->m_lpCommonChara, MainWnd->m_lpStageChara})
        EXPECT_EQ(SendMessageA(w->m_hToolbar, TB_GETSTATE, PltCmdToolEdit, 0), TBSTATE_ENABLED | TBSTATE_CHECKED);

    // Space goes on to the main window's next layer.
    BringToFront(MainWnd->m_lpStageChara->m_hWnd);
    PressKey(VK_SPACE);
    EXPECT_EQ(StageEdit.m_EditLayer, 2);
}

// The right-click mode chosen in one layer's windows is the mode of every
// layer: the windows of the next layer, hidden while it was chosen, show it
// when Space brings them up, and a right click there does what they show.
TEST_F(PaletteWndTest, TheNextLayersWindowsShowTheRightClickModeChosenInAnother)
{
    WriteStrips();
    OpenWindows();
    const auto checked = [](cPaletteWnd* w, unsigned id) {
        return SendMessageA(w->m_hToolbar, TB_ISBUTTONCHECKED, id, 0) != 0;
    };
    const auto pressSpaceIn = [](cPaletteWnd* w) {
        BringToFront(w->m_hWnd);
        PressKey(VK_SPACE, kNoMods, Pump);
    };
    cPaletteWnd* const charas[] = {MainWnd->m_lpCommonChara, MainWnd->m_lpStageChara};
    cPaletteWnd* const blocks[] = {CommonWnd(), StageWnd()};

    // 右クリックでメニュー in the block layer, then the character layer.
    BringToFront(StageWnd()->m_hWnd);
    ASSERT_TRUE(QueueToolbarButton(StageWnd()->m_hToolbar, PltCmdRightMenu));
    LetInputArrive(Pump);
    ASSERT_EQ(StageEdit.m_RightClickMode, 1);
    pressSpaceIn(StageWnd());
    ASSERT_EQ(StageEdit.m_EditLayer, 1);
    for (cPaletteWnd* w : charas) {
        SCOPED_TRACE(w->Title());
        ASSERT_TRUE(IsWindowVisible(w->m_hWnd));
        EXPECT_TRUE(checked(w, PltCmdRightMenu));
        EXPECT_FALSE(checked(w, PltCmdRightEdit));
    }
    // Entry 0, the one entry of the list: in menu mode it offers the appends.
    RightClickWithMenu(MainWnd->m_lpCommonChara, 0);
    EXPECT_FALSE(g_MenuStates.empty()) << "the menu opened";

    // Back the other way: 右クリックでパレットデータの編集 among the
    // characters, then round to the blocks.
    ASSERT_TRUE(QueueToolbarButton(MainWnd->m_lpCommonChara->m_hToolbar, PltCmdRightEdit));
    LetInputArrive(Pump);
    ASSERT_EQ(StageEdit.m_RightClickMode, 0);
    pressSpaceIn(MainWnd->m_lpCommonChara);
    pressSpaceIn(MainWnd->m_lpCommonItem);
    ASSERT_EQ(StageEdit.m_EditLayer, 0);
    for (cPaletteWnd* w : blocks) {
        SCOPED_TRACE(w->Title());
        EXPECT_TRUE(checked(w, PltCmdRightEdit));
        EXPECT_FALSE(checked(w, PltCmdRightMenu));
    }
    Click(StageWnd(), 3, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP);
    cPropWnd* wnd = StageWnd()->OpenEntryWnd();
    ASSERT_TRUE(wnd) << "the entry's data window opened";
    ClickSheetButton(wnd->m_hSheet, PSBTN_CANCEL);
    Settle();
}

TEST_F(PaletteWndTest, ARightClickInEditModeOpensTheEntrysDataWindowUntilItCloses)
{
    OpenWindows();
    // Entry 0 never opens one.
    Click(CommonWnd(), 0, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP);
    EXPECT_EQ(CommonWnd()->OpenEntryWnd(), nullptr);

    Click(CommonWnd(), 3, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP);
    cPropWnd* wnd = CommonWnd()->OpenEntryWnd();
    ASSERT_TRUE(wnd);
    HWND sheet = wnd->m_hSheet;
    char title[64] = {};
    GetWindowTextA(sheet, title, sizeof title);
    EXPECT_STREQ(title, "ブロックデータ");
    EXPECT_EQ(StageEdit.m_EditSource, EditSourceCommonPalette);
    EXPECT_EQ(StageEdit.m_pEditBlock, &CommonPalette.blocks[3]);
    EXPECT_EQ(StageEdit.m_ChosenIndex, 3);
    EXPECT_EQ(StageEdit.m_StageModified, 1);
    EXPECT_FALSE(IsWindowEnabled(MainWnd->m_hWnd));

    ClickSheetButton(sheet, PSBTN_CANCEL);
    Settle();
    EXPECT_EQ(CommonWnd()->OpenEntryWnd(), nullptr);
    EXPECT_FALSE(IsWindow(sheet));
    EXPECT_TRUE(IsWindowEnabled(MainWnd->m_hWnd));
    EXPECT_EQ(StageEdit.m_HeldBlocks[0].name, "c3");
    EXPECT_EQ(GetActiveWindow(), CommonWnd()->m_hWnd) << "the palette that opened it has the keys again";

    // The same after OK.
    Click(CommonWnd(), 3, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP);
    ASSERT_TRUE(CommonWnd()->OpenEntryWnd());
    sheet = CommonWnd()->OpenEntryWnd()->m_hSheet;
    ClickSheetButton(sheet, PSBTN_OK);
    Settle();
    EXPECT_FALSE(IsWindow(sheet));
    EXPECT_TRUE(IsWindowEnabled(MainWnd->m_hWnd));
    EXPECT_EQ(GetActiveWindow(), CommonWnd()->m_hWnd);

    // The popup's "編集" opens it on the chosen entry and empties the clipboard.
    LeftClick(StageWnd(), 5);
    PopupCommand(StageWnd(), PltCmdCopy);
    PopupCommand(StageWnd(), PltCmdEdit);
    ASSERT_TRUE(StageWnd()->OpenEntryWnd());
    EXPECT_EQ(StageEdit.m_EditSource, EditSourceStagePalette);
    EXPECT_EQ(StageEdit.m_ClipHeld, 0);
}

namespace {

// What a hand does while the program's own loop runs on the test thread:
// the points it uses are worked out before, in screen coordinates.
// The middle of an entry of a palette window, on the screen.
POINT EntryOnScreen(cPaletteWnd* w, int index)
{
    RECT canvas = {};
    GetWindowRect(GetDlgItem(w->m_hWnd, PaletteWndCanvas), &canvas);
    const sPaletteCell cell = PaletteCellOf(index, w->m_TopRow);
    return POINT{canvas.left + cell.x + PaletteCellPixels / 2, canvas.top + cell.y + PaletteCellPixels / 2};
}

// The middle of a button of a palette window's toolbar, on the screen; the
// button must be uncovered there.
POINT ToolButtonOnScreen(cPaletteWnd* w, unsigned id)
{
    RECT button = {};
    const int index = static_cast<int>(SendMessageA(w->m_hToolbar, TB_COMMANDTOINDEX, id, 0));
    EXPECT_TRUE(SendMessageA(w->m_hToolbar, TB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&button))) << id;
    POINT p = {(button.left + button.right) / 2, (button.top + button.bottom) / 2};
    ClientToScreen(w->m_hToolbar, &p);
    EXPECT_EQ(WindowFromPoint(p), w->m_hToolbar) << id << " is covered";
    return p;
}

struct sPaletteHand {
    DWORD loopThread = 0;
    HWND palette = nullptr;
    POINT barRow = {};      // the toolbar's last pixel row
    POINT entry0 = {}, entry1 = {}, entry2 = {};
    POINT desktop = {};     // over no window of the program
    POINT editButton = {};  // 右クリックでパレットデータの編集
    POINT menuButton = {};  // 右クリックでメニュー
    bool menuFromBar = false;
    bool menuByItself = false;
    bool menuFromOwnClick = false;
};

void LeaveAnyMenu()
{
    for (int round = 0; round < 5 && PopupMenuShownWithin(300); ++round) {
        QueueKey(VK_ESCAPE);
        PopupMenuGoneWithin(1000);
    }
}

void Step(POINT screen)
{
    QueueMouseMove(screen);
    Sleep(120);
}

void LeftClickAt(POINT screen)
{
    Step(screen);
    QueueMouseButton(MOUSEEVENTF_LEFTDOWN);
    Sleep(60);
    QueueMouseButton(MOUSEEVENTF_LEFTUP);
    Sleep(120);
}

DWORD WINAPI PressesThatAreNotThePalettes(void* param)
{
    sPaletteHand& hand = *static_cast<sPaletteHand*>(param);
    // In menu mode: pressed on the toolbar's last row, moved down onto an
    // entry, released there.
    Step(hand.barRow);
    QueueMouseButton(MOUSEEVENTF_RIGHTDOWN);
    Sleep(120);
    Step(POINT{hand.barRow.x, hand.barRow.y + 3});
    Step(hand.entry2);
    QueueMouseButton(MOUSEEVENTF_RIGHTUP);
    hand.menuFromBar = PopupMenuShownWithin(1000);
    LeaveAnyMenu();

    // In edit mode: pressed on entry 0, dragged over the desktop and
    // released there; then 右クリックでメニュー and the pointer over the entries.
    LeftClickAt(hand.editButton);
    Step(hand.entry0);
    QueueMouseButton(MOUSEEVENTF_RIGHTDOWN);
    Sleep(120);
    Step(hand.entry1);
    Step(hand.desktop);
    QueueMouseButton(MOUSEEVENTF_RIGHTUP);
    Sleep(120);
    LeftClickAt(hand.menuButton);
    for (POINT p : {hand.entry0, hand.entry1, hand.entry2, hand.entry0})
        Step(p);
    hand.menuByItself = PopupMenuShownWithin(500);
    LeaveAnyMenu();

    // The author's own right click on entry 1: the menu, and 末尾へ新規作成
    // (up from no item chosen goes to the last one).
    Step(hand.entry1);
    QueueMouseButton(MOUSEEVENTF_RIGHTDOWN);
    Sleep(120);
    QueueMouseButton(MOUSEEVENTF_RIGHTUP);
    hand.menuFromOwnClick = PopupMenuShownWithin(2000);
    if (hand.menuFromOwnClick) {
        QueueKey(VK_UP);
        QueueKey(VK_RETURN);
    }
    LeaveAnyMenu();
    Sleep(200);
    PostThreadMessageA(hand.loopThread, WM_QUIT, 0, 0);
    return 0;
}

}

// A menu opens only at the release of a right press the palette itself
// received: not from a press on its toolbar moved onto the entries, not
// after a press released over the desktop when the pointer comes back; the
// author's own click then opens it, and its append marks the palette.
TEST_F(PaletteWndTest, TheMenuAnswersOnlyThePalettesOwnRightClickInTheProgramsLoop)
{
    WriteStrips();
    StageEdit.SetRightClickMode(1);
    OpenWindows();
    cPaletteWnd* w = StageWnd();
    BringToFront(w->m_hWnd);
    LetInputArrive(Pump);
    ASSERT_EQ(GetActiveWindow(), w->m_hWnd);
    sPaletteHand hand;
    hand.loopThread = GetCurrentThreadId();
    hand.palette = w->m_hWnd;
    RECT bar = {};
    GetWindowRect(w->m_hToolbar, &bar);
    hand.barRow = {bar.left + (bar.right - bar.left) * 3 / 4, bar.bottom - 1};
    ASSERT_EQ(WindowFromPoint(hand.barRow), w->m_hToolbar) << "the toolbar's last row";
    hand.entry0 = EntryOnScreen(w, 0);
    hand.entry1 = EntryOnScreen(w, 1);
    hand.entry2 = EntryOnScreen(w, 2);
    for (POINT p : {hand.entry0, hand.entry1, hand.entry2})
        ASSERT_EQ(GetAncestor(WindowFromPoint(p), GA_ROOT), w->m_hWnd) << "an entry is covered";
    hand.desktop = {GetSystemMetrics(SM_CXSCREEN) - 4, GetSystemMetrics(SM_CYSCREEN) - 4};
    ASSERT_EQ(WindowFromPoint(hand.desktop), GetDesktopWindow()) << "the desktop corner is covered";
    hand.editButton = ToolButtonOnScreen(w, PltCmdRightEdit);
    hand.menuButton = ToolButtonOnScreen(w, PltCmdRightMenu);
    StageEdit.m_StageModified = 0;
    const int before = Stage.m_StgBlockList.Count();

    EXPECT_TRUE(RunLoopWhileAHandActs(PressesThatAreNotThePalettes, &hand, 30000));
    Pump();

    EXPECT_FALSE(hand.menuFromBar) << "a press on the toolbar released over an entry";
    EXPECT_FALSE(hand.menuByItself) << "a press released over the desktop";
    EXPECT_EQ(StageEdit.m_RightClickMode, 1) << "右クリックでメニュー was clicked";
    ASSERT_TRUE(hand.menuFromOwnClick);
    EXPECT_EQ(Stage.m_StgBlockList.Count(), before + 1) << "末尾へ新規作成";
    EXPECT_EQ(StageEdit.m_StageModified, 1);
}

namespace {

// The keys that pick an item of the popup menu, typed once it shows.
std::vector<UINT> g_MenuKeys;

void CALLBACK PickFromMenu(HWND, UINT, UINT_PTR id, DWORD)
{
    HWND popup = ShownPopupMenu();
    if (!popup)
        return;
    KillTimer(nullptr, id);
    for (UINT vk : g_MenuKeys)
        QueueKey(vk);
}

// A right click on an entry and an item of its menu picked with the keys.
void RightClickAndPick(cPaletteWnd* w, POINT entry, std::vector<UINT> keys)
{
    BringToFront(w->m_hWnd);
    LetInputArrive(ProgramWinTest::PumpInput);
    g_MenuKeys = std::move(keys);
    QueueMoveAndPress(w->m_hWnd, [&] {
        POINT p = entry;
        ScreenToClient(w->m_hWnd, &p);
        return p;
    }(), true);
    LetInputArrive(ProgramWinTest::PumpInput);
    const UINT_PTR timer = SetTimer(nullptr, 0, 20, PickFromMenu);
    QueueMouseButton(MOUSEEVENTF_RIGHTUP);
    LetInputArrive(ProgramWinTest::PumpInput);
    KillTimer(nullptr, timer);
}

}

// A stage entry cut, the stage saved, the entry put at the end of the common
// palette through the menus: the stage palette lost it, so the stage is
// marked as well as the common palette.
TEST_F(PaletteWndTest, ACutEntryMovedToTheOtherPaletteThroughTheMenusMarksBoth)
{
    StageEdit.SetRightClickMode(1);
    OpenWindows();
    // 切り取り: the second item, past the separator.
    RightClickAndPick(StageWnd(), EntryOnScreen(StageWnd(), 4), {VK_DOWN, VK_DOWN, VK_RETURN});
    ASSERT_EQ(StageEdit.m_ClipCut, 1) << "切り取り";
    ASSERT_EQ(StageEdit.m_ClipIndex, 4);
    // As a save leaves them.
    StageEdit.m_StageModified = 0;
    StageEdit.m_CommonPaletteModified = 0;
    // 末尾へコピーしたデータを作成: the last item but one.
    RightClickAndPick(CommonWnd(), EntryOnScreen(CommonWnd(), 2), {VK_UP, VK_UP, VK_RETURN});
    ASSERT_EQ(CommonPalette.blocks.Count(), 21);
    EXPECT_EQ(CommonPalette.blocks[20].name, "s4");
    EXPECT_EQ(Stage.m_StgBlockList.Count(), 11);
    EXPECT_EQ(StageEdit.m_CommonPaletteModified, 1);
    EXPECT_EQ(StageEdit.m_StageModified, 1) << "the stage palette lost its entry";
}

namespace {

// Whether the palette's own entry menu shows within the time (the caption's
// system menu, say, does not count), watched from the hand's thread.
bool EntryMenuShownWithin(HMENU entryMenu, DWORD ms)
{
    const DWORD start = GetTickCount();
    do {
        if (HWND popup = ShownPopupMenu())
            if (reinterpret_cast<HMENU>(SendMessageA(popup, MN_GETHMENU, 0, 0)) == entryMenu)
                return true;
        Sleep(20);
    } while (GetTickCount() - start < ms);
    return false;
}

// A right press and release on one spot, spaced from the last click there.
void RightClickAt(POINT screen)
{
    Step(screen);
    QueueMouseButton(MOUSEEVENTF_RIGHTDOWN);
    Sleep(60);
    QueueMouseButton(MOUSEEVENTF_RIGHTUP);
}

struct sPlace {
    const char* name;
    POINT at;
};

// One round of the hand, the program's loop run for each, so that what the
// round chose is read after its loop, on the loop's own thread.
enum eBarsRound { RoundOffTheEntries, RoundTheOtherMode, RoundOwnClick };

struct sBarsHand {
    DWORD loopThread = 0;
    HMENU entryMenu = nullptr;
    eBarsRound round = RoundOffTheEntries;
    POINT entry0 = {}, entry1 = {}, entry2 = {};
    sPlace place = {};                 // of the round off the entries
    POINT editButton = {}, menuButton = {};
    bool menuShown = false;            // the entry menu, in the round's time
};

DWORD WINAPI RightClicksOffTheEntries(void* param)
{
    sBarsHand& hand = *static_cast<sBarsHand*>(param);
    switch (hand.round) {
    case RoundOffTheEntries:
        // Entry 1 chosen, the pointer across entry 2 and on to the place,
        // pressed and released there.
        LeftClickAt(hand.entry1);
        Step(hand.entry2);
        RightClickAt(hand.place.at);
        hand.menuShown = EntryMenuShownWithin(hand.entryMenu, 800);
        break;
    case RoundTheOtherMode:
        // A right click on entry 0 in edit mode (which opens nothing there),
        // then 右クリックでメニュー and the pointer over the entries.
        LeftClickAt(hand.editButton);
        RightClickAt(hand.entry0);
        Sleep(150);
        LeftClickAt(hand.menuButton);
        for (POINT p : {hand.entry0, hand.entry1, hand.entry2, hand.entry0})
            Step(p);
        hand.menuShown = EntryMenuShownWithin(hand.entryMenu, 500);
        break;
    case RoundOwnClick:
        // The author's own right click on entry 2.
        RightClickAt(hand.entry2);
        hand.menuShown = EntryMenuShownWithin(hand.entryMenu, 2000);
        break;
    }
    LeaveAnyMenu();
    Sleep(150);
    PostThreadMessageA(hand.loopThread, WM_QUIT, 0, 0);
    return 0;
}

}

// In menu mode a right press and release on the toolbar's blank part, the
// status bar, the scroll bar or the caption opens no entry menu and chooses
// no entry, wherever the pointer crossed the entries before; a click made
// in edit mode is not answered once the mode is menu; the author's own click
// on an entry opens the menu for that entry.
TEST_F(PaletteWndTest, OnlyARightClickOnTheEntriesOpensTheEntryMenu)
{
    WriteStrips();
    Fill(Stage.m_StgBlockList, "s", 40);   // enough rows for a scroll bar that acts
    StageEdit.SetRightClickMode(1);
    OpenWindows();
    cPaletteWnd* w = StageWnd();
    BringToFront(w->m_hWnd);
    LetInputArrive(Pump);
    ASSERT_EQ(GetActiveWindow(), w->m_hWnd);
    ASSERT_NE(w->m_hPopup, nullptr);
    sBarsHand hand;
    hand.loopThread = GetCurrentThreadId();
    hand.entryMenu = w->m_hPopup;
    hand.entry0 = EntryOnScreen(w, 0);
    hand.entry1 = EntryOnScreen(w, 1);
    hand.entry2 = EntryOnScreen(w, 2);
    for (POINT p : {hand.entry0, hand.entry1, hand.entry2})
        ASSERT_EQ(GetAncestor(WindowFromPoint(p), GA_ROOT), w->m_hWnd) << "an entry is covered";

    RECT r = {};
    GetWindowRect(w->m_hToolbar, &r);
    const POINT barBlank = {r.right - 6, (r.top + r.bottom) / 2};
    ASSERT_EQ(WindowFromPoint(barBlank), w->m_hToolbar) << "the toolbar's blank part";
    ASSERT_TRUE(w->m_hStatus);
    GetWindowRect(w->m_hStatus, &r);
    const POINT status = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    ASSERT_EQ(WindowFromPoint(status), w->m_hStatus) << "the status bar";
    HWND scroll = w->m_VScroll.m_hWnd;
    ASSERT_TRUE(scroll && IsWindowVisible(scroll) && IsWindowEnabled(scroll)) << "the scroll bar";
    GetWindowRect(scroll, &r);
    const POINT scrollMiddle = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    ASSERT_EQ(WindowFromPoint(scrollMiddle), scroll) << "the scroll bar is covered";
    GetWindowRect(w->m_hWnd, &r);
    POINT clientOrigin = {0, 0};
    ClientToScreen(w->m_hWnd, &clientOrigin);
    POINT caption = {r.left + 40, r.top};
    while (caption.y < clientOrigin.y &&
           SendMessageA(w->m_hWnd, WM_NCHITTEST, 0, MAKELPARAM(caption.x, caption.y)) != HTCAPTION)
        ++caption.y;
    caption.y += 3;
    ASSERT_EQ(SendMessageA(w->m_hWnd, WM_NCHITTEST, 0, MAKELPARAM(caption.x, caption.y)), HTCAPTION);
    const sPlace places[] = {{"the toolbar", barBlank},
                             {"the status bar", status},
                             {"the scroll bar", scrollMiddle},
                             {"the caption", caption}};

    hand.editButton = ToolButtonOnScreen(w, PltCmdRightEdit);
    hand.menuButton = ToolButtonOnScreen(w, PltCmdRightMenu);
    const int before = Stage.m_StgBlockList.Count();

    for (const sPlace& place : places) {
        hand.round = RoundOffTheEntries;
        hand.place = place;
        EXPECT_TRUE(RunLoopWhileAHandActs(RightClicksOffTheEntries, &hand, 20000)) << place.name;
        Pump();
        EXPECT_FALSE(hand.menuShown) << "a click on " << place.name;
        EXPECT_EQ(StageEdit.m_ChosenIndex, 1) << "a click on " << place.name;
    }
    hand.round = RoundTheOtherMode;
    EXPECT_TRUE(RunLoopWhileAHandActs(RightClicksOffTheEntries, &hand, 20000));
    Pump();
    EXPECT_FALSE(hand.menuShown) << "the edit mode's click answered in menu mode";
    EXPECT_EQ(StageEdit.m_ChosenIndex, 1);
    hand.round = RoundOwnClick;
    EXPECT_TRUE(RunLoopWhileAHandActs(RightClicksOffTheEntries, &hand, 20000));
    Pump();
    EXPECT_TRUE(hand.menuShown) << "the author's own click on entry 2";
    EXPECT_EQ(StageEdit.m_ChosenIndex, 2);
    EXPECT_EQ(Stage.m_StgBlockList.Count(), before) << "nothing was picked from any menu";
}

namespace {

struct sDeleteHand {
    DWORD loopThread = 0;
    HMENU entryMenu = nullptr;
    POINT entry = {};        // the entry right-clicked, on the screen
    bool menuShown = false;
    bool deletePicked = false;
};

// Whether the item of the menu shown is the highlighted one within the time.
bool HighlightedWithin(HMENU menu, UINT id, DWORD ms)
{
    const DWORD start = GetTickCount();
    do {
        if (GetMenuState(menu, id, MF_BYCOMMAND) & MF_HILITE)
            return true;
        Sleep(20);
    } while (GetTickCount() - start < ms);
    return false;
}

// A right click on the entry, then 削除 picked with the keys: up from no
// item chosen, one item a key, each key seen to arrive before the next.
DWORD WINAPI RightClickThenDelete(void* param)
{
    sDeleteHand& hand = *static_cast<sDeleteHand*>(param);
    RightClickAt(hand.entry);
    hand.menuShown = EntryMenuShownWithin(hand.entryMenu, 2000);
    if (hand.menuShown) {
        const int items = GetMenuItemCount(hand.entryMenu);
        for (int key = 0; key < items && !hand.deletePicked; ++key) {
            QueueKey(VK_UP);
            hand.deletePicked = HighlightedWithin(hand.entryMenu, PltCmdDelete, 300);
        }
        if (hand.deletePicked) {
            QueueKey(VK_RETURN);
            PopupMenuGoneWithin(1000);
        }
    }
    LeaveAnyMenu();
    Sleep(150);
    PostThreadMessageA(hand.loopThread, WM_QUIT, 0, 0);
    return 0;
}

}

// A palette scrolled down with its scroll bar: a right click in menu mode
// acts on the entry under the pointer, so 削除 deletes the entry clicked and
// not the one the same spot shows unscrolled.
TEST_F(PaletteWndTest, DeleteFromTheMenuOfAScrolledPaletteDeletesTheEntryClicked)
{
    Fill(CommonPalette.blocks, "c", 320);   // more rows than the screen holds
    StageEdit.SetRightClickMode(1);
    OpenWindows();
    cPaletteWnd* w = CommonWnd();
    BringToFront(w->m_hWnd);
    LetInputArrive(Pump);
    // Its scroll bar's lower arrow lies below the screen: the keys scroll.
    for (int key = 0; key < 3; ++key)
        PressKey(VK_DOWN, kNoMods, Pump);
    ASSERT_EQ(w->m_TopRow, 3) << "three rows down";
    const int clicked = w->m_TopRow * PaletteColumns + 5;
    sDeleteHand hand;
    hand.loopThread = GetCurrentThreadId();
    hand.entryMenu = w->m_hPopup;
    hand.entry = EntryOnScreen(w, clicked);
    ASSERT_EQ(GetAncestor(WindowFromPoint(hand.entry), GA_ROOT), w->m_hWnd) << "the entry is covered";

    EXPECT_TRUE(RunLoopWhileAHandActs(RightClickThenDelete, &hand, 20000));
    Pump();
    ASSERT_TRUE(hand.menuShown);
    ASSERT_TRUE(hand.deletePicked) << "削除 reached with the keys";
    const auto kept = [](const std::string& name) {
        for (int i = 0; i < CommonPalette.blocks.Count(); ++i)
            if (CommonPalette.blocks[i].name == name)
                return true;
        return false;
    };
    EXPECT_EQ(CommonPalette.blocks.Count(), 319);
    EXPECT_FALSE(kept("c" + std::to_string(clicked))) << "the entry clicked is deleted";
    EXPECT_TRUE(kept("c5")) << "the entry the spot shows unscrolled is kept";
    EXPECT_EQ(StageEdit.m_CommonPaletteModified, 1);
}
