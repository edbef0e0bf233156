// 適用 of the system settings lights on a value the author changes, not on
// showing the tabs.
#include "editor/project/systemids.h"
#include "tests/win/editor/project/projectsheetfixture_win.h"
#include "tests/win/sheettab_win.h"

#include <gtest/gtest.h>

namespace {

class SystemApplyTest : public ProjectSheetFixture {};

}

TEST_F(SystemApplyTest, ShowingTheTabsIsNoChangeTypingIs)
{
    ASSERT_NO_FATAL_FAILURE(OpenWindows());
    const HWND sheet = OpenSheet(CmdSystem);
    ASSERT_TRUE(sheet);
    EXPECT_FALSE(SheetApplyEnabled(sheet)) << "opened";
    for (int tab = 1; tab < SysTabCount; ++tab) {
        ClickSheetTab(sheet, tab, Pumper());
        ASSERT_EQ(SheetPage(sheet), tab);
        EXPECT_FALSE(SheetApplyEnabled(sheet)) << "tab " << tab + 1 << " shown";
    }
    ClickSheetTab(sheet, 0, Pumper());
    EXPECT_FALSE(SheetApplyEnabled(sheet));
    // A click into a field is no change either; a digit typed is.
    const HWND field = FirstField(sheet);
    ASSERT_TRUE(field);
    Click(field, Pumper());
    EXPECT_FALSE(SheetApplyEnabled(sheet));
    QueueKey(VK_END);
    QueueText("1");
    LetInputArrive(Pumper());
    EXPECT_TRUE(SheetApplyEnabled(sheet));
    PressSheetButton(sheet, PSBTN_CANCEL);
    Settle();
}
