// The stage counts as modified only when the author changed it: clicks on the
// map that write what its cells hold, and an entry window opened on a cell
// and cancelled, leave no save question behind; a block drawn does.
#include "app/appglobals_win.h"
#include "app/appobjects_win.h"
#include "app/programstage.h"
#include "editor/entries/blockdatawnd_win.h"
#include "editor/stage/mainwnd_win.h"
#include "editor/stage/mainwndrules.h"
#include "editor/stage/mapgeometry.h"
#include "editor/stage/palettewnd_win.h"
#include "tests/win/authorinput_win.h"
#include "tests/win/programtest_win.h"
#include "tests/win/uitest_win.h"
#include "tests/win/wintest_util.h"

#include <gtest/gtest.h>
#include <prsht.h>

namespace {

class StageModifiedTest : public ProgramWinTest {
protected:
    void SetUp() override
    {
        ProgramWinTest::SetUp();
        // No palette window may lie over the canvas the mouse works on.
        for (int w = WndCommonBlock; w <= WndCharaGroup; ++w)
            EditConfig.m_Windows[w].m_Shown = 0;
        CreateDirectoryA("data\\stg4", nullptr);
        StageEdit.m_StageOpen = 1;
        StageEdit.m_StagePath = "data\\stg4\\a.stg4_693";
        Stage.m_UndoCount = 3;
        StageEdit.AllocUndo(3, Stage.m_nPitch, Stage.m_nHeight);
        cEdBlock placed;
        placed.graphicNo = 5;
        Stage.m_BlockLayer.Set(Stage.CellIndex(2, 3), placed);
        cBlockDataWnd::RememberedPage = 0;
    }
    void TearDown() override
    {
        QueueMouseButton(MOUSEEVENTF_LEFTUP);
        SetCursorPos(0, 0);
        ProgramWinTest::TearDown();
    }
    static void Pump() { PumpInput(); }
    static std::function<void()> Pumper()
    {
        return [] { Pump(); };
    }
    // The author moves the mouse over a cell of the map (view origin 0, 0)
    // and clicks.
    static void ClickCell(int x, int y)
    {
        const HWND canvas = GetDlgItem(MainWnd->m_hWnd, MainWndCanvas);
        QueueMouseMove(canvas, POINT{x * MapCellPixels + MapCellPixels / 2, y * MapCellPixels + MapCellPixels / 2});
        LetInputArrive(Pumper());
        // The window reads the button as held while the press is handled.
        QueueMouseButton(MOUSEEVENTF_LEFTDOWN);
        LetInputArrive(Pumper());
        QueueMouseButton(MOUSEEVENTF_LEFTUP);
        LetInputArrive(Pumper());
    }
    static int Block(int x, int y) { return Stage.m_BlockLayer[Stage.CellIndex(x, y)].graphicNo; }
};

}

TEST_F(StageModifiedTest, OnlyAChangedCellAsksToSaveTheStage)
{
    ASSERT_NO_FATAL_FAILURE(OpenWindows());
    BringToFront(MainWnd->m_hWnd);
    LetInputArrive(Pumper());

    // The pen holds the empty entry: a click on an empty cell writes nothing new.
    ClickCell(6, 6);
    EXPECT_EQ(StageEdit.m_StageModified, 0);

    // パラメーターの編集 (the palette window's tool button) on the placed
    // block opens its window; the author cancels it.
    StageEdit.SetTool(4);
    ClickCell(2, 3);
    cBlockDataWnd* window = MainWnd->m_lpStageBlock->m_lpBlockDataWnd;
    ASSERT_TRUE(window && window->m_hSheet) << "no block window opened";
    const HWND sheet = window->m_hSheet;
    BringToFront(sheet);
    ClickItemAsAuthor(sheet, IDCANCEL, Pumper());
    Settle();
    EXPECT_FALSE(IsWindow(sheet));
    EXPECT_EQ(Block(2, 3), 5);
    EXPECT_EQ(StageEdit.m_StageModified, 0);
    Answer("cancel");
    Command(CmdCloseStage);
    Pump();
    EXPECT_EQ(Boxes(), "") << "no question for an unchanged stage";
}

TEST_F(StageModifiedTest, ABlockDrawnAsksToSaveTheStage)
{
    ASSERT_NO_FATAL_FAILURE(OpenWindows());
    BringToFront(MainWnd->m_hWnd);
    LetInputArrive(Pumper());
    StageEdit.m_HeldBlocks[0].graphicNo = 5;   // the palette's choice
    ClickCell(2, 3);                            // the block the cell holds
    EXPECT_EQ(StageEdit.m_StageModified, 0);
    ClickCell(6, 6);
    EXPECT_EQ(Block(6, 6), 5);
    EXPECT_EQ(StageEdit.m_StageModified, 1);
    Answer("cancel");
    Command(CmdCloseStage);
    Pump();
    EXPECT_EQ(Boxes(), "保存確認\tステージが変更された可能性があります。\\n保存しますか？\n");
}
