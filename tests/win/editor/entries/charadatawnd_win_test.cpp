// The character data window through the real windows the palette windows
// and the map open: stepping, OK, 適用 and キャンセル, the write-back by
// source with its undo and inheritance, the source combo, the control-type
// rule, the remembered page, the condition clipboard and the chooser.
#include "app/appglobals_win.h"
#include "app/appobjects_win.h"
#include "app/programstage.h"
#include "app/startup_win.h"
#include "data/datacontext.h"
#include "editor/entries/charabasicpage_win.h"
#include "editor/entries/charadatawnd_win.h"
#include "editor/entries/entryids.h"
#include "editor/entries/entrywndopen_win.h"
#include "editor/stage/mainwnd_win.h"
#include "editor/stage/mainwndrules.h"
#include "editor/stage/palettewnd_win.h"
#include "tests/support/recorder.h"
#include "tests/win/authorinput_win.h"
#include "tests/win/modaldriver_win.h"
#include "tests/win/editor/entries/charawndfixture_win.h"
#include "tests/win/programtest_win.h"
#include "tests/win/uitest_win.h"
#include "tests/win/wintest_util.h"
#include "ui/sheetapplyfocus_win.h"

#include <commctrl.h>
#include <gtest/gtest.h>
#include <prsht.h>

#include <memory>
#include <string>

