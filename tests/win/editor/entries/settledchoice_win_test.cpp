// The drop-down lists of the entry windows whose choice rewrites another
// field, by the author's keys and mouse: a choice the arrow keys pass on the
// way changes no other field, so a step away and back keeps the author's
// value; the choice the author settles on (Tab, Enter's OK, the open list's
// pick) rewrites the other field by its rule; キャンセル stores nothing.
#include "data/database.h"
#include "data/datacontext.h"
#include "data/cmdnames.h"
#include "data/edblock.h"
#include "editor/entries/charaflowpage_win.h"
#include "editor/entries/entrypage_win.h"
#include "editor/entries/entryids.h"
#include "editor/shared/entryeditcontext.h"
#include "tests/support/recorder.h"
#include "tests/win/authorchoice_win.h"
#include "tests/win/editor/entries/entrysheetfixture_win.h"
#include "tests/win/modaldriver_win.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int BlockLayer = 0, CharaLayer = 1, ItemLayer = 2;

class SettledChoiceTest : public EntrySheetFixture {
protected:
    void SetUp() override
    {
        EntrySheetFixture::SetUp();
        m_Excs = Database.m_CharaExcs;
        m_CommonBlocks = CommonPalette.blocks;
        m_CommonItems = CommonPalette.items;
        // 専用bmp offers the numbers 1 and 2.
        Database.m_CharaExcs.Reset(3);
    }
    void TearDown() override
    {
        EntrySheetFixture::TearDown();
        Database.m_CharaExcs = m_Excs;
        CommonPalette.blocks = m_CommonBlocks;
        CommonPalette.items = m_CommonItems;
    }

    // A check box as "on" or "off", any other control its text.
    static std::string Text(HWND sheet, int id)
    {
        const HWND control = GetDlgItem(Page(sheet), id);
        const LONG type = GetWindowLongA(control, GWL_STYLE) & BS_TYPEMASK;
        char cls[16] = {};
        GetClassNameA(control, cls, sizeof cls);
        if (lstrcmpiA(cls, "Button") == 0 && (type == BS_AUTOCHECKBOX || type == BS_CHECKBOX))
            return IsDlgButtonChecked(Page(sheet), id) == BST_CHECKED ? "on" : "off";
        char text[128] = {};
        GetDlgItemTextA(Page(sheet), id, text, sizeof text);
        return text;
    }

    cVector<cDbCharaExc> m_Excs;
    cVector<cEdBlock> m_CommonBlocks;
    cVector<cEdItem> m_CommonItems;
};

template <class Entry>
std::string Graphic(const Entry& e)
{
    return std::to_string(e.graphicSheet) + "/" + std::to_string(e.graphicNo);
}

template <class Entry>
void SetGraphic(Entry& e)
{
    e.graphicSheet = 0;   // ブロック
    e.graphicNo = 16;
}

template <class Entry>
void Name(cVector<Entry>& list, int count, const char* prefix)
{
    list.Reset(count);
    for (int i = 0; i < count; ++i) {
        list[i].name = prefix + std::to_string(i);
        list[i].graphicNo = 1;
    }
}

// A list with a rule on entry 2 of a stage palette, the field the rule
// changes as the page shows it and what the entry stores, with the author's
// value kept and with the rule applied.
struct sRule {
    const char* what;
    int layer;
    int page;
    uint16_t list;
    int start;              // the list's row as the entry has it
    int away;               // a row whose rule changes the field
    std::function<void()> setUp;
    uint16_t field;
    std::string kept, ruled;
    std::function<std::string()> stored;
    std::string keptStored, ruledStored;
};

}

