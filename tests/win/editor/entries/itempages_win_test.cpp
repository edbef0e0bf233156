// The item data window's pages through the real window: "継承しない" clears
// every inherit flag of the item, those of page 2 too, and the Z order and
// offsets keep their ranges.
#include "app/appglobals_win.h"
#include "app/appobjects_win.h"
#include "data/datacontext.h"
#include "editor/entries/entryids.h"
#include "editor/entries/itemdatawnd_win.h"
#include "editor/stage/mainwnd_win.h"
#include "editor/stage/palettewnd_win.h"
#include "tests/support/recorder.h"
#include "tests/win/programtest_win.h"
#include "tests/win/uitest_win.h"
#include "tests/win/wintest_util.h"

#include <commctrl.h>
#include <gtest/gtest.h>
#include <prsht.h>

#include <string>

namespace {

class ItemPagesTest : public ProgramWinTest {
protected:
    void SetUp() override
    {
        ProgramWinTest::SetUp();
        m_Common = CommonPalette.items;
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

    cVector<cEdItem> m_Common;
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

}
