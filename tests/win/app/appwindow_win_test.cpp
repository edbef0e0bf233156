// The application window in the test process, over the program's global
// objects and its own dialogs.
#include "app/appglobals_win.h"
#include "app/appobjects_win.h"
#include "app/appwindow_win.h"
#include "app/programstage.h"
#include "base/msgboxseam_win.h"
#include "app/startup_win.h"
#include "editor/stage/mainwnd_win.h"
#include "editor/stage/palettewnd_win.h"
#include "tests/support/recorder.h"
#include "tests/win/authorinput_win.h"
#include "tests/win/uitest_win.h"

#include <gtest/gtest.h>

namespace {

class AppWindowTest : public testing::Test {
protected:
    static void SetUpTestSuite() { RegisterAppWindowClass(GetModuleHandleA(nullptr)); }
    // A later test may register a class of the same name with a procedure
    // of its own.
    static void TearDownTestSuite() { UnregisterClassA(AppWindowClass, GetModuleHandleA(nullptr)); }

    void SetUp() override
    {
        StageEdit.Clear();
        StageEdit.ResetUndo();
        CursorStack.Reset();
        AppActive = 0;
        RefocusPending = 0;
        EditorMode = 0;
        TestPlayRunning = 0;
        ASSERT_TRUE(CreateAppWindow());
        CreateEditorWindows();
        ASSERT_TRUE(MainWnd);
        ASSERT_TRUE(MainWnd->m_hWnd);
        Pump();
    }
    void TearDown() override
    {
        SetEnvironmentVariableA(TestMessageLogVariable, nullptr);
        SetEnvironmentVariableA(TestMessageAnswerVariable, nullptr);
        if (AppHwnd && IsWindow(AppHwnd))
            DestroyWindow(AppHwnd);
        Pump();   // takes the WM_QUIT of the destroyed window off the queue
        delete AppWindow.m_lpMainWnd;
        AppWindow.m_lpMainWnd = nullptr;
        MainWnd = nullptr;
        AppHwnd = nullptr;
    }
    static void Pump() { PumpMessages(&WindowManager); }
    // The author's click on the main window's minimise button; the
    // activation messages that follow are the system's, sent by the tests.
    static void MinimiseAsAuthor()
    {
        BringToFront(MainWnd->m_hWnd);
        Pump();
        if (QueueCaptionButton(MainWnd->m_hWnd, HTMINBUTTON))
            LetInputArrive(Pump);
    }
    // The application window is never shown: no hand reaches it. What comes
    // to it are the system's and the program's own messages, sent here.
    static LRESULT Send(UINT msg, WPARAM wParam, LPARAM lParam)
    {
        return SendMessageA(AppHwnd, msg, wParam, lParam);
    }
    static LRESULT SendCopyData(ULONG_PTR kind)
    {
        int32_t value = 0;
        COPYDATASTRUCT data = {kind, sizeof value, &value};
        return Send(WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
    }
};

TEST_F(AppWindowTest, MainWindowAndHiddenPaletteWindowsExist)
{
    EXPECT_EQ(AppWindow.m_Initialised, 1);
    EXPECT_EQ(MainWnd->m_Initialised, 1);
    EXPECT_TRUE(IsWindowVisible(MainWnd->m_hWnd));
    EXPECT_EQ(GetWindow(MainWnd->m_hWnd, GW_OWNER), AppHwnd);
    // No stage is open, so no palette window is shown.
    cPaletteWnd* palettes[] = {MainWnd->m_lpCommonBlock, MainWnd->m_lpStageBlock, MainWnd->m_lpCommonChara,
                               MainWnd->m_lpStageChara,  MainWnd->m_lpCommonItem, MainWnd->m_lpStageItem};
    for (cPaletteWnd* p : palettes) {
        ASSERT_TRUE(p);
        ASSERT_TRUE(p->m_hWnd);
        EXPECT_FALSE(IsWindowVisible(p->m_hWnd));
        char title[64] = {};
        GetWindowTextA(p->m_hWnd, title, sizeof title);
        EXPECT_STREQ(title, p->Title());
    }
    EXPECT_STREQ(MainWnd->m_lpStageItem->Title(), "[ステージ]アイテムパレット");
    EXPECT_TRUE(MainWnd->m_lpCharaGroup);
}

TEST_F(AppWindowTest, CopyDataWithoutItsBlockDoesNothing)
{
    TestPlayRunning = 1;
    StageEdit.m_StagePath = "data\\stg4\\a.stg4_693";
    EXPECT_EQ(Send(WM_COPYDATA, 0, 0), 0);
    EXPECT_EQ(TestPlayRunning, 1);
    EXPECT_EQ(StageEdit.m_UndoBlocks.Count(), 0);
}

TEST_F(AppWindowTest, EndOfTestPlayReallocatesTheUndoBuffersOfAnOpenStage)
{
    struct sCase {
        ULONG_PTR kind;
        const char* path;
        int running;
        bool undo;
    } cases[] = {{0, "data\\stg4\\a.stg4_693", 0, true}, {0, "", 0, false}, {1, "data\\stg4\\a.stg4_693", 1, false}};
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.kind);
        TestPlayRunning = 1;
        StageEdit.ResetUndo();
        StageEdit.m_StagePath = c.path;
        SendCopyData(c.kind);
        EXPECT_EQ(TestPlayRunning, c.running);
        EXPECT_EQ(StageEdit.m_UndoBlocks.Count() > 0, c.undo);
    }
}

