// Pages 2 and 3 of the character data window and the character group
// window, through the real windows: the inheritance boxes follow the source
// chosen on page 1, the graphic kind narrows the graphic controls, the
// control type decides what a player character may set, and the group
// window shows the groups of the placed characters and passes the main
// window's keys on.
#include "app/appglobals_win.h"
#include "app/appobjects_win.h"
#include "app/programstage.h"
#include "app/projectload.h"
#include "app/startup_win.h"
#include "data/cmdcatalog.h"
#include "data/datacontext.h"
#include "data/edcommand.h"
#include "data/edcond.h"
#include "data/edmove.h"
#include "editor/entries/charabasicpage_win.h"
#include "editor/entries/charadatawnd_win.h"
#include "editor/entries/charaflowpage_win.h"
#include "editor/entries/charagroupscan.h"
#include "editor/entries/condids.h"
#include "editor/entries/entryids.h"
#include "editor/entries/entrywndopen_win.h"
#include "editor/flows/cmdpickerrows.h"
#include "editor/flows/flowcmdids.h"
#include "editor/stage/charagroupwnd_win.h"
#include "editor/stage/mainwnd_win.h"
#include "editor/stage/mainwndrules.h"
#include "editor/stage/palettewnd_win.h"
#include "tests/support/recorder.h"
#include "tests/win/authorchoice_win.h"
#include "tests/win/authorinput_win.h"
#include "tests/win/modaldriver_win.h"
#include "tests/win/editor/entries/charawndfixture_win.h"
#include "tests/win/programtest_win.h"
#include "tests/win/rowmenu_win.h"
#include "tests/win/uitest_win.h"
#include "tests/win/wintest_util.h"

#include <commctrl.h>
#include <gtest/gtest.h>
#include <prsht.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Edits stage palette characters through the window's tabs and the modal dialogs behind them, then
// checks the rows shown and the records saved. The usual path is to fill an entry of
// Stage.m_StgCharaList, open the windows, show the page, act, and press OK or キャンセル. Item, Value
// and Text look at the current page, so ShowPage has to come first. A modal dialog is answered by
// a function given to WhenOpen before the click that opens it, since that click does not return
// until the dialog has closed. What such a function finds is kept in locals and mostly checked
// after the click.
class CharaPagesTest : public CharaWndFixture {
protected:
    // The page's tab, clicked as the author does.
    static void ShowPage(cCharaDataWnd* w, int page) { ClickSheetTab(w->m_hSheet, page, [] { Pump(); }); }
    static bool Enabled(cCharaDataWnd* w, int id) { return IsWindowEnabled(Item(w, id)) != FALSE; }
    // The number is read as signed. No success flag is asked for, so text that is not a number
    // reads as 0.
    static int Value(cCharaDataWnd* w, int id) { return static_cast<int>(GetDlgItemInt(Page(w), id, nullptr, TRUE)); }
    static std::string Text(cCharaDataWnd* w, int id)
    {
        char text[256] = {};
        GetDlgItemTextA(Page(w), id, text, sizeof text);
        return text;
    }

    // A list command's key (Ctrl and the letter), with that list holding the focus.
    static void ListKey(cCharaDataWnd* w, int list, UINT key)
    {
        BringToFront(w->m_hSheet);
        SetFocus(Item(w, list));
        PressKey(key, kCtrl, Pump);
    }
    static void SelectRow(cCharaDataWnd* w, int list, int row)
    {
        ClickListRow(Item(w, list), row, Pump);
    }
    // LB_GETTEXT copies the whole row without knowing the buffer's size, so a row must stay below
    // 256 bytes. For a row that does not exist nothing is copied and the result is empty.
    static std::string Row(cCharaDataWnd* w, int list, int row)
    {
        char text[256] = {};
        SendMessageA(Item(w, list), LB_GETTEXT, row, reinterpret_cast<LPARAM>(text));
        return text;
    }
    // The count includes the append row at the end, so a list of n records gives n + 1.
    static int Rows(cCharaDataWnd* w, int list) { return static_cast<int>(SendMessageA(Item(w, list), LB_GETCOUNT, 0, 0)); }
    // The author's hand on the current page.
    static void HandClick(cCharaDataWnd* w, int id) { ClickItemAsAuthor(Page(w), id, [] { Pump(); }); }
    static void HandChoose(cCharaDataWnd* w, int id, int row) { ChooseItemRowAsAuthor(Page(w), id, row, [] { Pump(); }); }
    static void HandType(cCharaDataWnd* w, int id, const std::string& text)
    {
        TypeOverAsAuthor(Page(w), id, text, [] { Pump(); });
    }
    static void HandSelectRow(cCharaDataWnd* w, int list, int row) { ClickListRow(Item(w, list), row, [] { Pump(); }); }
    // Takes a copy of all the texts, append row included, to compare a list before and after an
    // action.
    static std::vector<std::string> AllRows(cCharaDataWnd* w, int list)
    {
        std::vector<std::string> rows;
        for (int i = 0; i < Rows(w, list); ++i)
            rows.push_back(Row(w, list, i));
        return rows;
    }
    // Sets the kind and the value and leaves the other fields at their defaults; tests use the
    // value to tell conditions apart.
    static cEdCond Cond(int kind, int value)
    {
        cEdCond c;
        c.kind = static_cast<int8_t>(kind);
        c.value = value;
        return c;
    }
    // The stage palette's character 2, given one flow without commands, in
    // its window on page 4.
    static cCharaDataWnd* OpenOnOneFlow()
    {
        cEdChara& entry = Stage.m_StgCharaList[2];
        entry.flows.clear();
        entry.flows.push_back(FlowWith(0));
        cCharaDataWnd* w = OpenEntry(1, 2);
        // A null window is handed back as it is, and the calling tests assert on it.
        if (w)
            ShowPage(w, 3);
        return w;
    }
    // The commands differ in their time, 10 + i: FlowWith(3) gives 10, 11 and 12. After a cut or a
    // delete the times left tell which command went.
    static cEdFlow FlowWith(int commands)
    {
        cEdFlow f;
        for (int i = 0; i < commands; ++i) {
            cEdCommand c;
            c.cmdGroup = 0;
            c.cmdNumber = 1;
            c.time = static_cast<int16_t>(10 + i);
            f.commands.push_back(c);
        }
        return f;
    }
};

TEST_F(CharaPagesTest, NoInheritanceOnPageOneDisablesTheBoxesOfTheLaterPages)
{
    OpenWindows();
    cEdChara& entry = Stage.m_StgCharaList[2];
    // The entry starts with a source, so the boxes can be seen enabled first and greyed after the
    // source is dropped.
    entry = Inheriting(PaletteCommon, 1);
    cCharaDataWnd* w = OpenEntry(1, 2);
    ASSERT_TRUE(w);
    ShowPage(w, 1);
    for (int id : LookBoxIds)
        EXPECT_TRUE(Enabled(w, id)) << id;
    ShowPage(w, 0);
    // The choice is made on page 1 while page 2 has already been shown once, so a page that reads
    // the source only when it is first built would fail here.
    Choose(w, EntrySrcKindId, 0);
    for (int page : {1, 2}) {
        ShowPage(w, page);
        for (int id : {1024, 1025, 1034, 1035, 11036})
            EXPECT_FALSE(Enabled(w, id)) << page << " " << id;
    }
    ShowPage(w, 1);
    // Dropping the source greys the boxes but not the page's own controls, which the author now
    // has to set by hand.
    EXPECT_TRUE(Enabled(w, LookGraphicKindId));
    Press(w, PSBTN_CANCEL);
}