TEST_F(SettledChoiceTest, APassedChoiceKeepsTheOtherFieldsAndASettledOneAppliesItsRule)
{
    const sRule rules[] = {
        // The graphic kind narrows the number: 専用bmp to 1..2.
        {"block's グラフィック", BlockLayer, 0, LookGraphicKindId, 0, 4,
         [] { SetGraphic(Stage.m_StgBlockList[2]); }, LookGraphicNoId, "16", "2",
         [] { return Graphic(Stage.m_StgBlockList[2]); }, "0/16", "4/2"},
        {"item's グラフィック", ItemLayer, 0, LookGraphicKindId, 0, 4,
         [] { SetGraphic(Stage.m_StgItemList[2]); }, LookGraphicNoId, "16", "2",
         [] { return Graphic(Stage.m_StgItemList[2]); }, "0/16", "4/2"},
        {"character's グラフィック", CharaLayer, 1, LookGraphicKindId, 0, 4,
         [] { SetGraphic(Stage.m_StgCharaList[2]); }, LookGraphicNoId, "16", "2",
         [] { return Graphic(Stage.m_StgCharaList[2]); }, "0/16", "4/2"},
        // A timing other than 常時 clears the flow's group.
        {"flow's タイミング", CharaLayer, 3, FlowTimingId, 0, 1,
         [] {
             cEdFlow flow;
             flow.group = 2;   // b
             Stage.m_StgCharaList[2].flows.clear();
             Stage.m_StgCharaList[2].flows.push_back(flow);
         },
         FlowGroupId, "b", "-",
         [] {
             const cEdFlow& f = Stage.m_StgCharaList[2].flows[0];
             return std::to_string(f.timing) + "/" + std::to_string(f.group);
         },
         "0/2", "1/0"},
        // The item palette refills the item list: the stage's three items
        // lack the common item 5, and the list shows its first.
        {"block's 取得アイテム", BlockLayer, 0, BlockItemKindId, 1, 2,
         [] {
             Name(CommonPalette.items, 6, "ci");
             Stage.m_StgBlockList[2].itemKind = PaletteCommon;
             Stage.m_StgBlockList[2].itemIndex = 5;
         },
         BlockItemIndexId, "005 ci5", "001 i1",
         [] {
             const cEdBlock& b = Stage.m_StgBlockList[2];
             return std::to_string(b.itemKind) + "/" + std::to_string(b.itemIndex);
         },
         "1/5", "2/1"},
        // The source entry copies the ticked name.
        {"block's 継承データ", BlockLayer, 0, EntrySrcIndexId, 0, 2,
         [] {
             Name(CommonPalette.blocks, 4, "cb");
             cEdBlock& b = Stage.m_StgBlockList[2];
             b.name = "cb1";
             b.srcKind = PaletteCommon;
             b.srcIndex = 1;
             b.m_bbInherit.Resize(BlockInheritCount);
             b.m_bbInherit[0] = 1;
         },
         EntryNameId, "cb1", "cb3",
         [] {
             const cEdBlock& b = Stage.m_StgBlockList[2];
             return std::to_string(b.srcIndex) + "/" + b.name;
         },
         "1/cb1", "3/cb3"},
        // 継承しない unticks the boxes.
        {"item's 継承パレット", ItemLayer, 0, EntrySrcKindId, 1, 0,
         [] {
             Name(CommonPalette.items, 4, "ci");
             cEdItem& i = Stage.m_StgItemList[2];
             i.name = "ci1";
             i.srcKind = PaletteCommon;
             i.srcIndex = 1;
             i.m_bbInherit.Resize(ItemInheritCount);
             i.m_bbInherit[0] = 1;
         },
         ItemInheritBoxIds[0], "on", "off",
         [] {
             const cEdItem& i = Stage.m_StgItemList[2];
             return std::to_string(i.srcKind) + "/" + std::to_string(i.m_bbInherit[0]) + "/" + i.name;
         },
         "1/1/ci1", "0/0/ci1"},
    };
    enum eEnd { Tab, Enter, Cancel, Mouse, OpenedAndBack, TabClick, Apply };
    const struct {
        const char* what;
        bool back;   // the arrow keys step back to the entry's own row
        eEnd end;
        bool ruled;  // the rule changed the field
    } moves[] = {
        {"a step away and back, Tab", true, Tab, false},
        {"a step away, Tab", false, Tab, true},
        {"a step away, Enter", false, Enter, true},
        {"a step away, キャンセル", false, Cancel, false},
        {"the open list's pick", false, Mouse, true},
        {"a step away, the list opened by F4, back and Enter, Tab", false, OpenedAndBack, false},
        {"a step away, a click on another tab, OK", false, TabClick, true},
        {"a step away, 適用, OK", false, Apply, true},
    };
    ASSERT_NO_FATAL_FAILURE(OpenWindows());
    for (const sRule& r : rules) {
        for (const auto& m : moves) {
            // A block's window has one page.
            if (m.end == TabClick && r.layer == BlockLayer)
                continue;
            SCOPED_TRACE(std::string(r.what) + ": " + m.what);
            m_Entries.emplace();
            r.setUp();
            const HWND sheet = OpenEntry(r.layer);
            ASSERT_TRUE(sheet);
            if (r.page)
                ClickSheetTab(sheet, r.page, Pumper());
            const HWND list = Item(sheet, r.list);
            ASSERT_EQ(SendMessageA(list, CB_GETCURSEL, 0, 0), r.start);
            ASSERT_EQ(Text(sheet, r.field), r.kept);

            if (m.end == Mouse) {
                ChooseRowAsAuthor(list, r.away, Pumper());
                EXPECT_EQ(Text(sheet, r.field), r.ruled) << "at once";
            } else {
                StepToRow(list, r.away, Pumper());
                if (m.back)
                    StepToRow(list, r.start, Pumper());
                EXPECT_EQ(Text(sheet, r.field), r.kept) << "on the way";
            }
            if (m.end == OpenedAndBack) {
                PressKey(VK_F4, kNoMods, Pumper());
                EXPECT_EQ(Text(sheet, r.field), r.kept) << "opened";
                for (int i = r.away; i != r.start; i += r.start > r.away ? 1 : -1)
                    PressKey(r.start > r.away ? VK_DOWN : VK_UP, kNoMods, Pumper());
                PressKey(VK_RETURN, kNoMods, Pumper());
                ASSERT_EQ(SendMessageA(list, CB_GETCURSEL, 0, 0), r.start);
            }
            if (m.end == Tab || m.end == OpenedAndBack) {
                PressKey(VK_TAB, kNoMods, Pumper());
                EXPECT_EQ(Text(sheet, r.field), m.ruled ? r.ruled : r.kept) << "settled";
            }
            if (m.end == TabClick) {
                ClickSheetTab(sheet, r.page ? 0 : 1, Pumper());
                ClickSheetTab(sheet, r.page, Pumper());
                EXPECT_EQ(Text(sheet, r.field), r.ruled) << "back on the list's tab";
            }
            if (m.end == Apply) {
                PressSheetButton(sheet, PSBTN_APPLYNOW);
                Settle();
                EXPECT_EQ(Text(sheet, r.field), r.ruled) << "applied";
                EXPECT_EQ(r.stored(), r.ruledStored) << "applied";
            }
            if (m.end == Enter)
                PressKey(VK_RETURN, kNoMods, Pumper());
            else
                PressSheetButton(sheet, m.end == Cancel ? PSBTN_CANCEL : PSBTN_OK);
            Settle();
            ASSERT_FALSE(IsWindow(sheet));
            EXPECT_EQ(r.stored(), m.ruled ? r.ruledStored : r.keptStored);
        }
    }
}

