// The main editor window in the test process, over the program's global
// objects and its own resources: commands, menu and toolbar states, layout,
// the map view and the windows it opens.
#include "app/appglobals_win.h"
#include "app/appobjects_win.h"
#include "app/appwindow_win.h"
#include "app/programstage.h"
#include "app/startup_win.h"
#include "base/msgboxseam_win.h"
#include "data/datacontext.h"
#include "data/projectfolder.h"
#include "editor/entries/blockdatawnd_win.h"
#include "editor/entries/charadatawnd_win.h"
#include "editor/entries/entryids.h"
#include "editor/entries/itemdatawnd_win.h"
#include "editor/project/databasewnd_win.h"
#include "editor/project/prjoptionwnd_win.h"
#include "editor/project/systemwnd_win.h"
#include "editor/project/worldmapwnd_win.h"
#include "editor/shared/tileplan.h"
#include "editor/stage/charagroupwnd_win.h"
#include "editor/stage/mainwnd_win.h"
#include "editor/stage/mainwndrules.h"
#include "editor/stage/mapgeometry.h"
#include "editor/stage/palettegeometry.h"
#include "editor/stage/paletteids.h"
#include "editor/stage/palettewnd_win.h"
#include "editor/stage/stagesettingswnd_win.h"
#include "tests/support/recorder.h"
#include "tests/win/authorchoice_win.h"
#include "tests/win/activationwatch_win.h"
#include "tests/win/authorinput_win.h"
#include "tests/win/editor/stage/openentry_win.h"
#include "tests/win/modaldriver_win.h"
#include "tests/win/programtest_win.h"
#include "tests/win/uitest_win.h"
#include "tests/win/wintest_util.h"
#include "tools/sample/samplebitmaps.h"
#include "ui/sheetapplyfocus_win.h"

#include <commctrl.h>
#include <gtest/gtest.h>
#include <prsht.h>

#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace {

class MainWndTest : public ProgramWinTest {
protected:
    // A stage of that size with a block in every cell and a player.
    static void MakeStage(int width, int height, int playerX, int playerY)
    {
        Stage.SetSize(width, height, 0, 0);
        cEdBlock block;
        block.graphicNo = 1;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                Stage.m_BlockLayer.Set(Stage.CellIndex(x, y), block);
        cEdChara player;
        player.graphicNo = 1;
        player.control = PlayerControl;
        Stage.PlaceChara(Stage.CellIndex(playerX, playerY), player);
        StageEdit.m_StageOpen = 1;
        StageEdit.m_StagePath = "data\\stg4\\a.stg4_693";
    }
    static int ButtonState(unsigned id)
    {
        return static_cast<int>(SendMessageA(MainWnd->m_hToolbar, TB_GETSTATE, id, 0));
    }
    static bool MenuEnabled(unsigned id) { return !(GetMenuState(MainWnd->m_hMenu, id, MF_BYCOMMAND) & MF_GRAYED); }
    static bool MenuChecked(unsigned id) { return GetMenuState(MainWnd->m_hMenu, id, MF_BYCOMMAND) & MF_CHECKED; }
    static bool Visible(cWindow* w) { return w && w->m_hWnd && IsWindowVisible(w->m_hWnd); }
    static HWND Canvas() { return GetDlgItem(MainWnd->m_hWnd, MainWndCanvas); }
    static RECT CanvasRect()
    {
        RECT rc = {};
        HWND canvas = GetDlgItem(MainWnd->m_hWnd, MainWndCanvas);
        GetWindowRect(canvas, &rc);
        return rc;
    }
    // The simple-mode text; Wine reads it as part 0 only.
    static void StatusText(char (&text)[64])
    {
        SendMessageA(MainWnd->m_hStatus, SB_GETTEXTA, 0, reinterpret_cast<LPARAM>(text));
    }
    static COLORREF CanvasPixel(int x, int y) { return GetPixel(MainWnd->m_Canvas.Back().Dc(), x, y); }
};

}

TEST_F(MainWndTest, WithoutAStageOnlyNewOpenAndWholeGameTestPlayAreEnabled)
{
    WriteStrips();
    OpenWindows();
    EXPECT_EQ(SendMessageA(MainWnd->m_hToolbar, TB_BUTTONCOUNT, 0, 0), 13);
    std::set<unsigned> enabled;
    for (unsigned id : {CmdNewStage, CmdOpenStage, CmdSaveStage, CmdUndo, CmdRedo, CmdBlockButton, CmdCharaButton,
                        CmdItemButton, CmdTestPlayButton, CmdGameTestPlayButton})
        if (ButtonState(id) & TBSTATE_ENABLED)
            enabled.insert(id);
    EXPECT_EQ(enabled, (std::set<unsigned>{CmdNewStage, CmdOpenStage, CmdGameTestPlayButton}));
    EXPECT_FALSE(MenuEnabled(CmdSaveStage));
    EXPECT_FALSE(MenuEnabled(CmdLayerChara));
    EXPECT_TRUE(MenuEnabled(CmdGameTestPlay));
    EXPECT_TRUE(MenuEnabled(CmdClearAll)) << "never greyed";
    for (int w = 0; w < LayerWindowCount; ++w)
        EXPECT_FALSE(Visible(MainWnd->LayerWindow(static_cast<eLayerWindow>(w)))) << w;

    // Commands that need a stage do nothing, by menu id or accelerator. The
    // greyed item and the disabled button are sent without a hand, since the
    // author cannot give them: their handler refuses them all the same.
    SendCommand(CmdLayerItem);
    SendCommand(CmdCharaButton);
    EXPECT_EQ(StageEdit.m_EditLayer, 0);
    Command(CmdViewCommon);
    EXPECT_EQ(EditConfig.m_Windows[WndCommonBlock].m_Shown, 1);
    Command(CmdKeySaveStage);
    EXPECT_EQ(GetFileAttributesA("data\\CommonPalette.cplt4"), INVALID_FILE_ATTRIBUTES);

    // The canvas is black and the status text stays empty.
    MainWnd->OnPaint();
    EXPECT_EQ(CanvasPixel(16, 16), 0u);
    char status[64] = {};
    StatusText(status);
    EXPECT_STREQ(status, "");
    char title[64] = {};
    GetWindowTextA(MainWnd->m_hWnd, title, sizeof title);
    EXPECT_STREQ(title, "トーヴェイン4");
}

TEST_F(MainWndTest, AToolbarStripThatCannotBeLoadedDropsItsButtons)
{
    OpenWindows();
    // Seven standard buttons and the lone separator.
    EXPECT_EQ(SendMessageA(MainWnd->m_hToolbar, TB_BUTTONCOUNT, 0, 0), 8);
    EXPECT_EQ(ButtonState(CmdBlockButton), -1);
}

