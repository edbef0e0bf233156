// Pages 2 and 3 of the character data window and the character group
// window, through the real windows: the inheritance boxes follow the source
// chosen on page 1, the graphic kind narrows the graphic controls, the
// control type decides what a player character may set, and the group
// window shows the groups of the placed characters and passes the main
// window's keys on.
#include "app/appglobals_win.h"
#include "app/appobjects_win.h"
#include "app/programstage.h"
#include "app/startup_win.h"
#include "data/datacontext.h"
#include "editor/entries/charabasicpage_win.h"
#include "editor/entries/charadatawnd_win.h"
#include "editor/entries/charaflowpage_win.h"
#include "editor/entries/charagroupscan.h"
#include "editor/entries/entryids.h"
#include "editor/entries/entrywndopen_win.h"
#include "editor/stage/charagroupwnd_win.h"
#include "editor/stage/mainwnd_win.h"
#include "editor/stage/mainwndrules.h"
#include "editor/stage/palettewnd_win.h"
#include "tests/support/recorder.h"
#include "tests/win/modaldriver_win.h"
#include "tests/win/editor/entries/charawndfixture_win.h"
#include "tests/win/programtest_win.h"
#include "tests/win/uitest_win.h"
#include "tests/win/wintest_util.h"

#include <commctrl.h>
#include <gtest/gtest.h>
#include <prsht.h>

#include <memory>
#include <string>

namespace {

class CharaPagesTest : public CharaWndFixture {
protected:
    static void ShowPage(cCharaDataWnd* w, int page)
    {
        PropSheet_SetCurSel(w->m_hSheet, nullptr, page);
        Pump();
    }
    static bool Enabled(cCharaDataWnd* w, int id) { return IsWindowEnabled(Item(w, id)) != FALSE; }
    static int Value(cCharaDataWnd* w, int id) { return static_cast<int>(GetDlgItemInt(Page(w), id, nullptr, TRUE)); }