// 適用 while a palette with nothing to inherit from is only passed: the
// author hears why once, the palette goes back, the window stays with what
// was typed, and OK stores the entry with it and without a source, telling
// nothing again.
TEST_F(SettledChoiceTest, ApplyWithARefusedPaletteTellsOnceAndLosesNothing)
{
    const char* const emptyCommon = "エラー: コモンパレットには継承できるデータがありません！\n"
                                     "パレットにデータを作成してから選んでください。";
    ASSERT_NO_FATAL_FAILURE(OpenWindows());
    Name(CommonPalette.items, 1, "ci");
    SetGraphic(Stage.m_StgItemList[2]);
    const HWND sheet = OpenEntry(ItemLayer);
    ASSERT_TRUE(sheet);
    const HWND palette = Item(sheet, EntrySrcKindId);
    ASSERT_EQ(SendMessageA(palette, CB_GETCURSEL, 0, 0), 0) << "継承しない";
    Click(Item(sheet, EntryNameId), Pumper());
    QueueText("x");
    LetInputArrive(Pumper());
    const std::string typed = Text(sheet, EntryNameId);
    ASSERT_NE(typed, "i2");
    Recorder().messages.clear();

    StepToRow(palette, 1, Pumper());
    PressSheetButton(sheet, PSBTN_APPLYNOW);
    Settle();
    EXPECT_EQ(Recorder().messages, std::vector<std::string>{emptyCommon});
    ASSERT_TRUE(IsWindow(sheet));
    EXPECT_EQ(SendMessageA(palette, CB_GETCURSEL, 0, 0), 0) << "the palette went back";
    EXPECT_EQ(Text(sheet, EntryNameId), typed);
    EXPECT_EQ(Text(sheet, LookGraphicNoId), "16");

    Recorder().messages.clear();
    PressSheetButton(sheet, PSBTN_OK);
    Settle();
    EXPECT_TRUE(Recorder().messages.empty()) << "told once";
    ASSERT_FALSE(IsWindow(sheet));
    const cEdItem& stored = Stage.m_StgItemList[2];
    EXPECT_EQ(stored.srcKind, PaletteNone);
    EXPECT_EQ(stored.name, typed);
    EXPECT_EQ(Graphic(stored), "0/16");
}

// The flow dialog a command opens: Enter presses its OK with the focus
// still in タイミング, and the timing settles before the flows are taken.
TEST_F(SettledChoiceTest, EnterInTheFlowDialogSettlesTheTimingFirst)
{
    const struct {
        const char* what;
        std::vector<int> steps;
        int timing, group;
    } cases[] = {
        {"a step away and back", {1, 0}, 0, 2},
        {"a step away", {1}, 1, 0},
    };
    ASSERT_NO_FATAL_FAILURE(OpenWindows());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        cVector<cEdFlow> flows;
        flows.push_back(cEdFlow());
        flows[0].group = 2;
        cEntryEditContext context = cEntryEditContext::ForPalette(StageEdit, Stage, CommonPalette, EntryItem, 1, 1);
        context.nested.flows = &flows;
        const std::vector<int> steps = c.steps;
        WhenOpen("フローデータ", [steps](HWND dlg) {
            for (int row : steps)
                StepToRow(GetDlgItem(dlg, FlowTimingId), row);
            CloseWithKey(dlg, VK_RETURN);
        });
        EXPECT_EQ(RunNestedFlowPage(MainWnd, &WindowManager, context), IDOK);
        DisarmModalActions();
        ASSERT_EQ(flows.Count(), 1);
        EXPECT_EQ(flows[0].timing, c.timing);
        EXPECT_EQ(flows[0].group, c.group);
    }
}