TEST_F(CharaPagesTest, TheGraphicKindNarrowsNumberOffsetAndPicker)
{
    OpenWindows();
    cEdChara& entry = Stage.m_StgCharaList[2];
    entry.graphicSheet = 1;
    entry.graphicNo = 50;
    entry.graphicOffset = 10;
    entry.control = 1;
    cCharaDataWnd* w = OpenEntry(1, 2);
    ASSERT_TRUE(w);
    ShowPage(w, 1);
    EXPECT_TRUE(Enabled(w, LookGraphicOffsetId));
    EXPECT_EQ(Value(w, LookGraphicOffsetId), 10);
    // A block graphic has no offset, but it can be picked, and the number 50 stays when the kind
    // changes.
    Choose(w, LookGraphicKindId, 0);   // ブロック
    EXPECT_FALSE(Enabled(w, LookGraphicOffsetId));
    EXPECT_TRUE(Enabled(w, LookGraphicPickId));
    EXPECT_EQ(Value(w, LookGraphicNoId), 50);
    Choose(w, LookGraphicKindId, 4);   // 専用bmp: no picker
    EXPECT_TRUE(Enabled(w, LookGraphicOffsetId));
    EXPECT_FALSE(Enabled(w, LookGraphicPickId));
    // The mark number goes with the mark.
    Choose(w, LookMarkModeId, 0);
    EXPECT_FALSE(Enabled(w, LookMarkNoId));
    EXPECT_FALSE(Enabled(w, LookMarkPickId));
    // The mark is left on, so that OK has a mark mode of 1 to store.
    Choose(w, LookMarkModeId, 1);
    EXPECT_TRUE(Enabled(w, LookMarkNoId));
    // A computer character acts as a block and has no sight.
    EXPECT_TRUE(Enabled(w, LookBlockId));
    EXPECT_FALSE(Enabled(w, LookSightId));
    EXPECT_FALSE(Enabled(w, LookSightRangeId));
    // Back to the kind the entry started with, so the sheet saved must be 1 again after the detour
    // through kinds 0 and 4.
    Choose(w, LookGraphicKindId, 1);
    // The stored value is not the row number: row 2 is saved as 3.
    Choose(w, LookGiantId, 2);   // ×9
    Press(w, PSBTN_OK);
    EXPECT_EQ(Stage.m_StgCharaList[2].graphicSheet, 1);
    EXPECT_EQ(Stage.m_StgCharaList[2].giant, 3);
    EXPECT_EQ(Stage.m_StgCharaList[2].markMode, 1);
}

TEST_F(CharaPagesTest, APlayerCharacterHasNoActionGroupScoreOrItem)
{
    OpenWindows();
    // A player and a computer character side by side, so one step to the right changes the control
    // type under an open window.
    Stage.m_StgCharaList[1].control = 0;
    Stage.m_StgCharaList[2].control = 1;
    Stage.m_StgCharaList[2].hasGroup = 0;
    const int rows[] = {AbilityActRangeId, AbilityActJudgeId, AbilityHasGroupId, AbilityScoreId, AbilityHoldsItemId};
    cCharaDataWnd* w = OpenEntry(1, 1);
    ASSERT_TRUE(w);
    ShowPage(w, 2);
    for (int id : rows)
        EXPECT_FALSE(Enabled(w, id)) << id;
    // The group number is checked apart from the others, because it also hangs on the group box:
    // it stays greyed for the computer character too until that box is ticked.
    EXPECT_FALSE(Enabled(w, AbilityGroupId));
    EXPECT_TRUE(Enabled(w, AbilityHpId));
    // The player has a sight and is no block.
    ShowPage(w, 1);
    EXPECT_TRUE(Enabled(w, LookSightId));
    EXPECT_FALSE(Enabled(w, LookBlockId));
    // The step is made from page 2, and page 3 is looked at afterwards, so stepping has to renew a
    // page that is not in front.
    Click(w, EntryStepRightId);   // entry 2, a computer character
    ShowPage(w, 2);
    for (int id : rows)
        EXPECT_TRUE(Enabled(w, id)) << id;
    EXPECT_FALSE(Enabled(w, AbilityGroupId));
    Click(w, AbilityHasGroupId);
    EXPECT_TRUE(Enabled(w, AbilityGroupId));
    TypeOverAsAuthor(Page(w), AbilityGroupId, "12");
    // 0 is below the lowest HP and is saved as 1, while the score takes a negative number as
    // typed.
    TypeOverAsAuthor(Page(w), AbilityHpId, "0");
    TypeOverAsAuthor(Page(w), AbilityScoreId, "-500");
    Pump();
    Press(w, PSBTN_OK);
    const cEdChara& saved = Stage.m_StgCharaList[2];
    EXPECT_EQ(saved.hasGroup, 1);
    EXPECT_EQ(saved.groupNo, 12);
    EXPECT_EQ(saved.hp, 1);
    EXPECT_EQ(saved.score, -500);
}

TEST_F(CharaPagesTest, TheGroupWindowShowsTheUsedGroupsAndPassesTheMainKeysOn)
{
    OpenWindows();
    cCharaGroupWnd* groups = MainWnd->m_lpCharaGroup;
    ASSERT_TRUE(groups && groups->m_hWnd);
    // The group number and the switch that makes it count are set apart, so that a character can
    // carry a number without belonging to the group.
    auto place = [](int cell, int group, int on) {
        cEdChara c;
        c.graphicNo = 1;
        c.groupNo = static_cast<int16_t>(group);
        c.hasGroup = static_cast<int8_t>(on);
        Stage.m_CharaLayer.Set(cell, c);
    };
    // Painting is what reads the character layer and sets the boxes. Calling it directly does away
    // with waiting for a paint message.
    groups->OnPaint();
    for (int g = 0; g < CharaGroupCount; ++g)
        EXPECT_EQ(IsDlgButtonChecked(groups->m_hWnd, CharaGroupCtrlId(g)), BST_UNCHECKED) << g;
    char text[8] = {};
    GetDlgItemTextA(groups->m_hWnd, CharaGroupCtrlId(41), text, sizeof text);
    EXPECT_STREQ(text, "41");
    // Two characters share group 5, one is in 59, and the last carries the number 9 with its group
    // switched off. So exactly the boxes 5 and 59 may be ticked.
    place(3, 5, 1);
    place(4, 5, 1);
    place(5, 59, 1);
    place(6, 9, 0);
    groups->OnPaint();
    for (int g = 0; g < CharaGroupCount; ++g)
        EXPECT_EQ(IsDlgButtonChecked(groups->m_hWnd, CharaGroupCtrlId(g)) == BST_CHECKED, g == 5 || g == 59) << g;
    // Alt+F4 asks the window to close: it stays.
    BringToFront(groups->m_hWnd);
    PressKey(VK_F4, kAlt, Pump);
    EXPECT_TRUE(IsWindow(groups->m_hWnd));
    // Ctrl+Z in the group window undoes the last map edit.
    StageEdit.PushSnapshot(LayerMaskChara);
    Stage.m_CharaLayer.Set(7, Stage.m_CharaLayer[3]);
    // Makes sure that there is something to undo: the copy in cell 7 has group 5, and the cell was
    // empty, with group 0, before.
    ASSERT_EQ(Stage.m_CharaLayer[7].groupNo, 5);
    BringToFront(groups->m_hWnd);
    PressKey('Z', kCtrl, Pump);
    EXPECT_EQ(Stage.m_CharaLayer[7].groupNo, 0);
}

TEST_F(CharaPagesTest, TheTimingNoteAndGroupFollowTheTiming)
{
    OpenWindows();
    cEdChara& entry = Stage.m_StgCharaList[2];
    entry.flows.clear();
    cEdFlow f = FlowWith(2);
    f.group = 3;
    entry.flows.push_back(f);
    cCharaDataWnd* w = OpenEntry(1, 2);
    ASSERT_TRUE(w);
    ShowPage(w, 3);
    // The row reads flow number, command count, group and ID. Group 3 shows as the small letter c,
    // and no ID shows as a dash.
    EXPECT_EQ(Row(w, FlowListId, 0), "1 ×2 c -");
    EXPECT_TRUE(Enabled(w, FlowGroupId));
    Choose(w, FlowTimingId, 3);   // 死亡した時
    char note[128] = {};
    GetDlgItemTextA(Page(w), FlowNoteId, note, sizeof note);
    EXPECT_STREQ(note, "※実行時間0の並列実行コマンド（P-0）のみ実行可");
    EXPECT_FALSE(Enabled(w, FlowGroupId));
    // With the timing changed, the group goes from the row at once, and not just from the enabled
    // state of its control.
    EXPECT_EQ(Row(w, FlowListId, 0), "1 ×2 - -");
    Choose(w, FlowTimingId, 0);
    // The control comes back, but the former group does not: the group dropped by timing 3 is
    // saved as 0 below.
    EXPECT_TRUE(Enabled(w, FlowGroupId));
    // A new ID shows in the flow's row at once.
    Choose(w, FlowIdComboId, 3);
    // IDs show as capital letters, so ID 3 is C where group 3 was c.
    EXPECT_EQ(Row(w, FlowListId, 0), "1 ×2 - C");
    Press(w, PSBTN_OK);
    ASSERT_EQ(Stage.m_StgCharaList[2].flows.Count(), 1);
    EXPECT_EQ(Stage.m_StgCharaList[2].flows[0].timing, 0);
    EXPECT_EQ(Stage.m_StgCharaList[2].flows[0].flowId, 3);
    EXPECT_EQ(Stage.m_StgCharaList[2].flows[0].group, 0);
}