TEST_F(MainWndTest, UnsavedPlacementIsAFullCanvasAt50And50WithinItsLimits)
{
    OpenWindows();
    RECT wr;
    GetWindowRect(MainWnd->m_hWnd, &wr);
    EXPECT_EQ(wr.left, 50);
    EXPECT_EQ(wr.top, 50);
    RECT canvas = CanvasRect();
    EXPECT_EQ(canvas.right - canvas.left, 640);
    EXPECT_EQ(canvas.bottom - canvas.top, 480);
    EXPECT_EQ(MainWnd->m_Canvas.Width(), 640);

    MINMAXINFO info = {};
    SendMessageA(MainWnd->m_hWnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    struct sCase {
        POINT outer;
        int w, h;
    } cases[] = {{info.ptMinTrackSize, 384, 160}, {info.ptMaxTrackSize, 640, 480}};
    for (const sCase& c : cases) {
        SetWindowPos(MainWnd->m_hWnd, nullptr, 0, 0, c.outer.x, c.outer.y, SWP_NOMOVE | SWP_NOZORDER);
        canvas = CanvasRect();
        EXPECT_EQ(canvas.right - canvas.left, c.w);
        EXPECT_EQ(canvas.bottom - canvas.top, c.h);
        EXPECT_EQ(MainWnd->m_Canvas.Width(), c.w) << "the drawing surface follows the canvas";
    }

    // Its place and canvas are kept for the next window.
    SetWindowPos(MainWnd->m_hWnd, nullptr, 120, 90, info.ptMinTrackSize.x, info.ptMinTrackSize.y, SWP_NOZORDER);
    SendMessageA(AppHwnd, WM_USER, RecreateMainWndRequest, 0);
    const cWindowPos& saved = EditConfig.m_Windows[WndMain];
    EXPECT_EQ(saved.m_Saved, 1);
    EXPECT_EQ(saved.m_X, 120);
    EXPECT_EQ(saved.m_Y, 90);
    EXPECT_EQ(saved.m_Width, 384);
    EXPECT_EQ(saved.m_Height, 160);
    GetWindowRect(MainWnd->m_hWnd, &wr);
    EXPECT_EQ(wr.left, 120);
    canvas = CanvasRect();
    EXPECT_EQ(canvas.right - canvas.left, 384);
    EXPECT_NE(GetFileAttributesA("data\\PrjOption.dat"), INVALID_FILE_ATTRIBUTES) << "saved when the window went";
}

TEST_F(MainWndTest, SmallMapDrawsTopLeftAndCannotScroll)
{
    MakeStage(10, 8, 2, 2);
    ASSERT_TRUE(TileSurfaces[SheetBlock].Create(256, 480, 32, 0));   // white blocks
    // The hand rests away from the windows: a canvas opened under it would
    // take the cell it rests on for the cursor's, wherever a test before
    // left it.
    QueueMouseMove(POINT{GetSystemMetrics(SM_CXSCREEN) - 4, GetSystemMetrics(SM_CYSCREEN) - 4});
    LetInputArrive();
    OpenWindows();
    EXPECT_EQ(MainWnd->OriginX(), 0);
    MainWnd->OnPaint();
    EXPECT_EQ(CanvasPixel(16, 16), 0xFFFFFFu);
    EXPECT_EQ(CanvasPixel(9 * 32 + 20, 7 * 32 + 20), 0xFFFFFFu);
    EXPECT_EQ(CanvasPixel(10 * 32 + 20, 20), 0u);
    EXPECT_EQ(CanvasPixel(20, 8 * 32 + 20), 0u);
    EXPECT_EQ(CanvasPixel(11 * 32 + 20, 8 * 32 + 20), 0u);
    EXPECT_EQ(CanvasPixel(10 * 32, 16), 0xFFFFFFu) << "the grid covers the whole canvas";

    BringToFront(MainWnd->m_hWnd);
    ClickScrollBar(MainWnd->m_HScroll.m_hWnd, SB_LINERIGHT);
    ClickScrollBar(MainWnd->m_VScroll.m_hWnd, SB_LINEDOWN);
    TurnWheel(MainWnd->m_hWnd, -240);
    EXPECT_EQ(MainWnd->OriginX(), 0);
    EXPECT_EQ(MainWnd->OriginY(), 0);

    // The status bar shows its one simple part.
    char status[64] = {};
    EXPECT_TRUE(SendMessageA(MainWnd->m_hStatus, SB_ISSIMPLE, 0, 0));
    StatusText(status);
    EXPECT_STREQ(status, "座標 (0,0)");
}

TEST_F(MainWndTest, ItemsAreHalfSizeMarksInTheTopRightQuarter)
{
    Stage.SetSize(20, 15, 0, 0);
    cEdItem item;
    item.graphicNo = 1;
    Stage.m_ItemLayer.Set(Stage.CellIndex(1, 1), item);
    StageEdit.m_StageOpen = 1;
    ASSERT_TRUE(TileSurfaces[SheetItem].Create(512, 480, 32, 0));
    ASSERT_TRUE(TileSurfaces[SheetItemMini].Create(256, 240, 32, 0));
    OpenWindows();
    MainWnd->OnPaint();
    EXPECT_EQ(CanvasPixel(32 + 24, 32 + 8), 0xFFFFFFu);
    EXPECT_EQ(CanvasPixel(32 + 8, 32 + 8), 0u);
    EXPECT_EQ(CanvasPixel(32 + 24, 32 + 24), 0u);
}

// The band around the centre in its own colour, and the scroll limits in theirs.
TEST_F(MainWndTest, CentreGuideLinesAreDrawnInTheirColourOverTheGrid)
{
    // No cells: black between the grid lines.
    Stage.SetSize(30, 20, 0, 0);
    StageEdit.m_StageOpen = 1;
    Stage.m_ScrollLimitOn[0] = 1;
    Stage.m_ScrollLeft = 3;
    OpenWindows();
    ASSERT_EQ(MainWnd->OriginX(), 0);
    MainWnd->OnPaint();
    const COLORREF guide = 0x2040FF;
    for (int y : {10, 100, 470})
        for (int x : {304, 336})
            EXPECT_EQ(CanvasPixel(x, y), guide) << x << "," << y;
    for (int x : {10, 100, 630})
        for (int y : {224, 256})
            EXPECT_EQ(CanvasPixel(x, y), guide) << x << "," << y;
    EXPECT_EQ(CanvasPixel(316, 10), 0u) << "between the lines";
    EXPECT_EQ(CanvasPixel(3 * 32 - 1, 10), 0x40FF20u) << "the left scroll limit";
}

TEST_F(MainWndTest, OriginStartsNearThePlayerAndTheWheelMovesOneCellPerNotch)
{
    MakeStage(60, 40, 55, 20);
    OpenWindows();
    EXPECT_EQ(MainWnd->OriginX(), 40);
    EXPECT_EQ(MainWnd->OriginY(), 13);

    BringToFront(MainWnd->m_hWnd);
    TurnWheel(MainWnd->m_hWnd, 120);
    EXPECT_EQ(MainWnd->OriginX(), 39);
    TurnWheel(MainWnd->m_hWnd, -120);
    TurnWheel(MainWnd->m_hWnd, -120);
    EXPECT_EQ(MainWnd->OriginX(), 40) << "no further than the last column";
    Stage.m_WheelDirection = 1;
    TurnWheel(MainWnd->m_hWnd, 240);
    EXPECT_EQ(MainWnd->OriginY(), 11);
    EXPECT_EQ(MainWnd->OriginX(), 40);
    TurnWheel(MainWnd->m_hWnd, 100);
    EXPECT_EQ(MainWnd->OriginY(), 11) << "less than a notch";
    Stage.m_WheelDirection = 2;
    TurnWheel(MainWnd->m_hWnd, -120);
    EXPECT_EQ(MainWnd->OriginY(), 11);
    EXPECT_EQ(MainWnd->OriginX(), 40);
    ClickScrollBar(MainWnd->m_HScroll.m_hWnd, SB_LINELEFT);
    EXPECT_EQ(MainWnd->OriginX(), 39);
    ClickScrollBar(MainWnd->m_VScroll.m_hWnd, SB_PAGEDOWN);
    EXPECT_GT(MainWnd->OriginY(), 11) << "a page down the track";
}

TEST_F(MainWndTest, OpenStageShowsTitleLayersAndItsWindows)
{
    WriteStrips();
    MakeStage(20, 15, 1, 1);
    OpenWindows();
    char title[128] = {};
    GetWindowTextA(MainWnd->m_hWnd, title, sizeof title);
    EXPECT_STREQ(title, "トーヴェイン4  data\\stg4\\a.stg4_693");
    EXPECT_EQ(ButtonState(CmdBlockButton), TBSTATE_CHECKED | TBSTATE_ENABLED);
    EXPECT_EQ(ButtonState(CmdItemButton), TBSTATE_ENABLED);
    EXPECT_EQ(ButtonState(CmdUndo), 0) << "nothing to undo yet";
    EXPECT_TRUE(MenuChecked(CmdLayerBlock));
    EXPECT_TRUE(Visible(MainWnd->m_lpCommonBlock));
    EXPECT_TRUE(Visible(MainWnd->m_lpStageBlock));
    EXPECT_FALSE(Visible(MainWnd->m_lpCommonChara));
    EXPECT_FALSE(Visible(MainWnd->m_lpCharaGroup));

    Command(CmdLayerChara);
    EXPECT_EQ(StageEdit.m_EditLayer, 1);
    EXPECT_TRUE(MenuChecked(CmdLayerChara));
    EXPECT_FALSE(MenuChecked(CmdLayerBlock));
    EXPECT_EQ(ButtonState(CmdCharaButton), TBSTATE_CHECKED | TBSTATE_ENABLED);
    EXPECT_FALSE(Visible(MainWnd->m_lpCommonBlock));
    EXPECT_TRUE(Visible(MainWnd->m_lpStageChara));
    EXPECT_TRUE(Visible(MainWnd->m_lpCharaGroup));

    // Space goes on to the next layer.
    BringToFront(MainWnd->m_hWnd);
    PressKey(VK_SPACE);
    EXPECT_EQ(StageEdit.m_EditLayer, 2);
    EXPECT_TRUE(Visible(MainWnd->m_lpCommonItem));
    EXPECT_FALSE(Visible(MainWnd->m_lpCharaGroup));
}

TEST_F(MainWndTest, CommonViewToggleOnTheItemLayerMovesOnlyTheCommonItemWindowAndPersists)
{
    MakeStage(20, 15, 1, 1);
    OpenWindows();
    Command(CmdLayerItem);
    ASSERT_TRUE(Visible(MainWnd->m_lpCommonItem));
    EXPECT_TRUE(MenuChecked(CmdViewCommon));

    Command(CmdViewCommon);
    EXPECT_FALSE(MenuChecked(CmdViewCommon));
    EXPECT_FALSE(Visible(MainWnd->m_lpCommonItem));
    EXPECT_TRUE(Visible(MainWnd->m_lpStageItem));
    EXPECT_FALSE(Visible(MainWnd->m_lpCommonBlock));
    cEditConfig saved;
    ASSERT_TRUE(saved.LoadFile(ProjectPath(PathEditConfig)));
    EXPECT_EQ(saved.m_Windows[WndCommonBlock].m_Shown, 0);
    EXPECT_EQ(saved.m_Windows[WndCommonItem].m_Shown, 0);
    EXPECT_EQ(saved.m_Windows[WndStageItem].m_Shown, 1);

    // The block layer shows its common window by the toggled flag.
    Command(CmdLayerBlock);
    EXPECT_FALSE(Visible(MainWnd->m_lpCommonBlock));
    EXPECT_TRUE(Visible(MainWnd->m_lpStageBlock));

    // The group toggle off the character layer only changes the flag.
    Command(CmdViewGroup);
    EXPECT_FALSE(MenuChecked(CmdViewGroup));
    Command(CmdLayerChara);
    EXPECT_FALSE(Visible(MainWnd->m_lpCharaGroup));
    Command(CmdViewGroup);
    EXPECT_TRUE(Visible(MainWnd->m_lpCharaGroup));
}

TEST_F(MainWndTest, ClearingALayerAsksFirstAndCanBeUndone)
{
    MakeStage(20, 15, 1, 1);
    Stage.m_UndoCount = 3;
    StageEdit.AllocUndo(Stage.m_UndoCount, Stage.m_nPitch, Stage.m_nHeight);
    OpenWindows();
    const int cell = Stage.CellIndex(5, 5);
    const int cells = Stage.m_BlockLayer.Count();

    Answer("no");
    Command(CmdClearBlocks);
    EXPECT_EQ(ReadFileText(m_Boxes), "データクリアの確認\t全てのブロックをクリアしますか？\n");
    EXPECT_EQ(Stage.m_BlockLayer[cell].graphicNo, 1);
    EXPECT_EQ(StageEdit.m_StageModified, 0);

    Answer("yes");
    Command(CmdClearBlocks);
    EXPECT_EQ(Stage.m_BlockLayer[cell].graphicNo, 0);
    EXPECT_EQ(Stage.m_BlockLayer.Count(), cells);
    EXPECT_TRUE(Stage.HasPlayer()) << "only the block layer";
    EXPECT_EQ(StageEdit.m_StageModified, 1);
    EXPECT_EQ(ButtonState(CmdUndo), TBSTATE_ENABLED);
    EXPECT_TRUE(MenuEnabled(CmdUndo));
    EXPECT_FALSE(MenuEnabled(CmdRedo));

    Command(CmdKeyUndo);
    EXPECT_EQ(Stage.m_BlockLayer[cell].graphicNo, 1);
    EXPECT_EQ(ButtonState(CmdUndo), 0);
    EXPECT_EQ(ButtonState(CmdRedo), TBSTATE_ENABLED);
    Command(CmdRedo);
    EXPECT_EQ(Stage.m_BlockLayer[cell].graphicNo, 0);

    // A new edit drops the redo history.
    Command(CmdUndo);
    Command(CmdClearAll);
    EXPECT_EQ(ReadFileText(m_Boxes).find("全ての配置データ（ブロック・キャラ・アイテム）をクリアしますか？") !=
                  std::string::npos,
              true);
    EXPECT_FALSE(Stage.HasPlayer());
    EXPECT_EQ(ButtonState(CmdRedo), 0);
}

TEST_F(MainWndTest, ClearAllWithoutAStageClearsTheStageObject)
{
    Stage.SetSize(20, 15, 0, 0);
    cEdItem item;
    item.graphicNo = 2;
    Stage.m_ItemLayer.Set(3, item);
    OpenWindows();
    Answer("yes");
    Command(CmdClearAll);
    EXPECT_EQ(Stage.m_ItemLayer[3].graphicNo, 0);
}

TEST_F(MainWndTest, CloseStageRecreatesTheWindowOnTheEmptyStage)
{
    MakeStage(30, 20, 1, 1);
    OpenWindows();
    cMainWnd* before = MainWnd;
    // Sent without a hand: the input helpers pump until the queue is empty,
    // and the test looks at the moment the command has ended, before the
    // window is made again.
    SendCommand(CmdCloseStage);
    EXPECT_EQ(MainWnd, before) << "the command runs to its end on the old window";
    Pump();
    EXPECT_NE(MainWnd, nullptr);
    EXPECT_EQ(StageEdit.m_StageOpen, 0);
    EXPECT_EQ(StageEdit.m_StagePath, "");
    EXPECT_EQ(Stage.m_nWidth, 20);
    EXPECT_FALSE(Visible(MainWnd->m_lpCommonBlock));
}

TEST_F(MainWndTest, WorldMapHidesTheEditorAndHandsItBackWhenClosed)
{
    MakeStage(20, 15, 1, 1);
    OpenWindows();
    Command(CmdWorldMap);
    ASSERT_TRUE(MainWnd->m_lpWorldMapWnd);
    EXPECT_TRUE(Visible(MainWnd->m_lpWorldMapWnd));
    EXPECT_EQ(EditorMode, 1);
    EXPECT_FALSE(Visible(MainWnd));
    EXPECT_FALSE(IsWindowEnabled(MainWnd->m_hWnd));

    BringToFront(MainWnd->m_lpWorldMapWnd->m_hWnd);
    PressKey(VK_F4, kAlt);
    Pump();
    EXPECT_EQ(EditorMode, 0);
    EXPECT_TRUE(Visible(MainWnd));
    EXPECT_TRUE(IsWindowEnabled(MainWnd->m_hWnd));
    EXPECT_TRUE(Visible(MainWnd->m_lpCommonBlock));
    EXPECT_FALSE(Visible(MainWnd->m_lpCommonItem)) << "only the windows of the edit layer";
}

TEST_F(MainWndTest, SheetsHideTheEditorAndTheirClosingHandsItBack)
{
    MakeStage(20, 15, 1, 1);
    Stage.m_UndoCount = 2;
    OpenWindows();
    struct sCase {
        unsigned command;
        cPropWnd* (*sheet)();
        const char* title;
    } cases[] = {
        {CmdStageSettings, [] { return static_cast<cPropWnd*>(MainWnd->m_lpStageSettingsWnd); }, "ステージの設定"},
        {CmdDatabase, [] { return static_cast<cPropWnd*>(MainWnd->m_lpDatabaseWnd); }, "データベース"},
        {CmdSystem, [] { return static_cast<cPropWnd*>(MainWnd->m_lpSystemWnd); }, "システムの設定"},
        {CmdPrjOption, [] { return static_cast<cPropWnd*>(MainWnd->m_lpPrjOptionWnd); }, "プロジェクトオプション"},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.title);
        StageEdit.ResetUndo();
        Command(c.command);
        ASSERT_TRUE(c.sheet());
        HWND sheet = c.sheet()->m_hSheet;
        ASSERT_TRUE(sheet);
        char title[64] = {};
        GetWindowTextA(sheet, title, sizeof title);
        EXPECT_STREQ(title, c.title);
        EXPECT_FALSE(Visible(MainWnd));
        EXPECT_FALSE(IsWindowEnabled(MainWnd->m_hWnd));

        ClickSheetButton(sheet, PSBTN_CANCEL);
        Settle();
        EXPECT_EQ(c.sheet(), nullptr);
        EXPECT_FALSE(IsWindow(sheet));
        EXPECT_TRUE(Visible(MainWnd));
        EXPECT_TRUE(IsWindowEnabled(MainWnd->m_hWnd));
        EXPECT_TRUE(Visible(MainWnd->m_lpStageBlock));
        EXPECT_FALSE(Visible(MainWnd->m_lpStageItem));
    }
    // Only the stage settings give the undo buffers back.
    StageEdit.ResetUndo();
    Command(CmdStageSettings);
    ClickSheetButton(MainWnd->m_lpStageSettingsWnd->m_hSheet, PSBTN_CANCEL);
    Settle();
    EXPECT_EQ(StageEdit.m_UndoBlocks.Count(), 2);
}

