// Ctrl+Tab and Ctrl+Shift+Tab switch the pages of an entry window while the
// author works in a page, one page per press.
#include "editor/entries/entryids.h"
#include "tests/win/editor/entries/entrysheetfixture_win.h"
#include "tests/win/sheettab_win.h"

#include <gtest/gtest.h>

namespace {

class EntryTabKeysTest : public EntrySheetFixture {};

}

TEST_F(EntryTabKeysTest, CtrlTabSwitchesThePagesFromInsideAPage)
{
    const struct {
        int layer;
        int pages;
    } windows[] = {{1, 4}, {2, 2}};
    ASSERT_NO_FATAL_FAILURE(OpenWindows());
    for (const auto& w : windows) {
        SCOPED_TRACE(w.layer);
        const HWND sheet = OpenEntry(w.layer);
        ASSERT_TRUE(sheet);
        ClickItemAsAuthor(Page(sheet), EntryNameId, Pumper());
        ASSERT_EQ(GetFocus(), Item(sheet, EntryNameId));
        PressKey(VK_TAB, kCtrl, Pumper());
        EXPECT_EQ(SheetPage(sheet), 1);
        PressKey(VK_TAB, kCtrl | kShift, Pumper());
        EXPECT_EQ(SheetPage(sheet), 0);
        // Backwards from the first page: the last.
        PressKey(VK_TAB, kCtrl | kShift, Pumper());
        EXPECT_EQ(SheetPage(sheet), w.pages - 1);
        PressKey(VK_TAB, kCtrl, Pumper());
        ASSERT_EQ(SheetPage(sheet), 0);
        // A plain Tab still moves between the controls of the page.
        ClickItemAsAuthor(Page(sheet), EntryNameId, Pumper());
        PressKey(VK_TAB, kNoMods, Pumper());
        EXPECT_EQ(SheetPage(sheet), 0);
        EXPECT_NE(GetFocus(), Item(sheet, EntryNameId));
        EXPECT_TRUE(IsChild(Page(sheet), GetFocus()));
        PressSheetButton(sheet, PSBTN_CANCEL);
        Settle();
    }
}
