// Test play through the real main editor window: the keys and commands an
// author uses, the test game program started by the shell in the project
// folder (it records its arguments and reports the end when told to), then
// the stage, its file and the undo history.
#include "app/appglobals_win.h"
#include "app/appobjects_win.h"
#include "app/programstage.h"
#include "app/projectload.h"
#include "app/startup_win.h"
#include "base/msgboxseam_win.h"
#include "editor/project/databaseids.h"
#include "editor/project/databasewnd_win.h"
#include "editor/shared/tileplan.h"
#include "editor/stage/mainwnd_win.h"
#include "editor/stage/mainwndrules.h"
#include "editor/stage/palettewnd_win.h"
#include "editor/stage/testplay.h"
#include "tests/support/recorder.h"
#include "tests/win/authorinput_win.h"
#include "tests/win/modaldriver_win.h"
#include "tests/win/programtest_win.h"
#include "tests/win/uitest_win.h"
#include "tests/win/wintest_util.h"

#include <commctrl.h>
#include <prsht.h>
#include <gtest/gtest.h>

#include <memory>

namespace {

using Strs = std::vector<std::string>;

const char* const StagePath = "data\\stg4\\t.stg4_693";
const char* const GameClass = "TorvaneTestGame";
const std::string NeverSaved =
    "エラー: ステージファイルのパスが無効です！\n1度はステージを保存しないと、テストプレイは実行できません！";
const std::string DoubleStart = "エラー: 二重起動はできません！\n"
                                "二重起動でないのにこのエラーが出る場合はエディタープログラムとゲームプログラムのバージョンが合っていない可能性があります。";

class TestPlayWinTest : public ProgramWinTest {
protected:
    void SetUp() override
    {
        ProgramWinTest::SetUp();
        for (const char* dir : {"data\\stg4", "data\\work", "data\\plt4"})
            CreateDirectoryA(dir, nullptr);
        ASSERT_TRUE(CopyFileA((TestProgramDir() + "game_marker.exe").c_str(), "Game.exe", FALSE));
        for (int w = WndCommonBlock; w <= WndCharaGroup; ++w)
            EditConfig.m_Windows[w].m_Shown = 0;
        PrjOption.autoFindGame = 1;
        StageEdit.m_StageOpen = 0;
        StageEdit.m_StagePath.clear();
        Recorder().useFakeTime = true;
        Recorder().fakeTime = 100000;
        Answer("yes");
    }
    void TearDown() override
    {
        while (HWND game = FindWindowA(GameClass, nullptr))
            Kill(game);
        ProgramWinTest::TearDown();
        TestPlayRunning = 0;
    }

    // A stage with a player and a row of blocks, saved to its file, then
    // changed (a block at (5, 5)) and so modified.
    static void MakeSavedStage()
    {
        Stage.SetSize(30, 20, 0, 0);
        cEdBlock block;
        block.graphicNo = 2;
        for (int x = 0; x < 30; ++x)
            Stage.m_BlockLayer.Set(Stage.CellIndex(x, 19), block);
        cEdChara player;
        player.graphicNo = 1;
        player.control = PlayerControl;
        Stage.PlaceChara(Stage.CellIndex(3, 18), player);
        Stage.m_UndoCount = 3;
        ASSERT_TRUE(Stage.SaveFile(StagePath));
        block.graphicNo = 9;
        Stage.m_BlockLayer.Set(Stage.CellIndex(5, 5), block);
        StageEdit.AllocUndo(3, Stage.m_nPitch, Stage.m_nHeight);
        StageEdit.m_StageOpen = 1;
        StageEdit.m_StagePath = StagePath;
        StageEdit.m_StageModified = 1;
    }
    // F5 as the author presses it, through the accelerator table, in the
    // main window or another editor window.
    static void PressF5(HWND window = nullptr)
    {
        if (!window)
            window = MainWnd->m_hWnd;
        SetForegroundWindow(window);
        SetFocus(window);
        INPUT in[2] = {};
        in[0].type = in[1].type = INPUT_KEYBOARD;
        in[0].ki.wVk = in[1].ki.wVk = VK_F5;
        in[1].ki.dwFlags = KEYEVENTF_KEYUP;
        SendInput(2, in, sizeof in[0]);
        for (int i = 0; i < 5; ++i) {
            Pump();
            Sleep(10);
        }
        Pump();
    }
    // The window of the started game, after its start; null when none comes.
    static HWND AwaitGame()
    {
        for (int i = 0; i < 500; ++i) {
            if (HWND game = FindWindowA(GameClass, nullptr))
                return game;
            Pump();
            Sleep(10);
        }
        return nullptr;
    }
    // Pumps until the test play has ended.
    static bool AwaitEnd()
    {
        for (int i = 0; i < 500 && TestPlayRunning; ++i) {
            Pump();
            Sleep(10);
        }
        return TestPlayRunning == 0;
    }
    // The game ends the test play the normal way.
    static void EndGame(HWND game)
    {
        PostMessageA(game, WM_CLOSE, 0, 0);
        EXPECT_TRUE(AwaitEnd());
        for (int i = 0; i < 500 && IsWindow(game); ++i) {
            Pump();
            Sleep(10);
        }
    }
    static void Kill(HWND game)
    {
        DWORD pid = 0;
        GetWindowThreadProcessId(game, &pid);
        HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, pid);
        ASSERT_NE(process, nullptr);
        TerminateProcess(process, 3);
        WaitForSingleObject(process, 10000);
        CloseHandle(process);
    }
    std::string GameArgs() const { return ReadFileText(m_Dir + "game_args.txt"); }
    static bool ButtonEnabled(unsigned id)
    {
        HWND toolbar = FindWindowExA(MainWnd->m_hWnd, nullptr, TOOLBARCLASSNAMEA, nullptr);
        return toolbar && (SendMessageA(toolbar, TB_GETSTATE, id, 0) & TBSTATE_ENABLED);
    }
    static int BlockAt(int x, int y) { return Stage.m_BlockLayer[Stage.CellIndex(x, y)].graphicNo; }
};

}

