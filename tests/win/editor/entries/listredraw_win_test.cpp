// The lists of the entry pages draw again after every command, also when the
// page handles none of it: the character flow page shown again through its
// tab shows its flows, not a blank box.
#include "editor/entries/charaflowpage_win.h"
#include "editor/entries/entryids.h"
#include "tests/win/editor/entries/entrysheetfixture_win.h"
#include "tests/win/redrawwatch_win.h"
#include "tests/win/sheettab_win.h"

#include <gtest/gtest.h>

namespace {

class ListRedrawTest : public EntrySheetFixture {};

}

TEST_F(ListRedrawTest, TheFlowListDrawsWhenTheFlowPageIsShownAgain)
{
    cCharaDataWnd::RememberedPage = 3;
    ASSERT_NO_FATAL_FAILURE(OpenWindows());
    const HWND sheet = OpenEntry(1);
    ASSERT_TRUE(sheet);
    ASSERT_EQ(SheetPage(sheet), 3);
    const HWND flows = Item(sheet, FlowListId);
    cRedrawWatch watch(flows);
    ClickSheetTab(sheet, 0, Pumper());
    ASSERT_EQ(SheetPage(sheet), 0);
    ClickSheetTab(sheet, 3, Pumper());
    ASSERT_EQ(SheetPage(sheet), 3);
    EXPECT_TRUE(watch.Drawing()) << "the 行動 list stays blank";
    // Its rows: the entry's one flow and the "-----" row to append at.
    EXPECT_EQ(SendMessageA(flows, LB_GETCOUNT, 0, 0), 2);
    for (int id : {FlowCondListId, FlowKeyListId, FlowCmdListId}) {
        cRedrawWatch other(Item(sheet, id));
        ClickSheetTab(sheet, 0, Pumper());
        ClickSheetTab(sheet, 3, Pumper());
        EXPECT_TRUE(other.Drawing()) << id;
    }
}

TEST_F(ListRedrawTest, TheConditionListsDrawWhenTheirPagesAreShownAgain)
{
    // The first pages of the item and character windows: the other page and
    // back.
    const struct {
        int layer;
        int other;
    } windows[] = {{1, 1}, {2, 1}};
    ASSERT_NO_FATAL_FAILURE(OpenWindows());
    for (const auto& w : windows) {
        SCOPED_TRACE(w.layer);
        const HWND sheet = OpenEntry(w.layer);
        ASSERT_TRUE(sheet);
        cRedrawWatch watch(Item(sheet, EntryCondListId));
        ClickSheetTab(sheet, w.other, Pumper());
        ClickSheetTab(sheet, 0, Pumper());
        EXPECT_TRUE(watch.Drawing());
        PressSheetButton(sheet, PSBTN_CANCEL);
        Settle();
    }
}
