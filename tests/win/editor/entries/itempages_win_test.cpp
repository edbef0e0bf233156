// The item data window's pages through the real window: "継承しない" clears
// every inherit flag of the item, those of page 2 too; the Z order and
// offsets keep their ranges; page 2's boxes follow the source, the sound
// combo plays its pick, the command list inserts only before a current row
// and a cancelled picker takes the new row away again; a condition paste
// with a distance condition is refused; pasted commands lose references to
// entries the palette lacks.
#include "app/appglobals_win.h"
#include "app/appobjects_win.h"
#include "data/database.h"
#include "data/datacontext.h"
#include "editor/entries/entryids.h"
#include "editor/entries/itemdatawnd_win.h"
#include "editor/stage/mainwnd_win.h"
#include "editor/stage/palettewnd_win.h"
#include "media/mcidriver.h"
#include "media/mcisound.h"
#include "tests/support/recorder.h"
#include "tests/win/authorchoice_win.h"
#include "tests/win/authorinput_win.h"
#include "tests/win/editor/stage/openentry_win.h"
#include "tests/win/modaldriver_win.h"
#include "tests/win/programtest_win.h"
#include "tests/win/redrawwatch_win.h"
#include "tests/win/rowmenu_win.h"
#include "tests/win/sheettab_win.h"
#include "tests/win/uitest_win.h"
#include "tests/win/wintest_util.h"

#include <commctrl.h>
#include <gtest/gtest.h>
#include <prsht.h>

#include <string>
#include <vector>

namespace {

// A sound device that records what is opened and played; files named
// "bad" cannot be opened.
class cRecordingMci : public iMciDriver {
public:
    std::vector<std::string> calls;
    uint32_t Open(void*, const char* type, const char* element, uint32_t* id) override
    {
        calls.push_back(std::string("Open ") + type + " " + element);
        const bool bad = std::string(element).find("bad") != std::string::npos;
        *id = bad ? 0 : 7;
        return bad ? 275 : 0;
    }
    uint32_t Close(uint32_t) override { return 0; }
    uint32_t Play(uint32_t, uint32_t, void*) override
    {
        calls.push_back("Play");
        return 0;
    }
    uint32_t Stop(uint32_t) override { return 0; }
    uint32_t SeekToStart(uint32_t) override { return 0; }
};

class ItemPagesTest : public ProgramWinTest {
protected:
    void SetUp() override
    {
        ProgramWinTest::SetUp();
        m_Common = CommonPalette.items;
        m_Sounds = Database.m_Sounds;
        m_Excs = Database.m_CharaExcs;
        m_SavedContext = ProgramDataContext();
        ProgramDataContext().commonPalette = &CommonPalette;
        ProgramDataContext().stagePalette = &Stage;
        cItemDataWnd::RememberedPage = 0;
        StageEdit.m_CondClipboard.clear();
        StageEdit.m_ItemCommandClipboard.clear();
        Fill(CommonPalette.items, 4);
        Fill(Stage.m_StgItemList, 5);
        StageEdit.m_StageOpen = 1;
        StageEdit.m_StagePath = "data\\stg4\\a.stg4_693";
        Stage.m_UndoCount = 3;
        StageEdit.AllocUndo(3, Stage.m_nPitch, Stage.m_nHeight);
        StageEdit.SetLayer(2);
    }
    void TearDown() override
    {
        ProgramWinTest::TearDown();
        StageEdit.m_CondClipboard.clear();
        StageEdit.m_ItemCommandClipboard.clear();
        CommonPalette.items = m_Common;
        Database.m_Sounds = m_Sounds;
        Database.m_CharaExcs = m_Excs;
        ProgramDataContext() = m_SavedContext;
        cItemDataWnd::RememberedPage = 0;
    }
    static void Fill(cVector<cEdItem>& list, int count)
    {
        list.Reset(count);
        for (int i = 0; i < count; ++i) {
            list[i].name = "i" + std::to_string(i);
            list[i].graphicNo = 1;
        }
    }
    void OpenWindows()
    {
        ProgramWinTest::OpenWindows();
        ASSERT_TRUE(MainWnd->m_lpStageItem && MainWnd->m_lpCommonItem);
    }
    static void Pump() { PumpMessages(&WindowManager, 10); }
    static cItemDataWnd* OpenEntry(int stagePalette, int index)
    {
        cPaletteWnd* palette = stagePalette ? MainWnd->m_lpStageItem : MainWnd->m_lpCommonItem;
        RightClickPaletteEntry(palette, index, [] { Pump(); });
        return palette->m_lpItemDataWnd;
    }
    static HWND Page(cItemDataWnd* w) { return PropSheet_GetCurrentPageHwnd(w->m_hSheet); }
    static HWND Item(cItemDataWnd* w, int id) { return GetDlgItem(Page(w), id); }
    static void Choose(cItemDataWnd* w, int id, int position)
    {
        ChooseRow(Item(w, id), position, Pump);
    }
    static void Press(cItemDataWnd* w, int button)
    {
        ClickSheetButton(w->m_hSheet, button);
        Settle();
    }
    static void Range(cItemDataWnd* w, int spin, int& low, int& high)
    {
        SendMessageA(Item(w, spin), UDM_GETRANGE32, reinterpret_cast<WPARAM>(&low), reinterpret_cast<LPARAM>(&high));
    }

