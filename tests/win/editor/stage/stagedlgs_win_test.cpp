// The new-stage dialog and the stage options dialog, opened by the main
// editor window's commands and driven from inside their modal loops.
#include "app/appglobals_win.h"
#include "app/appobjects_win.h"
#include "app/programstage.h"
#include "app/startup_win.h"
#include "base/msgboxseam_win.h"
#include "data/projectfolder.h"
#include "editor/stage/mainwnd_win.h"
#include "editor/stage/mainwndrules.h"
#include "editor/stage/mapgeometry.h"
#include "editor/stage/palettewnd_win.h"
#include "editor/stage/stagedlgids.h"
#include "tests/support/recorder.h"
#include "tests/win/authorchoice_win.h"
#include "tests/win/authorinput_win.h"
#include "tests/win/modaldriver_win.h"
#include "tests/win/programtest_win.h"
#include "tests/win/uitest_win.h"
#include "tests/win/wintest_util.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <memory>

namespace {

using Strs = std::vector<std::string>;

const char* const NewStageCaption = "ステージの新規作成";
const char* const StageOptionCaption = "ステージオプション";

class StageDlgsWinTest : public ProgramWinTest {
protected:
    void SetUp() override
    {
        ProgramWinTest::SetUp();
        for (const char* dir : {"data\\stg4", "data\\work", "data\\plt4"})
            CreateDirectoryA(dir, nullptr);
        Stage.m_WheelDirection = 0;
        for (int w = WndCommonBlock; w <= WndCharaGroup; ++w)
            EditConfig.m_Windows[w].m_Shown = 0;
        StageEdit.m_StageOpen = 0;
        StageEdit.m_StagePath.clear();
        Answer("yes");
    }
    void TearDown() override
    {
        ProgramWinTest::TearDown();
        Stage.m_WheelDirection = 0;
    }

    // An open stage with a player and a block at (1, 1), 3 undo steps.
    static void MakeStage()
    {
        Stage.SetSize(30, 20, 0, 0);
        cEdBlock block;
        block.graphicNo = 4;
        Stage.m_BlockLayer.Set(Stage.CellIndex(1, 1), block);
        Stage.m_UndoCount = 3;
        StageEdit.AllocUndo(3, Stage.m_nPitch, Stage.m_nHeight);
        StageEdit.m_StageOpen = 1;
        StageEdit.m_StagePath = "data\\stg4\\open.stg4_693";
    }
    // A combo row as the author's keys choose it.
    static void Choose(HWND dialog, int id, int position) { ChooseRow(GetDlgItem(dialog, id), position); }
    static bool Enabled(HWND dialog, int id) { return IsWindowEnabled(GetDlgItem(dialog, id)) != 0; }
    // Runs the command whose modal dialog the action drives.
    static bool RunDialog(const char* caption, unsigned command, std::function<void(HWND)> action)
    {
        bool seen = false;
        WhenOpen(caption, [&](HWND dialog) {
            seen = true;
            action(dialog);
        });
        Command(command);
        Pump();
        return seen;
    }
    // The new main window after a command that replaced the stage.
    static void AwaitNewMainWnd(HWND old)
    {
        for (int i = 0; i < 100 && IsWindow(old); ++i) {
            Pump();
            Sleep(10);
        }
        ASSERT_FALSE(IsWindow(old));
        ASSERT_TRUE(MainWnd && IsWindow(MainWnd->m_hWnd));
    }
    static bool ConfigFileExists()
    {
        return GetFileAttributesA(ProjectPath(PathEditConfig)) != INVALID_FILE_ATTRIBUTES;
    }
};

}