TEST_F(CharaPagesTest, TheFlowListKeepsOneToNineHundredNinetyNineFlows)
{
    OpenWindows();
    cEdChara& entry = Stage.m_StgCharaList[2];
    cCharaDataWnd* w = OpenOnOneFlow();
    ASSERT_TRUE(w);
    // Deleting the only flow must leave one, since an entry keeps at least one flow.
    Click(w, FlowDeleteId);
    EXPECT_EQ(Rows(w, FlowListId), 2);   // the flow and the append row
    Press(w, PSBTN_CANCEL);
    // Filled after the first window has closed and before the next opens, so that the window
    // starts from the full list.
    entry.flows.assign(999, FlowWith(0));
    w = OpenEntry(1, 2);
    ASSERT_TRUE(w);
    ShowPage(w, 3);
    // At 999 flows the insert has no effect, and OK must save the same number.
    Click(w, FlowInsertId);
    Press(w, PSBTN_OK);
    EXPECT_EQ(Stage.m_StgCharaList[2].flows.Count(), 999);
}

TEST_F(CharaPagesTest, CommandsCutInOneFlowPasteIntoAnother)
{
    OpenWindows();
    cEdChara& entry = Stage.m_StgCharaList[2];
    entry.flows.clear();
    // The commands have the times 10, 11 and 12. Row 1, time 11, is cut, which leaves 10 and 12,
    // and 11 turns up in the second flow.
    entry.flows.push_back(FlowWith(3));
    entry.flows.push_back(FlowWith(0));
    cCharaDataWnd* w = OpenEntry(1, 2);
    ASSERT_TRUE(w);
    ShowPage(w, 3);
    EXPECT_EQ(Rows(w, FlowCmdListId), 4);
    SelectRow(w, FlowCmdListId, 1);
    ListKey(w, FlowCmdListId, 'X');
    EXPECT_EQ(Row(w, FlowListId, 0), "1 ×2 - -");
    SelectRow(w, FlowListId, 1);
    // The second flow has no commands, so the one row is the append row. Pasting there adds the
    // command at the end.
    EXPECT_EQ(Rows(w, FlowCmdListId), 1);
    SelectRow(w, FlowCmdListId, 0);
    ListKey(w, FlowCmdListId, 'V');
    EXPECT_EQ(Row(w, FlowListId, 1), "2 ×1 - -");
    Press(w, PSBTN_OK);
    const cEdChara& saved = Stage.m_StgCharaList[2];
    ASSERT_EQ(saved.flows.Count(), 2);
    ASSERT_EQ(saved.flows[0].commands.Count(), 2);
    ASSERT_EQ(saved.flows[1].commands.Count(), 1);
    EXPECT_EQ(saved.flows[1].commands[0].time, 11);
    EXPECT_EQ(saved.flows[0].commands[1].time, 12);
}

TEST_F(CharaPagesTest, KeyConditionsAreInsertedEditedAndKeptOnlyOnOk)
{
    OpenWindows();
    cCharaDataWnd* w = OpenOnOneFlow();
    ASSERT_TRUE(w);
    // Whether 押している時間 and "～" take a number (start, end): before the
    // unbounded box is ticked, with it ticked, and with it unticked again.
    using sTimeFields = std::pair<bool, bool>;
    // Filled inside the dialog and compared after the click, because the controls are gone by
    // then.
    sTimeFields bounded, unbounded, boundedAgain;
    auto fields = [](HWND dlg) {
        return sTimeFields{IsWindowEnabled(GetDlgItem(dlg, KeyCondFromId)) != FALSE,
                           IsWindowEnabled(GetDlgItem(dlg, KeyCondToId)) != FALSE};
    };
    int raisedMinimum = 0;
    // The function runs while the click on the insert button is still waiting, so it may use the
    // test's locals by reference.
    WhenOpen("キー条件", [&](HWND dlg) {
        TypeOverAsAuthor(dlg, KeyCondFromId, "5");
        TypeOverAsAuthor(dlg, KeyCondToId, "10");
        ChooseRow(GetDlgItem(dlg, KeyCondKeyIds[1]), 1);    // ← 押
        ChooseRow(GetDlgItem(dlg, KeyCondKeyIds[11]), 1);   // Z 押
        // "～" cannot lie before the start.
        TypeOverAsAuthor(dlg, KeyCondFromId, "20");
        raisedMinimum = static_cast<int>(GetDlgItemInt(dlg, KeyCondToId, nullptr, TRUE));
        TypeOverAsAuthor(dlg, KeyCondFromId, "1");
        TypeOverAsAuthor(dlg, KeyCondToId, "10");
        bounded = fields(dlg);
        ::Click(GetDlgItem(dlg, KeyCondUnboundedId));
        unbounded = fields(dlg);
        ::Click(GetDlgItem(dlg, KeyCondUnboundedId));
        boundedAgain = fields(dlg);
        ClickItem(dlg, KeyCondOkId);
    });
    Click(w, FlowKeyInsertId);
    DisarmModalActions();
    // The extra parentheses keep the macro from splitting the braces at their comma into two
    // arguments.
    EXPECT_EQ(bounded, (sTimeFields{true, true}));
    EXPECT_EQ(unbounded, (sTimeFields{false, false}));
    EXPECT_EQ(boundedAgain, (sTimeFields{true, true}));
    EXPECT_EQ(raisedMinimum, 20);
    // The new key condition and the append row.
    ASSERT_EQ(Rows(w, FlowKeyListId), 2);
    EXPECT_EQ(Row(w, FlowKeyListId, 0), "1～10 ： ← + Z");
    // Cancel keeps the row as it was; a cancelled insert takes its row away.
    SelectRow(w, FlowKeyListId, 0);
    // Changes the state of Z and then cancels, so a dialog that wrote into the record directly
    // would be caught by the row check.
    WhenOpen("キー条件", [](HWND dlg) {
        ChooseRow(GetDlgItem(dlg, KeyCondKeyIds[11]), 2);
        ClickItem(dlg, KeyCondCancelId);
    });
    Click(w, FlowKeyEditId);
    DisarmModalActions();
    EXPECT_EQ(Row(w, FlowKeyListId, 0), "1～10 ： ← + Z");
    // Escape cancels as キャンセル does.
    WhenOpen("キー条件", [](HWND dlg) { CloseWithKey(dlg, VK_ESCAPE); });
    Click(w, FlowKeyInsertId);
    DisarmModalActions();
    EXPECT_EQ(Rows(w, FlowKeyListId), 2);
    Press(w, PSBTN_OK);
    const cEdFlow& saved = Stage.m_StgCharaList[2].flows[0];
    ASSERT_EQ(saved.keyConditions.Count(), 1);
    // Still 1 as first chosen, although the cancelled edit had picked row 2 for the same key.
    EXPECT_EQ(saved.keyConditions[0].keyStates[11], 1);
    EXPECT_EQ(saved.keyConditions[0].pressMax, 10);
}

// "～", whose lowest value is the start: a number typed into it reads as
// typed, however its first digits compare with the start; one below the
// start reads as the start once Tab moves on, and OK, by Enter with the focus
// still in the field too, stores the start.
TEST_F(CharaPagesTest, TheKeyConditionsEndTakesNumbersTypedDigitByDigit)
{
    OpenWindows();
    cEdChara& entry = Stage.m_StgCharaList[2];
    entry.flows.clear();
    entry.flows.push_back(FlowWith(0));
    cEdKeyCond k;
    k.pressMin = 1;
    k.pressMax = 500;
    k.keyStates[12] = 1;
    entry.flows[0].keyConditions.push_back(k);
    cCharaDataWnd* w = OpenEntry(1, 2);
    ASSERT_TRUE(w);
    ShowPage(w, 3);
    // The cases run one after another on the same key condition, so each begins with the times the
    // one before it saved: the first with 1 to 500, the second with 5 to 12.
    const struct {
        const char* from;
        const char* to;
        bool enter;
        const char* shown;   // while the author types
        const char* left;    // after Tab
        const char* row;
    } cases[] = {
        {"5", "12", false, "12", "12", "5～12"},
        {"30", "100", false, "100", "100", "30～100"},
        {"30", "7", false, "7", "30", "30～30"},
        {"30", "45", true, "45", "", "30～45"},
        {"30", "7", true, "7", "", "30～30"},
    };
    for (const auto& c : cases) {
        std::string shown, left;
        WhenOpen("キー条件", [&](HWND dlg) {
            // The start is typed first, because it sets the lowest value that the end can take. In
            // the second case 30 is above the old end of 12 before 100 is typed.
            TypeOverAsAuthor(dlg, KeyCondFromId, c.from);
            TypeOverAsAuthor(dlg, KeyCondToId, c.to);
            char text[16] = {};
            GetDlgItemTextA(dlg, KeyCondToId, text, sizeof text);
            shown = text;
            // Enter closes the dialog, so the function has to stop here and leaves the text after
            // Tab empty, as the table expects.
            if (c.enter) {
                CloseWithKey(dlg, VK_RETURN);
                return;
            }
            // Leaving the field is what settles it: 7 with a start of 30 reads 7 before Tab and 30
            // after.
            PressKey(VK_TAB);
            GetDlgItemTextA(dlg, KeyCondToId, text, sizeof text);
            left = text;
            ClickItem(dlg, KeyCondOkId);
        });
        SelectRow(w, FlowKeyListId, 0);
        Click(w, FlowKeyEditId);
        DisarmModalActions();
        EXPECT_EQ(shown, c.shown) << c.from << "～" << c.to;
        EXPECT_EQ(left, c.left) << c.from << "～" << c.to;
        // Only the start of the row is compared, for as many bytes as the expected text has, as
        // the keys follow the times.
        EXPECT_EQ(Row(w, FlowKeyListId, 0).substr(0, strlen(c.row)), c.row) << c.from << "～" << c.to;
    }
    Press(w, PSBTN_OK);
    const cEdFlow& saved = Stage.m_StgCharaList[2].flows[0];
    ASSERT_EQ(saved.keyConditions.Count(), 1);
    // Both times come from the last case, in which 30 and 7 were confirmed by Enter.
    EXPECT_EQ(saved.keyConditions[0].pressMin, 30);
    EXPECT_EQ(saved.keyConditions[0].pressMax, 30);
}