    // The author clicks the page's tab.
    static void ShowPage(cItemDataWnd* w, int page)
    {
        ClickSheetTab(w->m_hSheet, page, [] { Pump(); });
        EXPECT_EQ(SheetPage(w->m_hSheet), page);
    }
    static bool Enabled(cItemDataWnd* w, int id) { return IsWindowEnabled(Item(w, id)) != FALSE; }
    static int Rows(cItemDataWnd* w, int id) { return static_cast<int>(SendMessageA(Item(w, id), LB_GETCOUNT, 0, 0)); }
    static cEdCommand Command(int number)
    {
        cEdCommand c;
        c.cmdGroup = 1;
        c.cmdNumber = static_cast<uint8_t>(number);
        return c;
    }
    // "アイテムの取得" of a stage palette item.
    static cEdCommand GetStageItem(int index)
    {
        cEdCommand c = Command(9);
        c.params.Resize(2);
        c.params[0] = 1;
        c.params[1] = index;
        return c;
    }
    static std::string Row(cItemDataWnd* w, int id, int row)
    {
        char text[512] = {};
        SendMessageA(Item(w, id), LB_GETTEXT, row, reinterpret_cast<LPARAM>(text));
        return text;
    }
    static std::vector<std::string> Rows(cItemDataWnd* w)
    {
        std::vector<std::string> rows;
        for (int i = 0; i < Rows(w, FlowCmdListId); ++i)
            rows.push_back(Row(w, FlowCmdListId, i));
        return rows;
    }
    static void Click(cItemDataWnd* w, int id)
    {
        ::Click(Item(w, id));
        Pump();
    }
    // A list command's key (Ctrl and the letter), with that list holding the focus.
    static void ListKey(cItemDataWnd* w, int list, UINT key)
    {
        BringToFront(w->m_hSheet);
        SetFocus(Item(w, list));
        PressKey(key, kCtrl, Pump);
    }
    static void PopupCommand(cItemDataWnd* w, int list, int command)
    {
        BringToFront(w->m_hSheet);
        SetFocus(Item(w, list));
        // An item of the list's right-click menu, sent without a hand: the
        // menu is the program's own popup, whose loop the test does not
        // drive; what matters here is what its command does to the list.
        SendMessageA(Page(w), WM_COMMAND, MAKEWPARAM(command, 0), 0);
        Pump();
    }