// Every ruled list of the entry pages, while its choice is only passed and
// another control speaks: the arrow keys pass a row (what only shows follows
// it) and the wheel turns a notch down and up over another, unfocused list;
// or, the focus in an edit, the wheel passes a row of the unfocused list and
// the author types. Back at the entry's own row and settled, the field the
// rule would change shows and stores what it had.
TEST_F(SettledChoiceTest, AnotherControlSpeakingWhileAChoiceIsPassedKeepsTheFieldsItsRuleWouldChange)
{
    const auto graphic = [](cEdBlock& b) { SetGraphic(b); };
    const auto inheriting = [] {
        Name(CommonPalette.blocks, 4, "cb");
        cEdBlock& b = Stage.m_StgBlockList[2];
        b.name = "cb1";
        b.srcKind = PaletteCommon;
        b.srcIndex = 1;
        b.m_bbInherit.Resize(BlockInheritCount);
        b.m_bbInherit[0] = 1;
    };
    const auto block = [] {
        const cEdBlock& b = Stage.m_StgBlockList[2];
        return Graphic(b) + " " + std::to_string(b.srcKind) + "/" + std::to_string(b.srcIndex) + "/" + b.name + " " +
               std::to_string(b.itemKind) + "/" + std::to_string(b.itemIndex) + " " + std::to_string(b.action) +
               "/" + std::to_string(b.actionValue);
    };
    const struct {
        const char* what;
        int layer, page;
        uint16_t list;
        int away;
        std::function<void()> setUp;
        uint16_t field;
        std::function<std::string()> stored;
        uint16_t follower;   // enabled or not at the passed row; 0 none
        bool followerEnabled;
        uint16_t other, edit;
    } rules[] = {
        {"block's グラフィック", BlockLayer, 0, LookGraphicKindId, 4, [graphic] { graphic(Stage.m_StgBlockList[2]); },
         LookGraphicNoId, block, LookGraphicPickId, false, EntryCondJudgeId, EntryNameId},
        {"item's グラフィック", ItemLayer, 0, LookGraphicKindId, 4, [] { SetGraphic(Stage.m_StgItemList[2]); },
         LookGraphicNoId, [] { return Graphic(Stage.m_StgItemList[2]); }, LookGraphicPickId, false,
         EntryCondJudgeId, EntryNameId},
        {"character's グラフィック", CharaLayer, 1, LookGraphicKindId, 4, [] { SetGraphic(Stage.m_StgCharaList[2]); },
         LookGraphicNoId, [] { return Graphic(Stage.m_StgCharaList[2]); }, LookGraphicPickId, false,
         LookTransparentId, LookZOrderId},
        {"flow's タイミング", CharaLayer, 3, FlowTimingId, 1,
         [] {
             cEdFlow flow;
             flow.group = 2;
             Stage.m_StgCharaList[2].flows.clear();
             Stage.m_StgCharaList[2].flows.push_back(flow);
         },
         FlowGroupId,
         [] {
             const cEdFlow& f = Stage.m_StgCharaList[2].flows[0];
             return std::to_string(f.timing) + "/" + std::to_string(f.group);
         },
         FlowGroupId, false, FlowCondJudgeId, FlowMemoId},
        {"block's 取得アイテム", BlockLayer, 0, BlockItemKindId, 0,
         [] {
             Name(CommonPalette.items, 6, "ci");
             Stage.m_StgBlockList[2].itemKind = PaletteCommon;
             Stage.m_StgBlockList[2].itemIndex = 5;
         },
         BlockItemIndexId, block, BlockItemIndexId, false, EntryCondJudgeId, EntryNameId},
        {"block's 継承データ", BlockLayer, 0, EntrySrcIndexId, 2, inheriting, EntryNameId, block, 0, false,
         EntryCondJudgeId, LookGraphicNoId},
        {"block's 継承パレット", BlockLayer, 0, EntrySrcKindId, 0, inheriting, EntryNameId, block,
         BlockInheritBoxIds[0], false, EntryCondJudgeId, LookGraphicNoId},
        {"block's アクション", BlockLayer, 0, BlockActionId, 1,
         [] {
             Stage.m_StgBlockList[2].action = 0;
             Stage.m_StgBlockList[2].actionValue = 0;
         },
         BlockActionXId, block, BlockActionXId, true, EntryCondJudgeId, EntryNameId},
    };
    enum eWay { KeysAndWheelOverAnother, WheelWhileTyping };
    const struct {
        const char* what;
        eWay way;
    } ways[] = {
        {"keys, a wheel notch down and up over another list, keys back, Tab", KeysAndWheelOverAnother},
        {"typing into an edit, the wheel a notch down over the list, typing, the wheel back", WheelWhileTyping},
    };
    ASSERT_NO_FATAL_FAILURE(OpenWindows());
    for (const auto& r : rules) {
        for (const auto& w : ways) {
            SCOPED_TRACE(std::string(r.what) + ": " + w.what);
            m_Entries.emplace();
            r.setUp();
            const std::string stored = r.stored();
            const HWND sheet = OpenEntry(r.layer);
            ASSERT_TRUE(sheet);
            if (r.page)
                ClickSheetTab(sheet, r.page, Pumper());
            const HWND list = Item(sheet, r.list);
            const int start = static_cast<int>(SendMessageA(list, CB_GETCURSEL, 0, 0));
            const std::string kept = Text(sheet, r.field);
            if (w.way == KeysAndWheelOverAnother) {
                StepToRow(list, r.away, Pumper());
                if (r.follower) {
                    EXPECT_EQ(IsWindowEnabled(Item(sheet, r.follower)) != FALSE, r.followerEnabled)
                        << "at the passed row";
                }
                TurnWheel(Item(sheet, r.other), -WHEEL_DELTA, Pumper());
                TurnWheel(Item(sheet, r.other), WHEEL_DELTA, Pumper());
                EXPECT_EQ(Text(sheet, r.field), kept) << "after the wheel";
                StepToRow(list, start, Pumper());
                PressKey(VK_TAB, kNoMods, Pumper());
            } else {
                Click(Item(sheet, r.edit), Pumper());
                QueueText("1");
                LetInputArrive(Pumper());
                // A notch towards the row away (down is the next row).
                const int toward = r.away > start ? 1 : -1;
                TurnWheel(list, -toward * WHEEL_DELTA, Pumper());
                EXPECT_EQ(SendMessageA(list, CB_GETCURSEL, 0, 0), start + toward) << "the wheel passed a row";
                QueueText("2");
                LetInputArrive(Pumper());
                EXPECT_EQ(Text(sheet, r.field), kept) << "after typing";
                TurnWheel(list, toward * WHEEL_DELTA, Pumper());
            }
            EXPECT_EQ(Text(sheet, r.field), kept) << "settled";
            PressSheetButton(sheet, PSBTN_OK);
            Settle();
            ASSERT_FALSE(IsWindow(sheet));
            // Typing changed a stored value of its own.
            if (w.way == KeysAndWheelOverAnother) {
                EXPECT_EQ(r.stored(), stored);
            }
        }
    }
}

