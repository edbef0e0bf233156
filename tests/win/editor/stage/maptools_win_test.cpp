// The drawing tools through the real main editor window: mouse input as the
// user makes it (the cursor moved and the buttons pressed with SendInput, so
// that the window reads the button states it reads in use), then the stage
// and the editing state.
#include "app/appglobals_win.h"
#include "app/appobjects_win.h"
#include "app/programstage.h"
#include "app/projectload.h"
#include "app/startup_win.h"
#include "base/datastream.h"
#include "editor/stage/mainwnd_win.h"
#include "editor/stage/mainwndrules.h"
#include "editor/stage/mapgeometry.h"
#include "editor/stage/palettewnd_win.h"
#include "ui/propwnd_win.h"
#include "tests/support/recorder.h"
#include "tests/win/authorinput_win.h"
#include "tests/win/mapdraghand_win.h"
#include "tests/win/programtest_win.h"
#include "tests/win/uitest_win.h"
#include "tests/win/wintest_util.h"
#include "tools/sample/sampleproject.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

class MapToolsWinTest : public ProgramWinTest {
protected:
    void SetUp() override
    {
        ProgramWinTest::SetUp();
        // No palette window may lie over the canvas the mouse works on.
        for (int w = WndCommonBlock; w <= WndCharaGroup; ++w)
            EditConfig.m_Windows[w].m_Shown = 0;
    }
    void TearDown() override
    {
        Send(MOUSEEVENTF_LEFTUP | MOUSEEVENTF_RIGHTUP);
        // Away from where the next test's windows open.
        SetCursorPos(0, 0);
        ProgramWinTest::TearDown();
    }

    // An empty 20 x 15 stage being edited, with undo.
    static void OpenStage()
    {
        StageEdit.m_StageOpen = 1;
        StageEdit.m_StagePath = "data\\stg4\\a.stg4_693";
        Stage.m_UndoCount = 3;
        StageEdit.AllocUndo(3, Stage.m_nPitch, Stage.m_nHeight);
    }
    void OpenWindows()
    {
        ProgramWinTest::OpenWindows();
        SetForegroundWindow(MainWnd->m_hWnd);
        Pump();
    }
    static void Pump() { PumpInput(); }
    static void Send(DWORD flags) { PostMouse(flags); }
    // The screen point in the middle of a cell of the view (origin 0, 0).
    static POINT CellPoint(int x, int y)
    {
        RECT rc = {};
        GetWindowRect(GetDlgItem(MainWnd->m_hWnd, MainWndCanvas), &rc);
        return POINT{rc.left + x * MapCellPixels + MapCellPixels / 2, rc.top + y * MapCellPixels + MapCellPixels / 2};
    }
    // Moves the mouse over a cell; the move reaches the window as the user's would.
    static void MoveTo(int x, int y)
    {
        const POINT pt = CellPoint(x, y);
        QueueMouseMove(pt);
        LetInputArrive();
        ASSERT_EQ(GetAncestor(WindowFromPoint(pt), GA_ROOT), MainWnd->m_hWnd) << "the canvas is covered";
    }
    // A right double click at the cell the mouse is over.
    static void RightDoubleClick()
    {
        QueueDoubleClickHere(true);
        LetInputArrive();
    }
    static void Press(DWORD flags)
    {
        Send(flags);
        Pump();
    }
    static int Block(int x, int y) { return Stage.m_BlockLayer[Stage.CellIndex(x, y)].graphicNo; }
    static int CountBlocks()
    {
        int n = 0;
        for (int y = 0; y < Stage.m_nHeight; ++y)
            for (int x = 0; x < Stage.m_nWidth; ++x)
                n += Block(x, y) != 0;
        return n;
    }
};

}

TEST_F(MapToolsWinTest, APenStrokeDrawsAndUndoTakesItBack)
{
    OpenStage();
    OpenWindows();
    StageEdit.m_HeldBlocks[0].graphicNo = 5;
    MoveTo(2, 3);
    Press(MOUSEEVENTF_LEFTDOWN);
    EXPECT_EQ(Block(2, 3), 5);
    MoveTo(4, 3);
    Press(MOUSEEVENTF_LEFTUP);
    EXPECT_EQ(Block(4, 3), 5);
    EXPECT_EQ(CursorStack.Current().x, 4);
    EXPECT_EQ(CursorStack.Current().y, 3);
    EXPECT_EQ(StageEdit.m_StageModified, 1);
    EXPECT_EQ(StageEdit.UndoSteps(), 1);
    EXPECT_TRUE(SendMessageA(MainWnd->m_hToolbar, TB_GETSTATE, CmdUndo, 0) & TBSTATE_ENABLED);

    Command(CmdUndo);
    EXPECT_EQ(Block(2, 3), 0);
    EXPECT_EQ(Block(4, 3), 0);
    EXPECT_EQ(StageEdit.RedoSteps(), 1);
}

