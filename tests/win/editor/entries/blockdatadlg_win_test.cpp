// The block data page through the real window: the action sets the range
// and default of X (for the action the author settles on, not one the arrow
// keys pass on the way), the graphic kind the frame, the immune faction stores
// -1 for none, the obtained item offers only the palettes the entry may
// name, a condition paste with a distance condition is refused, and the
// conditions box takes the source's conditions at once.
#include "app/appglobals_win.h"
#include "app/appobjects_win.h"
#include "data/database.h"
#include "data/datacontext.h"
#include "editor/entries/blockdatadlg_win.h"
#include "editor/entries/blockdatawnd_win.h"
#include "editor/entries/charadatawnd_win.h"
#include "editor/entries/entryids.h"
#include "editor/stage/mainwnd_win.h"
#include "editor/stage/palettewnd_win.h"
#include "tests/support/recorder.h"
#include "tests/win/authorchoice_win.h"
#include "tests/win/authorinput_win.h"
#include "tests/win/editor/stage/openentry_win.h"
#include "tests/win/programtest_win.h"
#include "tests/win/redrawwatch_win.h"
#include "tests/win/uitest_win.h"
#include "tests/win/wintest_util.h"

#include <commctrl.h>
#include <gtest/gtest.h>
#include <prsht.h>

#include <string>
#include <vector>

namespace {

// Gives the tests small palettes to edit, four common and five stage blocks, and a stage marked as
// open by setting its fields directly. The dialogs work on the program's global objects, so SetUp
// copies the common blocks and characters, the m_CharaExcs records and the data context, and
// TearDown puts them back. The static helpers take the dialog window and look its items up by id.
class BlockDataDlgTest : public ProgramWinTest {
protected:
    void SetUp() override
    {
        ProgramWinTest::SetUp();
        m_Common = CommonPalette.blocks;
        m_CommonCharas = CommonPalette.charas;
        m_Excs = Database.m_CharaExcs;
        m_SavedContext = ProgramDataContext();
        ProgramDataContext().commonPalette = &CommonPalette;
        ProgramDataContext().stagePalette = &Stage;
        StageEdit.m_CondClipboard.clear();
        // The remembered page is static and outlives a dialog, so it is reset for each test to
        // start on page 0; the helpers find items on the current page only.
        cBlockDataWnd::RememberedPage = 0;
        Fill(CommonPalette.blocks, 4);
        Fill(Stage.m_StgBlockList, 5);
        StageEdit.m_StageOpen = 1;
        StageEdit.m_StagePath = "data\\stg4\\a.stg4_693";
        Stage.m_UndoCount = 3;
        StageEdit.AllocUndo(3, Stage.m_nPitch, Stage.m_nHeight);
        StageEdit.SetLayer(0);
    }
    void TearDown() override
    {
        ProgramWinTest::TearDown();
        CommonPalette.blocks = m_Common;
        CommonPalette.charas = m_CommonCharas;
        Database.m_CharaExcs = m_Excs;
        ProgramDataContext() = m_SavedContext;
        cBlockDataWnd::RememberedPage = 0;
    }

    static void Fill(cVector<cEdBlock>& list, int count)
    {
        list.Reset(count);
        for (int i = 0; i < count; ++i) {
            list[i].name = "b" + std::to_string(i);
            list[i].graphicNo = 1;
        }
    }
    void OpenWindows()
    {
        ProgramWinTest::OpenWindows();
        ASSERT_TRUE(MainWnd->m_lpStageBlock && MainWnd->m_lpCommonBlock);
    }
    static void Pump() { PumpMessages(&WindowManager, 10); }

