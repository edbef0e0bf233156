// Every left press on the map marks the stage as changed, whatever the tool
// and whether or not a cell changed: Ctrl+S then writes the file, and closing
// the stage asks to save it.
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

TEST_F(StageModifiedTest, APressThatChangesNoCellIsSavedByCtrlS)
{
    ASSERT_NO_FATAL_FAILURE(OpenWindows());
    BringToFront(MainWnd->m_hWnd);
    LetInputArrive(Pumper());
    const char* const path = "data\\stg4\\a.stg4_693";
    ASSERT_EQ(GetFileAttributesA(path), INVALID_FILE_ATTRIBUTES);
    // Each save warns that the stage has no player.
    Answer("yes,yes");

    // The pen holds the block the cell holds already.
    StageEdit.m_HeldBlocks[0].graphicNo = 5;
    ClickCell(2, 3);
    EXPECT_EQ(Block(2, 3), 5);
    EXPECT_EQ(StageEdit.m_StageModified, 1);
    PressKey('S', kCtrl, Pumper());
    EXPECT_NE(GetFileAttributesA(path), INVALID_FILE_ATTRIBUTES) << "Ctrl+S wrote no file";
    EXPECT_EQ(StageEdit.m_StageModified, 0);

    // Saved, then pressed again where nothing changes: written again.
    ASSERT_TRUE(DeleteFileA(path));
    ClickCell(2, 3);
    PressKey('S', kCtrl, Pumper());
    EXPECT_NE(GetFileAttributesA(path), INVALID_FILE_ATTRIBUTES) << "the second Ctrl+S wrote no file";
    EXPECT_EQ(Boxes().find("保存確認"), std::string::npos);
}

TEST_F(StageModifiedTest, AnEntryWindowOpenedByAPressAndCancelledAsksToSave)
{
    ASSERT_NO_FATAL_FAILURE(OpenWindows());
    BringToFront(MainWnd->m_hWnd);
    LetInputArrive(Pumper());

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
    EXPECT_EQ(StageEdit.m_StageModified, 1);
    Answer("cancel");
    Command(CmdCloseStage);
    Pump();
    EXPECT_EQ(Boxes(), "保存確認\tステージが変更された可能性があります。\\n保存しますか？\n");
}