TEST_F(MapToolsWinTest, WithoutAStageALeftPressLeavesTheModifiedFlagAlone)
{
    OpenWindows();
    StageEdit.m_HeldBlocks[0].graphicNo = 5;
    MoveTo(2, 3);
    Press(MOUSEEVENTF_LEFTDOWN);
    Press(MOUSEEVENTF_LEFTUP);
    EXPECT_EQ(StageEdit.m_StageModified, 0);
    EXPECT_EQ(Block(2, 3), 0);
}

TEST_F(MapToolsWinTest, ARightDoubleClickOnAnEmptyBlockOverACharacterOpensItsWindowUntilItCloses)
{
    OpenStage();
    cEdChara chara;
    chara.graphicNo = 3;
    chara.control = 1;
    Stage.PlaceChara(Stage.CellIndex(5, 4), chara);
    OpenWindows();
    MoveTo(5, 4);
    RightDoubleClick();

    EXPECT_EQ(StageEdit.m_EditLayer, 1);
    EXPECT_EQ(StageEdit.m_PrevLayer, 0);
    EXPECT_EQ(StageEdit.m_EditSource, EditSourceMapCell);
    EXPECT_EQ(StageEdit.m_EditCell.layer, 1);
    EXPECT_EQ(StageEdit.m_EditCell.index, Stage.CellIndex(5, 4));
    cPaletteWnd* holder = MainWnd->m_lpStageChara;
    ASSERT_TRUE(holder);
    ASSERT_TRUE(holder->OpenEntryWnd());
    HWND sheet = holder->OpenEntryWnd()->m_hSheet;
    ASSERT_TRUE(sheet);
    char title[64] = {};
    GetWindowTextA(sheet, title, sizeof title);
    EXPECT_STREQ(title, "キャラデータ");
    EXPECT_FALSE(IsWindowEnabled(MainWnd->m_hWnd));

    ClickSheetButton(sheet, PSBTN_CANCEL);
    Settle();
    EXPECT_EQ(holder->OpenEntryWnd(), nullptr);
    EXPECT_FALSE(IsWindow(sheet));
    EXPECT_EQ(StageEdit.m_EditLayer, 0);
    EXPECT_EQ(StageEdit.m_PrevLayer, 0);
    EXPECT_TRUE(IsWindowEnabled(MainWnd->m_hWnd));
}

namespace {

struct sDragOutHand {
    DWORD loopThread = 0;
    HWND main = nullptr;
    HWND hscroll = nullptr;   // the view's horizontal scroll bar, which shows its first column
    POINT outside[2] = {};    // two spots side by side right of the canvas, on the program's window
    bool scrolled = false;    // the view went three columns on before the release
    bool lineDrawn = false;   // undo came on: the line is drawn
};

bool UndoOn(HWND main)
{
    return !(GetMenuState(GetMenu(main), CmdUndo, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED));
}

// With the button held the pointer goes out of the canvas and stays there,
// moving a pixel to and fro: the window holds the mouse for the drag, so
// each move comes to it and scrolls the view, and so does the release.
DWORD WINAPI DragOutThenRelease(void* param)
{
    sDragOutHand& hand = *static_cast<sDragOutHand*>(param);
    for (int move = 0; move < 300 && !hand.scrolled; ++move) {
        QueueMouseMove(hand.outside[move % 2]);
        Sleep(30);
        hand.scrolled = GetScrollPos(hand.hscroll, SB_CTL) >= 3;
    }
    QueueMouseButton(MOUSEEVENTF_LEFTUP);
    for (int move = 0; move < 300 && !hand.lineDrawn; ++move) {
        QueueMouseMove(hand.outside[move % 2]);
        Sleep(30);
        hand.lineDrawn = UndoOn(hand.main);
    }
    PostThreadMessageA(hand.loopThread, WM_QUIT, 0, 0);
    return 0;
}

}