TEST_F(TestPlayWinTest, F5SavesTheStageAndStartsTheGameOnceUntilItReportsTheEnd)
{
    MakeSavedStage();
    OpenWindows();
    PressF5();
    HWND game = AwaitGame();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(GameArgs(), std::string("1\t") + StagePath + "\n");
    EXPECT_EQ(Recorder().shellOpens, Strs{std::string("Game.exe|") + StagePath});
    EXPECT_EQ(TestPlayRunning, 1);
    EXPECT_EQ(StageEdit.m_StageModified, 0);
    cStage saved;
    ASSERT_TRUE(saved.LoadFile(StagePath));
    EXPECT_EQ(saved.m_BlockLayer[saved.CellIndex(5, 5)].graphicNo, 9);
    EXPECT_TRUE(GetFileAttributesA("data\\CommonPalette.cplt4") != INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(StageEdit.UndoSteps(), 0);
    EXPECT_FALSE(ButtonEnabled(CmdUndo));

    // Again at once: nothing, not even a word. Three seconds later the
    // game still runs: the double start is refused.
    Recorder().fakeTime += TestPlayRepeatMs - 1;
    PressF5();
    EXPECT_TRUE(Recorder().messages.empty());
    Recorder().fakeTime += 1;
    PressF5();
    EXPECT_EQ(Recorder().messages, Strs{DoubleStart});
    EXPECT_EQ(Recorder().shellOpens.size(), 1u);
    EXPECT_EQ(GameArgs(), std::string("1\t") + StagePath + "\n");
    EXPECT_EQ(Boxes(), "");

    // After the game's report undo works again, from empty histories.
    EndGame(game);
    EXPECT_EQ(StageEdit.UndoSteps(), 0);
    EXPECT_EQ(StageEdit.RedoSteps(), 0);
    Command(CmdClearBlocks);
    ASSERT_EQ(BlockAt(5, 5), 0);
    EXPECT_TRUE(ButtonEnabled(CmdUndo));
    Command(CmdKeyUndo);
    EXPECT_EQ(BlockAt(5, 5), 9);
}

// The game ends while the double start's box is open over the main window or
// a palette: the box keeps the author (or gets them back from the window that
// had them), the other editor windows stay held meanwhile, and the author's
// Enter closes it.
TEST_F(TestPlayWinTest, AGameEndingWhileABoxIsOpenLeavesTheAuthorAtTheBox)
{
    struct sCase {
        const char* what;
        bool elsewhere;   // another window active when the game ends
        bool palette;     // the box opened from the palette, which owns it
    } cases[] = {{"the box active", false, false},
                 {"another window active", true, false},
                 {"the palette's box active", false, true},
                 {"the palette's box, another window active", true, true}};
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.what);
        Recorder().messages.clear();
        Recorder().showMessages = false;
        MakeSavedStage();
        EditConfig.m_Windows[WndCommonBlock].m_Shown = c.palette ? 1 : 0;
        OpenWindows();
        HWND from = c.palette ? MainWnd->m_lpCommonBlock->m_hWnd : MainWnd->m_hWnd;
        ASSERT_TRUE(IsWindowVisible(from));
        PressF5(from);
        HWND game = AwaitGame();
        ASSERT_NE(game, nullptr);

        // The box is shown for real, owned by the window the author pressed
        // F5 in, as the author sees it.
        SetEnvironmentVariableA(TestMessageLogVariable, nullptr);
        Recorder().showMessages = true;
        Recorder().fakeTime += TestPlayRepeatMs;
        bool ran = false;
        WhenOpen("エラー", [&](HWND box) {
            ran = true;
            EXPECT_EQ(GetWindow(box, GW_OWNER), from);
            EXPECT_FALSE(IsWindowEnabled(MainWnd->m_hWnd)) << "the box holds the author";
            EXPECT_FALSE(IsWindowEnabled(from));
            HWND other = nullptr;
            if (c.elsewhere) {
                other = CreateWindowExA(0, "STATIC", "elsewhere", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 700, 600,
                                        200, 100, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
                SetActiveWindow(other);
                ASSERT_EQ(GetActiveWindow(), other);
            }
            PostMessageA(game, WM_CLOSE, 0, 0);
            EXPECT_TRUE(AwaitEnd());
            EXPECT_EQ(GetActiveWindow(), box) << "the author is not at the box";
            EXPECT_FALSE(IsWindowEnabled(MainWnd->m_hWnd)) << "the box still holds the author";
            if (other)
                DestroyWindow(other);
            CloseWithKey(box, VK_RETURN);
        });
        PressF5(from);
        EXPECT_TRUE(ran);
        EXPECT_EQ(Recorder().messages, Strs{DoubleStart});
        EXPECT_TRUE(MainShownAndEnabled());
        EXPECT_TRUE(IsWindowEnabled(from));
        EXPECT_EQ(GetActiveWindow(), from);
        EXPECT_EQ(TestPlayRunning, 0);
        TearDown();
        SetUp();
    }
}

