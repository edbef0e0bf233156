// 適用 of the system settings lights after every command a page handles,
// whether or not it changed a value.
#include "editor/project/systemids.h"
#include "tests/win/editor/project/projectsheetfixture_win.h"
#include "tests/win/sheettab_win.h"

#include <gtest/gtest.h>

namespace {

class SystemApplyTest : public ProjectSheetFixture {};

}

TEST_F(SystemApplyTest, AClickIntoAFieldLightsApply)
{
    ASSERT_NO_FATAL_FAILURE(OpenWindows());
    const HWND sheet = OpenSheet(CmdSystem);
    ASSERT_TRUE(sheet);
    const HWND field = FirstField(sheet);
    ASSERT_TRUE(field);
    // The focus on the control after the field, where it comes back after 適用.
    Click(field, Pumper());
    PressKey(VK_TAB, kNoMods, Pumper());
    ASSERT_NE(GetFocus(), field);
    PressSheetButton(sheet, PSBTN_APPLYNOW);
    ASSERT_FALSE(SheetApplyEnabled(sheet)) << "applied";
    // The field takes the focus and tells its page so; nothing changes.
    char before[64] = {};
    GetWindowTextA(field, before, sizeof before);
    Click(field, Pumper());
    EXPECT_TRUE(SheetApplyEnabled(sheet));
    char after[64] = {};
    GetWindowTextA(field, after, sizeof after);
    EXPECT_STREQ(after, before);
    PressSheetButton(sheet, PSBTN_CANCEL);
    Settle();
}