TEST_F(StageDlgsWinTest, OnlyAPaletteFileChoiceEnablesItsPathAndCancelStoresNothing)
{
    EditConfig.m_StagePaletteChoice = 3;
    EditConfig.m_TemplateStagePath = "data\\stg4\\Keep.stg4_693";
    OpenWindows();
    HWND main = MainWnd->m_hWnd;
    std::vector<std::pair<bool, bool>> states;
    ASSERT_TRUE(RunDialog(NewStageCaption, CmdNewStage, [&](HWND dialog) {
        states.push_back({Enabled(dialog, NewStagePalettePathId), Enabled(dialog, NewStagePaletteBrowseId)});
        for (int choice : {0, 1, 2, 3}) {
            Choose(dialog, NewStagePaletteChoiceId, choice);
            states.push_back({Enabled(dialog, NewStagePalettePathId), Enabled(dialog, NewStagePaletteBrowseId)});
        }
        // The path is typed while the palette file choice leaves it open.
        TypeOverAsAuthor(dialog, NewStageTemplateId, "data\\stg4\\Other.stg4_693");
        TypeOverAsAuthor(dialog, NewStagePalettePathId, "data\\plt4\\x.plt4");
        Choose(dialog, NewStagePaletteChoiceId, 1);
        ClickItem(dialog, StageDlgCancelId);
    }));
    EXPECT_EQ(states, (std::vector<std::pair<bool, bool>>{
                          {true, true}, {false, false}, {false, false}, {false, false}, {true, true}}));
    EXPECT_EQ(EditConfig.m_StagePaletteChoice, 3);
    EXPECT_EQ(EditConfig.m_TemplateStagePath, "data\\stg4\\Keep.stg4_693");
    EXPECT_EQ(EditConfig.m_StagePalettePath, "");
    EXPECT_FALSE(ConfigFileExists());
    EXPECT_EQ(StageEdit.m_StageOpen, 0);
    EXPECT_TRUE(IsWindow(main));
}

TEST_F(StageDlgsWinTest, OkWithoutAStageMakesTheDefaultStageAndStoresTheChoices)
{
    OpenWindows();
    HWND main = MainWnd->m_hWnd;
    ASSERT_TRUE(RunDialog(NewStageCaption, CmdKeyNewStage, [](HWND dialog) {
        TypeOverAsAuthor(dialog, NewStageTemplateId, "");
        Choose(dialog, NewStagePaletteChoiceId, 2);
        ClickItem(dialog, StageDlgOkId);
    }));
    AwaitNewMainWnd(main);
    EXPECT_EQ(Boxes(), "") << "nothing to discard, nothing asked";
    EXPECT_EQ(StageEdit.m_StageOpen, 1);
    EXPECT_EQ(StageEdit.m_StagePath, "");
    EXPECT_EQ(StageEdit.m_StageModified, 0);
    EXPECT_EQ(Stage.m_nWidth, 20);
    EXPECT_EQ(Stage.m_nHeight, 15);
    EXPECT_EQ(EditConfig.m_StagePaletteChoice, 2);
    EXPECT_EQ(EditConfig.m_TemplateStagePath, "");
    ASSERT_TRUE(ConfigFileExists());
    cEditConfig saved;
    ASSERT_TRUE(saved.LoadFile(ProjectPath(PathEditConfig)));
    EXPECT_EQ(saved.m_StagePaletteChoice, 2);
    EXPECT_TRUE(Recorder().messages.empty());
}

TEST_F(StageDlgsWinTest, AMissingTemplateKeepsTheOpenStageButRemembersWhatWasTyped)
{
    MakeStage();
    OpenWindows();
    ASSERT_TRUE(RunDialog(NewStageCaption, CmdNewStage, [](HWND dialog) {
        TypeOverAsAuthor(dialog, NewStageTemplateId, "data\\stg4\\Gone.stg4_693");
        Choose(dialog, NewStagePaletteChoiceId, 0);
        ClickItem(dialog, StageDlgOkId);
    }));
    EXPECT_EQ(Boxes(), "新規作成の確認\t現在のステージは破棄されます。\\n新規作成しますか？\\n\n");
    EXPECT_EQ(Recorder().messages, Strs{"エラー: ステージファイル data\\stg4\\Gone.stg4_693 が見つかりません！"});
    EXPECT_EQ(Stage.m_nWidth, 30);
    EXPECT_EQ(Stage.m_BlockLayer[Stage.CellIndex(1, 1)].graphicNo, 4);
    EXPECT_EQ(StageEdit.m_StagePath, "data\\stg4\\open.stg4_693");
    EXPECT_EQ(EditConfig.m_TemplateStagePath, "data\\stg4\\Gone.stg4_693");
    EXPECT_EQ(EditConfig.m_StagePaletteChoice, 0);

    // NO to the question: nothing is stored.
    Answer("no");
    ASSERT_TRUE(RunDialog(NewStageCaption, CmdNewStage, [](HWND dialog) {
        TypeOverAsAuthor(dialog, NewStageTemplateId, "");
        ClickItem(dialog, StageDlgOkId);
    }));
    EXPECT_EQ(EditConfig.m_TemplateStagePath, "data\\stg4\\Gone.stg4_693");
    EXPECT_EQ(Stage.m_nWidth, 30);
}