// The line tool's drag leaves the canvas on the right and the button is
// released out there, all through the program's own loop.
TEST_F(MapToolsWinTest, ALineDraggedOutOfTheCanvasScrollsTheViewAndEndsWhereTheButtonIsReleased)
{
    Stage.SetSize(60, 15, 0, 0);
    OpenStage();
    OpenWindows();
    StageEdit.m_HeldBlocks[0].graphicNo = 5;
    StageEdit.SetTool(1);
    MoveTo(1, 1);
    Press(MOUSEEVENTF_LEFTDOWN);
    ASSERT_EQ(StageEdit.m_Drag, 1);
    ASSERT_FALSE(UndoOn(MainWnd->m_hWnd));

    sDragOutHand hand;
    hand.loopThread = GetCurrentThreadId();
    hand.main = MainWnd->m_hWnd;
    hand.hscroll = MainWnd->m_HScroll.m_hWnd;
    RECT canvas = {}, main = {};
    GetWindowRect(GetDlgItem(MainWnd->m_hWnd, MainWndCanvas), &canvas);
    GetWindowRect(MainWnd->m_hWnd, &main);
    const int y = CellPoint(0, 1).y;
    hand.outside[0] = {main.right - 3, y};
    hand.outside[1] = {main.right - 2, y};
    for (POINT p : hand.outside) {
        ASSERT_GT(p.x, canvas.right) << "right of the canvas";
        ASSERT_EQ(GetAncestor(WindowFromPoint(p), GA_ROOT), MainWnd->m_hWnd) << "the program's window";
    }

    EXPECT_TRUE(RunLoopWhileAHandActs(DragOutThenRelease, &hand, 30000));
    Pump();
    EXPECT_TRUE(hand.scrolled) << "the view did not scroll";
    ASSERT_TRUE(hand.lineDrawn) << "the release was not seen";
    EXPECT_EQ(StageEdit.m_Drag, 0);
    EXPECT_GE(MainWnd->OriginX(), 3);
    // The cursor was held in the last column of the view, on the line's row.
    const int end = CursorStack.Current().x;
    EXPECT_EQ(end, MainWnd->OriginX() + MainWnd->Canvas().width / MapCellPixels - 1);
    EXPECT_EQ(CursorStack.Current().y, 1);
    for (int x = 1; x <= end; ++x)
        EXPECT_EQ(Block(x, 1), 5) << x;
    EXPECT_EQ(CountBlocks(), end);
    EXPECT_EQ(StageEdit.UndoSteps(), 1);
}

TEST_F(MapToolsWinTest, AnOpenDataWindowGoesWithThePaletteWindowThatHoldsIt)
{
    OpenStage();
    cEdItem item;
    item.graphicNo = 2;
    Stage.m_ItemLayer.Set(Stage.CellIndex(3, 2), item);
    StageEdit.SetLayer(2);
    OpenWindows();
    MoveTo(3, 2);
    RightDoubleClick();
    ASSERT_TRUE(MainWnd->m_lpStageItem->OpenEntryWnd());
    HWND sheet = MainWnd->m_lpStageItem->OpenEntryWnd()->m_hSheet;
    char title[64] = {};
    GetWindowTextA(sheet, title, sizeof title);
    EXPECT_STREQ(title, "アイテムデータ");
    const int sheets = WindowManager.SheetCount();

    delete MainWnd->m_lpStageItem;
    MainWnd->m_lpStageItem = nullptr;
    EXPECT_FALSE(IsWindow(sheet));
    EXPECT_EQ(WindowManager.SheetCount(), sheets - 1);
    // What the data window took from the others goes back with it, so no
    // window is left that nothing can enable again.
    EXPECT_TRUE(IsWindowEnabled(MainWnd->m_hWnd));
}

namespace {

// The three layers of the stage, cell by cell.
std::vector<int> Layers()
{
    std::vector<int> cells;
    for (int y = 0; y < Stage.m_nHeight; ++y)
        for (int x = 0; x < Stage.m_nWidth; ++x) {
            const int i = Stage.CellIndex(x, y);
            cells.push_back(Stage.m_BlockLayer[i].graphicNo);
            cells.push_back(Stage.m_CharaLayer[i].graphicNo);
            cells.push_back(Stage.m_ItemLayer[i].graphicNo);
        }
    return cells;
}

// The middle of a map cell in the canvas, as the view is scrolled.
POINT CellOfCanvas(int x, int y)
{
    x -= MainWnd->OriginX();
    y -= MainWnd->OriginY();
    return POINT{x * MapCellPixels + MapCellPixels / 2, y * MapCellPixels + MapCellPixels / 2};
}

HWND MapCanvas()
{
    return GetDlgItem(MainWnd->m_hWnd, MainWndCanvas);
}

}