    static cBlockDataWnd* OpenEntry(int stagePalette, int index)
    {
        // The member is read after the click: null means that no dialog opened, which the callers
        // assert on.
        cPaletteWnd* palette = stagePalette ? MainWnd->m_lpStageBlock : MainWnd->m_lpCommonBlock;
        RightClickPaletteEntry(palette, index, [] { Pump(); });
        return palette->m_lpBlockDataWnd;
    }
    // The lookup is fresh each time, so an item id resolves against whichever page the sheet shows
    // now.
    static HWND Page(cBlockDataWnd* w) { return PropSheet_GetCurrentPageHwnd(w->m_hSheet); }
    static HWND Item(cBlockDataWnd* w, int id) { return GetDlgItem(Page(w), id); }
    static void Choose(cBlockDataWnd* w, int id, int position)
    {
        ChooseRow(Item(w, id), position, Pump);
    }
    static void Press(cBlockDataWnd* w, int button)
    {
        ClickSheetButton(w->m_hSheet, button);
        Settle();
    }
    // A list command's key (Ctrl and the letter), with the list holding the focus.
    static void ListCommand(cBlockDataWnd* w, UINT key)
    {
        // The command is a key press, so it goes to whatever has the focus; without these two
        // steps it could land in another window.
        BringToFront(w->m_hSheet);
        SetFocus(Item(w, EntryCondListId));
        PressKey(key, kCtrl, Pump);
    }
    static bool Enabled(cBlockDataWnd* w, int id) { return IsWindowEnabled(Item(w, id)) != FALSE; }
    // The last argument reads the number as signed. Text that is no number gives 0, the same as a
    // real 0, because no success flag is asked for.
    static int Value(cBlockDataWnd* w, int id) { return static_cast<int>(GetDlgItemInt(Page(w), id, nullptr, TRUE)); }
    static void Range(cBlockDataWnd* w, int spin, int& low, int& high)
    {
        // The 32-bit form of the message writes both ends through the pointers, low in the first
        // parameter and high in the second.
        SendMessageA(Item(w, spin), UDM_GETRANGE32, reinterpret_cast<WPARAM>(&low), reinterpret_cast<LPARAM>(&high));
    }
    static std::vector<std::string> ComboRows(cBlockDataWnd* w, int id)
    {
        std::vector<std::string> rows;
        const int n = static_cast<int>(SendMessageA(Item(w, id), CB_GETCOUNT, 0, 0));
        for (int i = 0; i < n; ++i) {
            // CB_GETLBTEXT takes no buffer size, so a row must fit in 255 characters and its end
            // mark.
            char text[256] = {};
            SendMessageA(Item(w, id), CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
            rows.push_back(text);
        }
        return rows;
    }

    cVector<cEdBlock> m_Common;
    cVector<cEdChara> m_CommonCharas;
    cVector<cDbCharaExc> m_Excs;
    cDataContext m_SavedContext;
};

// Row 1 is the jump: it turns X on with the default 7 and the range 1 to 20. The typed 15 differs
// from that default, so finding 15 on reopening shows that loading an entry does not run the
// default again.
TEST_F(BlockDataDlgTest, PickingJumpGivesItsDefaultWhileAStoredXSurvivesReopening)
{
    OpenWindows();
    cBlockDataWnd* w = OpenEntry(1, 1);
    ASSERT_TRUE(w);
    EXPECT_FALSE(Enabled(w, BlockActionXId));
    ChooseRowAsAuthor(Item(w, BlockActionId), 1, Pump);
    EXPECT_TRUE(Enabled(w, BlockActionXId));
    EXPECT_EQ(Value(w, BlockActionXId), 7);
    int low = 0, high = 0;
    Range(w, BlockActionXSpinId, low, high);
    EXPECT_EQ(low, 1);
    EXPECT_EQ(high, 20);
    TypeOverAsAuthor(Page(w), BlockActionXId, "15", Pump);
    Press(w, PSBTN_OK);
    EXPECT_EQ(Stage.m_StgBlockList[1].action, 1);
    EXPECT_EQ(Stage.m_StgBlockList[1].actionValue, 15);

    w = OpenEntry(1, 1);
    ASSERT_TRUE(w);
    EXPECT_EQ(Value(w, BlockActionXId), 15);
    // Forbidding the jump has no X.
    Choose(w, BlockActionId, 2);
    EXPECT_FALSE(Enabled(w, BlockActionXId));
    // Cancel must drop the changed action, and with it whatever became of X: the entry still holds
    // 15.
    Press(w, PSBTN_CANCEL);
    EXPECT_EQ(Stage.m_StgBlockList[1].actionValue, 15);
}

TEST_F(BlockDataDlgTest, TheGraphicKindDecidesTheFrameAndTheNumberRange)
{
    // Three records give the numbers 1 and 2 to choose from, as record 0 is not offered; the range
    // check below expects 1 to 2.
    Database.m_CharaExcs.Reset(3);
    Stage.m_StgBlockList[2].graphicSheet = 1;
    Stage.m_StgBlockList[2].graphicFrame = 30;
    OpenWindows();
    cBlockDataWnd* w = OpenEntry(1, 2);
    ASSERT_TRUE(w);
    EXPECT_TRUE(Enabled(w, LookGraphicOffsetId));
    EXPECT_EQ(Value(w, LookGraphicOffsetId), 30);
    // Row 4 takes its numbers from the three records above and still has a frame, so the 30 stays
    // while the range changes and the pick button is off.
    Choose(w, LookGraphicKindId, 4);
    EXPECT_TRUE(Enabled(w, LookGraphicOffsetId));
    EXPECT_EQ(Value(w, LookGraphicOffsetId), 30);
    EXPECT_FALSE(Enabled(w, LookGraphicPickId));
    int low = 0, high = 0;
    Range(w, LookGraphicNoSpinId, low, high);
    EXPECT_EQ(low, 1);
    EXPECT_EQ(high, 2);
    // Row 0 has no frame: the field is disabled, yet its 30 is stored unchanged with the new kind.
    Choose(w, LookGraphicKindId, 0);
    EXPECT_FALSE(Enabled(w, LookGraphicOffsetId));
    Press(w, PSBTN_OK);
    EXPECT_EQ(Stage.m_StgBlockList[2].graphicSheet, 0);
    EXPECT_EQ(Stage.m_StgBlockList[2].graphicFrame, 30);
}

// The graphic kind's list opened (F4, Alt+Down, a click), Down four times
// to 専用bmp, whose range would cut 16, and left without a choice (Escape,
// a click outside it): it shows the kind it opened on, the number stays 16,
// and OK stores it.
TEST_F(BlockDataDlgTest, AnOpenKindListLeftWithoutAChoiceKeepsTheNumber)
{
    enum eOpen { F4, AltDown, ClickOn };
    const struct {
        const char* what;
        eOpen open;
        bool clickOutside;
    } ways[] = {
        {"F4, Escape", F4, false},
        {"Alt+Down, Escape", AltDown, false},
        {"a click, Escape", ClickOn, false},
        {"F4, a click outside the list", F4, true},
    };
    // With three records the fourth row down allows only 1 to 2, so a dialog that took the passing
    // row as chosen could not keep 16.
    Database.m_CharaExcs.Reset(3);
    OpenWindows();
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        // The entry is set again in each round, since the round before ended with OK and stored
        // into it.
        Stage.m_StgBlockList[2].graphicSheet = 0;
        Stage.m_StgBlockList[2].graphicNo = 16;
        cBlockDataWnd* w = OpenEntry(1, 2);
        ASSERT_TRUE(w);
        const HWND kind = Item(w, LookGraphicKindId);
        ASSERT_EQ(Value(w, LookGraphicNoId), 16);
        // The keys need the focus in the list, and the pointer rests away
        // from where the list drops.
        StepToRow(kind, 0, Pump);
        QueueMouseMove(Item(w, EntryNameId), POINT{2, 2});
        if (way.open == ClickOn)
            Click(kind, Pump);
        else if (way.open == AltDown)
            PressKey(VK_DOWN, kAlt, Pump);
        else
            PressKey(VK_F4, kNoMods, Pump);
        ASSERT_TRUE(SendMessageA(kind, CB_GETDROPPEDSTATE, 0, 0)) << "the list is open";
        // Four steps highlight row 4, the one with the short range, while the list stays open and
        // nothing is chosen yet.
        for (int i = 0; i < 4; ++i)
            PressKey(VK_DOWN, kNoMods, Pump);
        if (way.clickOutside)
            Click(Item(w, EntryNameId), Pump);
        else
            PressKey(VK_ESCAPE, kNoMods, Pump);
        EXPECT_FALSE(SendMessageA(kind, CB_GETDROPPEDSTATE, 0, 0)) << "the list is closed";
        EXPECT_EQ(SendMessageA(kind, CB_GETCURSEL, 0, 0), 0) << "the list shows ブロック again";
        EXPECT_EQ(Value(w, LookGraphicNoId), 16);
        Press(w, PSBTN_OK);
        EXPECT_EQ(Stage.m_StgBlockList[2].graphicSheet, 0);
        EXPECT_EQ(Stage.m_StgBlockList[2].graphicNo, 16);
    }
}

TEST_F(BlockDataDlgTest, ImmuneFactionNoneIsStoredAsMinusOne)
{
    Stage.m_StgBlockList[1].noEffectFaction = 3;
    OpenWindows();
    cBlockDataWnd* w = OpenEntry(1, 1);
    ASSERT_TRUE(w);
    // The list holds none in row 0, so a faction's row is its number plus one: 3 shows as row 4,
    // and row 0 is stored as 0 - 1 = -1.
    EXPECT_EQ(SendMessageA(Item(w, BlockFactionId), CB_GETCURSEL, 0, 0), 4);
    Choose(w, BlockFactionId, 0);
    Press(w, PSBTN_OK);
    EXPECT_EQ(Stage.m_StgBlockList[1].noEffectFaction, -1);
}

TEST_F(BlockDataDlgTest, ACommonEntryOffersNoStagePaletteItem)
{
    CommonPalette.items.Reset(3);
    CommonPalette.items[1].name = "coin";
    CommonPalette.items[2].name = "key";
    OpenWindows();
    cBlockDataWnd* w = OpenEntry(0, 1);
    ASSERT_TRUE(w);
    // A common entry gets two rows, none and the common palette; the stage entry opened at the end
    // gets three.
    EXPECT_EQ(ComboRows(w, BlockItemKindId), (std::vector<std::string>{"なし", "コモンパレット"}));
    EXPECT_FALSE(Enabled(w, BlockItemIndexId));
    Choose(w, BlockItemKindId, 1);
    EXPECT_TRUE(Enabled(w, BlockItemIndexId));
    // Entry 0 of the three is left out, so the first row is number 001.
    EXPECT_EQ(ComboRows(w, BlockItemIndexId), (std::vector<std::string>{"001 coin", "002 key"}));
    Press(w, PSBTN_CANCEL);

    w = OpenEntry(1, 1);
    ASSERT_TRUE(w);
    EXPECT_EQ(ComboRows(w, BlockItemKindId).size(), 3u);
    Press(w, PSBTN_CANCEL);
}

TEST_F(BlockDataDlgTest, APasteWithADistanceConditionIsRefusedHereButNotOnACharacter)
{
    cEdCond status;
    status.kind = 4;
    cEdCond distance;
    // Kind 7 is the distance condition. Its presence refuses the whole paste: the kind 4 row
    // beside it is not taken either, as the count of 0 below shows.
    distance.kind = 7;
    StageEdit.m_CondClipboard.push_back(status);
    StageEdit.m_CondClipboard.push_back(distance);
    OpenWindows();
    cBlockDataWnd* w = OpenEntry(1, 1);
    ASSERT_TRUE(w);
    Recorder().messages.clear();
    {
        cRedrawWatch watch(Item(w, EntryCondListId));
        ListCommand(w, 'V');
        EXPECT_TRUE(watch.Drawing()) << "the refused paste left the list frozen";
    }
    EXPECT_EQ(Recorder().messages, (std::vector<std::string>{"エラー: 「距離条件」の貼り付けはできません！"}));
    // An empty condition list still has one row, so n conditions show as n + 1 rows.
    EXPECT_EQ(SendMessageA(Item(w, EntryCondListId), LB_GETCOUNT, 0, 0), 1);
    Press(w, PSBTN_OK);
    EXPECT_EQ(Stage.m_StgBlockList[1].conditions.Count(), 0);

    // The same rows paste into a character's appearance conditions.
    Stage.m_StgCharaList.Reset(3);
    // The character palette is used with layer 1 selected; SetUp chose layer 0 for the blocks.
    StageEdit.SetLayer(1);
    RightClickPaletteEntry(MainWnd->m_lpStageChara, 1, [] { Pump(); });
    cCharaDataWnd* c = MainWnd->m_lpStageChara->m_lpCharaDataWnd;
    ASSERT_TRUE(c);
    BringToFront(c->m_hSheet);
    HWND page = PropSheet_GetCurrentPageHwnd(c->m_hSheet);
    SetFocus(GetDlgItem(page, EntryCondListId));
    PressKey('V', kCtrl, Pump);
    ClickSheetButton(c->m_hSheet, PSBTN_OK);
    Settle();
    EXPECT_EQ(Stage.m_StgCharaList[1].conditions.Count(), 2);
}

TEST_F(BlockDataDlgTest, TheConditionBoxCopiesTheSourceConditionsAndUntickedLeavesThemEditable)
{
    cEdBlock& source = CommonPalette.blocks[2];
    source.conditions.Resize(2);
    source.conditions[0].kind = 1;
    source.conditions[1].kind = 4;
    source.condJudge = 1;
    source.condLatch = 1;
    cEdBlock& entry = Stage.m_StgBlockList[1];
    // These two fields link stage entry 1 to common entry 2, whose conditions the box then brings
    // in.
    entry.srcKind = PaletteCommon;
    entry.srcIndex = 2;
    OpenWindows();
    cBlockDataWnd* w = OpenEntry(1, 1);
    ASSERT_TRUE(w);
    ASSERT_TRUE(Enabled(w, 1025));
    EXPECT_EQ(SendMessageA(Item(w, EntryCondListId), LB_GETCOUNT, 0, 0), 1);
    ::Click(Item(w, 1025));
    Pump();
    // Two copied conditions and the extra row make 3, where the entry's own empty list had 1.
    EXPECT_EQ(SendMessageA(Item(w, EntryCondListId), LB_GETCOUNT, 0, 0), 3);
    EXPECT_EQ(SendMessageA(Item(w, EntryCondJudgeId), CB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(SendMessageA(Item(w, EntryCondLatchId), BM_GETCHECK, 0, 0), BST_CHECKED);
    // While the box is ticked the source decides, so all six condition controls are locked.
    for (int id : {EntryCondListId, EntryCondInsertId, EntryCondEditId, EntryCondDeleteId, EntryCondJudgeId,
                   EntryCondLatchId})
        EXPECT_FALSE(Enabled(w, id)) << id;
    ::Click(Item(w, 1025));
    Pump();
    for (int id : {EntryCondListId, EntryCondInsertId, EntryCondEditId, EntryCondDeleteId, EntryCondJudgeId,
                   EntryCondLatchId})
        EXPECT_TRUE(Enabled(w, id)) << id;
    // Unticking unlocks the controls but does not bring back the empty list: the copied rows are
    // now the entry's own, and OK stores them with the inherit flag at 0.
    EXPECT_EQ(SendMessageA(Item(w, EntryCondListId), LB_GETCOUNT, 0, 0), 3);
    Press(w, PSBTN_OK);
    const cEdBlock& saved = Stage.m_StgBlockList[1];
    EXPECT_EQ(saved.m_bbInherit[1], 0);
    ASSERT_EQ(saved.conditions.Count(), 2);
    EXPECT_EQ(saved.conditions[1].kind, 4);
    EXPECT_EQ(saved.condJudge, 1);
    EXPECT_EQ(saved.condLatch, 1);
}

}

// The action a placed block's X belongs to, stepped with the arrow keys on
// the closed combo: X takes an action's default only once the author settles
// on it (Tab, Enter), and a step away and back keeps the author's X. A row
// picked from the open list settles at once and gives X its default.
TEST_F(BlockDataDlgTest, OnlyTheSettledActionGivesXItsDefault)
{
    constexpr int CellX = 5, CellY = 4;
    enum eThen { Tab, Enter, None };
    // Each case starts from action 3 with X 350. For instance {4, 5, 4} walks Down twice and Up
    // once, X showing 350 all the way, and Enter then gives action 4 its default 30; {4, 3} comes
    // back to 3, so 350 stays.
    const struct {
        const char* what;
        std::vector<int> steps;   // rows stepped to with the arrow keys, in order
        bool enabledOnTheWay;     // X at the last step, its value untouched
        eThen then;
        bool mouse;               // the last row picked from the open list instead
        int action;
        int x;
    } cases[] = {
        {"Down away and Up back, Tab", {4, 3}, true, Tab, false, 3, 350},
        {"Up past an action without X and back, Tab", {2, 3}, true, Tab, false, 3, 350},
        {"Up to an action without X, Tab", {2}, false, Tab, false, 2, 0},
        {"Down to 左移動, Tab", {4}, true, Tab, false, 4, 30},
        {"Down twice and Up to 左移動, Enter", {4, 5, 4}, true, Enter, false, 4, 30},
        {"Up past ジャンプ禁止 to ジャンプ, Tab", {2, 1}, true, Tab, false, 1, 7},
        {"the open list's 左移動", {4}, true, None, true, 4, 30},
    };
    OpenWindows();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        cEdBlock placed;
        placed.graphicNo = 1;
        placed.name = "placed";
        placed.action = 3;   // 移動速度変更, 0..500
        placed.actionValue = 350;
        // A placed block is edited here, not a palette entry, so the cell is written afresh for
        // each case and read back at the end.
        Stage.m_BlockLayer.Set(Stage.CellIndex(CellX, CellY), placed);
        RightDoubleClickMapCell(CellX, CellY, Pump);
        cBlockDataWnd* w = MainWnd->m_lpStageBlock->m_lpBlockDataWnd;
        ASSERT_TRUE(w && w->m_hSheet);
        BringToFront(w->m_hSheet);
        LetInputArrive(Pump);
        const HWND combo = Item(w, BlockActionId);
        ASSERT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), 3);
        ASSERT_EQ(Value(w, BlockActionXId), 350);