    // A list command as its key sends it, with that list holding the focus.
    static void ListKey(cCharaDataWnd* w, int list, int command)
    {
        SetForegroundWindow(w->m_hSheet);
        SetFocus(Item(w, list));
        SendMessageA(Page(w), WM_COMMAND, MAKEWPARAM(command, 1), 0);
        Pump();
    }
    static void SelectRow(cCharaDataWnd* w, int list, int row)
    {
        HWND box = Item(w, list);
        SendMessageA(box, LB_SETSEL, FALSE, -1);
        SendMessageA(box, LB_SETSEL, TRUE, row);
        SendMessageA(box, LB_SETCARETINDEX, row, 0);
        SendMessageA(Page(w), WM_COMMAND, MAKEWPARAM(list, LBN_SELCHANGE), reinterpret_cast<LPARAM>(box));
        Pump();
    }
    static std::string Row(cCharaDataWnd* w, int list, int row)
    {
        char text[256] = {};
        SendMessageA(Item(w, list), LB_GETTEXT, row, reinterpret_cast<LPARAM>(text));
        return text;
    }
    static int Rows(cCharaDataWnd* w, int list) { return static_cast<int>(SendMessageA(Item(w, list), LB_GETCOUNT, 0, 0)); }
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
    entry = Inheriting(PaletteCommon, 1);
    cCharaDataWnd* w = OpenEntry(1, 2);
    ASSERT_TRUE(w);
    ShowPage(w, 1);
    for (int id : LookBoxIds)
        EXPECT_TRUE(Enabled(w, id)) << id;
    ShowPage(w, 0);
    Choose(w, EntrySrcKindId, 0);
    for (int page : {1, 2}) {
        ShowPage(w, page);
        for (int id : {1024, 1025, 1034, 1035, 11036})
            EXPECT_FALSE(Enabled(w, id)) << page << " " << id;
    }
    ShowPage(w, 1);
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
    Choose(w, LookMarkModeId, 1);
    EXPECT_TRUE(Enabled(w, LookMarkNoId));
    // A computer character acts as a block and has no sight.
    EXPECT_TRUE(Enabled(w, LookBlockId));
    EXPECT_FALSE(Enabled(w, LookSightId));
    EXPECT_FALSE(Enabled(w, LookSightRangeId));
    Choose(w, LookGraphicKindId, 1);
    Choose(w, LookGiantId, 2);   // ×9
    Press(w, PSBTN_OK);
    EXPECT_EQ(Stage.m_StgCharaList[2].graphicSheet, 1);
    EXPECT_EQ(Stage.m_StgCharaList[2].giant, 3);
    EXPECT_EQ(Stage.m_StgCharaList[2].markMode, 1);
}

TEST_F(CharaPagesTest, APlayerCharacterHasNoActionGroupScoreOrItem)
{
    OpenWindows();
    Stage.m_StgCharaList[1].control = 0;
    Stage.m_StgCharaList[2].control = 1;
    Stage.m_StgCharaList[2].hasGroup = 0;
    const int rows[] = {AbilityActRangeId, AbilityActJudgeId, AbilityHasGroupId, AbilityScoreId, AbilityHoldsItemId};
    cCharaDataWnd* w = OpenEntry(1, 1);
    ASSERT_TRUE(w);
    ShowPage(w, 2);
    for (int id : rows)
        EXPECT_FALSE(Enabled(w, id)) << id;
    EXPECT_FALSE(Enabled(w, AbilityGroupId));
    EXPECT_TRUE(Enabled(w, AbilityHpId));
    // The player has a sight and is no block.
    ShowPage(w, 1);
    EXPECT_TRUE(Enabled(w, LookSightId));
    EXPECT_FALSE(Enabled(w, LookBlockId));
    Click(w, EntryStepRightId);   // entry 2, a computer character
    ShowPage(w, 2);
    for (int id : rows)
        EXPECT_TRUE(Enabled(w, id)) << id;
    EXPECT_FALSE(Enabled(w, AbilityGroupId));
    Click(w, AbilityHasGroupId);
    EXPECT_TRUE(Enabled(w, AbilityGroupId));
    SetDlgItemTextA(Page(w), AbilityGroupId, "12");
    SetDlgItemTextA(Page(w), AbilityHpId, "0");
    SetDlgItemTextA(Page(w), AbilityScoreId, "-500");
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
    auto place = [](int cell, int group, int on) {
        cEdChara c;
        c.graphicNo = 1;
        c.groupNo = static_cast<int16_t>(group);
        c.hasGroup = static_cast<int8_t>(on);
        Stage.m_CharaLayer.Set(cell, c);
    };
    groups->OnPaint();
    for (int g = 0; g < CharaGroupCount; ++g)
        EXPECT_EQ(IsDlgButtonChecked(groups->m_hWnd, CharaGroupCtrlId(g)), BST_UNCHECKED) << g;
    char text[8] = {};
    GetDlgItemTextA(groups->m_hWnd, CharaGroupCtrlId(41), text, sizeof text);
    EXPECT_STREQ(text, "41");
    place(3, 5, 1);
    place(4, 5, 1);
    place(5, 59, 1);
    place(6, 9, 0);
    groups->OnPaint();
    for (int g = 0; g < CharaGroupCount; ++g)
        EXPECT_EQ(IsDlgButtonChecked(groups->m_hWnd, CharaGroupCtrlId(g)) == BST_CHECKED, g == 5 || g == 59) << g;
    // Alt+F4 sends WM_CLOSE: the window stays.
    SendMessageA(groups->m_hWnd, WM_CLOSE, 0, 0);
    Pump();
    EXPECT_TRUE(IsWindow(groups->m_hWnd));
    // Ctrl+Z in the group window undoes the last map edit.
    StageEdit.PushSnapshot(LayerMaskChara);
    Stage.m_CharaLayer.Set(7, Stage.m_CharaLayer[3]);
    ASSERT_EQ(Stage.m_CharaLayer[7].groupNo, 5);
    SetForegroundWindow(groups->m_hWnd);
    SetFocus(groups->m_hWnd);
    SendMessageA(groups->m_hWnd, WM_COMMAND, MAKEWPARAM(CmdKeyUndo, 1), 0);
    Pump();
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
    EXPECT_EQ(Row(w, FlowListId, 0), "1 ×2 c -");
    EXPECT_TRUE(Enabled(w, FlowGroupId));
    Choose(w, FlowTimingId, 3);   // 死亡した時
    char note[128] = {};
    GetDlgItemTextA(Page(w), FlowNoteId, note, sizeof note);
    EXPECT_STREQ(note, "※実行時間0の並列実行コマンド（P-0）のみ実行可");
    EXPECT_FALSE(Enabled(w, FlowGroupId));
    EXPECT_EQ(Row(w, FlowListId, 0), "1 ×2 - -");
    Choose(w, FlowTimingId, 0);
    EXPECT_TRUE(Enabled(w, FlowGroupId));
    // A new ID shows in the flow's row at once.
    Choose(w, FlowIdComboId, 3);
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
    entry.flows.clear();
    entry.flows.push_back(FlowWith(0));
    cCharaDataWnd* w = OpenEntry(1, 2);
    ASSERT_TRUE(w);
    ShowPage(w, 3);
    Click(w, FlowDeleteId);
    EXPECT_EQ(Rows(w, FlowListId), 2);   // the flow and the append row
    Press(w, PSBTN_CANCEL);
    entry.flows.assign(999, FlowWith(0));
    w = OpenEntry(1, 2);
    ASSERT_TRUE(w);
    ShowPage(w, 3);
    Click(w, FlowInsertId);
    Press(w, PSBTN_OK);
    EXPECT_EQ(Stage.m_StgCharaList[2].flows.Count(), 999);
}

TEST_F(CharaPagesTest, CommandsCutInOneFlowPasteIntoAnother)
{
    OpenWindows();
    cEdChara& entry = Stage.m_StgCharaList[2];
    entry.flows.clear();
    entry.flows.push_back(FlowWith(3));
    entry.flows.push_back(FlowWith(0));
    cCharaDataWnd* w = OpenEntry(1, 2);
    ASSERT_TRUE(w);
    ShowPage(w, 3);
    EXPECT_EQ(Rows(w, FlowCmdListId), 4);
    SelectRow(w, FlowCmdListId, 1);
    ListKey(w, FlowCmdListId, 40098);   // Ctrl+X
    EXPECT_EQ(Row(w, FlowListId, 0), "1 ×2 - -");
    SelectRow(w, FlowListId, 1);
    EXPECT_EQ(Rows(w, FlowCmdListId), 1);
    SelectRow(w, FlowCmdListId, 0);
    ListKey(w, FlowCmdListId, 40096);   // Ctrl+V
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
    cEdChara& entry = Stage.m_StgCharaList[2];
    entry.flows.clear();
    entry.flows.push_back(FlowWith(0));
    cCharaDataWnd* w = OpenEntry(1, 2);
    ASSERT_TRUE(w);
    ShowPage(w, 3);
    bool bounded = false, unboundedDisables = false;
    int raisedMinimum = 0;
    WhenOpen("キー条件", [&](HWND dlg) {
        SetDlgItemTextA(dlg, KeyCondFromId, "5");
        SetDlgItemTextA(dlg, KeyCondToId, "10");
        SendMessageA(GetDlgItem(dlg, KeyCondKeyIds[1]), CB_SETCURSEL, 1, 0);    // ← 押
        SendMessageA(GetDlgItem(dlg, KeyCondKeyIds[11]), CB_SETCURSEL, 1, 0);   // Z 押
        // "～" cannot lie before the start.
        SetDlgItemTextA(dlg, KeyCondFromId, "20");
        SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(KeyCondFromId, EN_CHANGE), 0);
        raisedMinimum = static_cast<int>(GetDlgItemInt(dlg, KeyCondToId, nullptr, TRUE));
        SetDlgItemTextA(dlg, KeyCondFromId, "1");
        SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(KeyCondFromId, EN_CHANGE), 0);
        SetDlgItemTextA(dlg, KeyCondToId, "10");
        bounded = IsWindowEnabled(GetDlgItem(dlg, KeyCondToId)) != FALSE;
        SendMessageA(GetDlgItem(dlg, KeyCondUnboundedId), BM_CLICK, 0, 0);
        unboundedDisables = !IsWindowEnabled(GetDlgItem(dlg, KeyCondFromId));
        SendMessageA(GetDlgItem(dlg, KeyCondUnboundedId), BM_CLICK, 0, 0);
        ClickItem(dlg, KeyCondOkId);
    });
    Click(w, FlowKeyInsertId);
    DisarmModalActions();
    EXPECT_TRUE(bounded);
    EXPECT_TRUE(unboundedDisables);
    EXPECT_EQ(raisedMinimum, 20);
    ASSERT_EQ(Rows(w, FlowKeyListId), 2);
    EXPECT_EQ(Row(w, FlowKeyListId, 0), "1～10 ： ← + Z");
    // Cancel keeps the row as it was; a cancelled insert takes its row away.
    SelectRow(w, FlowKeyListId, 0);
    WhenOpen("キー条件", [](HWND dlg) {
        SendMessageA(GetDlgItem(dlg, KeyCondKeyIds[11]), CB_SETCURSEL, 2, 0);
        ClickItem(dlg, KeyCondCancelId);
    });
    Click(w, FlowKeyEditId);
    DisarmModalActions();
    EXPECT_EQ(Row(w, FlowKeyListId, 0), "1～10 ： ← + Z");
    WhenOpen("キー条件", [](HWND dlg) { ClickItem(dlg, KeyCondCancelId); });
    Click(w, FlowKeyInsertId);
    DisarmModalActions();
    EXPECT_EQ(Rows(w, FlowKeyListId), 2);
    Press(w, PSBTN_OK);
    const cEdFlow& saved = Stage.m_StgCharaList[2].flows[0];
    ASSERT_EQ(saved.keyConditions.Count(), 1);
    EXPECT_EQ(saved.keyConditions[0].keyStates[11], 1);
    EXPECT_EQ(saved.keyConditions[0].pressMax, 10);
}