TEST_F(MapToolsWinTest, APenClickOnTheSampleStageAndCtrlZLeaveTheMapAndTheSavedFileAsTheyWere)
{
    std::vector<std::string> failed;
    ASSERT_TRUE(WriteSampleProject(m_Dir, failed)) << failed.size();
    ASSERT_TRUE(AfterProjectLoad(StageEdit, SampleStagePath()));
    std::vector<uint8_t> original;
    ASSERT_TRUE(ReadWholeFile(SampleStagePath().c_str(), original));
    OpenWindows();
    BringToFront(MainWnd->m_hWnd);
    LetInputArrive();
    const std::vector<int> before = Layers();
    ASSERT_EQ(Block(2, 3), 0);
    StageEdit.m_HeldBlocks[0].graphicNo = 5;
    for (bool queued : {false, true}) {
        SCOPED_TRACE(queued ? "the press queued right behind its move" : "move, then a click");
        if (queued) {
            QueueMoveAndPress(MapCanvas(), CellOfCanvas(2, 3));
        } else {
            QueueMouseMove(MapCanvas(), CellOfCanvas(2, 3));
            LetInputArrive();
            QueueMouseButton(MOUSEEVENTF_LEFTDOWN);
        }
        QueueMouseButton(MOUSEEVENTF_LEFTUP);
        LetInputArrive();
        EXPECT_EQ(CursorStack.Current().x, 2);
        EXPECT_EQ(CursorStack.Current().y, 3);
        ASSERT_EQ(Block(2, 3), 5);
        EXPECT_EQ(StageEdit.UndoSteps(), 1);

        PressKey('Z', kCtrl);
        EXPECT_EQ(Layers(), before);
        EXPECT_EQ(StageEdit.UndoSteps(), 0);
        // Away, so the next move is a move.
        QueueMouseMove(MapCanvas(), CellOfCanvas(8, 8));
        LetInputArrive();
    }
    PressKey('S', kCtrl);
    std::vector<uint8_t> saved;
    ASSERT_TRUE(ReadWholeFile(SampleStagePath().c_str(), saved));
    EXPECT_EQ(saved, original);
}

TEST_F(MapToolsWinTest, AThreeCellPenStrokeIsUndoneWhole)
{
    OpenStage();
    OpenWindows();
    BringToFront(MainWnd->m_hWnd);
    LetInputArrive();
    StageEdit.m_HeldBlocks[0].graphicNo = 5;
    const POINT stroke[] = {CellOfCanvas(2, 3), CellOfCanvas(3, 3), CellOfCanvas(4, 3)};
    for (bool queued : {false, true}) {
        SCOPED_TRACE(queued ? "each press queued behind its move" : "at a hand's pace");
        if (queued) {
            // A quick hand: moves queued back to back may arrive as one, so
            // each cell is pressed where the hand arrives.
            QueueMoveAndPress(MapCanvas(), stroke[0]);
            LetInputArrive();
            for (int i = 1; i < 3; ++i) {
                QueueMouseMove(MapCanvas(), stroke[i]);
                LetInputArrive();
            }
            QueueMouseButton(MOUSEEVENTF_LEFTUP);
            LetInputArrive();
        } else {
            Drag(MapCanvas(), stroke, 3);
        }
        for (int x = 2; x <= 4; ++x)
            EXPECT_EQ(Block(x, 3), 5) << x;
        EXPECT_EQ(CountBlocks(), 3);
        EXPECT_EQ(StageEdit.UndoSteps(), 1);
        PressKey('Z', kCtrl);
        EXPECT_EQ(CountBlocks(), 0);
        QueueMouseMove(MapCanvas(), CellOfCanvas(8, 8));
        LetInputArrive();
    }
}