// A key condition stored with "1～∞" ticked opens with both times locked;
// unticking the box gives them back with the stored numbers.
TEST_F(CharaPagesTest, AnUnboundedKeyConditionOpensWithItsTimesLocked)
{
    OpenWindows();
    cEdChara& entry = Stage.m_StgCharaList[2];
    entry.flows.clear();
    entry.flows.push_back(FlowWith(0));
    cEdKeyCond k;
    k.pressMin = 5;
    k.pressMax = 12;
    k.pressUnbounded = 1;
    k.keyStates[12] = 1;
    entry.flows[0].keyConditions.push_back(k);
    cCharaDataWnd* w = OpenEntry(1, 2);
    ASSERT_TRUE(w);
    ShowPage(w, 3);
    // Each flag starts as the opposite of what is expected, so the test also fails if the dialog
    // does not open.
    bool fromOn = true, toOn = true, fromAgain = false, toAgain = false;
    std::string from, to;
    WhenOpen("キー条件", [&](HWND dlg) {
        fromOn = IsWindowEnabled(GetDlgItem(dlg, KeyCondFromId)) != FALSE;
        toOn = IsWindowEnabled(GetDlgItem(dlg, KeyCondToId)) != FALSE;
        ::Click(GetDlgItem(dlg, KeyCondUnboundedId));
        fromAgain = IsWindowEnabled(GetDlgItem(dlg, KeyCondFromId)) != FALSE;
        toAgain = IsWindowEnabled(GetDlgItem(dlg, KeyCondToId)) != FALSE;
        char text[16] = {};
        // The fields show 5 and 12 after unticking, so the numbers were kept while the box locked
        // them.
        GetDlgItemTextA(dlg, KeyCondFromId, text, sizeof text);
        from = text;
        GetDlgItemTextA(dlg, KeyCondToId, text, sizeof text);
        to = text;
        ClickItem(dlg, KeyCondCancelId);
    });
    SelectRow(w, FlowKeyListId, 0);
    Click(w, FlowKeyEditId);
    DisarmModalActions();
    EXPECT_FALSE(fromOn);
    EXPECT_FALSE(toOn);
    EXPECT_TRUE(fromAgain);
    EXPECT_TRUE(toAgain);
    EXPECT_EQ(from, "5");
    EXPECT_EQ(to, "12");
    Press(w, PSBTN_CANCEL);
}

TEST_F(CharaPagesTest, FlowsSurviveAPaletteSaveAndReload)
{
    cEdChara& entry = Stage.m_StgCharaList[2];
    entry.flows.clear();
    cEdFlow f = FlowWith(2);
    // Timing, memo and key condition all get values of their own, so that one left out by saving
    // or loading makes the comparison below fail.
    f.timing = 3;
    f.memo = "メモ";
    cEdKeyCond k;
    k.pressMin = 2;
    k.pressMax = 8;
    k.keyStates[12] = 1;
    f.keyConditions.push_back(k);
    entry.flows.push_back(f);
    entry.flows.push_back(FlowWith(1));
    OpenWindows();
    cCharaDataWnd* w = OpenEntry(1, 2);
    ASSERT_TRUE(w);
    ShowPage(w, 3);
    SelectRow(w, FlowListId, 1);
    Type(w, FlowMemoId, "edited");
    Press(w, PSBTN_OK);
    // The reference looks into the palette itself, so this shows that OK wrote the memo before the
    // stage is saved.
    ASSERT_EQ(entry.flows[1].memo, "edited");
    ASSERT_TRUE(Stage.SaveFile("flows.stg4_693"));
    // Loaded into a stage of its own, so that nothing still in memory can stand in for a field
    // missing from the file.
    cStage loaded;
    ASSERT_TRUE(loaded.LoadFile("flows.stg4_693"));
    const cEdChara& back = loaded.m_StgCharaList[2];
    ASSERT_EQ(back.flows.Count(), 2);
    EXPECT_TRUE(cEdFlow::Equals(back.flows[0], entry.flows[0]));
    EXPECT_TRUE(cEdFlow::Equals(back.flows[1], entry.flows[1]));
}

TEST_F(CharaPagesTest, TheNestedFlowPageWritesTheFlowsOnlyOnOk)
{
    OpenWindows();
    cVector<cEdFlow> flows;
    flows.push_back(FlowWith(2));
    cEntryEditContext context =
        cEntryEditContext::ForPalette(StageEdit, Stage, CommonPalette, EntryItem, 1, 1);
    // The context keeps a pointer to the local list, which therefore must outlive both runs. The
    // edited flows go there and not into the item entry that the context is made for.
    context.nested.flows = &flows;
    context.nested.operation = 1;
    // This ID is given by the caller, and the combo for it is locked in the dialog.
    context.nested.flowId = 3;
    bool locked = false;
    std::string caption;
    WhenOpen("フローデータ", [&](HWND dlg) {
        char text[64] = {};
        GetWindowTextA(dlg, text, sizeof text);
        caption = text;
        locked = !IsWindowEnabled(GetDlgItem(dlg, FlowIdComboId));
        ChooseRow(GetDlgItem(dlg, FlowTimingId), 3);
        ClickItem(dlg, FlowCancelId);
    });
    // キャンセル returns 0 and OK returns IDOK, so a caller can tell from the result whether the list
    // was written.
    EXPECT_EQ(RunNestedFlowPage(MainWnd, &WindowManager, context), 0);
    DisarmModalActions();
    EXPECT_EQ(caption, "フローデータ");
    EXPECT_TRUE(locked);
    ASSERT_EQ(flows.Count(), 1);
    EXPECT_EQ(flows[0].timing, 0);
    // The ID from the context is not in the flow after キャンセル either; it is written together with
    // the other fields on OK.
    EXPECT_EQ(flows[0].flowId, 0);
    WhenOpen("フローデータ", [](HWND dlg) {
        ChooseRow(GetDlgItem(dlg, FlowTimingId), 3);
        ClickItem(dlg, FlowOkId);
    });
    // The same context serves again, as キャンセル left the list as it was.
    EXPECT_EQ(RunNestedFlowPage(MainWnd, &WindowManager, context), IDOK);
    DisarmModalActions();
    ASSERT_EQ(flows.Count(), 1);
    EXPECT_EQ(flows[0].timing, 3);
    // The author could not choose this ID: it is the 3 from the context.
    EXPECT_EQ(flows[0].flowId, 3);
    EXPECT_EQ(flows[0].commands.Count(), 2);
}