// A palette file that is not there: the progress window goes before the error
// box, inside the new-stage run. The progress window gives back only what it
// took, so the editor's windows are still held when the error comes, before
// the box holds anything itself; while the box waits for its answer they stay
// held (the author's click on the map draws nothing). Once the run is over
// they are back and the same click draws.
TEST_F(StageDlgsWinTest, WhileTheNewStagesErrorWaitsTheEditorsWindowsStayHeld)
{
    MakeStage();
    EditConfig.m_Windows[WndCommonBlock].m_Shown = 1;
    OpenWindows();
    HWND main = MainWnd->m_hWnd;
    HWND palette = MainWnd->m_lpCommonBlock->m_hWnd;
    ASSERT_TRUE(IsWindowVisible(palette));
    StageEdit.m_HeldBlocks[0].graphicNo = 5;
    // A cell at the map's left edge, beside the dialog and its box. The
    // canvas lets the click through to the window, which reads it.
    POINT cell = {MapCellPixels / 2, 3 * MapCellPixels + MapCellPixels / 2};
    ClientToScreen(GetDlgItem(main, MainWndCanvas), &cell);
    POINT inMain = cell;
    ScreenToClient(main, &inMain);

    // The boxes are shown for real.
    SetEnvironmentVariableA(TestMessageLogVariable, nullptr);
    Recorder().showMessages = true;
    std::vector<bool> heldWhenTheErrorCame;
    Recorder().onMessage = [&] {
        heldWhenTheErrorCame = {!IsWindowEnabled(main), !IsWindowEnabled(palette)};
    };
    WhenOpen("新規作成の確認", [](HWND box) { CloseWithKey(box, VK_RETURN); });
    bool seen = false;
    WhenOpen("エラー", [&](HWND box) {
        seen = true;
        EXPECT_FALSE(IsWindowEnabled(main));
        EXPECT_FALSE(IsWindowEnabled(palette));
        QueueClickOnHeldWindow(main, cell);
        LetInputArrive();
        CloseWithKey(box, VK_RETURN);
    });
    ASSERT_TRUE(RunDialog(NewStageCaption, CmdNewStage, [](HWND dialog) {
        Choose(dialog, NewStagePaletteChoiceId, 3);
        TypeOverAsAuthor(dialog, NewStagePalettePathId, "data\\plt4\\Gone.plt4");
        ClickItem(dialog, StageDlgOkId);
    }));
    DisarmModalActions();
    Recorder().onMessage = nullptr;
    EXPECT_TRUE(seen);
    EXPECT_EQ(heldWhenTheErrorCame, (std::vector<bool>{true, true})) << "the main window and the palette";
    EXPECT_EQ(Recorder().messages,
              Strs{"エラー: ステージパレットファイル data\\plt4\\Gone.plt4 が見つかりません！"});
    EXPECT_EQ(Stage.m_BlockLayer[Stage.CellIndex(0, 3)].graphicNo, 0) << "the click drew on the map";
    EXPECT_EQ(StageEdit.UndoSteps(), 0);
    EXPECT_EQ(MainWnd->m_hWnd, main);
    EXPECT_TRUE(IsWindowEnabled(main));
    EXPECT_TRUE(IsWindowEnabled(palette));

    // The same click with the run over.
    ASSERT_TRUE(QueueClickAt(main, inMain));
    PumpInput();
    EXPECT_EQ(Stage.m_BlockLayer[Stage.CellIndex(0, 3)].graphicNo, 5);
}