TEST_F(TestPlayWinTest, AKilledGameEndsTheTestPlayAndANewOneStartsAtOnce)
{
    MakeSavedStage();
    WriteStrips();   // the toolbar's test-play button comes with its strip
    OpenWindows();
    Command(CmdTestPlay);
    HWND game = AwaitGame();
    ASSERT_NE(game, nullptr);
    Kill(game);
    ASSERT_TRUE(AwaitEnd());
    EXPECT_TRUE(Recorder().messages.empty());
    Command(CmdClearBlocks);
    EXPECT_EQ(StageEdit.UndoSteps(), 1) << "undo is back";

    Recorder().fakeTime += 10;
    Command(CmdTestPlayButton);
    game = AwaitGame();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(GameArgs(), std::string("1\t") + StagePath + "\n1\t" + StagePath + "\n");
    EXPECT_TRUE(Recorder().messages.empty());
    EndGame(game);
}

TEST_F(TestPlayWinTest, AnUnsavedOrPlayerlessStageStartsNothingAndARetryWorksAtOnce)
{
    const std::string noPlayerBox = "エラー\tプレイヤーが配置されていません！\n";
    struct sCase {
        const char* what;
        bool saved;
        bool player;
        Strs messages;
        std::string boxes;
    } cases[] = {
        {"never saved", false, true, {NeverSaved}, ""},
        {"no player", true, false, {}, noPlayerBox},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.what);
        MakeSavedStage();
        if (!c.saved)
            StageEdit.m_StagePath.clear();
        if (!c.player)
            Stage.m_CharaLayer.Reset(Stage.m_CharaLayer.Count());
        OpenWindows();
        Recorder().messages.clear();
        DeleteFileA(m_Boxes.c_str());
        // The whole-game test is refused the same way while a stage is open.
        for (unsigned command : {CmdTestPlay, CmdGameTestPlay}) {
            Command(command);
            EXPECT_EQ(FindWindowA(GameClass, nullptr), nullptr);
            EXPECT_EQ(TestPlayRunning, 0);
            EXPECT_EQ(Recorder().messages, c.messages);
            EXPECT_EQ(Boxes(), c.boxes);
            Recorder().messages.clear();
            DeleteFileA(m_Boxes.c_str());
        }
        EXPECT_EQ(GameArgs(), "");
        EXPECT_EQ(StageEdit.m_StageModified, 1);

        // Put right, the stage starts at once.
        StageEdit.m_StagePath = StagePath;
        if (!c.player) {
            cEdChara player;
            player.graphicNo = 1;
            player.control = PlayerControl;
            Stage.PlaceChara(Stage.CellIndex(3, 18), player);
        }
        Command(CmdTestPlay);
        HWND game = AwaitGame();
        ASSERT_NE(game, nullptr);
        EndGame(game);
        DeleteFileA("game_args.txt");
        TearDown();
        SetUp();
    }
}