        if (c.mouse) {
            // Only the last row counts for a pick from the list, and the checks on the way are
            // skipped because the pick settles at once.
            ChooseRowAsAuthor(combo, c.steps.back(), Pump);
        } else {
            for (int row : c.steps)
                StepToRow(combo, row, Pump);
            ASSERT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), c.steps.back());
            // On the way the action shows whether it has an X; X is the author's.
            EXPECT_EQ(Enabled(w, BlockActionXId), c.enabledOnTheWay);
            EXPECT_EQ(Value(w, BlockActionXId), 350);
        }
        if (c.then == Tab)
            PressKey(VK_TAB, kNoMods, Pump);
        else if (c.then == Enter)
            PressKey(VK_RETURN, kNoMods, Pump);
        Settle();
        // Enter accepts the sheet as well as settling the action, so there is no open dialog left
        // to read or to confirm; the stored block is checked in either case.
        if (c.then != Enter) {
            ASSERT_TRUE(w->m_hSheet && IsWindowVisible(w->m_hSheet));
            EXPECT_EQ(Value(w, BlockActionXId), c.x);
            EXPECT_EQ(Enabled(w, BlockActionXId), c.enabledOnTheWay);
            Press(w, PSBTN_OK);
        }
        const cEdBlock& stored = Stage.m_BlockLayer[Stage.CellIndex(CellX, CellY)];
        EXPECT_EQ(stored.action, c.action);
        EXPECT_EQ(stored.actionValue, c.x);
    }
}