TEST_F(MainWndTest, StageSettingsResizeTheStageAndGiveTheUndoBuffersBackEmpty)
{
    MakeStage(20, 15, 1, 1);
    Stage.m_UndoCount = 2;
    OpenWindows();
    StageEdit.AllocUndo(2, Stage.m_nPitch, Stage.m_nHeight);
    StageEdit.PushSnapshot(LayerMaskAll);
    ASSERT_EQ(StageEdit.UndoSteps(), 1);
    Command(CmdStageSettings);
    ASSERT_TRUE(MainWnd->m_lpStageSettingsWnd);
    EXPECT_EQ(StageEdit.UndoSteps(), 0);
    HWND sheet = MainWnd->m_lpStageSettingsWnd->m_hSheet;
    HWND basic = MainWnd->m_lpStageSettingsWnd->m_Pages[0]->m_hWnd;
    TypeOverAsAuthor(basic, 11210, "40");
    ClickSheetButton(sheet, PSBTN_OK);
    Settle();
    EXPECT_EQ(MainWnd->m_lpStageSettingsWnd, nullptr);
    EXPECT_EQ(Stage.m_nWidth, 40);
    EXPECT_EQ(StageEdit.m_StageModified, 1);
    EXPECT_EQ(StageEdit.m_UndoBlocks.Count(), 2);
    EXPECT_EQ(StageEdit.m_UndoBlocks[0].Count(), Stage.m_nPitch * Stage.m_nHeight);
    EXPECT_EQ(StageEdit.UndoSteps(), 0);
    EXPECT_TRUE(IsWindowEnabled(MainWnd->m_hWnd));
    EXPECT_TRUE(Visible(MainWnd));
}