// Flow 1 current, a right click on flow 2 and Escape: every control shows
// flow 2, what the author then types at the end of メモ goes into flow 2
// alone, and each flow keeps the rest of its own.
TEST_F(CharaPagesTest, ARightClickedFlowIsShownAndTakesTheEditsAlone)
{
    cEdChara& entry = Stage.m_StgCharaList[2];
    entry.flows.clear();
    // The two flows differ in memo, tolerance, timing, test play flag, ID and number of commands,
    // so any field that is left over from the other flow shows.
    cEdFlow first = FlowWith(2);
    first.memo = "first";
    first.keyTolerance = 3;
    cEdFlow second = FlowWith(1);
    second.memo = "second";
    second.timing = 3;
    second.testPlayOnly = 1;
    second.flowId = 2;
    second.keyTolerance = 9;
    entry.flows.push_back(first);
    entry.flows.push_back(second);
    OpenWindows();
    cCharaDataWnd* w = OpenEntry(1, 2);
    ASSERT_TRUE(w);
    ShowPage(w, 3);
    ASSERT_EQ(Text(w, FlowMemoId), "first");

    // The result is empty if no menu opened. Escape shuts the menu without picking a command, so
    // what remains is the change of the current row.
    EXPECT_FALSE(RightClickListRow(Item(w, FlowListId), 1, {VK_ESCAPE}, [] { Pump(); }).empty())
        << "the flow list's menu";
    EXPECT_EQ(Text(w, FlowMemoId), "second");
    EXPECT_EQ(Text(w, FlowEaseId), "9");
    // The rows of both combos equal the stored numbers: timing 3 and ID 2.
    EXPECT_EQ(SendMessageA(Item(w, FlowTimingId), CB_GETCURSEL, 0, 0), 3);
    EXPECT_EQ(SendMessageA(Item(w, FlowIdComboId), CB_GETCURSEL, 0, 0), 2);
    EXPECT_EQ(IsDlgButtonChecked(Page(w), FlowTestOnlyId), BST_CHECKED);
    EXPECT_EQ(Rows(w, FlowCmdListId), 2) << "its command and the append row";

    // A click into メモ, the caret to the end, a letter typed.
    HandClick(w, FlowMemoId);
    PressKey(VK_END, kCtrl, [] { Pump(); });
    QueueText("x");
    LetInputArrive([] { Pump(); });
    Press(w, PSBTN_OK);

    const cVector<cEdFlow>& saved = Stage.m_StgCharaList[2].flows;
    ASSERT_EQ(saved.Count(), 2);
    // Flow 1 was current when the window opened, so it is the one that would take flow 2's values
    // if the controls were saved to the wrong row.
    EXPECT_EQ(saved[0].memo, "first");
    EXPECT_EQ(saved[0].keyTolerance, 3);
    EXPECT_EQ(saved[0].timing, 0);
    EXPECT_EQ(saved[0].testPlayOnly, 0);
    EXPECT_EQ(saved[0].commands.Count(), 2);
    EXPECT_EQ(saved[1].memo, "secondx");
    EXPECT_EQ(saved[1].keyTolerance, 9);
    EXPECT_EQ(saved[1].timing, 3);
    EXPECT_EQ(saved[1].testPlayOnly, 1);
    EXPECT_EQ(saved[1].flowId, 2);
    EXPECT_EQ(saved[1].commands.Count(), 1);
}

// What the author types into flow 1's メモ stays with flow 1 when a right
// click then shows flow 2: 適用 writes it there, and flow 2 keeps its own.
TEST_F(CharaPagesTest, TextTypedIntoAFlowStaysWithItWhenARightClickShowsAnother)
{
    cEdChara& entry = Stage.m_StgCharaList[2];
    entry.flows.clear();
    entry.flows.push_back(FlowWith(1));
    entry.flows.push_back(FlowWith(1));
    entry.flows[0].memo = "first";
    entry.flows[1].memo = "second";
    OpenWindows();
    cCharaDataWnd* w = OpenEntry(1, 2);
    ASSERT_TRUE(w);
    ShowPage(w, 3);
    // The memo is not left with Tab, so the right click itself has to settle the typed text into
    // flow 1 before the controls take flow 2's values.
    HandType(w, FlowMemoId, "typed");
    EXPECT_FALSE(RightClickListRow(Item(w, FlowListId), 1, {VK_ESCAPE}, [] { Pump(); }).empty())
        << "the flow list's menu";
    EXPECT_EQ(Text(w, FlowMemoId), "second");
    Press(w, PSBTN_APPLYNOW);
    const cVector<cEdFlow>& saved = Stage.m_StgCharaList[2].flows;
    ASSERT_EQ(saved.Count(), 2);
    EXPECT_EQ(saved[0].memo, "typed");
    EXPECT_EQ(saved[1].memo, "second");
    // 適用 has already written the flows and they have been checked, so キャンセル is used only to close
    // the window.
    Press(w, PSBTN_CANCEL);
}

// A right click on a command makes it current and opens the command list's
// menu where the button came up; 削除 picked from it takes that command, not
// the one current before, and 適用 writes the flow into the palette and
// marks the stage.
TEST_F(CharaPagesTest, ARightClickedCommandsMenuOpensAtTheReleaseAndItsDeleteTakesThatCommand)
{
    cEdChara& entry = Stage.m_StgCharaList[2];
    entry.flows.clear();
    entry.flows.push_back(FlowWith(3));
    OpenWindows();
    cCharaDataWnd* w = OpenEntry(1, 2);
    ASSERT_TRUE(w);
    ShowPage(w, 3);
    // The test moves the window to the screen's top left corner, so that its
    // lists are whole on the screen, where an author would drag it.
    SetWindowPos(w->m_hSheet, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    Pump();
    // Opening the window can mark the stage already, so the mark is cleared to show what 適用 does.
    StageEdit.m_StageModified = 0;
    // Row 0 is current, and row 1 is the one right-clicked. Of the times 10, 11 and 12 the delete
    // must take 11; had it followed the old current row, 11 and 12 would be left.
    DeleteRowThroughItsMenu(Item(w, FlowCmdListId), 0, 1, [] { Pump(); });
    EXPECT_EQ(Rows(w, FlowCmdListId), 3) << "two commands and the append row";
    EXPECT_EQ(Row(w, FlowListId, 0), "1 ×2 - -");
    Press(w, PSBTN_APPLYNOW);
    const cVector<cEdCommand>& saved = Stage.m_StgCharaList[2].flows[0].commands;
    ASSERT_EQ(saved.Count(), 2);
    EXPECT_EQ(saved[0].time, 10);
    EXPECT_EQ(saved[1].time, 12);
    EXPECT_EQ(StageEdit.m_StageModified, 1);
    Press(w, PSBTN_CANCEL);
}

TEST_F(CharaPagesTest, EachTimingShowsItsNoteAndOnlyAlwaysKeepsAGroup)
{
    OpenWindows();
    cEdChara& entry = Stage.m_StgCharaList[2];
    entry.flows.clear();
    entry.flows.push_back(FlowWith(1));
    cCharaDataWnd* w = OpenEntry(1, 2);
    ASSERT_TRUE(w);
    ShowPage(w, 3);
    // A timing without a note shows a single space, not an empty text.
    const std::string none = " ";
    // The timing is both the row chosen in the combo and the number stored. The caption is checked
    // with it, so a row added or moved in the combo would show here.
    struct sCase {
        int timing;
        const char* text;
        std::string note;
        bool group;
    } const cases[] = {
        {18, "ステージ開始前", "※移動・アクション系以外の並列実行コマンド（P-）のみ実行可", false},
        {17, "キャラに乗られている時", none, false},
        {19, "なし（フローの操作コマンドで実行）", none, false},
        {3, "死亡した時", "※実行時間0の並列実行コマンド（P-0）のみ実行可", false},
        {0, "常時", none, true},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.timing);
        HandChoose(w, FlowTimingId, c.timing);
        char text[128] = {}, note[128] = {};
        GetDlgItemTextA(Page(w), FlowTimingId, text, sizeof text);
        GetDlgItemTextA(Page(w), FlowNoteId, note, sizeof note);
        EXPECT_STREQ(text, c.text);
        EXPECT_EQ(note, c.note);
        EXPECT_EQ(Enabled(w, FlowGroupId), c.group);
    }
    // The loop ends on timing 0, which is also what the flow began with, so another one is chosen
    // to make the saved value tell something.
    HandChoose(w, FlowTimingId, 18);
    Press(w, PSBTN_OK);
    EXPECT_EQ(Stage.m_StgCharaList[2].flows[0].timing, 18);
}