TEST_F(TestPlayWinTest, TheWholeGameWithoutAStageStartsWithoutArgumentsAndSavesNothing)
{
    OpenWindows();
    BringToFront(MainWnd->m_hWnd);
    PressKey(VK_F7);
    HWND game = AwaitGame();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(GameArgs(), "0\n");
    EXPECT_EQ(Recorder().shellOpens, Strs{"Game.exe|"});
    EXPECT_EQ(GetFileAttributesA("data\\CommonPalette.cplt4"), INVALID_FILE_ATTRIBUTES);
    EXPECT_TRUE(Recorder().replaced.empty());
    EndGame(game);
    EXPECT_TRUE(Recorder().messages.empty());
}

TEST_F(TestPlayWinTest, WithoutAGameProgramNothingStarts)
{
    DeleteFileA("Game.exe");
    MakeSavedStage();
    OpenWindows();
    Command(CmdTestPlay);
    EXPECT_EQ(Recorder().messages, Strs{"エラー: ゲームプログラムが見つかりません！"});
    EXPECT_EQ(TestPlayRunning, 0);
    EXPECT_EQ(StageEdit.m_StageModified, 1);
    EXPECT_TRUE(Recorder().shellOpens.empty());
}

// A palette window passes F5 and F7 on to the main window: the test play of
// the stage, and of the whole game, each started once.
TEST_F(TestPlayWinTest, F5AndF7InAPaletteWindowStartTheirTestPlays)
{
    EditConfig.m_Windows[WndCommonBlock].m_Shown = 1;
    MakeSavedStage();
    OpenWindows();
    cPaletteWnd* palette = MainWnd->m_lpCommonBlock;
    ASSERT_TRUE(palette && IsWindowVisible(palette->m_hWnd));
    BringToFront(palette->m_hWnd);
    PressKey(VK_F5);
    HWND game = AwaitGame();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(Recorder().shellOpens, Strs{std::string("Game.exe|") + StagePath});
    EXPECT_EQ(StageEdit.m_StageModified, 0) << "saved first";
    EndGame(game);

    Recorder().fakeTime += 10;
    BringToFront(palette->m_hWnd);
    PressKey(VK_F7);
    game = AwaitGame();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(Recorder().shellOpens, (Strs{std::string("Game.exe|") + StagePath, "Game.exe|"}));
    EXPECT_EQ(GameArgs(), std::string("1\t") + StagePath + "\n0\n");
    EndGame(game);
    EXPECT_TRUE(Recorder().messages.empty());
    EXPECT_EQ(Boxes(), "");
}