TEST_F(AppWindowTest, RecreatedMainWindowKeepsTheOpenStage)
{
    StageEdit.m_StagePath = "data\\stg4\\a.stg4_693";
    StageEdit.m_StageOpen = 1;
    StageEdit.m_EditLayer = 2;
    StageEdit.m_StageModified = 1;
    StageEdit.m_CommonPaletteModified = 1;
    StageEdit.m_WorldMapModified = 1;
    CursorStack.Push(0);
    Send(WM_USER, RecreateMainWndRequest, 0);
    EXPECT_NE(MainWnd, nullptr);
    EXPECT_EQ(MainWnd, AppWindow.m_lpMainWnd);
    EXPECT_TRUE(MainWnd->m_hWnd && IsWindowVisible(MainWnd->m_hWnd));
    EXPECT_EQ(StageEdit.m_StagePath, "data\\stg4\\a.stg4_693");
    EXPECT_EQ(StageEdit.m_StageOpen, 1);
    EXPECT_EQ(StageEdit.m_EditLayer, 0);
    // Nothing unsaved is forgotten.
    EXPECT_EQ(StageEdit.m_StageModified, 1);
    EXPECT_EQ(StageEdit.m_CommonPaletteModified, 1);
    EXPECT_EQ(StageEdit.m_WorldMapModified, 1);
    EXPECT_EQ(CursorStack.Count(), 1);
    // With a stage open, the block windows of the first layer are shown.
    EXPECT_TRUE(IsWindowVisible(MainWnd->m_lpCommonBlock->m_hWnd));
    EXPECT_FALSE(IsWindowVisible(MainWnd->m_lpCommonItem->m_hWnd));

    // Another wParam does nothing.
    cMainWnd* now = MainWnd;
    Send(WM_USER, 2, 0);
    EXPECT_EQ(MainWnd, now);
}

TEST_F(AppWindowTest, StageEditSeesTheProgramsWindowsAndTestPlay)
{
    // A new layer shows its palette windows once a stage is open.
    StageEdit.SetLayer(2);
    EXPECT_FALSE(IsWindowVisible(MainWnd->m_lpCommonItem->m_hWnd));
    StageEdit.m_StageOpen = 1;
    StageEdit.SetLayer(2);
    EXPECT_TRUE(IsWindowVisible(MainWnd->m_lpCommonItem->m_hWnd));
    EXPECT_FALSE(IsWindowVisible(MainWnd->m_lpCommonBlock->m_hWnd));

    cStage& stage = ProgramStage();
    stage.m_UndoCount = 2;
    StageEdit.AllocUndo(2, stage.m_nPitch, stage.m_nHeight);
    TestPlayRunning = 1;
    StageEdit.PushSnapshot(LayerMaskAll);
    EXPECT_EQ(StageEdit.m_UndoCount, 0);
    TestPlayRunning = 0;
    StageEdit.PushSnapshot(LayerMaskAll);
    EXPECT_EQ(StageEdit.m_UndoCount, 1);
}