TEST_F(CharaPagesTest, CancellingTheChooserAfterInsertLeavesTheConditionListAsItWas)
{
    OpenWindows();
    cEdChara& entry = Stage.m_StgCharaList[2];
    entry.control = 1;
    entry.conditions.clear();
    entry.conditions.push_back(Cond(1, 5));
    entry.conditions.push_back(Cond(2, 7));
    entry.flows.clear();
    entry.flows.push_back(FlowWith(0));
    // Page 1 and page 4 get the same conditions, so one copy made before the window opens serves
    // to check both lists at the end.
    entry.flows[0].conditions = entry.conditions;
    const cEdChara before = entry;
    cCharaDataWnd* w = OpenEntry(1, 2);
    ASSERT_TRUE(w);
    // Page 1's appearance conditions and page 4's flow conditions; the
    // chooser's own キャンセル, and the kind dialog's after the chooser.
    struct sCase {
        int page, list, insert;
        const char* kindDialog;
    } const cases[] = {
        {0, EntryCondListId, EntryCondInsertId, nullptr},
        {0, EntryCondListId, EntryCondInsertId, "ステージ変数条件"},
        {3, FlowCondListId, FlowCondInsertId, nullptr},
        {3, FlowCondListId, FlowCondInsertId, "ステージ変数条件"},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.page) + (c.kindDialog ? " kind" : " chooser"));
        ShowPage(w, c.page);
        // The second row is made current, so the insert lands in the middle of the list and not at
        // its end.
        SelectRow(w, c.list, 1);
        const std::vector<std::string> rows = AllRows(w, c.list);
        EXPECT_EQ(rows.size(), 3u);
        bool chooser = false, kind = false;
        int rowsMeanwhile = 0;
        // Copied out of the case, so that the function can hold both by value while the names of
        // the locals it fills stay captured by reference.
        const char* kindDialog = c.kindDialog;
        const int list = c.list;
        WhenOpen("条件", [&, kindDialog, list](HWND dlg) {
            chooser = true;
            // Counted while the chooser is open: the new row is in the list already, two
            // conditions, the new one and the append row making 4. Cancelling has to take it out
            // again.
            rowsMeanwhile = Rows(w, list);
            if (!kindDialog) {
                ::Click(GetDlgItem(dlg, IDCANCEL));
                return;
            }
            // The answer to the second dialog is armed before the button that opens it is pressed,
            // as that press waits until the dialog has closed.
            WhenOpen(kindDialog, [&](HWND kindDlg) {
                kind = true;
                ::Click(GetDlgItem(kindDlg, 1001));
            });
            ::Click(GetDlgItem(dlg, CondKindButtonIds[2]));
        });
        HandClick(w, c.insert);
        DisarmModalActions();
        EXPECT_TRUE(chooser);
        EXPECT_EQ(kind, c.kindDialog != nullptr);
        EXPECT_EQ(rowsMeanwhile, 4);
        EXPECT_EQ(AllRows(w, c.list), rows);
    }
    // OK writes the lists back, so a row that was hidden but not removed from the data would be
    // found by the comparisons.
    Press(w, PSBTN_OK);
    const cEdChara& saved = Stage.m_StgCharaList[2];
    EXPECT_TRUE(CondListsEqual(saved.conditions, before.conditions));
    EXPECT_TRUE(CondListsEqual(saved.flows[0].conditions, before.conditions));
}

// Enter presses the push button the focus is on, as in every dialog of the
// program: the first kind's as the chooser opens, the next one's after Tab.
TEST_F(CharaPagesTest, EnterOnTheFocusedButtonOfTheChooserOpensItsKind)
{
    OpenWindows();
    cCharaDataWnd* w = OpenOnOneFlow();
    ASSERT_TRUE(w);
    // The list before any insert; both cases end in a cancelled condition and have to return to
    // it.
    const std::vector<std::string> rows = AllRows(w, FlowCondListId);
    const struct {
        const char* what;
        std::vector<UINT> keys;   // before Enter
        int kind;                 // the kind whose button has the focus then
        const char* dialog;       // the caption of its dialog
    } cases[] = {
        {"as the chooser opens", {}, CondCommonVar, "コモン変数条件"},
        {"after Tab", {VK_TAB}, CondStageVar, "ステージ変数条件"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int focus = 0;
        bool opened = false;
        WhenOpen("条件", [&](HWND chooser) {
            for (UINT key : c.keys)
                QueueKey(key);
            LetInputArrive();
            // The function runs on the thread of the dialog, so GetFocus sees the chooser's focus.
            // The id is kept to tell a wrong focus from an Enter that does nothing.
            focus = GetDlgCtrlID(GetFocus());
            WhenOpen(c.dialog, [&](HWND dlg) {
                opened = true;
                ClickItem(dlg, CondCancelId);
            });
            // The chooser's own loop takes the key; the kind's dialog has
            // been opened and cancelled again when it has arrived.
            QueueKey(VK_RETURN);
            LetInputArrive();
            // If Enter did nothing, the chooser would wait for ever and the click that opened it
            // would not return, so the failure is noted and Escape closes it.
            if (IsWindowVisible(chooser)) {
                ADD_FAILURE() << "Enter left the chooser open";
                QueueKey(VK_ESCAPE);
            }
        });
        HandClick(w, FlowCondInsertId);
        DisarmModalActions();
        EXPECT_EQ(focus, CondKindButtonIds[c.kind]);
        EXPECT_TRUE(opened);
        EXPECT_EQ(AllRows(w, FlowCondListId), rows);
    }
}

TEST_F(CharaPagesTest, PercentOfAStatusConditionFollowsTheStatusPickedWithTheKeys)
{
    OpenWindows();
    cCharaDataWnd* w = OpenOnOneFlow();
    ASSERT_TRUE(w);
    // A new condition: HP allows "HP が 50% 以下".
    bool opened = false;
    // The two answers are nested: the outer one picks the kind in the chooser, and the inner one
    // is ready before that click.
    WhenOpen("条件", [&](HWND chooser) {
        WhenOpen("ステータス条件", [&](HWND dlg) {
            opened = true;
            // A new status condition starts on キャラ変数, for which percent has no use, so the box has
            // to be greyed until HP is chosen.
            EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dlg, StatusPercentId))) << "キャラ変数";
            ChooseRow(GetDlgItem(dlg, StatusItemId), 1);   // HP
            EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dlg, StatusPercentId)));
            ClickItemAsAuthor(dlg, StatusPercentId);
            TypeOverAsAuthor(dlg, StatusValueId, "50");
            ChooseRow(GetDlgItem(dlg, StatusCompareId), 3);   // 以下
            ClickItemAsAuthor(dlg, CondOkId);
        });
        ClickItemAsAuthor(chooser, CondKindButtonIds[CondStatus]);
    });
    HandClick(w, FlowCondInsertId);
    DisarmModalActions();
    // Asserted before the row is read, since without the dialog row 0 would be the append row.
    ASSERT_TRUE(opened);
    EXPECT_NE(Row(w, FlowCondListId, 0).find("50% 以下"), std::string::npos) << Row(w, FlowCondListId, 0);

    // Reopened, the saved HP condition keeps its box; キャラID greys and clears it.
    opened = false;
    // The edit button works on the current row, so the saved condition is selected first.
    HandSelectRow(w, FlowCondListId, 0);
    WhenOpen("ステータス条件", [&](HWND dlg) {
        opened = true;
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dlg, StatusPercentId)));
        EXPECT_EQ(SendDlgItemMessageA(dlg, StatusPercentId, BM_GETCHECK, 0, 0), BST_CHECKED);
        // The box is ticked when the status changes, so greying it is not enough: the tick must go
        // too, or percent would be saved for a status that cannot have it.
        ChooseRow(GetDlgItem(dlg, StatusItemId), 5);   // キャラID
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dlg, StatusPercentId)));
        EXPECT_EQ(SendDlgItemMessageA(dlg, StatusPercentId, BM_GETCHECK, 0, 0), BST_UNCHECKED);
        ClickItemAsAuthor(dlg, CondOkId);
    });
    HandClick(w, FlowCondEditId);
    DisarmModalActions();
    ASSERT_TRUE(opened);
    Press(w, PSBTN_OK);
    const cVector<cEdCond>& saved = Stage.m_StgCharaList[2].flows[0].conditions;
    ASSERT_EQ(saved.Count(), 1);
    EXPECT_EQ(saved[0].kind, CondStatus);
    EXPECT_EQ(saved[0].status, 5);
    // Only percent is dropped with the change of status; the value 50 and the comparison 3 stay as
    // they were entered.
    EXPECT_EQ(saved[0].value, 50);
    EXPECT_EQ(saved[0].compare, 3);
    EXPECT_EQ(saved[0].percent, 0);
}

