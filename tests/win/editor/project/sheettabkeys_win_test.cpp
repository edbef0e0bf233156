// Ctrl+Tab and Ctrl+Shift+Tab switch the tabs of every modeless sheet of the
// editor while the author works inside a page, one tab per press.
#include "tests/win/editor/project/projectsheetfixture_win.h"
#include "tests/win/sheettab_win.h"

#include <gtest/gtest.h>

namespace {

class SheetTabKeysTest : public ProjectSheetFixture {};

}

TEST_F(SheetTabKeysTest, CtrlTabSwitchesTheTabsFromInsideAPage)
{
    ASSERT_NO_FATAL_FAILURE(OpenWindows());
    for (const sSheet& s : Sheets) {
        SCOPED_TRACE(s.name);
        const HWND sheet = OpenSheet(s.command);
        ASSERT_TRUE(sheet);
        const int tabs = TabCtrl_GetItemCount(PropSheet_GetTabControl(sheet));
        ASSERT_GT(tabs, 1);
        const HWND field = FirstField(sheet);
        ASSERT_TRUE(field) << "nothing to click on the first page";
        Click(field, Pumper());
        ASSERT_TRUE(IsChild(Page(sheet), GetFocus()));
        PressKey(VK_TAB, kCtrl, Pumper());
        EXPECT_EQ(SheetPage(sheet), 1);
        PressKey(VK_TAB, kCtrl | kShift, Pumper());
        EXPECT_EQ(SheetPage(sheet), 0);
        PressKey(VK_TAB, kCtrl | kShift, Pumper());
        EXPECT_EQ(SheetPage(sheet), tabs - 1);
        PressSheetButton(sheet, PSBTN_CANCEL);
        Settle();
    }
}