TEST_F(MapToolsWinTest, DQAndRPressedDuringARightDragCutDeleteAndTurnTheSelection)
{
    OpenStage();
    cEdBlock block;
    block.graphicNo = 4;
    cEdChara chara;
    chara.graphicNo = 3;
    for (int x = 2; x <= 4; ++x) {
        Stage.m_BlockLayer.Set(Stage.CellIndex(x, 3), block);
        Stage.PlaceChara(Stage.CellIndex(x, 3), chara);
    }
    OpenWindows();
    BringToFront(MainWnd->m_hWnd);
    LetInputArrive();
    const std::vector<int> before = Layers();
    const struct {
        char key;
        int layer;
        int blocksLeft;
        int facing;   // of the character at (3, 3)
        int heldBlocks;
    } cases[] = {
        {'D', 0, 0, 0, 3},
        {'Q', 0, 0, 0, 3},
        {'R', 1, 3, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(1, c.key));
        StageEdit.SetLayer(c.layer);
        StageEdit.m_HeldBlocks.Reset(1);
        StageEdit.m_PatternWidth = StageEdit.m_PatternHeight = 1;
        const int steps = StageEdit.UndoSteps();
        QueueMoveAndPress(MapCanvas(), CellOfCanvas(2, 3), true);
        LetInputArrive();
        QueueMouseMove(MapCanvas(), CellOfCanvas(4, 3));
        LetInputArrive();
        ASSERT_EQ(StageEdit.m_Mode, 5);
        PressKey(static_cast<UINT>(c.key));
        QueueMouseButton(MOUSEEVENTF_RIGHTUP);
        LetInputArrive();
        EXPECT_EQ(CountBlocks(), c.blocksLeft);
        EXPECT_EQ(Stage.m_CharaLayer[Stage.CellIndex(3, 3)].facingRight, c.facing);
        EXPECT_EQ(StageEdit.m_HeldBlocks.Count(), c.heldBlocks);
        EXPECT_EQ(StageEdit.UndoSteps(), steps + 1) << "one snapshot for one key";
        PressKey('Z', kCtrl);
        EXPECT_EQ(Layers(), before);
        EXPECT_EQ(Stage.m_CharaLayer[Stage.CellIndex(3, 3)].facingRight, 0);
        QueueMouseMove(MapCanvas(), CellOfCanvas(8, 8));
        LetInputArrive();
    }
}