// The size is changed under a progress window that holds the others while it
// runs: once it has gone, what the sheet took (the main window and the
// palettes, hidden and disabled) is still away until the sheet closes.
TEST_F(MainWndTest, AResizeAppliedInTheStageSettingsLeavesTheEditorAwayUntilTheyClose)
{
    MakeStage(20, 15, 1, 1);
    OpenWindows();
    Command(CmdStageSettings);
    ASSERT_TRUE(MainWnd->m_lpStageSettingsWnd);
    HWND sheet = MainWnd->m_lpStageSettingsWnd->m_hSheet;
    HWND basic = MainWnd->m_lpStageSettingsWnd->m_Pages[0]->m_hWnd;
    const HWND editor[] = {MainWnd->m_hWnd, MainWnd->m_lpCommonBlock->m_hWnd, MainWnd->m_lpStageBlock->m_hWnd};
    TypeOverAsAuthor(basic, 11210, "40");
    ClickSheetButton(sheet, PSBTN_APPLYNOW);
    Settle();
    ASSERT_EQ(Stage.m_nWidth, 40);
    ASSERT_TRUE(IsWindow(sheet));
    EXPECT_TRUE(IsWindowEnabled(sheet));
    for (HWND w : editor) {
        EXPECT_FALSE(IsWindowEnabled(w));
        EXPECT_FALSE(IsWindowVisible(w));
    }
    ClickSheetButton(sheet, PSBTN_OK);
    Settle();
    EXPECT_FALSE(IsWindow(sheet));
    EXPECT_TRUE(IsWindowEnabled(MainWnd->m_hWnd));
    EXPECT_TRUE(Visible(MainWnd));
    EXPECT_TRUE(IsWindowEnabled(MainWnd->m_lpStageBlock->m_hWnd));
}

