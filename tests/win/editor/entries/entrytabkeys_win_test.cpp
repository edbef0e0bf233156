// Ctrl+Tab and Ctrl+Shift+Tab switch the pages of an entry window while the
// author works in a page, one page per press.
#include "editor/entries/entryids.h"
#include "tests/win/editor/entries/entrysheetfixture_win.h"
#include "tests/win/sheettab_win.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class EntryTabKeysTest : public EntrySheetFixture {};

std::string WindowText(HWND window)
{
    char text[300] = {};
    GetWindowTextA(window, text, sizeof text);
    return text;
}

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

// A key on a button of a hidden page sent the dialog manager looking for its
// mnemonic without end; the keys belong to the page shown.
TEST_F(EntryTabKeysTest, AfterAButtonAndCtrlTabTheKeysGoToTheShownPage)
{
    ASSERT_NO_FATAL_FAILURE(OpenWindows());
    for (const int layer : {1, 2}) {
        SCOPED_TRACE(layer);
        const HWND sheet = OpenEntry(layer);
        ASSERT_TRUE(sheet);
        const HWND first = Page(sheet);
        const HWND name = Item(sheet, EntryNameId);
        const std::string before = WindowText(name);
        ClickItemAsAuthor(first, EntryCondDeleteId, Pumper());
        ASSERT_EQ(GetFocus(), GetDlgItem(first, EntryCondDeleteId));
        PressKey(VK_TAB, kCtrl, Pumper());
        ASSERT_EQ(SheetPage(sheet), 1);
        const HWND focus = GetFocus();
        ASSERT_TRUE(focus && IsWindowVisible(focus)) << DescribeControl(focus);
        ASSERT_TRUE(IsChild(Page(sheet), focus) || focus == PropSheet_GetTabControl(sheet)) << DescribeControl(focus);
        PressKey('X', kNoMods, Pumper());
        EXPECT_EQ(SheetPage(sheet), 1);
        EXPECT_EQ(WindowText(name), before);
        PressSheetButton(sheet, PSBTN_CANCEL);
        Settle();
    }
}