// The wheel over the palette list, the focus elsewhere, passes 継承しない:
// it shows no entries and offers no box, while the page's working record
// keeps the palette the entry has; back at it and キャンセル, the entry is
// as it was.
TEST_F(SettledChoiceTest, APalettePassedByTheWheelLeavesTheWorkingRecordsPalette)
{
    ASSERT_NO_FATAL_FAILURE(OpenWindows());
    Name(CommonPalette.blocks, 4, "cb");
    cEdBlock& b = Stage.m_StgBlockList[2];
    b.name = "cb1";
    b.srcKind = PaletteCommon;
    b.srcIndex = 1;
    b.m_bbInherit.Resize(BlockInheritCount);
    b.m_bbInherit[0] = 1;
    const HWND sheet = OpenEntry(BlockLayer);
    ASSERT_TRUE(sheet);
    cEntryPage<cEdBlock>* page = MainWnd->m_lpStageBlock->m_lpBlockDataWnd->Page(0);
    ASSERT_TRUE(page);
    const HWND palette = Item(sheet, EntrySrcKindId);
    ASSERT_EQ(SendMessageA(palette, CB_GETCURSEL, 0, 0), 1) << "コモンパレット";
    Click(Item(sheet, LookGraphicNoId), Pumper());
    ASSERT_NE(GetFocus(), palette);
    const struct {
        int delta;
        int row;
        bool boxes;   // the boxes offered at the passed palette
    } notches[] = {
        {WHEEL_DELTA, 0, false},    // 継承しない
        {-WHEEL_DELTA, 1, true},    // back
    };
    for (const auto& n : notches) {
        SCOPED_TRACE(n.row);
        TurnWheel(palette, n.delta, Pumper());
        ASSERT_EQ(SendMessageA(palette, CB_GETCURSEL, 0, 0), n.row) << "the wheel passed no palette";
        EXPECT_EQ(IsWindowEnabled(Item(sheet, BlockInheritBoxIds[0])) != FALSE, n.boxes);
        EXPECT_EQ(page->Working().srcKind, PaletteCommon);
    }
    PressSheetButton(sheet, PSBTN_CANCEL);
    Settle();
    ASSERT_FALSE(IsWindow(sheet));
    EXPECT_EQ(b.srcKind, PaletteCommon);
    EXPECT_EQ(b.srcIndex, 1);
    EXPECT_EQ(b.m_bbInherit[0], 1);
}