TEST_F(MainWndTest, ModalDialogsOfTheCommandsCloseWithEscapeWithoutChangingTheStage)
{
    MakeStage(20, 15, 1, 1);
    OpenWindows();
    const struct {
        unsigned command;
        const char* caption;
    } dialogs[] = {
        {CmdNewStage, "ステージの新規作成"},
        {CmdStageOption, "ステージオプション"},
        {CmdBitmapConv, "ビットマップ変換ツール"},
    };
    for (const auto& [command, caption] : dialogs) {
        cMainWnd* before = MainWnd;
        // The dialog is left with Escape from inside its own loop, once it is
        // up; the driver gives up in silence on a dialog that never comes.
        bool appeared = false;
        WhenOpen(caption, [&appeared](HWND dlg) {
            appeared = true;
            CloseWithKey(dlg, VK_ESCAPE);
        });
        Command(command);
        Pump();
        DisarmModalActions();
        EXPECT_TRUE(appeared) << caption;
        EXPECT_EQ(MainWnd, before) << command;
        EXPECT_EQ(StageEdit.m_StageOpen, 1);
        EXPECT_TRUE(IsWindowEnabled(MainWnd->m_hWnd)) << command;
    }
}

TEST_F(MainWndTest, ClosedEntryWindowReturnsToItsLayerAndHandsThePaletteEntryOn)
{
    MakeStage(20, 15, 1, 1);
    const cVector<cEdBlock> commonBlocks = CommonPalette.blocks;
    CommonPalette.blocks.Reset(3);
    CommonPalette.blocks[2].graphicNo = 7;
    CommonPalette.blocks[2].name = "岩";
    OpenWindows();
    // From a map cell of another layer: back to the layer edited before.
    StageEdit.SetLayerKeepPrevious(1);
    ASSERT_EQ(StageEdit.m_PrevLayer, 0);
    StageEdit.m_EditSource = EditSourceMapCell;
    MainWnd->OnCharaEntryClosed();
    EXPECT_EQ(StageEdit.m_EditLayer, 0);
    EXPECT_TRUE(Visible(MainWnd->m_lpCommonBlock));
    EXPECT_FALSE(Visible(MainWnd->m_lpCommonChara));

    // From the common palette window: its chosen entry becomes the pattern.
    StageEdit.m_EditSource = EditSourceCommonPalette;
    StageEdit.m_ChosenIndex = 2;
    MainWnd->OnBlockEntryClosed();
    ASSERT_FALSE(StageEdit.m_HeldBlocks.empty());
    EXPECT_EQ(StageEdit.m_HeldBlocks[0].graphicNo, 7);
    EXPECT_EQ(StageEdit.m_HeldBlocks[0].srcKind, PrjOption.SrcKind(SituationCommonPlaced, EntryBlock));

    // Opened for a default entry of the project options: no layer windows.
    StageEdit.m_EditSource = EditSourceDefaultEntry;
    MainWnd->m_lpCommonBlock->Show(0);
    MainWnd->OnItemEntryClosed();
    EXPECT_FALSE(Visible(MainWnd->m_lpCommonBlock));
    CommonPalette.blocks = commonBlocks;
}