TEST_F(CharaPagesTest, AfterAnInsertOnlyTheCurrentRowIsSelectedAndDeleteTakesIt)
{
    OpenWindows();
    // Each list of page 4 with two records; the second row is clicked, a
    // record is inserted before it and its dialog answered with OK. kept
    // tells whether the flow holds the first record and the inserted one.
    struct sCase {
        const char* name;
        int list, insert, del;
        const char* dialog;
        std::function<void(HWND)> accept;
        // Follows the records through one case: from 5 and 7 the insert before 7 makes 5, new, 7,
        // and the delete of the current row leaves 5, new. If the inserted row were deleted
        // instead, 5 and 7 would remain and this would give false.
        std::function<bool(const cEdFlow&)> kept;
    } const cases[] = {
        {"conditions", FlowCondListId, FlowCondInsertId, FlowCondDeleteId, "条件",
         [](HWND chooser) {
             // Armed from within the chooser's answer, before the kind button is pressed, because
             // the kind's dialog opens in that press.
             WhenOpen("コモン変数条件", [](HWND dlg) { ClickItem(dlg, CondOkId); });
             ClickItem(chooser, CondKindButtonIds[1]);
         },
         [](const cEdFlow& f) {
             return f.conditions.Count() == 2 && f.conditions[0].value == 5 && f.conditions[1].kind == 1;
         }},
        {"key conditions", FlowKeyListId, FlowKeyInsertId, FlowKeyDeleteId, "キー条件",
         [](HWND dlg) { ClickItem(dlg, KeyCondOkId); },
         [](const cEdFlow& f) {
             return f.keyConditions.Count() == 2 && f.keyConditions[0].pressMax == 5 &&
                    f.keyConditions[1].pressMax != 7;
         }},
        {"commands", FlowCmdListId, FlowCmdInsertId, FlowCmdDeleteId, "コマンド",
         [](HWND picker) {
             WhenOpen("直線移動", [](HWND dlg) { ClickItem(dlg, FlowCmdOkId); });
             ClickItem(picker, CmdPickerButtonId(CmdStraightMove));
         },
         [](const cEdFlow& f) {
             return f.commands.Count() == 2 && f.commands[0].time == 10 && f.commands[1].cmdNumber == CmdStraightMove;
         }},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        cEdChara& entry = Stage.m_StgCharaList[2];
        // Built anew for each list, as the case before it saved its inserted and deleted records
        // into the same entry.
        entry.flows.clear();
        entry.flows.push_back(FlowWith(2));
        // Kind 2 differs from the kind 1 that the chooser adds, so the inserted condition can be
        // recognised.
        entry.flows[0].conditions.push_back(Cond(2, 5));
        entry.flows[0].conditions.push_back(Cond(2, 7));
        entry.flows[0].keyConditions.assign(2, cEdKeyCond());
        entry.flows[0].keyConditions[0].pressMax = 5;
        entry.flows[0].keyConditions[1].pressMax = 7;
        cCharaDataWnd* w = OpenEntry(1, 2);
        ASSERT_TRUE(w);
        ShowPage(w, 3);
        HandSelectRow(w, c.list, 1);
        bool opened = false;
        WhenOpen(c.dialog, [&](HWND dlg) {
            opened = true;
            c.accept(dlg);
        });
        HandClick(w, c.insert);
        DisarmModalActions();
        ASSERT_TRUE(opened);
        const HWND list = Item(w, c.list);
        // Two records, the inserted one and the append row.
        ASSERT_EQ(Rows(w, c.list), 4);
        // The row clicked before the insert is current again, and the only
        // row the box shows selected.
        EXPECT_EQ(SendMessageA(list, LB_GETSELCOUNT, 0, 0), 1);
        // The row clicked was row 1, and the record inserted before it has moved it to row 2.
        EXPECT_GT(SendMessageA(list, LB_GETSEL, 2, 0), 0);
        EXPECT_EQ(SendMessageA(list, LB_GETCARETINDEX, 0, 0), 2);
        // 削除 takes that row, and the inserted one stays.
        HandClick(w, c.del);
        EXPECT_EQ(Rows(w, c.list), 3);
        EXPECT_EQ(SendMessageA(list, LB_GETSELCOUNT, 0, 0), 1);
        Press(w, PSBTN_OK);
        EXPECT_TRUE(c.kept(Stage.m_StgCharaList[2].flows[0]));
    }
}

TEST_F(CharaPagesTest, ConditionKeyAndCommandListsRefuseTheRowPastTheirLimit)
{
    OpenWindows();
    // Each dialog closed as the author closes it: its キャンセル, or Escape
    // for the command picker, which has none.
    const auto cancel = [](int id) { return [id](HWND dlg) { ClickItem(dlg, id); }; };
    struct sCase {
        int page, insert, full;
        const char* dialog;
        // Puts the given number of records into the list under test, so that one loop can build
        // both the case below the limit and the one at it.
        std::function<void(cEdChara&, int)> fill;
        std::function<void(HWND)> close;
    } const cases[] = {
        {0, EntryCondInsertId, 99, "条件", [](cEdChara& e, int n) { e.conditions.assign(n, cEdCond()); }, cancel(IDCANCEL)},
        {3, FlowCondInsertId, 99, "条件", [](cEdChara& e, int n) { e.flows[0].conditions.assign(n, cEdCond()); },
         cancel(IDCANCEL)},
        {3, FlowKeyInsertId, 99, "キー条件",
         [](cEdChara& e, int n) { e.flows[0].keyConditions.assign(n, cEdKeyCond()); }, cancel(KeyCondCancelId)},
        {3, FlowCmdInsertId, 999, "コマンド", [](cEdChara& e, int n) { e.flows[0] = FlowWith(n); },
         [](HWND) { QueueKey(VK_ESCAPE); }},
    };
    for (const sCase& c : cases) {
        // One row below the limit the dialog opens; at the limit nothing does.
        for (int count : {c.full - 1, c.full}) {
            SCOPED_TRACE(std::to_string(c.insert) + " with " + std::to_string(count));
            cEdChara& entry = Stage.m_StgCharaList[2];
            // Starts from a blank character, so that what the case before put into another list
            // does not count here. The flow is added before fill is called, as three of the four
            // fill functions write to flow 0.
            entry = cEdChara();
            entry.graphicNo = 1;
            entry.control = 1;
            entry.flows.push_back(cEdFlow());
            c.fill(entry, count);
            cCharaDataWnd* w = OpenEntry(1, 2);
            ASSERT_TRUE(w);
            ShowPage(w, c.page);
            bool opened = false;
            WhenOpen(c.dialog, [&](HWND dlg) {
                opened = true;
                c.close(dlg);
            });
            HandClick(w, c.insert);
            DisarmModalActions();
            // With a limit of 99, the dialog opens at 98 rows and not at 99; for commands the
            // numbers are 998 and 999.
            EXPECT_EQ(opened, count < c.full);
            Press(w, PSBTN_CANCEL);
        }
    }
}

TEST_F(CharaPagesTest, TheZOrderRunsFromZeroToSeven)
{
    OpenWindows();
    cCharaDataWnd* w = OpenEntry(1, 2);
    ASSERT_TRUE(w);
    ShowPage(w, 1);
    // Both begin at -1, which is neither expected value, so a control that does not answer the
    // message is noticed.
    int low = -1, high = -1;
    SendMessageA(Item(w, LookZOrderSpinId), UDM_GETRANGE32, reinterpret_cast<WPARAM>(&low),
                 reinterpret_cast<LPARAM>(&high));
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 7);
    HandType(w, LookZOrderId, "9");
    // The field itself already shows 7 in place of the 9 typed, before OK stores it.
    EXPECT_EQ(Value(w, LookZOrderId), 7);
    Press(w, PSBTN_OK);
    EXPECT_EQ(Stage.m_StgCharaList[2].zOrder, 7);
    // OK closed the first window, so the lower end is tried in a new one: -1 is saved as 0.
    w = OpenEntry(1, 2);
    ASSERT_TRUE(w);
    ShowPage(w, 1);
    HandType(w, LookZOrderId, "-1");
    Press(w, PSBTN_OK);
    EXPECT_EQ(Stage.m_StgCharaList[2].zOrder, 0);
}