// A choice the wheel passed over its unfocused list, and the author puts
// something into a field its rule touches (types over a number, picks an
// item, clicks a box): the choice settles first, so what the author put in
// stands under it, in its ranges, as after picking the choice with the
// mouse, in OK's record and when the entry opens again. Typing into a field
// the rule leaves alone while the wheel passes the choice there and back
// changes nothing else.
TEST_F(SettledChoiceTest, WhatTheAuthorPutsIntoAFieldTheRuleTouchesStandsUnderAChoiceTheWheelPassed)
{
    // On the list itself with no value: the wheel turned back a notch.
    struct sPut {
        uint16_t id;
        std::string value;   // typed, a row picked, or a box clicked (PutAsAuthor)
        std::string look;    // the field after it
    };
    const auto inherit = [](const auto& e) {
        return std::to_string(e.srcKind) + "/" + std::to_string(e.srcIndex) + "/" +
               std::to_string(e.m_bbInherit.empty() ? 0 : e.m_bbInherit[0]) + "/" + e.name;
    };
    const auto look = [](const auto& e) {
        return Graphic(e) + "/" + std::to_string(e.graphicFrame) + " " + std::to_string(e.markMode) + "/" +
               std::to_string(e.markNo);
    };
    // Every value of the entry a rule below could touch.
    const auto record = [inherit, look](int layer) {
        if (layer == BlockLayer) {
            const cEdBlock& b = Stage.m_StgBlockList[2];
            return look(b) + " " + inherit(b) + " " + std::to_string(b.action) + "/" +
                   std::to_string(b.actionValue) + " " + std::to_string(b.itemKind) + "/" +
                   std::to_string(b.itemIndex);
        }
        if (layer == ItemLayer)
            return look(Stage.m_StgItemList[2]) + " " + inherit(Stage.m_StgItemList[2]);
        const cEdChara& c = Stage.m_StgCharaList[2];
        std::string text = Graphic(c) + "/" + std::to_string(c.graphicOffset) + " " + inherit(c);
        for (const cEdFlow& f : c.flows)
            text += " " + std::to_string(f.timing) + "/" + std::to_string(f.group);
        return text;
    };
    const struct {
        const char* what;
        int layer, page;
        uint16_t list;
        int notch;   // the row the wheel passes: 1 the next one down, -1 up
        std::function<void()> setUp;
        uint16_t focus;   // where the focus rests as the wheel turns
        std::vector<sPut> puts;
        std::function<std::string()> stored;
        std::string putStored;   // after OK
        uint16_t other;          // an edit the rule leaves alone
    } rows[] = {
        // 50 is past 専用bmp's numbers, within ショット's.
        {"block's グラフィック 専用bmp to ショット", BlockLayer, 0, LookGraphicKindId, -1,
         [] {
             cEdBlock& b = Stage.m_StgBlockList[2];
             b.graphicSheet = 4;
             b.graphicNo = 2;
             b.graphicFrame = 100;
         },
         LookGraphicNoId, {{LookGraphicNoId, "50", "50"}},
         [] { return Graphic(Stage.m_StgBlockList[2]) + "/" + std::to_string(Stage.m_StgBlockList[2].graphicFrame); },
         "3/50/100", EntryNameId},
        // 200 is past キャラ's frames, within 専用bmp's.
        {"item's グラフィック ショット to 専用bmp", ItemLayer, 0, LookGraphicKindId, 1,
         [] {
             cEdItem& i = Stage.m_StgItemList[2];
             i.graphicSheet = 3;
             i.graphicNo = 16;
         },
         LookGraphicNoId, {{LookGraphicOffsetId, "200", "200"}, {LookGraphicNoId, "2", "2"}},
         [] { return Graphic(Stage.m_StgItemList[2]) + "/" + std::to_string(Stage.m_StgItemList[2].graphicFrame); },
         "4/2/200", EntryNameId},
        {"character's グラフィック 専用bmp to ショット", CharaLayer, 1, LookGraphicKindId, -1,
         [] {
             cEdChara& c = Stage.m_StgCharaList[2];
             c.graphicSheet = 4;
             c.graphicNo = 2;
             // As the flow page gives a character without flows.
             c.flows.Resize(1);
         },
         LookGraphicNoId, {{LookGraphicNoId, "80", "80"}}, [] { return Graphic(Stage.m_StgCharaList[2]); }, "3/80",
         LookZOrderId},
        // The group picked under 常時 settles it: ダメージを受けた時 picked
        // back with the mouse then clears the group.
        {"flow's タイミング ダメージを受けた時 to 常時, then back", CharaLayer, 3, FlowTimingId, -1,
         [] {
             cEdFlow flow;
             flow.timing = 1;
             Stage.m_StgCharaList[2].flows.clear();
             Stage.m_StgCharaList[2].flows.push_back(flow);
         },
         FlowMemoId, {{FlowGroupId, "2", "b"}, {FlowTimingId, "1", FlowTimingNames[1]}},
         [] {
             const cEdFlow& f = Stage.m_StgCharaList[2].flows[0];
             return std::to_string(f.timing) + "/" + std::to_string(f.group);
         },
         "1/0", FlowEaseId},
        // The stage's items, not the common ones, to pick from.
        {"block's 取得アイテム コモン to ステージ", BlockLayer, 0, BlockItemKindId, 1,
         [] {
             Name(CommonPalette.items, 6, "ci");
             Stage.m_StgBlockList[2].itemKind = PaletteCommon;
             Stage.m_StgBlockList[2].itemIndex = 5;
         },
         EntryNameId, {{BlockItemIndexId, "2", "003 i3"}},
         [] {
             const cEdBlock& b = Stage.m_StgBlockList[2];
             return std::to_string(b.itemKind) + "/" + std::to_string(b.itemIndex);
         },
         "2/3", EntryNameId},
        {"block's アクション 移動速度変更 to 左移動", BlockLayer, 0, BlockActionId, 1,
         [] {
             Stage.m_StgBlockList[2].action = 3;
             Stage.m_StgBlockList[2].actionValue = 300;
         },
         BlockActionXId, {{BlockActionXId, "150", "150"}},
         [] {
             const cEdBlock& b = Stage.m_StgBlockList[2];
             return std::to_string(b.action) + "/" + std::to_string(b.actionValue);
         },
         "4/150", EntryNameId},
        // A box ticked under the common palette copies from its first entry.
        {"item's 継承パレット 継承しない to コモン", ItemLayer, 0, EntrySrcKindId, 1,
         [] { Name(CommonPalette.items, 4, "ci"); }, EntryNameId, {{ItemInheritBoxIds[0], "", "on"}},
         [inherit] { return inherit(Stage.m_StgItemList[2]); }, "1/1/1/ci1", LookGraphicNoId},
        // The box ticked settles コモン: 継承しない passed back unticks it.
        {"item's 継承パレット 継承しない to コモン, then back", ItemLayer, 0, EntrySrcKindId, 1,
         [] { Name(CommonPalette.items, 4, "ci"); }, EntryNameId,
         {{ItemInheritBoxIds[0], "", "on"}, {EntrySrcKindId, "", "継承しない"}},
         [inherit] { return inherit(Stage.m_StgItemList[2]); }, "0/1/0/ci1", LookGraphicNoId},
        // The box the author unticks keeps the name of the entry passed.
        {"block's 継承データ 1 to 2", BlockLayer, 0, EntrySrcIndexId, 1,
         [] {
             Name(CommonPalette.blocks, 4, "cb");
             cEdBlock& b = Stage.m_StgBlockList[2];
             b.name = "cb1";
             b.srcKind = PaletteCommon;
             b.srcIndex = 1;
             b.m_bbInherit.Resize(BlockInheritCount);
             b.m_bbInherit[0] = 1;
         },
         LookGraphicNoId, {{BlockInheritBoxIds[0], "", "off"}}, [inherit] { return inherit(Stage.m_StgBlockList[2]); },
         "1/2/0/cb2", LookGraphicNoId},
    };
    ASSERT_NO_FATAL_FAILURE(OpenWindows());
    for (const auto& r : rows) {
        for (bool put : {true, false}) {
            SCOPED_TRACE(std::string(r.what) + (put ? ": put into the fields the rule touches"
                                                    : ": typed elsewhere while the wheel goes there and back"));
            m_Entries.emplace();
            r.setUp();
            const std::string opened = record(r.layer);
            HWND sheet = OpenEntry(r.layer);
            ASSERT_TRUE(sheet);
            if (r.page)
                ClickSheetTab(sheet, r.page, Pumper());
            const HWND list = Item(sheet, r.list);
            const int start = static_cast<int>(SendMessageA(list, CB_GETCURSEL, 0, 0));
            // Down the list is a wheel turned towards the author.
            const int notch = -r.notch * WHEEL_DELTA;
            Click(Item(sheet, put ? r.focus : r.other), Pumper());
            TurnWheel(list, notch, Pumper());
            ASSERT_EQ(SendMessageA(list, CB_GETCURSEL, 0, 0), start + r.notch) << "the wheel shows the next row";
            if (!put) {
                // Typed over with what it holds: the entry's own value stays.
                TypeOverAsAuthor(Page(sheet), r.other, Text(sheet, r.other), Pumper());
                TurnWheel(list, -notch, Pumper());
                ASSERT_EQ(SendMessageA(list, CB_GETCURSEL, 0, 0), start);
                PressSheetButton(sheet, PSBTN_OK);
                Settle();
                ASSERT_FALSE(IsWindow(sheet));
                EXPECT_EQ(record(r.layer), opened);
                continue;
            }
            for (const sPut& p : r.puts) {
                if (p.id == r.list && p.value.empty())
                    TurnWheel(list, -notch, Pumper());
                else
                    PutAsAuthor(Page(sheet), p.id, p.value, Pumper());
                EXPECT_EQ(Text(sheet, p.id), p.look) << p.id << " as put";
            }
            PressSheetButton(sheet, PSBTN_APPLYNOW);
            Settle();
            EXPECT_EQ(r.stored(), r.putStored) << "applied";
            const int shownRow = static_cast<int>(SendMessageA(list, CB_GETCURSEL, 0, 0));
            std::vector<std::string> shown;
            for (const sPut& p : r.puts)
                shown.push_back(Text(sheet, p.id));
            PressSheetButton(sheet, PSBTN_OK);
            Settle();
            ASSERT_FALSE(IsWindow(sheet));
            EXPECT_EQ(r.stored(), r.putStored);

            sheet = OpenEntry(r.layer);
            ASSERT_TRUE(sheet);
            if (r.page)
                ClickSheetTab(sheet, r.page, Pumper());
            EXPECT_EQ(SendMessageA(Item(sheet, r.list), CB_GETCURSEL, 0, 0), shownRow) << "opened again";
            for (size_t i = 0; i < r.puts.size(); ++i)
                EXPECT_EQ(Text(sheet, r.puts[i].id), shown[i]) << r.puts[i].id << " opened again";
            PressSheetButton(sheet, PSBTN_CANCEL);
            Settle();
            ASSERT_FALSE(IsWindow(sheet));
        }
    }
}