namespace {

// Block graphic 1 in the first column of the sheet, 16 in the second.
constexpr COLORREF GraphicOneColour = RGB(40, 170, 60);
constexpr COLORREF GraphicSixteenColour = RGB(210, 50, 160);

// A point of a window whose pixel the hand reads from the window's own DC,
// what the screen shows of it.
struct sLook {
    HWND window = nullptr;
    POINT client = {};
    COLORREF seen = CLR_INVALID;
};

// A sheet's button clicked, then the pointer left on it: once the sheet has
// taken the click (gone after OK, 適用 greyed after 適用) and the program's
// loop is back for its next message, the hand looks.
struct sButtonHand {
    DWORD loopThread = 0;
    HWND sheet = nullptr;
    bool ok = true;
    POINT button = {};
    HWND loopWindow = nullptr;
    sLook looks[2];
    bool taken = false;
};

COLORREF PixelOf(HWND window, POINT client)
{
    const HDC dc = GetDC(window);
    const COLORREF c = GetPixel(dc, client.x, client.y);
    ReleaseDC(window, dc);
    return c;
}

DWORD WINAPI ClickTheButtonThenLook(void* param)
{
    sButtonHand& hand = *static_cast<sButtonHand*>(param);
    const HWND apply = GetDlgItem(hand.sheet, SheetApplyId);
    QueueMouseMove(hand.button);
    QueueMouseButton(MOUSEEVENTF_LEFTDOWN);
    QueueMouseButton(MOUSEEVENTF_LEFTUP);
    for (DWORD start = GetTickCount(); !hand.taken && GetTickCount() - start < 10000 && HandPause(20);)
        hand.taken = hand.ok ? !IsWindow(hand.sheet) : !IsWindowEnabled(apply);
    // A message sent to the loop's thread is answered only when the loop
    // asks for its next message, after the click's work.
    DWORD_PTR answer = 0;
    SendMessageTimeoutA(hand.loopWindow, WM_NULL, 0, 0, SMTO_NORMAL, 10000, &answer);
    for (sLook& look : hand.looks) {
        if (look.window)
            look.seen = PixelOf(look.window, look.client);
    }
    PostThreadMessageA(hand.loopThread, WM_QUIT, 0, 0);
    return 0;
}

// The three kinds of entry: the graphic of a placed one, and the sheet of the
// entry window a palette window holds.
int PlacedGraphic(eEntryKind kind, int x, int y)
{
    const int cell = Stage.CellIndex(x, y);
    switch (kind) {
    case EntryBlock:
        return Stage.m_BlockLayer[cell].graphicNo;
    case EntryChara:
        return Stage.m_CharaLayer[cell].graphicNo;
    default:
        return Stage.m_ItemLayer[cell].graphicNo;
    }
}

// Characters and items take their picture from the block sheet too, so that
// one sheet serves every kind: graphic 1 of it, their own or, with a source,
// the source entry's (the graphic's inheritance flag ticked).
template <class Entry>
void GraphicOneEverywhere(cVector<Entry>& stageList, cVector<Entry>& commonList)
{
    for (cVector<Entry>* list : {&stageList, &commonList}) {
        list->Reset(4);
        for (int i = 0; i < list->Count(); ++i) {
            (*list)[i].graphicSheet = GraphicBlockSheet;
            (*list)[i].graphicNo = 1;
        }
    }
}

template <class Entry>
Entry GraphicOneFrom(int srcKind, int entry, int graphicFlag, int flagCount)
{
    Entry placed;
    placed.graphicSheet = GraphicBlockSheet;
    placed.graphicNo = 1;
    if (srcKind) {
        placed.srcKind = static_cast<int8_t>(srcKind);
        placed.srcIndex = static_cast<int16_t>(entry);
        placed.m_bbInherit.Resize(flagCount);
        placed.m_bbInherit[graphicFlag] = 1;
    }
    return placed;
}

}