namespace {

// Drives an open character data window by its controls and then reads the stage, the common
// palette or the project options to see what was written back. A test sets up global data first,
// opens the window on a palette entry, a map cell or the project default, edits, and leaves
// through OK, 適用 or キャンセル. The order matters, because edits are held by the window until OK or 適用
// writes them. The two callbacks further down watch the condition chooser while its modal loop
// runs, and report through globals that the test resets or sets before use.
class CharaDataWndTest : public CharaWndFixture {};

TEST_F(CharaDataWndTest, OkCommitsEveryEntryReachedBySteppingAndCancelNone)
{
    OpenWindows();
    // The same edits run once for each button, so the button is the sole difference between the
    // two turns. The list is filled again at the start of each turn, which gives entries 3 to 5
    // their names s3 to s5 back.
    for (int button : {PSBTN_CANCEL, PSBTN_OK}) {
        SCOPED_TRACE(button == PSBTN_OK ? "OK" : "Cancel");
        Fill(Stage.m_StgCharaList, "s", 6);
        cCharaDataWnd* w = OpenEntry(1, 3);
        ASSERT_TRUE(w);
        // The right click that opened the window marked the stage; what
        // counts here is what the buttons do.
        StageEdit.m_StageModified = 0;
        char label[32] = {};
        // The label counts as the palette index does, from zero: entry 3 reads "No.3".
        GetWindowTextA(Item(w, EntryNoLabelId), label, sizeof label);
        EXPECT_STREQ(label, "No.3");
        // Only an edit enables 適用.
        const HWND apply = GetDlgItem(w->m_hSheet, SheetApplyId);
        EXPECT_FALSE(IsWindowEnabled(apply));
        // → → ←, renaming each entry shown: 3, 4, 5, then back to 4.
        Type(w, EntryNameId, "a");
        EXPECT_TRUE(IsWindowEnabled(apply));
        Click(w, EntryStepRightId);
        Type(w, EntryNameId, "b");
        Click(w, EntryStepRightId);
        Type(w, EntryNameId, "c");
        Click(w, EntryStepLeftId);
        GetWindowTextA(Item(w, EntryNoLabelId), label, sizeof label);
        EXPECT_STREQ(label, "No.4");
        char name[32] = {};
        // Entry 4 shows "b" on the way back, so the window kept that edit when it stepped on to
        // entry 5. The Cancel turn then shows that the kept edits had not gone into the palette.
        GetWindowTextA(Item(w, EntryNameId), name, sizeof name);
        EXPECT_STREQ(name, "b");
        Press(w, button);
        // The main window's pointer has to be null by now. The pointer w in this test is stale
        // from here on and must not be used.
        EXPECT_FALSE(MainWnd->m_lpStageChara->m_lpCharaDataWnd);
        const bool ok = button == PSBTN_OK;
        EXPECT_EQ(Stage.m_StgCharaList[3].name, ok ? "a" : "s3");
        EXPECT_EQ(Stage.m_StgCharaList[4].name, ok ? "b" : "s4");
        EXPECT_EQ(Stage.m_StgCharaList[5].name, ok ? "c" : "s5");
        EXPECT_EQ(StageEdit.m_StageModified, ok ? 1 : 0);
        // The drawing pattern follows the last entry shown.
        EXPECT_EQ(StageEdit.m_ChosenIndex, 4);
        // The main window takes input again after either button.
        EXPECT_TRUE(IsWindowEnabled(MainWnd->m_hWnd));
    }
}

TEST_F(CharaDataWndTest, ACellEditIsUndoneByTheMainWindowsUndo)
{
    OpenWindows();
    cEdChara placed;
    placed.graphicNo = 1;
    placed.name = "placed";
    // CellIndex and OpenCell get the same pair of coordinates, so the character placed here is the
    // one the window opens on.
    const int32_t cell = Stage.CellIndex(5, 4);
    Stage.m_CharaLayer.Set(cell, placed);
    cCharaDataWnd* w = OpenCell(5, 4);
    ASSERT_TRUE(w);
    // The step button and the number label are hidden, not just greyed, for a cell, which has no
    // neighbouring entry to step to.
    EXPECT_FALSE(IsWindowVisible(Item(w, EntryStepLeftId)));
    EXPECT_FALSE(IsWindowVisible(Item(w, EntryNoLabelId)));
    // A placed character keeps its control type.
    EXPECT_FALSE(IsWindowEnabled(Item(w, CharaControlId)));
    Type(w, EntryNameId, "edited");
    Press(w, PSBTN_OK);
    EXPECT_EQ(Stage.m_CharaLayer[cell].name, "edited");
    EXPECT_EQ(StageEdit.m_StageModified, 1);
    // A single undo has to bring the old name back, so the whole edit of a cell counts as one step
    // of the main window's undo.
    Command(CmdKeyUndo);
    EXPECT_EQ(Stage.m_CharaLayer[cell].name, "placed");
}

TEST_F(CharaDataWndTest, ApplyOnACommonEntryRefreshesTheStageEntriesAndCellsThatInheritIt)
{
    OpenWindows();
    // Builds a chain of two links: stage entry 1 takes from common entry 2, and cell 4 takes from
    // stage entry 1. A change to the common entry must pass through the stage entry to reach the
    // cell.
    Stage.m_StgCharaList[1] = Inheriting(PaletteCommon, 2);
    Stage.m_CharaLayer.Set(4, Inheriting(PaletteStage, 1));
    cCharaDataWnd* w = OpenEntry(0, 2);
    ASSERT_TRUE(w);
    // A common entry inherits nothing.
    EXPECT_FALSE(IsWindowEnabled(Item(w, EntrySrcKindId)));
    EXPECT_FALSE(IsWindowEnabled(Item(w, EntrySrcIndexId)));
    Type(w, EntryNameId, "common");
    // 適用 writes without closing, so the window pointer is still set further down. If the cells
    // were refreshed before the stage entries, cell 4 would copy the old name from stage entry 1,
    // and the check on the cell would fail.
    Press(w, PSBTN_APPLYNOW);
    EXPECT_EQ(CommonPalette.charas[2].name, "common");
    EXPECT_EQ(Stage.m_StgCharaList[1].name, "common");
    EXPECT_EQ(Stage.m_CharaLayer[4].name, "common");
    EXPECT_EQ(StageEdit.m_CommonPaletteModified, 1);
    EXPECT_TRUE(MainWnd->m_lpCommonChara->m_lpCharaDataWnd);
    Press(w, PSBTN_CANCEL);
}

TEST_F(CharaDataWndTest, NoInheritanceAppliedLeavesAll37FlagsZero)
{
    OpenWindows();
    // A reference into the palette, not a copy, so after 適用 it shows what the window wrote.
    cEdChara& entry = Stage.m_StgCharaList[2];
    entry = Inheriting(PaletteCommon, 1);
    // All flags start at 1, so a zero found at the end must have been written by the window.
    entry.m_bbInherit.Fill(1);
    cCharaDataWnd* w = OpenEntry(1, 2);
    ASSERT_TRUE(w);
    EXPECT_TRUE(IsWindowEnabled(Item(w, EntrySrcIndexId)));
    // Box 1028 is the one that hands the condition list to the source: while it is ticked the list
    // is greyed.
    EXPECT_EQ(SendMessageA(Item(w, 1028), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_FALSE(IsWindowEnabled(Item(w, EntryCondListId)));
    // Row 0 of the source combo means no inheritance and is stored as srcKind 0.
    Choose(w, EntrySrcKindId, 0);
    // The choice stepped to with the keys settles as the author moves on.
    PressKey(VK_TAB, kNoMods, Pump);
    EXPECT_FALSE(IsWindowEnabled(Item(w, EntrySrcIndexId)));
    EXPECT_EQ(SendMessageA(Item(w, 1028), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_TRUE(IsWindowEnabled(Item(w, EntryCondListId)));
    Press(w, PSBTN_APPLYNOW);
    EXPECT_EQ(entry.srcKind, 0);
    // The count is asserted before the loop, so that the loop does not index past the end of a
    // shorter flag list.
    ASSERT_EQ(entry.m_bbInherit.Count(), CharaInheritCount);
    for (int i = 0; i < CharaInheritCount; ++i)
        EXPECT_EQ(entry.m_bbInherit[i], 0) << i;
    Press(w, PSBTN_CANCEL);
}

TEST_F(CharaDataWndTest, APlayerCharacterHasNoConditionOrCloneRows)
{
    OpenWindows();
    Stage.m_StgCharaList[1].control = 0;
    cCharaDataWnd* w = OpenEntry(1, 1);
    ASSERT_TRUE(w);
    // The same ids are checked greyed for a player and enabled for a computer character, so a
    // control that is stuck in one state fails one of the two loops.
    const int rows[] = {EntryCondListId,  EntryCondInsertId, EntryCondEditId,  EntryCondDeleteId,
                        EntryCondJudgeId, EntryCondLatchId,  CharaCloneCountId};
    for (int id : rows)
        EXPECT_FALSE(IsWindowEnabled(Item(w, id))) << id;
    // The rows come back as soon as the combo changes, with no 適用 in between.
    Choose(w, CharaControlId, 1);
    for (int id : rows)
        EXPECT_TRUE(IsWindowEnabled(Item(w, id))) << id;
    Press(w, PSBTN_CANCEL);
}

// The author makes a character with two conditions a player: its disabled
// condition list answers a right click with no menu and no current row, and
// the conditions stay as they were.
TEST_F(CharaDataWndTest, APlayersDisabledConditionListAnswersNoRightClick)
{
    OpenWindows();
    cEdCond hp;
    hp.kind = CondStatus;
    hp.status = 1;
    cEdChara& entry = Stage.m_StgCharaList[1];
    entry.control = 1;
    entry.conditions.clear();
    // Two different values, so that a lost, doubled or swapped condition shows in the saved list.
    for (int value : {5, 7}) {
        hp.value = value;
        entry.conditions.push_back(hp);
    }
    cCharaDataWnd* w = OpenEntry(1, 1);
    ASSERT_TRUE(w);
    Choose(w, CharaControlId, 0);   // プレイヤー
    HWND list = Item(w, EntryCondListId);
    ASSERT_FALSE(IsWindowEnabled(list));
    // LB_GETSEL gives a positive number for a selected row, 0 for an unselected one and a negative
    // number on error, so "greater than 0" does not take an error for a selection.
    ASSERT_GT(SendMessageA(list, LB_GETSEL, 0, 0), 0);

    EXPECT_TRUE(RightClickListRow(list, 1, {VK_ESCAPE}, [] { Pump(); }).empty()) << "a menu opened";
    EXPECT_GT(SendMessageA(list, LB_GETSEL, 0, 0), 0);
    EXPECT_EQ(SendMessageA(list, LB_GETSEL, 1, 0), 0) << "the clicked row became current";
    EXPECT_EQ(SendMessageA(list, LB_GETCARETINDEX, 0, 0), 0);
    EXPECT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 3) << "two conditions and the append row";
    // Left with OK, not キャンセル, so that the list is really written back: a player keeps conditions
    // it cannot edit at the moment.
    Press(w, PSBTN_OK);
    const cVector<cEdCond>& saved = Stage.m_StgCharaList[1].conditions;
    ASSERT_EQ(saved.Count(), 2);
    EXPECT_EQ(saved[0].value, 5);
    EXPECT_EQ(saved[1].value, 7);
}

TEST_F(CharaDataWndTest, CancelOnPage4ReopensTheNextWindowOnPage4)
{
    OpenWindows();
    cCharaDataWnd* w = OpenEntry(1, 1);
    ASSERT_TRUE(w);
    // Pages count from zero, so page 4 is index 3. RememberedPage is static and outlives a window;
    // this check needs it to be 0 when the test starts.
    EXPECT_EQ(w->GetCurPage(), 0);
    ClickSheetTab(w->m_hSheet, 3, [] { Pump(); });
    ASSERT_EQ(w->GetCurPage(), 3);
    Press(w, PSBTN_CANCEL);
    EXPECT_EQ(cCharaDataWnd::RememberedPage, 3);
    // The second window is opened on the common palette while the first was on the stage palette:
    // both share one remembered page.
    w = OpenEntry(0, 1);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->GetCurPage(), 3);
    Press(w, PSBTN_CANCEL);
}

TEST_F(CharaDataWndTest, RowsCopiedInOneWindowPasteInTheNext)
{
    OpenWindows();
    cEdCond hp;
    hp.kind = CondStatus;
    hp.status = 1;
    Stage.m_StgCharaList[1].conditions.push_back(hp);
    Stage.m_StgCharaList[1].conditions.push_back(hp);
    cCharaDataWnd* w = OpenEntry(1, 1);
    ASSERT_TRUE(w);
    EXPECT_EQ(SendMessageA(Item(w, EntryCondListId), LB_GETCOUNT, 0, 0), 3);   // and the append row
    // With two conditions in the list only the current row is copied, hence the clipboard count of
    // 1 below.
    ListCommand(w, 'C');
    Press(w, PSBTN_CANCEL);
    // The clipboard belongs to StageEdit and not to the window, so キャンセル leaves it filled for the
    // next window.
    EXPECT_EQ(StageEdit.m_CondClipboard.Count(), 1);

    w = OpenEntry(1, 2);
    ASSERT_TRUE(w);
    ListCommand(w, 'V');
    Press(w, PSBTN_OK);
    ASSERT_EQ(Stage.m_StgCharaList[2].conditions.Count(), 1);
    EXPECT_EQ(Stage.m_StgCharaList[2].conditions[0].kind, CondStatus);
}

// What the chooser showed while a condition was edited.
bool g_ChooserShown = false;
// The hook, the kind and the result are globals because neither a hook procedure nor a timer
// callback is given a pointer to the test's own data.
HHOOK g_Hook = nullptr;
int g_ChooseKind = 0;
bool g_DistanceEnabled = false;

LRESULT CALLBACK WatchShow(int code, WPARAM wParam, LPARAM lParam)
{
    // For this kind of hook lParam points to the message about to be delivered. A WM_SHOWWINDOW
    // with a nonzero wParam means the window is being shown, not hidden.
    const CWPSTRUCT* m = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && m && m->message == WM_SHOWWINDOW && m->wParam) {
        char title[32] = {};
        GetWindowTextA(m->hwnd, title, sizeof title);
        // The whole title is compared, as the kind dialogs' titles, such as "ステータス条件", contain the
        // chooser's title too.
        if (std::string(title) == "条件")
            g_ChooserShown = true;
    }
    // Every call is passed on, whatever was seen, so that other hooks still get the message.
    return CallNextHookEx(g_Hook, code, wParam, lParam);
}

// Presses the chooser's button of g_ChooseKind once the chooser is up.
void CALLBACK PressKind(HWND, UINT, UINT_PTR id, DWORD)
{
    HWND chooser = FindWindowA(nullptr, "条件");
    if (!chooser || !IsWindowVisible(chooser))
        return;
    // Until the chooser is visible the callback returns and waits for the next tick. Once it is,
    // the timer ends before the click is queued, so that a later tick cannot press a second time.
    KillTimer(nullptr, id);
    g_DistanceEnabled = IsWindowEnabled(GetDlgItem(chooser, CondKindButtonIds[CondDistance])) != 0;
    QueueClick(GetDlgItem(chooser, CondKindButtonIds[g_ChooseKind]));
}

TEST_F(CharaDataWndTest, EditingAStatusConditionGoesStraightToItsDialog)
{
    OpenWindows();
    cEdCond hp;
    hp.kind = CondStatus;
    hp.status = 1;
    // The value 7 marks this condition, so that it can be told from the one inserted later.
    hp.value = 7;
    Stage.m_StgCharaList[1].conditions.push_back(hp);
    cCharaDataWnd* w = OpenEntry(1, 1);
    ASSERT_TRUE(w);
    g_ChooserShown = false;
    g_Hook = SetWindowsHookExA(WH_CALLWNDPROC, WatchShow, nullptr, GetCurrentThreadId());
    // The answer is armed before the click, because the click runs the modal dialog and returns
    // only when that has closed.
    WhenOpen("ステータス条件", [](HWND dlg) { ClickItem(dlg, 1000); });
    Click(w, EntryCondEditId);
    EXPECT_FALSE(g_ChooserShown);

    // A new condition shows the chooser; its button runs the kind.
    g_ChooseKind = CondSituation;
    // Without a window SetTimer ignores the id passed in and returns a new one, which the callback
    // also receives. The chooser's own message loop dispatches the ticks while the click below is
    // still running.
    const UINT_PTR timer = SetTimer(nullptr, 0, 20, PressKind);
    WhenOpen("ステータス条件3", [](HWND dlg) { ClickItem(dlg, 1000); });
    Click(w, EntryCondInsertId);
    // Ends the timer in case the chooser did not appear; if the callback has already ended it,
    // this call just fails.
    KillTimer(nullptr, timer);
    UnhookWindowsHookEx(g_Hook);
    EXPECT_TRUE(g_ChooserShown);
    // Distance conditions: on the character layer they are offered.
    EXPECT_TRUE(g_DistanceEnabled);
    Press(w, PSBTN_OK);
    const cVector<cEdCond>& conds = Stage.m_StgCharaList[1].conditions;
    ASSERT_EQ(conds.Count(), 2);
    // A new condition goes in before the current row, so it becomes number 0 and the status
    // condition moves to number 1.
    EXPECT_EQ(conds[0].kind, CondSituation);
    EXPECT_EQ(conds[1].kind, CondStatus);
    EXPECT_EQ(conds[1].value, 7);
}

TEST_F(CharaDataWndTest, AnEntryWithoutFlowsGetsOneEvenWhenCancelled)
{
    OpenWindows();
    // The flow has to be there after キャンセル too, so adding it is not one of the edits that キャンセル
    // drops.
    Stage.m_StgCharaList[3].flows.clear();
    cCharaDataWnd* w = OpenEntry(1, 3);
    ASSERT_TRUE(w);
    Press(w, PSBTN_CANCEL);
    EXPECT_EQ(Stage.m_StgCharaList[3].flows.Count(), 1);
}

}

namespace {

TEST_F(CharaDataWndTest, ADefaultEntryIsEditedWithoutSteppingInheritanceOrControlType)
{
    OpenWindows();
    // PrjOption is global, so the default is put back at the end. The one ASSERT in between stands
    // before the first edit and can leave nothing changed in it.
    const cEdChara saved = PrjOption.defChara;
    cBlockDataWnd* blockWnd = nullptr;
    cCharaDataWnd* charaWnd = nullptr;
    cItemDataWnd* itemWnd = nullptr;
    // Takes one pointer for each kind of window and sets the one that fits EntryChara. That
    // pointer becomes null again when the window closes, so the local must live until then.
    OpenDefaultEntry(EntryChara, MainWnd, &WindowManager, blockWnd, charaWnd, itemWnd);
    Pump();
    ASSERT_TRUE(charaWnd);
    cCharaDataWnd* w = charaWnd;
    EXPECT_EQ(w->Context().source, EntrySourceDefault);
    EXPECT_FALSE(IsWindowEnabled(MainWnd->m_hWnd));
    for (int id : {EntryStepLeftId, EntryStepRightId, EntryNoLabelId})
        EXPECT_FALSE(IsWindowVisible(Item(w, id))) << id;
    for (int id : {EntrySrcKindId, EntrySrcIndexId, CharaControlId})
        EXPECT_FALSE(IsWindowEnabled(Item(w, id))) << id;
    Type(w, EntryNameId, "default");
    Press(w, PSBTN_OK);
    EXPECT_FALSE(charaWnd);
    EXPECT_EQ(PrjOption.defChara.name, "default");
    EXPECT_EQ(StageEdit.m_StageModified, 0);
    EXPECT_TRUE(IsWindowEnabled(MainWnd->m_hWnd));
    PrjOption.defChara = saved;
}

TEST_F(CharaDataWndTest, TickingTheConditionBoxShowsTheSourcesConditionsAndUntickingKeepsThem)
{
    OpenWindows();
    cEdCond distance;
    distance.kind = CondDistance;
    CommonPalette.charas[1].conditions.push_back(distance);
    cEdChara& entry = Stage.m_StgCharaList[2];
    // Only the source is set here, and the inheritance flags are left as they were, so the
    // condition box starts unticked.
    entry.srcKind = PaletteCommon;
    entry.srcIndex = 1;
    cCharaDataWnd* w = OpenEntry(1, 2);
    ASSERT_TRUE(w);
    HWND list = Item(w, EntryCondListId);
    // One row is the append row alone: the entry has no conditions of its own yet. Ticking the box
    // adds the source's distance condition, which makes two.
    EXPECT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 1);
    Click(w, 1028);
    EXPECT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 2);
    for (int id : {EntryCondListId, EntryCondInsertId, EntryCondJudgeId, EntryCondLatchId})
        EXPECT_FALSE(IsWindowEnabled(Item(w, id))) << id;
    Click(w, 1028);
    EXPECT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 2);
    for (int id : {EntryCondListId, EntryCondInsertId, EntryCondJudgeId, EntryCondLatchId})
        EXPECT_TRUE(IsWindowEnabled(Item(w, id))) << id;
    char row[128] = {};
    SendMessageA(list, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(row));
    EXPECT_STREQ(row, "距離条件 ： 主人公 が 横 0 以内");
    Press(w, PSBTN_OK);
    // The condition shown from the source was stored as the entry's own, although the box had been
    // unticked again before OK.
    EXPECT_EQ(entry.conditions.Count(), 1);
}

}