TEST_F(CharaPagesTest, FlowsSurviveAPaletteSaveAndReload)
{
    cEdChara& entry = Stage.m_StgCharaList[2];
    entry.flows.clear();
    cEdFlow f = FlowWith(2);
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
    ASSERT_EQ(entry.flows[1].memo, "edited");
    ASSERT_TRUE(Stage.SaveFile("flows.stg4_693"));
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
    context.nested.flows = &flows;
    context.nested.operation = 1;
    context.nested.flowId = 3;
    bool locked = false;
    std::string caption;
    WhenOpen("フローデータ", [&](HWND dlg) {
        char text[64] = {};
        GetWindowTextA(dlg, text, sizeof text);
        caption = text;
        locked = !IsWindowEnabled(GetDlgItem(dlg, FlowIdComboId));
        SendMessageA(GetDlgItem(dlg, FlowTimingId), CB_SETCURSEL, 3, 0);
        SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(FlowTimingId, CBN_SELCHANGE), 0);
        ClickItem(dlg, FlowCancelId);
    });
    EXPECT_EQ(RunNestedFlowPage(MainWnd, &WindowManager, context), 0);
    DisarmModalActions();
    EXPECT_EQ(caption, "フローデータ");
    EXPECT_TRUE(locked);
    ASSERT_EQ(flows.Count(), 1);
    EXPECT_EQ(flows[0].timing, 0);
    EXPECT_EQ(flows[0].flowId, 0);
    WhenOpen("フローデータ", [](HWND dlg) {
        SendMessageA(GetDlgItem(dlg, FlowTimingId), CB_SETCURSEL, 3, 0);
        SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(FlowTimingId, CBN_SELCHANGE), 0);
        ClickItem(dlg, FlowOkId);
    });
    EXPECT_EQ(RunNestedFlowPage(MainWnd, &WindowManager, context), IDOK);
    DisarmModalActions();
    ASSERT_EQ(flows.Count(), 1);
    EXPECT_EQ(flows[0].timing, 3);
    EXPECT_EQ(flows[0].flowId, 3);
    EXPECT_EQ(flows[0].commands.Count(), 2);
}

}