// Escape and Enter in the dropped wheel list shut the list or take its row;
// the dialog stays until the author's OK.
TEST_F(StageDlgsWinTest, EscapeAndEnterInTheDroppedWheelListLeaveTheStageOptionsOpen)
{
    MakeStage();
    OpenWindows();
    bool openAfterEscape = false, openAfterEnter = false;
    int rowAfterEscape = -1, rowAfterEnter = -1;
    ASSERT_TRUE(RunDialog(StageOptionCaption, CmdStageOption, [&](HWND dialog) {
        HWND wheel = GetDlgItem(dialog, StageOptionWheelId);
        const auto press = [&](std::initializer_list<UINT> keys, bool& open, int& row) {
            if (DropListAsAuthor(wheel)) {
                for (UINT vk : keys)
                    QueueKey(vk);
                LetInputArrive();
            }
            open = IsWindowVisible(dialog) && !SendMessageA(wheel, CB_GETDROPPEDSTATE, 0, 0);
            row = static_cast<int>(SendMessageA(wheel, CB_GETCURSEL, 0, 0));
        };
        press({VK_ESCAPE}, openAfterEscape, rowAfterEscape);
        if (openAfterEscape)
            press({VK_DOWN, VK_RETURN}, openAfterEnter, rowAfterEnter);
        if (openAfterEnter)
            ClickItem(dialog, StageDlgOkId);
    }));
    EXPECT_TRUE(openAfterEscape) << "Escape in the list also closed the dialog";
    EXPECT_EQ(rowAfterEscape, 0);
    EXPECT_TRUE(openAfterEnter) << "Enter in the list also pressed OK";
    EXPECT_EQ(rowAfterEnter, 1);
    EXPECT_EQ(Stage.m_WheelDirection, 1);
    EXPECT_EQ(StageEdit.m_StageModified, 1);
}

TEST_F(StageDlgsWinTest, StageOptionsSetTheUndoCountAndTheWheelAndAlwaysMarkTheStage)
{
    MakeStage();
    OpenWindows();
    // OK without a change.
    ASSERT_TRUE(RunDialog(StageOptionCaption, CmdStageOption, [](HWND dialog) {
        EXPECT_EQ(GetDlgItemInt(dialog, StageOptionUndoCountId, nullptr, FALSE), 3u);
        EXPECT_EQ(SendDlgItemMessageA(dialog, StageOptionWheelId, CB_GETCURSEL, 0, 0), 0);
        EXPECT_EQ(SendDlgItemMessageA(dialog, StageOptionWheelId, CB_GETCOUNT, 0, 0), 2);
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, StageOptionCanvasId)));
        ClickItem(dialog, StageDlgOkId);
    }));
    EXPECT_EQ(StageEdit.m_StageModified, 1);
    EXPECT_EQ(Stage.m_UndoCount, 3);

    StageEdit.m_StageModified = 0;
    ASSERT_TRUE(RunDialog(StageOptionCaption, CmdStageOption, [](HWND dialog) {
        TypeOverAsAuthor(dialog, StageOptionUndoCountId, "5");
        Choose(dialog, StageOptionWheelId, 1);
        ClickItem(dialog, StageDlgCancelId);
    }));
    EXPECT_EQ(Stage.m_UndoCount, 3);
    EXPECT_EQ(Stage.m_WheelDirection, 0);
    EXPECT_EQ(StageEdit.m_StageModified, 0);

    ASSERT_TRUE(RunDialog(StageOptionCaption, CmdStageOption, [](HWND dialog) {
        TypeOverAsAuthor(dialog, StageOptionUndoCountId, "0");
        Choose(dialog, StageOptionWheelId, 1);
        ClickItem(dialog, StageDlgOkId);
    }));
    EXPECT_EQ(Stage.m_UndoCount, 0);
    EXPECT_EQ(Stage.m_WheelDirection, 1);
    StageEdit.PushSnapshot(1);
    EXPECT_EQ(StageEdit.UndoSteps(), 0) << "undo is off";

    // More than the free memory holds: refused with its message, the wheel
    // direction stored all the same.
    Recorder().fakeFreeMemory = 8 * cStageEdit::UndoStepBytes(Stage);
    ASSERT_TRUE(RunDialog(StageOptionCaption, CmdStageOption, [](HWND dialog) {
        TypeOverAsAuthor(dialog, StageOptionUndoCountId, "9");
        Choose(dialog, StageOptionWheelId, 0);
        ClickItem(dialog, StageDlgOkId);
    }));
    EXPECT_EQ(Recorder().messages,
              Strs{"エラー: メモリ不足により、「元に戻せる回数」が変更できませんでした！"});
    EXPECT_EQ(Stage.m_UndoCount, 0);
    EXPECT_EQ(Stage.m_WheelDirection, 0);
}