// A graphic changed in an entry window shows at once, with the pointer left
// on the button: a placed block's, character's or item's own record, and a
// palette entry whose placed cells take their graphic from it (the palette
// window shows the entry too).
TEST_F(MainWndTest, AGraphicChangedInAnEntryWindowShowsOnTheMapAtOnce)
{
    MakeStage(20, 15, 1, 1);
    // Inheritance reads the palettes through the program's data context.
    struct sContextBack {
        cDataContext saved = ProgramDataContext();
        ~sContextBack() { ProgramDataContext() = saved; }
    } const contextBack;
    ProgramDataContext().commonPalette = &CommonPalette;
    ProgramDataContext().stagePalette = &Stage;
    GraphicOneEverywhere(Stage.m_StgBlockList, CommonPalette.blocks);
    GraphicOneEverywhere(Stage.m_StgCharaList, CommonPalette.charas);
    GraphicOneEverywhere(Stage.m_StgItemList, CommonPalette.items);
    cSurface& sheet = TileSurfaces[SheetBlock];
    ASSERT_TRUE(sheet.Create(256, 480, 32, 0));
    sheet.Fill(GraphicSixteenColour);
    const RECT firstColumn = {0, 0, MapCellPixels, 480};
    const HBRUSH one = CreateSolidBrush(GraphicOneColour);
    FillRect(sheet.Dc(), &firstColumn, one);
    DeleteObject(one);

    enum eOpener { FromTheCell, FromTheStagePalette, FromTheCommonPalette };
    struct sCase {
        const char* what;
        eEntryKind kind;
        eOpener opener;
        bool ok;
        int x, entry;   // the cell's column on its kind's row (off the centre guide), the entry it follows
    } const cases[] = {
        {"a placed block, OK", EntryBlock, FromTheCell, true, 2, 0},
        {"a placed block, 適用", EntryBlock, FromTheCell, false, 4, 0},
        {"a stage palette block, OK", EntryBlock, FromTheStagePalette, true, 6, 1},
        {"a stage palette block, 適用", EntryBlock, FromTheStagePalette, false, 12, 2},
        {"a common palette block, OK", EntryBlock, FromTheCommonPalette, true, 14, 1},
        {"a common palette block, 適用", EntryBlock, FromTheCommonPalette, false, 16, 2},
        {"a placed character, OK", EntryChara, FromTheCell, true, 2, 0},
        {"a stage palette character, 適用", EntryChara, FromTheStagePalette, false, 4, 1},
        {"a common palette character, OK", EntryChara, FromTheCommonPalette, true, 6, 2},
        {"a placed item, 適用", EntryItem, FromTheCell, false, 2, 0},
        {"a stage palette item, OK", EntryItem, FromTheStagePalette, true, 4, 2},
        {"a common palette item, 適用", EntryItem, FromTheCommonPalette, false, 6, 1},
    };
    // Blocks on row 5, characters on row 3, items on row 11; every cell has a
    // block of graphic 1 under it.
    const int rowOf[] = {5, 3, 11};
    // The page of the graphic in each kind's window.
    const int graphicPageOf[] = {0, 1, 0};
    for (const sCase& c : cases) {
        const int srcKind = c.opener == FromTheCell           ? 0
                            : c.opener == FromTheStagePalette ? PaletteStage
                                                              : PaletteCommon;
        const int cell = Stage.CellIndex(c.x, rowOf[c.kind]);
        switch (c.kind) {
        case EntryBlock:
            Stage.m_BlockLayer.Set(cell,
                GraphicOneFrom<cEdBlock>(srcKind, c.entry, BlockGraphicInheritFlag, BlockInheritCount));
            break;
        case EntryChara: {
            cEdChara chara = GraphicOneFrom<cEdChara>(srcKind, c.entry, CharaGraphicInheritFlag, CharaInheritCount);
            Stage.PlaceChara(cell, chara);
            break;
        }
        case EntryItem:
            Stage.m_ItemLayer.Set(cell,
                GraphicOneFrom<cEdItem>(srcKind, c.entry, ItemGraphicInheritFlag, ItemInheritCount));
            break;
        }
    }
    OpenWindows();
    // Each layer's palette windows below the map (the character groups
    // beside them) and each sheet at the right edge of the screen: neither
    // the cells nor the entries looked at are covered, and the sheet's
    // buttons lie off the map.
    RECT main = {};
    GetWindowRect(MainWnd->m_hWnd, &main);
    for (int kind = EntryBlock; kind <= EntryItem; ++kind) {
        std::vector<HWND> row = {MainWnd->PaletteWindow(1, kind)->m_hWnd, MainWnd->PaletteWindow(0, kind)->m_hWnd};
        if (kind == EntryChara)
            row.push_back(MainWnd->m_lpCharaGroup->m_hWnd);
        int left = main.left;
        for (HWND window : row) {
            RECT r = {};
            GetWindowRect(window, &r);
            SetWindowPos(window, nullptr, left, main.bottom, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
            left += r.right - r.left;
        }
    }

    for (const sCase& c : cases) {
        SCOPED_TRACE(c.what);
        const int y = rowOf[c.kind];
        Command(LayerMenuItems[c.kind]);
        cPaletteWnd* palette = MainWnd->PaletteWindow(c.opener == FromTheCommonPalette ? 0 : 1, c.kind);
        if (c.opener == FromTheCell)
            RightDoubleClickMapCell(c.x, y, [] { Pump(); });
        else
            RightClickPaletteEntry(palette, c.entry, [] { Pump(); });
        const HWND entrySheet = EntrySheetOf(palette, c.kind);
        ASSERT_TRUE(entrySheet) << "no entry window opened";
        if (graphicPageOf[c.kind] != 0)
            ClickSheetTab(entrySheet, graphicPageOf[c.kind], [] { Pump(); });
        const HWND page = PropSheet_GetCurrentPageHwnd(entrySheet);
        TypeOverAsAuthor(page, LookGraphicNoId, "16", [] { Pump(); });
        RECT placed = {};
        GetWindowRect(entrySheet, &placed);
        SetWindowPos(entrySheet, nullptr, GetSystemMetrics(SM_CXSCREEN) - (placed.right - placed.left), 0, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER);
        Pump();

        sButtonHand hand;
        hand.loopThread = GetCurrentThreadId();
        hand.sheet = entrySheet;
        hand.ok = c.ok;
        hand.loopWindow = AppHwnd;
        const HWND button = GetDlgItem(hand.sheet, c.ok ? IDOK : SheetApplyId);
        ASSERT_EQ(WhyUnreachable(button), "");
        RECT r = {};
        GetWindowRect(button, &r);
        hand.button = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        ASSERT_FALSE(PtInRect(&main, hand.button)) << "the pointer left on the map would draw it";
        // An item on the map is a half-size mark in the top-right quarter.
        const POINT inCell = c.kind == EntryItem ? POINT{MapCellPixels * 3 / 4, MapCellPixels / 4}
                                                 : POINT{MapCellPixels / 2, MapCellPixels / 2};
        sLook& onMap = hand.looks[0];
        onMap.window = Canvas();
        onMap.client = {(c.x - MainWnd->OriginX()) * MapCellPixels + inCell.x,
                        (y - MainWnd->OriginY()) * MapCellPixels + inCell.y};
        if (c.opener != FromTheCell) {
            sLook& entry = hand.looks[1];
            entry.window = GetDlgItem(palette->m_hWnd, PaletteWndCanvas);
            const sPaletteCell at = PaletteCellOf(c.entry, palette->m_TopRow);
            entry.client = {at.x + PaletteCellPixels / 2, at.y + PaletteCellPixels / 2};
        }
        for (const sLook& look : hand.looks) {
            if (!look.window)
                continue;
            POINT screen = look.client;
            ClientToScreen(look.window, &screen);
            ASSERT_EQ(GetAncestor(WindowFromPoint(screen), GA_ROOT), GetAncestor(look.window, GA_ROOT))
                << DescribeControl(look.window) << " is covered by " << DescribeControl(WindowFromPoint(screen));
            EXPECT_EQ(PixelOf(look.window, look.client), GraphicOneColour) << "before";
        }

        EXPECT_TRUE(RunLoopWhileAHandActs(ClickTheButtonThenLook, &hand, 30000));
        ASSERT_TRUE(hand.taken) << "the sheet did not take the click";
        EXPECT_EQ(PlacedGraphic(c.kind, c.x, y), 16) << "stored";
        for (const sLook& look : hand.looks) {
            if (!look.window)
                continue;
            EXPECT_EQ(look.seen, GraphicSixteenColour) << (look.window == Canvas() ? "the map" : "the palette");
        }
        if (!c.ok)
            PressSheetButton(hand.sheet, PSBTN_CANCEL);
        Settle();
    }
}

TEST_F(MainWndTest, ClosingTheMainWindowWithNothingToSaveEndsTheProgram)
{
    OpenWindows();
    BringToFront(MainWnd->m_hWnd);
    PressKey(VK_F4, kAlt);
    EXPECT_FALSE(IsWindow(AppHwnd));
    MSG msg;
    EXPECT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(MainWnd, nullptr);
}

namespace {

// The commands that reach the main window, sent or posted (a menu posts the
// item it runs), from the author's keys on.
std::vector<unsigned>& CommandLog()
{
    static std::vector<unsigned> log;
    return log;
}

LRESULT CALLBACK LogSentCommand(int code, WPARAM wParam, LPARAM lParam)
{
    const CWPSTRUCT* m = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && MainWnd && m->hwnd == MainWnd->m_hWnd && m->message == WM_COMMAND)
        CommandLog().push_back(LOWORD(m->wParam));
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK LogPostedCommand(int code, WPARAM wParam, LPARAM lParam)
{
    const MSG* m = reinterpret_cast<const MSG*>(lParam);
    if (code == HC_ACTION && wParam == PM_REMOVE && MainWnd && m->hwnd == MainWnd->m_hWnd && m->message == WM_COMMAND)
        CommandLog().push_back(LOWORD(m->wParam));
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

struct sCommandWatch {
    sCommandWatch()
    {
        CommandLog().clear();
        sent = SetWindowsHookExA(WH_CALLWNDPROC, LogSentCommand, nullptr, GetCurrentThreadId());
        posted = SetWindowsHookExA(WH_GETMESSAGE, LogPostedCommand, nullptr, GetCurrentThreadId());
    }
    ~sCommandWatch()
    {
        UnhookWindowsHookEx(sent);
        UnhookWindowsHookEx(posted);
    }
    HHOOK sent, posted;
};

}

TEST_F(MainWndTest, AltAndAMenuLetterDropTheMenuAndRunNothingUntilTheAuthorPicksAnItem)
{
    MakeStage(20, 15, 1, 1);
    WriteStrips();
    OpenWindows();
    // Clear the blocks; do not save the changed stage on closing.
    Answer("yes,no");
    BringToFront(MainWnd->m_hWnd);
    LetInputArrive();
    const struct {
        char menu, item;
        unsigned command;
        const char* dialog;   // the modal dialog the item opens
        bool (*ran)();
    } cases[] = {
        {'E', 'B', CmdClearBlocks, nullptr, [] { return Stage.m_BlockLayer[Stage.CellIndex(3, 3)].graphicNo == 0; }},
        {'V', 'I', CmdLayerItem, nullptr, [] { return StageEdit.m_EditLayer == 2; }},
        {'S', 'O', CmdStageOption, "ステージオプション", [] { return true; }},
        {'T', 'B', CmdBitmapConv, "ビットマップ変換ツール", [] { return true; }},
        {'F', 'C', CmdCloseStage, nullptr, [] { return StageEdit.m_StageOpen == 0; }},
    };
    sCommandWatch watch;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("Alt+") + c.menu);
        // Dropped, then left with Escape: once for the menu, once for the bar.
        CommandLog().clear();
        bool shown = false;
        size_t ranWhileShown = 0;
        WhenMenuShown([&](HWND) {
            shown = true;
            ranWhileShown = CommandLog().size();
            QueueKey(VK_ESCAPE);
            QueueKey(VK_ESCAPE);
        });
        QueueKey(c.menu, kAlt);
        LetInputArrive();
        EXPECT_TRUE(shown);
        EXPECT_EQ(ranWhileShown, 0u);
        EXPECT_EQ(CommandLog(), std::vector<unsigned>{});
        EXPECT_EQ(ShownPopupMenu(), nullptr);
        EXPECT_EQ(GetActiveWindow(), MainWnd->m_hWnd);

        // Dropped, then the item's letter.
        CommandLog().clear();
        shown = false;
        WhenMenuShown([&](HWND) {
            shown = true;
            ranWhileShown = CommandLog().size();
            QueueKey(c.item);
        });
        if (c.dialog)
            WhenOpen(c.dialog, [](HWND dlg) { CloseWithKey(dlg, VK_ESCAPE); });
        QueueKey(c.menu, kAlt);
        LetInputArrive();
        DisarmModalActions();
        EXPECT_TRUE(shown);
        EXPECT_EQ(ranWhileShown, 0u);
        EXPECT_EQ(CommandLog(), std::vector<unsigned>{c.command});
        EXPECT_TRUE(c.ran());
        BringToFront(MainWnd->m_hWnd);
        LetInputArrive();
    }
}