// The action box ticked brings the source's action and X; unticked, they
// stay as the box brought them (no default for an action the author did not
// choose); an action the author then settles on gives its default.
TEST_F(BlockDataDlgTest, AnActionBoxTickedAndUntickedKeepsTheXItBrought)
{
    cEdBlock& source = CommonPalette.blocks[2];
    source.action = 4;   // 左移動
    source.actionValue = 100;
    cEdBlock& entry = Stage.m_StgBlockList[1];
    entry.srcKind = PaletteCommon;
    entry.srcIndex = 2;
    entry.action = 3;   // 移動速度変更
    entry.actionValue = 350;
    OpenWindows();
    cBlockDataWnd* w = OpenEntry(1, 1);
    ASSERT_TRUE(w);
    // This box covers the action together with X: one click changes 3 and 350 to the source's 4
    // and 100.
    const int box = BlockInheritBoxIds[8];
    ASSERT_EQ(Value(w, BlockActionXId), 350);
    ClickItemAsAuthor(Page(w), box, Pump);
    EXPECT_EQ(SendMessageA(Item(w, BlockActionId), CB_GETCURSEL, 0, 0), 4);
    EXPECT_EQ(Value(w, BlockActionXId), 100);
    ClickItemAsAuthor(Page(w), box, Pump);
    EXPECT_EQ(SendMessageA(Item(w, BlockActionId), CB_GETCURSEL, 0, 0), 4);
    // Action 4 has the default 30, as the cases above show, so 100 proves that unticking ran no
    // default.
    EXPECT_EQ(Value(w, BlockActionXId), 100);
    // Apply stores without closing the sheet, so the next choice is made in the same dialog.
    Press(w, PSBTN_APPLYNOW);
    EXPECT_EQ(Stage.m_StgBlockList[1].action, 4);
    EXPECT_EQ(Stage.m_StgBlockList[1].actionValue, 100);

    Choose(w, BlockActionId, 1);   // ジャンプ, settled
    // Now the author has chosen, so 100 gives way to the default 7 of action 1.
    EXPECT_EQ(Value(w, BlockActionXId), 7);
    Press(w, PSBTN_OK);
    EXPECT_EQ(Stage.m_StgBlockList[1].action, 1);
    EXPECT_EQ(Stage.m_StgBlockList[1].actionValue, 7);
}