namespace {

// The colour of every character graphic, so the database's preview shows
// it once drawn, whatever frame it draws.
const COLORREF CharaColour = RGB(40, 120, 200);

struct sAfterPlayHand {
    DWORD loopThread = 0;
    HWND main = nullptr;
    bool kill = false;   // the game's process just ends, with no report
    bool gameStarted = false;
    bool gameEnded = false;
    bool animePageShown = false;   // the database window on its アニメ page
    bool previewDrawn = false;
};

// The database window once it shows, or null.
HWND ShownDatabase()
{
    HWND sheet = FindWindowA(nullptr, "データベース");
    return sheet && IsWindowVisible(sheet) ? sheet : nullptr;
}

// The preview of the sheet's アニメ page once that page is in front, or null.
HWND AnimePreview(HWND sheet)
{
    HWND tabs = PropSheet_GetTabControl(sheet);
    if (!tabs || SendMessageA(tabs, TCM_GETCURSEL, 0, 0) != DbTabAnime)
        return nullptr;
    HWND page = PropSheet_GetCurrentPageHwnd(sheet);
    HWND preview = page ? GetDlgItem(page, DbPreviewId) : nullptr;
    return preview && IsWindowVisible(preview) ? preview : nullptr;
}

COLORREF PreviewCentre(HWND preview)
{
    HDC dc = GetDC(preview);
    const COLORREF c = GetPixel(dc, 16, 16);
    ReleaseDC(preview, dc);
    return c;
}

// F5, the game ended, then the database window opened from the menu on its
// アニメ page.
DWORD WINAPI PlayThenOpenTheDatabase(void* param)
{
    sAfterPlayHand& hand = *static_cast<sAfterPlayHand*>(param);
    QueueKey(VK_F5);
    HWND game = nullptr;
    for (DWORD start = GetTickCount(); !game && GetTickCount() - start < 10000; Sleep(20))
        game = FindWindowA(GameClass, nullptr);
    hand.gameStarted = game != nullptr;
    if (game) {
        DWORD pid = 0;
        GetWindowThreadProcessId(game, &pid);
        HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, pid);
        if (process) {
            if (hand.kill)
                TerminateProcess(process, 3);
            else
                PostMessageA(game, WM_CLOSE, 0, 0);
            hand.gameEnded = WaitForSingleObject(process, 10000) == WAIT_OBJECT_0;
            CloseHandle(process);
        }
    }
    if (hand.gameEnded && QueueMenuCommand(hand.main, CmdDatabase)) {
        HWND sheet = nullptr;
        for (DWORD start = GetTickCount(); !sheet && GetTickCount() - start < 10000; Sleep(20))
            sheet = ShownDatabase();
        // The アニメ tab, whose preview nothing but the idle tick draws.
        HWND preview = nullptr;
        if (sheet && QueueSheetTab(sheet, DbTabAnime))
            for (DWORD start = GetTickCount(); !preview && GetTickCount() - start < 10000; Sleep(20))
                preview = AnimePreview(sheet);
        hand.animePageShown = preview != nullptr;
        // At 60 ticks a second the first tick comes at once; a few seconds
        // are for a loaded machine.
        for (DWORD start = GetTickCount(); preview && !hand.previewDrawn && GetTickCount() - start < 5000; Sleep(20))
            hand.previewDrawn = PreviewCentre(preview) == CharaColour;
    }
    PostThreadMessageA(hand.loopThread, WM_QUIT, 0, 0);
    return 0;
}

}

// The stand-in game never takes the activation from the editor, so no
// activation message follows its end. Ended by its report or with its
// process just gone, the editor's idle work goes on through the program's
// own loop: the database window opened afterwards draws the animation
// preview of its アニメ page.
TEST_F(TestPlayWinTest, TheIdleWorkGoesOnAfterAGameThatNeverTookTheActivation)
{
    struct sCase {
        const char* what;
        bool kill;
    } cases[] = {{"the game reports its end", false}, {"the game's process just ends", true}};
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.what);
        Recorder().shellOpens.clear();
        // The animated page paces the idle tick by the clock, which a fixed
        // test time would stop.
        Recorder().useFakeTime = false;
        MakeSavedStage();
        cSurface& sheet = TileSurfaces[CharaSheetRow(0)];
        ASSERT_TRUE(sheet.Create(FirstSheetFrames * 32, TileSheetRows * 32, 32, 0));
        HBRUSH brush = CreateSolidBrush(CharaColour);
        RECT all = {0, 0, sheet.Width(), sheet.Height()};
        FillRect(sheet.Dc(), &all, brush);
        DeleteObject(brush);
        OpenWindows();
        BringToFront(MainWnd->m_hWnd);
        LetInputArrive(Pump);
        ASSERT_EQ(GetActiveWindow(), MainWnd->m_hWnd);

        sAfterPlayHand hand;
        hand.loopThread = GetCurrentThreadId();
        hand.main = MainWnd->m_hWnd;
        hand.kill = c.kill;
        EXPECT_TRUE(RunLoopWhileAHandActs(PlayThenOpenTheDatabase, &hand, 40000));
        Pump();
        EXPECT_TRUE(hand.gameStarted);
        EXPECT_TRUE(hand.gameEnded);
        EXPECT_EQ(TestPlayRunning, 0);
        EXPECT_EQ(Recorder().shellOpens, Strs{std::string("Game.exe|") + StagePath});
        EXPECT_TRUE(hand.animePageShown);
        EXPECT_TRUE(hand.previewDrawn) << "the idle tick stopped after the test play";

        // The sheet goes before the main window that owns it.
        delete MainWnd->m_lpDatabaseWnd;
        MainWnd->m_lpDatabaseWnd = nullptr;
        TearDown();
        SetUp();
    }
}
