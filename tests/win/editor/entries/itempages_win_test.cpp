// The item data window's pages through the real window: "継承しない" clears
// every inherit flag of the item, those of page 2 too; the Z order and
// offsets keep their ranges; page 2's boxes follow the source, the sound
// combo plays its pick.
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
#include "tests/win/programtest_win.h"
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
        m_SavedContext = ProgramDataContext();
        ProgramDataContext().commonPalette = &CommonPalette;
        ProgramDataContext().stagePalette = &Stage;
        cItemDataWnd::RememberedPage = 0;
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
        CommonPalette.items = m_Common;
        Database.m_Sounds = m_Sounds;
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
        palette->OpenEntryWindow(index);
        Pump();
        return palette->m_lpItemDataWnd;
    }
    static HWND Page(cItemDataWnd* w) { return PropSheet_GetCurrentPageHwnd(w->m_hSheet); }
    static HWND Item(cItemDataWnd* w, int id) { return GetDlgItem(Page(w), id); }
    static void Choose(cItemDataWnd* w, int id, int position)
    {
        HWND combo = Item(w, id);
        SendMessageA(combo, CB_SETCURSEL, position, 0);
        SendMessageA(Page(w), WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
        Pump();
    }
    static void Press(cItemDataWnd* w, int button)
    {
        SendMessageA(w->m_hSheet, PSM_PRESSBUTTON, button, 0);
        PostMessageA(MainWnd->m_hWnd, WM_NULL, 0, 0);
        Pump();
    }
    static void Range(cItemDataWnd* w, int spin, int& low, int& high)
    {
        SendMessageA(Item(w, spin), UDM_GETRANGE32, reinterpret_cast<WPARAM>(&low), reinterpret_cast<LPARAM>(&high));
    }

    static void ShowPage(cItemDataWnd* w, int page)
    {
        PropSheet_SetCurSel(w->m_hSheet, nullptr, page);
        Pump();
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

    cVector<cEdItem> m_Common;
    cVector<cDbSound> m_Sounds;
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
    EXPECT_EQ(SendMessageA(Item(w, 1024), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_FALSE(IsWindowEnabled(Item(w, 1024)));
    Press(w, PSBTN_OK);
    EXPECT_EQ(Stage.m_StgItemList[2].srcKind, PaletteNone);
    for (int i = 0; i < ItemInheritCount; ++i)
        EXPECT_EQ(Stage.m_StgItemList[2].m_bbInherit[i], 0) << i;
}

TEST_F(ItemPagesTest, ZOrderAndOffsetsKeepTheirRangesAndTheHiddenBoxStaysHidden)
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
    SetDlgItemInt(Page(w), ItemOffsetYId, static_cast<UINT>(-12), TRUE);
    SetDlgItemInt(Page(w), LookZOrderId, 5, TRUE);
    Pump();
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
    SendMessageA(Item(w, 1028), BM_CLICK, 0, 0);
    Pump();
    EXPECT_EQ(Rows(w, FlowCmdListId), 3);   // and the append row
    EXPECT_FALSE(Enabled(w, FlowCmdListId));
    EXPECT_FALSE(Enabled(w, FlowCmdInsertId));
    // Enlargement "しない" is stored as 1.
    Choose(w, 1266, 0);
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
    Choose(w, 1131, 0);
    EXPECT_TRUE(mci.calls.empty());
    EXPECT_TRUE(Recorder().messages.empty());
    Choose(w, 1131, 2);
    EXPECT_EQ(Recorder().messages, (std::vector<std::string>{"エラー: 読み込み失敗！"}));
    Choose(w, 1131, 0);
    Press(w, PSBTN_OK);
    MciSound.Shutdown();
    MciSound.SetDriver(SystemMciDriver());
    EXPECT_EQ(Stage.m_StgItemList[1].sound, 0);
}

}