TEST_F(CharaPagesTest, EveryPagesPreviewFollowsTheGraphicAndFacingBeforeApply)
{
    OpenWindows();
    // Character sheet 0 and its mirrored copy: graphic 1 on the row from
    // y 32, graphic 2 on the row from y 64, each in its own colour.
    const COLORREF left1 = RGB(200, 0, 0), left2 = RGB(0, 200, 0), right1 = RGB(0, 0, 200), right2 = RGB(200, 200, 0);
    // First index: the plain sheet or its mirrored copy. Second index: the graphic number less
    // one. Four different colours let a single pixel tell which graphic and which facing a preview
    // drew.
    const COLORREF rows[2][2] = {{left1, left2}, {right1, right2}};
    for (int mirrored = 0; mirrored < 2; ++mirrored) {
        // The mirrored copy lies directly after its sheet in TileSurfaces, so adding 1 reaches it.
        cSurface& sheet = TileSurfaces[CharaSheetRow(0) + mirrored];
        ASSERT_TRUE(sheet.Create(256, 480, 32, 0));
        for (int g = 1; g <= 2; ++g) {
            HBRUSH brush = CreateSolidBrush(rows[mirrored][g - 1]);
            // A band over the full width, 32 high: graphic 1 covers y 32 to 63 and graphic 2
            // covers y 64 to 95.
            RECT band = {0, g * 32, 256, g * 32 + 32};
            FillRect(sheet.Dc(), &band, brush);
            DeleteObject(brush);
        }
    }
    cEdChara& entry = Stage.m_StgCharaList[2];
    entry.graphicSheet = 1;
    entry.graphicNo = 1;
    entry.graphicOffset = 0;
    entry.facingRight = 0;
    cCharaDataWnd* w = OpenEntry(1, 2);
    ASSERT_TRUE(w);
    // Finds the preview among the controls of a page and reads one pixel from the surface it draws
    // on. CLR_INVALID stands for a missing page, control or bitmap, and equals none of the four
    // colours.
    auto shown = [&](int page, int previewId) -> COLORREF {
        cDialog* dialog = w->Page(page);
        for (int i = 0; dialog && i < dialog->CtrlCount(); ++i) {
            cCtrl* ctrl = dialog->CtrlAt(i);
            // The kind is checked along with the id, since the cast below is right only for a
            // bitmap control.
            if (!ctrl || ctrl->m_Id != previewId || ctrl->m_Kind != KindBitmap)
                continue;
            cSurface& back = static_cast<cCtrlBitmap*>(ctrl)->Back();
            return back.HasBitmap() ? GetPixel(back.Dc(), 16, 16) : CLR_INVALID;
        }
        return CLR_INVALID;
    };
    ShowPage(w, 1);
    EXPECT_EQ(shown(1, EntryPreviewId), left1);
    // No 適用 follows, so the previews must take the number from the window's edited copy and not
    // from the palette.
    HandType(w, LookGraphicNoId, "2");
    EXPECT_EQ(shown(1, EntryPreviewId), left2);
    EXPECT_EQ(shown(1, LookPreview2Id), left2);
    ShowPage(w, 0);
    EXPECT_EQ(shown(0, EntryPreviewId), left2);
    // Facing is changed on page 1, so pages 3 and 4 have to pick up both this and the number typed
    // on page 2 when they are shown.
    HandClick(w, CharaFacingId);
    EXPECT_EQ(shown(0, EntryPreviewId), right2);
    for (int page : {2, 3}) {
        ShowPage(w, page);
        EXPECT_EQ(shown(page, EntryPreviewId), right2) << page;
    }
    Press(w, PSBTN_CANCEL);
    // The previews showed graphic 2 facing right, but the palette entry is still as it was before
    // the window opened.
    EXPECT_EQ(Stage.m_StgCharaList[2].graphicNo, 1);
    EXPECT_EQ(Stage.m_StgCharaList[2].facingRight, 0);
    for (int mirrored = 0; mirrored < 2; ++mirrored)
        TileSurfaces[CharaSheetRow(0) + mirrored].Release();
}

TEST_F(CharaPagesTest, PastedFlowsAndCommandsLoseReferencesToMissingCharacters)
{
    // The stage palette holds characters 0 to 5.
    auto summon = [](int index) {
        cEdCommand c;
        c.cmdGroup = CmdGroupNormal;
        c.cmdNumber = CmdSummonChara;
        cEdShot& shot = NewShot(c.shot);
        shot.summonPalette = 1;
        shot.summonIndex = static_cast<int16_t>(index);
        return c;
    };
    cEdFlow pasted;
    // Each clipboard holds one reference outside 0 to 5 and one inside, so the paste must change
    // the first and leave the second alone.
    pasted.commands.push_back(summon(40));
    pasted.commands.push_back(summon(4));
    StageEdit.m_FlowClipboard.clear();
    StageEdit.m_FlowClipboard.push_back(pasted);
    StageEdit.m_CommandClipboard.clear();
    StageEdit.m_CommandClipboard.push_back(summon(50));
    StageEdit.m_CommandClipboard.push_back(summon(3));
    cEdChara& entry = Stage.m_StgCharaList[2];
    entry.flows.clear();
    entry.flows.push_back(FlowWith(1));
    entry.flows.push_back(FlowWith(1));
    OpenWindows();
    cCharaDataWnd* w = OpenEntry(1, 2);
    ASSERT_TRUE(w);
    ShowPage(w, 3);
    // The window opens beside the palettes and reaches below the screen;
    // the author moves it up to see the whole command list.
    SetWindowPos(w->m_hSheet, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    Pump();
    // Commands pasted into the second flow, then a flow pasted before it.
    HandSelectRow(w, FlowListId, 1);
    HandSelectRow(w, FlowCmdListId, 0);
    PressKey('V', kCtrl, [] { Pump(); });
    // Back to the flow list: the flow is pasted before the second one, which moves from index 1 to
    // index 2 with the commands it has just received.
    HandSelectRow(w, FlowListId, 1);
    PressKey('V', kCtrl, [] { Pump(); });
    Press(w, PSBTN_OK);
    const cEdChara& saved = Stage.m_StgCharaList[2];
    ASSERT_EQ(saved.flows.Count(), 3);
    ASSERT_EQ(saved.flows[1].commands.Count(), 2);
    // Index 40 is missing and becomes 1, while 4 exists and stays.
    EXPECT_EQ(saved.flows[1].commands[0].shot->summonIndex, 1);
    EXPECT_EQ(saved.flows[1].commands[1].shot->summonIndex, 4);
    ASSERT_EQ(saved.flows[2].commands.Count(), 3);
    // The pasted commands stand before the flow's own: 50 has become 1, 3 is kept, and the command
    // that was there first comes last.
    EXPECT_EQ(saved.flows[2].commands[0].shot->summonIndex, 1);
    EXPECT_EQ(saved.flows[2].commands[1].shot->summonIndex, 3);
    EXPECT_EQ(saved.flows[2].commands[2].cmdNumber, 1);
    // What stays on the clipboards is as it was copied.
    EXPECT_EQ(StageEdit.m_CommandClipboard[0].shot->summonIndex, 50);
}

}

// Enter and Escape in a dropped list of a command dialog are the list's: the
// row is taken or the list shut, and the dialog and its picker stay open
// until the author confirms.
TEST_F(CharaPagesTest, EnterAndEscapeInADroppedListOfACommandDialogOnlyEndTheList)
{
    OpenWindows();
    cEdChara& entry = Stage.m_StgCharaList[2];
    entry.flows.push_back(FlowWith(1));
    cCharaDataWnd* w = OpenEntry(1, 2);
    ASSERT_TRUE(w);
    ShowPage(w, 3);
    constexpr int DirectionId = 1128;
    struct sAfter {
        bool dialogShown = false, listShut = false;
        int row = -1;
    } afterEnter, afterEscape;
    // Notes the state of the dialog and the list after a key, so that the two moments can be
    // compared once everything is closed.
    const auto look = [](HWND dlg, sAfter& after) {
        HWND list = GetDlgItem(dlg, DirectionId);
        after.dialogShown = IsWindowVisible(dlg) != FALSE;
        after.listShut = SendMessageA(list, CB_GETDROPPEDSTATE, 0, 0) == 0;
        after.row = static_cast<int>(SendMessageA(list, CB_GETCURSEL, 0, 0));
    };
    bool moveSeen = false;
    WhenOpen("コマンド", [&](HWND picker) {
        WhenOpen("直線移動", [&](HWND dlg) {
            moveSeen = true;
            HWND list = GetDlgItem(dlg, DirectionId);
            // The keys are queued only if the list did drop. With the list shut, Enter would go to
            // the dialog and press its default button.
            if (DropListAsAuthor(list)) {
                // Down moves from row 0 to row 1 in the dropped list, and Enter takes it, which
                // gives the row 1 expected below.
                QueueKey(VK_DOWN);
                QueueKey(VK_RETURN);
                LetInputArrive();
            }
            look(dlg, afterEnter);
            // The second half needs the dialog, so it is left out if Enter has closed it.
            if (afterEnter.dialogShown && DropListAsAuthor(list)) {
                QueueKey(VK_ESCAPE);
                LetInputArrive();
            }
            look(dlg, afterEscape);
            if (afterEscape.dialogShown)
                ClickItem(dlg, FlowCmdOkId);
        });
        ClickItem(picker, CmdPickerButtonId(CmdStraightMove));
    });
    HandClick(w, FlowCmdInsertId);
    DisarmModalActions();
    ASSERT_TRUE(moveSeen);
    EXPECT_TRUE(afterEnter.dialogShown) << "Enter in the list also pressed OK";
    EXPECT_TRUE(afterEnter.listShut);
    EXPECT_EQ(afterEnter.row, 1);
    EXPECT_TRUE(afterEscape.dialogShown) << "Escape in the list also cancelled the dialog";
    EXPECT_TRUE(afterEscape.listShut);
    // Escape shuts the list without a change, so the row taken by Enter before it stays.
    EXPECT_EQ(afterEscape.row, 1);
    Press(w, PSBTN_OK);
    const cEdFlow& flow = Stage.m_StgCharaList[2].flows[0];
    // The new command was inserted before the one the flow had, so it is number 0 of two.
    ASSERT_EQ(flow.commands.Count(), 2);
    const cEdCommand& added = flow.commands[0];
    EXPECT_EQ(added.cmdNumber, CmdStraightMove);
    // Asserted because the movement data is held by pointer and is read in the next check.
    ASSERT_TRUE(added.move);
    EXPECT_EQ(added.move->direction, 1);
}