// A window or dialog that hid or disabled the editor gives it back before it
// goes: the hidden application window is never activated on the way (its
// keys would ask whether to end the program), the main window is active
// again and its Ctrl+Z takes back the block the author placed before, with
// no click in between.
TEST_F(MainWndTest, AfterAWindowThatHeldTheEditorClosesTheMainWindowTakesTheKeys)
{
    MakeStage(20, 15, 1, 1);
    Stage.m_UndoCount = 3;
    StageEdit.AllocUndo(3, Stage.m_nPitch, Stage.m_nHeight);
    WorldMap.SetDefaults();
    ASSERT_TRUE(WorldMap.SaveFile(ProjectPath(PathWorldMap)));
    OpenWindows();

    // The author's click on a point of a window's canvas.
    auto clickAt = [](HWND window, HWND canvas, POINT at) {
        POINT screen = at;
        ClientToScreen(canvas, &screen);
        ASSERT_EQ(GetAncestor(WindowFromPoint(screen), GA_ROOT), window) << "the canvas is covered";
        QueueMouseMove(canvas, at);
        LetInputArrive();
        QueueMouseButton(MOUSEEVENTF_LEFTDOWN);
        LetInputArrive();
        QueueMouseButton(MOUSEEVENTF_LEFTUP);
        LetInputArrive();
    };
    auto block = [] { return Stage.m_BlockLayer[Stage.CellIndex(2, 2)].graphicNo; };
    // The world map opened, and changed by a chip painted into it.
    auto openWorldMap = [clickAt](bool paint) {
        Command(CmdWorldMap);
        cWorldMapWnd* map = MainWnd->m_lpWorldMapWnd;
        ASSERT_TRUE(map && IsWindowVisible(map->m_hWnd));
        if (!paint)
            return;
        WorldMapEdit.SelectChip(7);
        const sCanvas& c = map->Canvas();
        clickAt(map->m_hWnd, map->m_hWnd, POINT{c.x + 32 + 12, c.y + 32 + 12});
        ASSERT_EQ(WorldMap.ChipIndexAt(1, 1), 7);
    };
    // Its save question answered with a click on the button.
    auto answer = [](int button) { WhenOpen("保存確認", [button](HWND box) { ClickItem(box, button); }); };
    auto map = [] { return MainWnd->m_lpWorldMapWnd->m_hWnd; };
    // A modal dialog of a command, left with Escape.
    auto escape = [](const char* caption, unsigned command) {
        WhenOpen(caption, [](HWND dlg) { CloseWithKey(dlg, VK_ESCAPE); });
        Command(command);
    };
    struct sWay {
        const char* name;
        std::function<void()> open;
        std::function<void()> close;
    } const ways[] = {
        {"world map, Alt+F4, unchanged", [&] { openWorldMap(false); }, [] { PressKey(VK_F4, kAlt); }},
        {"world map, close box, 保存確認 はい", [&] { openWorldMap(true); },
         [&] {
             answer(IDYES);
             ClickCaptionButton(map(), HTCLOSE);
         }},
        {"world map, 終了, 保存確認 いいえ", [&] { openWorldMap(true); },
         [&] {
             answer(IDNO);
             ChooseMenuCommand(map(), 40055);
         }},
        {"ステージの新規作成, Escape", [] {}, [&] { escape("ステージの新規作成", CmdNewStage); }},
        {"ステージオプション, Escape", [] {}, [&] { escape("ステージオプション", CmdStageOption); }},
        {"ビットマップ変換ツール, Escape", [] {}, [&] { escape("ビットマップ変換ツール", CmdBitmapConv); }},
    };
    const HWND canvas = Canvas();
    for (const sWay& way : ways) {
        SCOPED_TRACE(way.name);
        StageEdit.m_HeldBlocks[0].graphicNo = 5;
        clickAt(MainWnd->m_hWnd, canvas,
                POINT{(2 - MainWnd->OriginX()) * MapCellPixels + MapCellPixels / 2,
                      (2 - MainWnd->OriginY()) * MapCellPixels + MapCellPixels / 2});
        ASSERT_EQ(block(), 5);
        way.open();
        {
            const cActivationWatch watch;
            way.close();
            Pump();
            DisarmModalActions();
            EXPECT_FALSE(watch.Saw(AppHwnd)) << "not even for a moment";
        }
        EXPECT_FALSE(MainWnd->m_lpWorldMapWnd && IsWindow(map()));
        EXPECT_EQ(EditorMode, 0);
        EXPECT_EQ(GetActiveWindow(), MainWnd->m_hWnd);
        PressKey('Z', kCtrl);
        EXPECT_EQ(block(), 1);
    }
}