// A palette with nothing to inherit from, passed by the wheel: the fields
// its rule touches (the boxes, the source entries) go out of the author's
// reach while it shows, so a click on one changes nothing and tells
// nothing, and typing into the name settles nothing. OK tells once why, the
// palette goes back with nothing lost, and the next OK stores the entry with
// what was typed and without a source.
TEST_F(SettledChoiceTest, ClicksOnTheFieldsOfARefusedPaletteActOnNothingAndOkTellsOnce)
{
    const char* const emptyCommon = "エラー: コモンパレットには継承できるデータがありません！\n"
                                     "パレットにデータを作成してから選んでください。";
    ASSERT_NO_FATAL_FAILURE(OpenWindows());
    Name(CommonPalette.items, 1, "ci");
    const HWND sheet = OpenEntry(ItemLayer);
    ASSERT_TRUE(sheet);
    const HWND palette = Item(sheet, EntrySrcKindId);
    ASSERT_EQ(SendMessageA(palette, CB_GETCURSEL, 0, 0), 0) << "継承しない";
    Click(Item(sheet, EntryNameId), Pumper());
    Recorder().messages.clear();

    TurnWheel(palette, -WHEEL_DELTA, Pumper());
    ASSERT_EQ(SendMessageA(palette, CB_GETCURSEL, 0, 0), 1) << "コモンパレット passed";
    for (uint16_t id : {EntrySrcIndexId, ItemInheritBoxIds[0]}) {
        const HWND field = Item(sheet, id);
        EXPECT_FALSE(IsWindowEnabled(field)) << id;
        RECT rect = {};
        GetWindowRect(field, &rect);
        QueueClickOnHeldWindow(field, POINT{rect.left + 6, (rect.top + rect.bottom) / 2});
        LetInputArrive(Pumper());
    }
    TypeOverAsAuthor(Page(sheet), EntryNameId, "x", Pumper());
    EXPECT_TRUE(Recorder().messages.empty()) << "told while only passed";
    EXPECT_EQ(SendMessageA(palette, CB_GETCURSEL, 0, 0), 1) << "still passed";
    EXPECT_EQ(Text(sheet, ItemInheritBoxIds[0]), "off");

    PressSheetButton(sheet, PSBTN_OK);
    Settle();
    EXPECT_EQ(Recorder().messages, std::vector<std::string>{emptyCommon});
    ASSERT_TRUE(IsWindow(sheet));
    EXPECT_EQ(SendMessageA(palette, CB_GETCURSEL, 0, 0), 0) << "the palette went back";
    EXPECT_EQ(Text(sheet, EntryNameId), "x");

    Recorder().messages.clear();
    PressSheetButton(sheet, PSBTN_OK);
    Settle();
    EXPECT_TRUE(Recorder().messages.empty()) << "told once";
    ASSERT_FALSE(IsWindow(sheet));
    const cEdItem& stored = Stage.m_StgItemList[2];
    EXPECT_EQ(stored.srcKind, PaletteNone);
    EXPECT_EQ(stored.m_bbInherit[0], 0);
    EXPECT_EQ(stored.name, "x");
}