namespace {

// Where a drag from the canvas lets its button go.
enum class eLetGo { Desktop, StatusBar, ScrollBar, OtherWindow };

const char* LetGoName(eLetGo place)
{
    switch (place) {
    case eLetGo::Desktop: return "the desktop";
    case eLetGo::StatusBar: return "the status bar";
    case eLetGo::ScrollBar: return "the view's scroll bar";
    default: return "another window of the program";
    }
}

POINT ToScreenOf(HWND window, POINT client)
{
    ClientToScreen(window, &client);
    return client;
}

// The middle of a window on the screen.
POINT Middle(HWND window)
{
    RECT r = {};
    GetWindowRect(window, &r);
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// The map cell a point of the screen off the canvas stands for: the point
// clamped to the canvas, in the view as it is scrolled, within the map.
POINT ClampedCell(POINT screen)
{
    ScreenToClient(MainWnd->m_hWnd, &screen);
    const sCanvas& c = MainWnd->Canvas();
    const int px = std::clamp(static_cast<int>(screen.x) - c.x, 0, c.width - 1);
    const int py = std::clamp(static_cast<int>(screen.y) - c.y, 0, c.height - 1);
    return POINT{std::min(MainWnd->OriginX() + px / MapCellPixels, Stage.m_nWidth - 1),
                 std::min(MainWnd->OriginY() + py / MapCellPixels, Stage.m_nHeight - 1)};
}

}

// A line, a rectangle or a selection dragged from the canvas and let go off
// it, all through the program's own loop: over the desktop (at once or after
// a while), the status bar, the view's scroll bar or another window of the
// program. The drag ends there, once, at the cell the cursor is clamped to:
// what is drawn takes one undo step, the selection is copied and the mode is
// the tool's again; passing back over the canvas changes nothing, and the
// next left click stamps what the selection copied.
TEST_F(MapToolsWinTest, ADragLetGoOffTheCanvasEndsThereOnceAtTheClampedCell)
{
    Stage.SetSize(60, 40, 0, 0);
    OpenStage();
    OpenWindows();
    BringToFront(MainWnd->m_hWnd);
    LetInputArrive();
    // Another window of the program beside the main one, clear of the canvas.
    HWND other = MainWnd->m_lpCommonBlock->m_hWnd;
    RECT main = {};
    GetWindowRect(MainWnd->m_hWnd, &main);
    SetWindowPos(other, HWND_TOP, main.right + 8, main.top, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    POINT desktop = {};
    ASSERT_TRUE(DesktopPoint(desktop));
    const struct {
        const char* drag;
        int tool;
        bool right;
        eLetGo place;
        DWORD hold;
    } cases[] = {
        {"rectangle", 2, false, eLetGo::Desktop, 0},
        {"rectangle", 2, false, eLetGo::Desktop, 1500},
        {"rectangle", 2, false, eLetGo::StatusBar, 0},
        {"rectangle", 2, false, eLetGo::ScrollBar, 0},
        {"rectangle", 2, false, eLetGo::OtherWindow, 0},
        {"line", 1, false, eLetGo::Desktop, 0},
        {"selection", 0, true, eLetGo::Desktop, 0},
        {"selection", 0, true, eLetGo::StatusBar, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.drag) + " let go over " + LetGoName(c.place) +
                     (c.hold ? " after a while" : ""));
        for (int y = 0; y < Stage.m_nHeight; ++y)
            for (int x = 0; x < Stage.m_nWidth; ++x)
                Stage.m_BlockLayer.Set(Stage.CellIndex(x, y), cEdBlock());
        StageEdit.AllocUndo(3, Stage.m_nPitch, Stage.m_nHeight);
        StageEdit.m_HeldBlocks.Reset(1);
        StageEdit.m_HeldBlocks[0].graphicNo = 5;
        StageEdit.m_PatternWidth = StageEdit.m_PatternHeight = 1;
        StageEdit.SetTool(c.tool);
        const POINT start = {MainWnd->OriginX() + 1, MainWnd->OriginY() + 1};
        cEdBlock marked;
        marked.graphicNo = 7;
        Stage.m_BlockLayer.Set(Stage.CellIndex(start.x, start.y), marked);

        sMapDragHand hand;
        hand.press = ToScreenOf(MapCanvas(), CellOfCanvas(start.x, start.y));
        hand.right = c.right;
        hand.hold = c.hold;
        hand.back = ToScreenOf(MapCanvas(), CellOfCanvas(start.x + 2, start.y + 2));
        hand.dragging = &StageEdit.m_Drag;
        HWND spot = nullptr;   // the window the hand lets go over
        switch (c.place) {
        case eLetGo::Desktop: spot = GetDesktopWindow(); break;
        case eLetGo::StatusBar: spot = MainWnd->m_hStatus; break;
        case eLetGo::ScrollBar: spot = MainWnd->m_HScroll.m_hWnd; break;
        case eLetGo::OtherWindow: spot = other; break;
        }
        hand.release = c.place == eLetGo::Desktop ? desktop : Middle(spot);
        const HWND under = WindowFromPoint(hand.release);
        ASSERT_EQ(c.place == eLetGo::OtherWindow ? GetAncestor(under, GA_ROOT) : under, spot)
            << "the spot is covered by " << DescribeControl(under);

        EXPECT_TRUE(RunMapDragHand(hand));
        ASSERT_TRUE(hand.began) << "the press began no drag";
        EXPECT_TRUE(hand.ended) << "the release was lost";
        EXPECT_EQ(StageEdit.m_Drag, 0);
        EXPECT_NE(GetCapture(), MainWnd->m_hWnd) << "the mouse is held after the drag";
        const POINT end = ClampedCell(hand.release);
        const int left = std::min(start.x, end.x), right = std::max(start.x, end.x);
        const int top = std::min(start.y, end.y), bottom = std::max(start.y, end.y);
        if (c.right) {
            EXPECT_EQ(StageEdit.m_Mode, 0) << "the pen's mode again";
            EXPECT_EQ(StageEdit.m_PatternWidth, right - left + 1);
            EXPECT_EQ(StageEdit.m_PatternHeight, bottom - top + 1);
            ASSERT_EQ(StageEdit.m_HeldBlocks.Count(), (right - left + 1) * (bottom - top + 1));
            EXPECT_EQ(StageEdit.m_HeldBlocks[(start.y - top) * (right - left + 1) + start.x - left].graphicNo, 7);
            EXPECT_EQ(CountBlocks(), 1);
            EXPECT_EQ(StageEdit.UndoSteps(), 0);
            // The next left click stamps the copy.
            const POINT stamp = {MainWnd->OriginX() + 3, MainWnd->OriginY() + 2};
            QueueMouseMove(MapCanvas(), CellOfCanvas(stamp.x, stamp.y));
            LetInputArrive();
            QueueMouseButton(MOUSEEVENTF_LEFTDOWN);
            QueueMouseButton(MOUSEEVENTF_LEFTUP);
            LetInputArrive();
            EXPECT_EQ(Block(stamp.x + start.x - left, stamp.y + start.y - top), 7) << "the click stamped nothing";
            EXPECT_EQ(StageEdit.UndoSteps(), 1);
        } else if (c.tool == 2) {
            int drawn = 0;
            for (int y = top; y <= bottom; ++y)
                for (int x = left; x <= right; ++x)
                    drawn += Block(x, y) == 5;
            EXPECT_EQ(drawn, (right - left + 1) * (bottom - top + 1)) << "the rectangle to " << end.x << ", " << end.y;
            EXPECT_EQ(CountBlocks(), drawn);
            EXPECT_EQ(StageEdit.UndoSteps(), 1);
        } else {
            EXPECT_EQ(Block(start.x, start.y), 5);
            EXPECT_EQ(Block(end.x, end.y), 5);
            EXPECT_EQ(StageEdit.UndoSteps(), 1);
        }
    }
    ShowWindow(other, SW_HIDE);
}

// Another window takes the mouse while a drag holds it (as a menu, a dialog
// or another program can): the drag ends at once and never stays on. A
// rectangle is dropped undrawn; a selection is copied to the cell the
// cursor was on and the mode is the tool's again.
TEST_F(MapToolsWinTest, ADragWhoseMouseAnotherWindowTakesEnds)
{
    OpenStage();
    cEdBlock block;
    block.graphicNo = 4;
    Stage.m_BlockLayer.Set(Stage.CellIndex(3, 3), block);
    OpenWindows();
    BringToFront(MainWnd->m_hWnd);
    LetInputArrive();
    StageEdit.m_HeldBlocks[0].graphicNo = 5;
    const HWND taker = MainWnd->m_lpCommonBlock->m_hWnd;

    StageEdit.SetTool(2);
    MoveTo(1, 1);
    Press(MOUSEEVENTF_LEFTDOWN);
    MoveTo(4, 3);
    ASSERT_EQ(StageEdit.m_Drag, 1);
    ASSERT_EQ(GetCapture(), MainWnd->m_hWnd) << "the drag does not hold the mouse";
    SetCapture(taker);
    Pump();
    EXPECT_EQ(StageEdit.m_Drag, 0);
    ReleaseCapture();
    Press(MOUSEEVENTF_LEFTUP);
    EXPECT_EQ(CountBlocks(), 1) << "the rectangle was drawn";
    EXPECT_EQ(StageEdit.UndoSteps(), 0);

    MoveTo(2, 2);
    Press(MOUSEEVENTF_RIGHTDOWN);
    MoveTo(3, 3);
    ASSERT_EQ(StageEdit.m_Mode, 5);
    SetCapture(taker);
    Pump();
    EXPECT_EQ(StageEdit.m_Drag, 0);
    EXPECT_EQ(StageEdit.m_Mode, 2) << "the rectangle's mode again";
    ASSERT_EQ(StageEdit.m_HeldBlocks.Count(), 4);
    EXPECT_EQ(StageEdit.m_HeldBlocks[3].graphicNo, 4);
    ReleaseCapture();
    Press(MOUSEEVENTF_RIGHTUP);
    EXPECT_EQ(StageEdit.m_Drag, 0);
    EXPECT_EQ(StageEdit.m_HeldBlocks.Count(), 4);
}

// Space pressed in the middle of a drag, through the program's own loop:
// the drag ends there first, on the block layer where it began, as its
// release would end it (the line or the rectangle drawn with one undo step,
// the selection copied), and lets the mouse go; then the character layer
// comes. The layer picked from the menu with the keys instead: the menu
// takes the mouse as it opens, which ends the drag before the command (a
// line or a rectangle dropped, a selection copied). Either way the release
// that follows draws nothing, nothing is on the other layers, and the next
// click on the character layer acts as any click does.
TEST_F(MapToolsWinTest, SpaceOrTheLayerMenuInTheMiddleOfADragEndsItOnItsOwnLayerFirst)
{
    OpenStage();
    OpenWindows();
    BringToFront(MainWnd->m_hWnd);
    LetInputArrive();
    const struct {
        const char* drag;
        int tool;
        bool right;
        bool menu;   // the layer from the menu, else Space
    } cases[] = {
        {"line", 1, false, false},      {"rectangle", 2, false, false}, {"selection", 0, true, false},
        {"line", 1, false, true},       {"rectangle", 2, false, true},  {"selection", 0, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.drag) + (c.menu ? " and the layer menu" : " and Space"));
        Stage.m_BlockLayer.Reset(Stage.m_BlockLayer.Count());
        Stage.m_CharaLayer.Reset(Stage.m_CharaLayer.Count());
        Stage.m_ItemLayer.Reset(Stage.m_ItemLayer.Count());
        StageEdit.AllocUndo(3, Stage.m_nPitch, Stage.m_nHeight);
        StageEdit.SetLayer(0);
        StageEdit.m_HeldBlocks.Reset(1);
        StageEdit.m_HeldBlocks[0].graphicNo = 5;
        StageEdit.m_HeldCharas.Reset(1);
        StageEdit.m_HeldCharas[0].graphicNo = 3;
        StageEdit.m_PatternWidth = StageEdit.m_PatternHeight = 1;
        StageEdit.m_ToolStates[1] = ToolState{};
        StageEdit.SetTool(c.tool);
        cEdBlock marked;
        marked.graphicNo = 7;
        Stage.m_BlockLayer.Set(Stage.CellIndex(4, 3), marked);

        sMapDragHand hand;
        hand.press = ToScreenOf(MapCanvas(), CellOfCanvas(1, 1));
        hand.right = c.right;
        if (c.menu) {
            hand.menuCommand = CmdLayerChara;
            hand.menuOf = MainWnd->m_hWnd;
        } else {
            hand.key = VK_SPACE;
        }
        hand.keyAt = ToScreenOf(MapCanvas(), CellOfCanvas(4, 3));
        hand.release = ToScreenOf(MapCanvas(), CellOfCanvas(7, 5));
        hand.back = ToScreenOf(MapCanvas(), CellOfCanvas(9, 2));
        hand.dragging = &StageEdit.m_Drag;
        EXPECT_TRUE(RunMapDragHand(hand));
        ASSERT_TRUE(hand.began) << "the press began no drag";
        EXPECT_TRUE(hand.endedByKey) << "the drag is still on";
        EXPECT_NE(hand.holderAfterKey, MainWnd->m_hWnd) << "the map still held the mouse";
        EXPECT_NE(GetCapture(), MainWnd->m_hWnd);
        EXPECT_EQ(StageEdit.m_Drag, 0);
        EXPECT_EQ(StageEdit.m_EditLayer, 1);
        EXPECT_EQ(StageEdit.m_Mode, c.tool) << "the tool's mode";
        if (c.right) {
            EXPECT_EQ(CountBlocks(), 1);
            EXPECT_EQ(StageEdit.UndoSteps(), 0);
            EXPECT_EQ(StageEdit.m_ToolStates[0].patternWidth, 4);
            EXPECT_EQ(StageEdit.m_ToolStates[0].patternHeight, 3);
            ASSERT_EQ(StageEdit.m_HeldBlocks.Count(), 12) << "the selection was not copied";
            EXPECT_EQ(StageEdit.m_HeldBlocks[11].graphicNo, 7);
        } else if (c.menu) {
            EXPECT_EQ(CountBlocks(), 1) << "the menu's drag was drawn";
            EXPECT_EQ(StageEdit.UndoSteps(), 0);
        } else {
            EXPECT_EQ(Block(1, 1), 5);
            EXPECT_EQ(Block(4, 3), 5);
            EXPECT_EQ(CountBlocks(), c.tool == 2 ? 12 : 4);
            EXPECT_EQ(StageEdit.UndoSteps(), 1);
        }
        for (int y = 0; y < Stage.m_nHeight; ++y)
            for (int x = 0; x < Stage.m_nWidth; ++x) {
                const int i = Stage.CellIndex(x, y);
                EXPECT_EQ(Stage.m_CharaLayer[i].graphicNo, 0) << x << ", " << y;
                EXPECT_EQ(Stage.m_ItemLayer[i].graphicNo, 0) << x << ", " << y;
            }

        const int blocks = CountBlocks();
        const int steps = StageEdit.UndoSteps();
        QueueMouseMove(MapCanvas(), CellOfCanvas(9, 8));
        LetInputArrive();
        QueueMouseButton(MOUSEEVENTF_LEFTDOWN);
        QueueMouseButton(MOUSEEVENTF_LEFTUP);
        LetInputArrive();
        EXPECT_EQ(Stage.m_CharaLayer[Stage.CellIndex(9, 8)].graphicNo, 3) << "the next click placed nothing";
        EXPECT_EQ(CountBlocks(), blocks);
        EXPECT_EQ(StageEdit.UndoSteps(), steps + 1);
        EXPECT_EQ(StageEdit.m_Drag, 0);
    }
}