    cVector<cEdItem> m_Common;
    cVector<cDbSound> m_Sounds;
    cVector<cDbCharaExc> m_Excs;
    cDataContext m_SavedContext;
};

TEST_F(ItemPagesTest, NoInheritanceClearsTheFlagsOfBothPages)
{
    cEdItem& entry = Stage.m_StgItemList[2];
    entry.srcKind = PaletteCommon;
    entry.srcIndex = 1;
    for (int i = 0; i < ItemInheritCount; ++i)
        entry.m_bbInherit[i] = 1;
    OpenWindows();
    cItemDataWnd* w = OpenEntry(1, 2);
    ASSERT_TRUE(w);
    EXPECT_EQ(SendMessageA(Item(w, 1024), BM_GETCHECK, 0, 0), BST_CHECKED);
    Choose(w, EntrySrcKindId, 0);
    // The choice stepped to with the keys settles as the author moves on.
    PressKey(VK_TAB, kNoMods, Pump);
    EXPECT_EQ(SendMessageA(Item(w, 1024), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_FALSE(IsWindowEnabled(Item(w, 1024)));
    Press(w, PSBTN_OK);
    EXPECT_EQ(Stage.m_StgItemList[2].srcKind, PaletteNone);
    for (int i = 0; i < ItemInheritCount; ++i)
        EXPECT_EQ(Stage.m_StgItemList[2].m_bbInherit[i], 0) << i;
}

TEST_F(ItemPagesTest, ZOrderOffsetsAndSpecialBitmapsKeepTheirRangesAndTheHiddenBoxStaysHidden)
{
    OpenWindows();
    cItemDataWnd* w = OpenEntry(1, 1);
    ASSERT_TRUE(w);
    int low = 0, high = 0;
    Range(w, LookZOrderSpinId, low, high);
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 7);
    Range(w, ItemOffsetXSpinId, low, high);
    EXPECT_EQ(low, -640);
    EXPECT_EQ(high, 640);
    EXPECT_FALSE(IsWindowVisible(Item(w, ItemHiddenBoxId)));
    // Three special bitmaps: numbers 1 and 2.
    Database.m_CharaExcs.Reset(3);
    Choose(w, LookGraphicKindId, 4);
    Range(w, LookGraphicNoSpinId, low, high);
    EXPECT_EQ(low, 1);
    EXPECT_EQ(high, 2);
    EXPECT_TRUE(Enabled(w, LookGraphicOffsetId));
    TypeOverAsAuthor(Page(w), ItemOffsetYId, "-12", Pump);
    TypeOverAsAuthor(Page(w), LookZOrderId, "5", Pump);
    Press(w, PSBTN_OK);
    EXPECT_EQ(Stage.m_StgItemList[1].offsetY, -12);
    EXPECT_EQ(Stage.m_StgItemList[1].zOrder, 5);
}

TEST_F(ItemPagesTest, PageTwoBoxesFollowTheSourceAndTheCommandBoxCopiesTheSourceList)
{
    CommonPalette.items[3].commands.push_back(Command(2));
    CommonPalette.items[3].commands.push_back(Command(3));
    OpenWindows();
    cItemDataWnd* w = OpenEntry(1, 1);
    ASSERT_TRUE(w);
    ShowPage(w, 1);
    for (int id : {1024, 1025, 1026, 1027, 1028})
        EXPECT_FALSE(Enabled(w, id)) << id;
    ShowPage(w, 0);
    Choose(w, EntrySrcKindId, 1);   // "コモンパレット"
    Choose(w, EntrySrcIndexId, 2);
    ShowPage(w, 1);
    for (int id : {1024, 1025, 1026, 1027, 1028})
        EXPECT_TRUE(Enabled(w, id)) << id;
    ::Click(Item(w, 1028));
    Pump();
    EXPECT_EQ(Rows(w, FlowCmdListId), 3);   // and the append row
    EXPECT_FALSE(Enabled(w, FlowCmdListId));
    EXPECT_FALSE(Enabled(w, FlowCmdInsertId));
    // Enlargement "しない" is stored as 1.
    Choose(w, ItemGiantId, 0);
    Press(w, PSBTN_OK);
    const cEdItem& saved = Stage.m_StgItemList[1];
    EXPECT_EQ(saved.commands.Count(), 2);
    EXPECT_EQ(saved.giant, 1);
    EXPECT_EQ(saved.m_bbInherit[12], 1);
}

TEST_F(ItemPagesTest, TheSoundComboPlaysItsPickAndReportsAnUnplayableOne)
{
    cRecordingMci mci;
    MciSound.SetDriver(mci);
    MciSound.Init();
    const char* const slots[] = {"wave\\free.wav", nullptr};
    ASSERT_TRUE(MciSound.Open("waveaudio", slots));
    Database.m_Sounds.Reset(3);
    Database.m_Sounds[1].m_Name = "ok";
    Database.m_Sounds[1].m_File = "wave\\ok.wav";
    Database.m_Sounds[2].m_Name = "broken";
    Database.m_Sounds[2].m_File = "wave\\bad.wav";
    Stage.m_StgItemList[1].sound = 1;
    OpenWindows();
    cItemDataWnd* w = OpenEntry(1, 1);
    ASSERT_TRUE(w);
    ShowPage(w, 1);
    mci.calls.clear();
    Recorder().messages.clear();
    Choose(w, ItemSoundId, 0);
    EXPECT_TRUE(mci.calls.empty());
    EXPECT_TRUE(Recorder().messages.empty());
    Choose(w, ItemSoundId, 1);
    EXPECT_EQ(mci.calls, (std::vector<std::string>{"Open waveaudio wave\\ok.wav", "Play"}));
    EXPECT_TRUE(Recorder().messages.empty());
    Choose(w, ItemSoundId, 2);
    EXPECT_EQ(Recorder().messages, (std::vector<std::string>{"エラー: 読み込み失敗！"}));
    Choose(w, ItemSoundId, 0);
    Press(w, PSBTN_OK);
    MciSound.Shutdown();
    MciSound.SetDriver(SystemMciDriver());
    EXPECT_EQ(Stage.m_StgItemList[1].sound, 0);
}

TEST_F(ItemPagesTest, InsertWithoutACurrentRowOpensNoPicker)
{
    Stage.m_StgItemList[1].commands.push_back(Command(2));
    Stage.m_StgItemList[1].commands.push_back(Command(3));
    OpenWindows();
    cItemDataWnd* w = OpenEntry(1, 1);
    ASSERT_TRUE(w);
    ShowPage(w, 1);
    const std::vector<std::string> before = Rows(w);
    ASSERT_EQ(before.size(), 3u);
    // Two ctrl-clicks on row 1: it joins the selection and leaves it again,
    // the caret stays on it and no row is current.
    HWND list = Item(w, FlowCmdListId);
    BringToFront(w->m_hSheet);
    for (int click = 0; click < 2; ++click) {
        QueueKeyDown(VK_CONTROL);
        ClickListRow(list, 1, Pump);
        QueueKeyUp(VK_CONTROL);
        LetInputArrive(Pump);
    }
    EXPECT_EQ(SendMessageA(list, LB_GETSEL, 1, 0), 0);
    EXPECT_EQ(SendMessageA(list, LB_GETCARETINDEX, 0, 0), 1);
    bool opened = false;
    WhenOpen("コマンド", [&](HWND) {
        opened = true;
        QueueKey(VK_ESCAPE);
    });
    Click(w, FlowCmdInsertId);
    DisarmModalActions();
    EXPECT_FALSE(opened);
    EXPECT_EQ(Rows(w), before);
    Press(w, PSBTN_OK);
    EXPECT_EQ(Stage.m_StgItemList[1].commands.Count(), 2);
}

TEST_F(ItemPagesTest, CancellingThePickerAfterInsertLeavesTheList)
{
    Stage.m_StgItemList[1].commands.push_back(Command(2));
    Stage.m_StgItemList[1].commands.push_back(Command(3));
    OpenWindows();
    cItemDataWnd* w = OpenEntry(1, 1);
    ASSERT_TRUE(w);
    ShowPage(w, 1);
    const std::vector<std::string> before = Rows(w);
    ASSERT_EQ(before.size(), 3u);
    bool opened = false, flagged = false;
    int rowsMeanwhile = 0;
    WhenOpen("コマンド", [&](HWND picker) {
        opened = true;
        // The command dialogs learn from the context that they serve an item.
        flagged = w->Context().itemPickerOpen;
        rowsMeanwhile = Rows(w, FlowCmdListId);
        // The close box of the picker, which has no cancel button.
        QueueCaptionButton(picker, HTCLOSE);
    });
    Click(w, FlowCmdInsertId);
    DisarmModalActions();
    EXPECT_TRUE(opened);
    EXPECT_TRUE(flagged);
    EXPECT_EQ(rowsMeanwhile, 4);
    EXPECT_FALSE(w->Context().itemPickerOpen);
    EXPECT_EQ(Rows(w), before);
    Press(w, PSBTN_OK);
    const cEdItem& saved = Stage.m_StgItemList[1];
    ASSERT_EQ(saved.commands.Count(), 2);
    EXPECT_EQ(saved.commands[0].cmdNumber, 2);
    EXPECT_EQ(saved.commands[1].cmdNumber, 3);
}

TEST_F(ItemPagesTest, EveryPastedCommandLosesReferencesToMissingItems)
{
    // The stage palette holds items 0 to 4.
    StageEdit.m_ItemCommandClipboard.push_back(GetStageItem(50));
    StageEdit.m_ItemCommandClipboard.push_back(GetStageItem(40));
    StageEdit.m_ItemCommandClipboard.push_back(GetStageItem(3));
    Stage.m_StgItemList[1].commands.push_back(Command(2));
    OpenWindows();
    cItemDataWnd* w = OpenEntry(1, 1);
    ASSERT_TRUE(w);
    ShowPage(w, 1);
    ListKey(w, FlowCmdListId, 'V');
    EXPECT_EQ(Rows(w, FlowCmdListId), 5);
    Press(w, PSBTN_OK);
    const cEdItem& saved = Stage.m_StgItemList[1];
    ASSERT_EQ(saved.commands.Count(), 4);
    EXPECT_EQ(saved.commands[0].params[1], 1);
    EXPECT_EQ(saved.commands[1].params[1], 1);
    EXPECT_EQ(saved.commands[2].params[1], 3);
    EXPECT_EQ(saved.commands[3].cmdNumber, 2);
}

TEST_F(ItemPagesTest, AConditionPasteWithADistanceConditionIsRefusedWhole)
{
    cEdCond status;
    status.kind = 4;
    cEdCond distance;
    distance.kind = 7;
    StageEdit.m_CondClipboard.push_back(status);
    StageEdit.m_CondClipboard.push_back(distance);
    OpenWindows();
    cItemDataWnd* w = OpenEntry(1, 1);
    ASSERT_TRUE(w);
    Recorder().messages.clear();
    {
        cRedrawWatch watch(Item(w, EntryCondListId));
        PopupCommand(w, EntryCondListId, 40040);   // "貼り付け" of the popup
        EXPECT_TRUE(watch.Drawing()) << "the refused paste left the list frozen";
    }
    EXPECT_EQ(Recorder().messages, (std::vector<std::string>{"エラー: 「距離条件」の貼り付けはできません！"}));
    EXPECT_EQ(Rows(w, EntryCondListId), 1);
    Press(w, PSBTN_OK);
    EXPECT_EQ(Stage.m_StgItemList[1].conditions.Count(), 0);
}

// A right click on a command makes it current and opens the command list's
// menu where the button came up; 削除 picked from it takes that command, not
// the one current before, and 適用 writes the item and marks the stage.
TEST_F(ItemPagesTest, ARightClickedCommandsMenuOpensAtTheReleaseAndItsDeleteTakesThatCommand)
{
    for (int number : {2, 3, 4})
        Stage.m_StgItemList[1].commands.push_back(Command(number));
    OpenWindows();
    cItemDataWnd* w = OpenEntry(1, 1);
    ASSERT_TRUE(w);
    ShowPage(w, 1);
    // The test moves the window to the screen's top left corner, so that its
    // lists are whole on the screen, where an author would drag it.
    SetWindowPos(w->m_hSheet, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    Pump();
    StageEdit.m_StageModified = 0;
    DeleteRowThroughItsMenu(Item(w, FlowCmdListId), 0, 1, Pump);
    EXPECT_EQ(Rows(w, FlowCmdListId), 3) << "two commands and the append row";
    Press(w, PSBTN_APPLYNOW);
    const cVector<cEdCommand>& saved = Stage.m_StgItemList[1].commands;
    ASSERT_EQ(saved.Count(), 2);
    EXPECT_EQ(saved[0].cmdNumber, 2);
    EXPECT_EQ(saved[1].cmdNumber, 4);
    EXPECT_EQ(StageEdit.m_StageModified, 1);
    Press(w, PSBTN_CANCEL);
}

// The appearance conditions answer a right click as the commands do: the
// clicked condition becomes current, the list's menu opens where the button
// came up, and 削除 takes that condition; OK writes the item.
TEST_F(ItemPagesTest, ARightClickedConditionsMenuOpensAtTheReleaseAndItsDeleteTakesThatCondition)
{
    cEdCond hp;
    hp.kind = CondStatus;
    hp.status = 1;
    cVector<cEdCond>& conditions = Stage.m_StgItemList[1].conditions;
    conditions.clear();
    for (int value : {5, 7, 9}) {
        hp.value = value;
        conditions.push_back(hp);
    }
    OpenWindows();
    cItemDataWnd* w = OpenEntry(1, 1);
    ASSERT_TRUE(w);
    DeleteRowThroughItsMenu(Item(w, EntryCondListId), 0, 1, Pump);
    EXPECT_EQ(Rows(w, EntryCondListId), 3) << "two conditions and the append row";
    Press(w, PSBTN_OK);
    const cVector<cEdCond>& saved = Stage.m_StgItemList[1].conditions;
    ASSERT_EQ(saved.Count(), 2);
    EXPECT_EQ(saved[0].value, 5);
    EXPECT_EQ(saved[1].value, 9);
}

// 999 commands at the most, as on the character's flow page: one below the
// limit 挿入 opens the picker, at the limit nothing opens.
TEST_F(ItemPagesTest, TheCommandListRefusesTheThousandthCommand)
{
    OpenWindows();
    for (int count : {998, 999}) {
        SCOPED_TRACE(count);
        Stage.m_StgItemList[1].commands.assign(count, Command(2));
        cItemDataWnd* w = OpenEntry(1, 1);
        ASSERT_TRUE(w);
        ClickSheetTab(w->m_hSheet, 1, Pump);
        bool opened = false;
        WhenOpen("コマンド", [&](HWND) {
            opened = true;
            QueueKey(VK_ESCAPE);
        });
        ClickItemAsAuthor(Page(w), FlowCmdInsertId, Pump);
        DisarmModalActions();
        EXPECT_EQ(opened, count < 999);
        EXPECT_EQ(Rows(w, FlowCmdListId), count + 1);
        Press(w, PSBTN_CANCEL);
    }
}

}