TEST_F(AppWindowTest, PositionChangesMarkTheApplicationActiveOnly)
{
    Send(WM_WINDOWPOSCHANGING, 0, 0);
    EXPECT_EQ(AppActive, 1);
    EXPECT_EQ(RefocusPending, 0);
}

TEST_F(AppWindowTest, MinimisedEditorHidesOnDeactivationAndComesBackOnActivation)
{
    MinimiseAsAuthor();
    EXPECT_EQ(MainWnd->m_Minimised, 1);
    EXPECT_FALSE(IsWindowVisible(MainWnd->m_hWnd));
    // Another application comes to the front: the editor stays hidden.
    Send(WM_ACTIVATEAPP, 0, 1234);
    EXPECT_EQ(AppActive, 0);
    EXPECT_EQ(MainWnd->m_Minimised, 1);
    EXPECT_FALSE(IsWindowVisible(MainWnd->m_hWnd));
    // Back again: shown, flag cleared, the next idle tick moves the focus.
    Send(WM_ACTIVATEAPP, 1, 1234);
    EXPECT_EQ(AppActive, 1);
    EXPECT_EQ(MainWnd->m_Minimised, 0);
    EXPECT_TRUE(IsWindowVisible(MainWnd->m_hWnd));
    EXPECT_EQ(RefocusPending, 1);
    // A deactivation without the author's minimise hides nothing.
    Send(WM_ACTIVATEAPP, 0, 1234);
    EXPECT_TRUE(IsWindowVisible(MainWnd->m_hWnd));
}

TEST_F(AppWindowTest, RestoreCommandShowsTheMinimisedEditor)
{
    MinimiseAsAuthor();
    ASSERT_FALSE(IsWindowVisible(MainWnd->m_hWnd));
    Send(WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_TRUE(IsWindow(AppHwnd)) << "no system command gets the default handling";
    Send(WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_TRUE(IsWindowVisible(MainWnd->m_hWnd));
    EXPECT_EQ(MainWnd->m_Minimised, 0);
}

TEST_F(AppWindowTest, EscapeAsksAndNoKeepsTheEditor)
{
    const std::string boxes = TestDir() + "boxes.txt";
    SetEnvironmentVariableA(TestMessageLogVariable, boxes.c_str());
    SetEnvironmentVariableA(TestMessageAnswerVariable, "no");
    Send(WM_KEYDOWN, VK_ESCAPE, 0);
    Pump();
    EXPECT_EQ(ReadFileText(boxes), "終了確認\t終了しますか？\\n\n");
    EXPECT_TRUE(IsWindow(AppHwnd));

    SetEnvironmentVariableA(TestMessageAnswerVariable, "yes");
    Send(WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(AppHwnd));
    MSG msg;
    EXPECT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) << "destroying it ends the program";
}

}

TEST(AppObjects, ConfigurationHoldsItsDefaultsBeforeStartUp)
{
    // Built by static initialisation: a start-up that never reads the
    // configuration file still lays windows out with these heights.
    EXPECT_EQ(EditConfig.m_ToolbarRowHeight, 28);
    EXPECT_EQ(EditConfig.m_StatusBarHeight, 20);
    EXPECT_EQ(TileSheetTable[SheetBlockSet].width, 256);
    EXPECT_STREQ(TileSheetTable[SheetBlock].path, "bmp\\Block.bmp");
    EXPECT_EQ(CursorStack.Count(), 1);
}
