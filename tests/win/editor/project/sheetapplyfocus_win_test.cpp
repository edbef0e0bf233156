// 適用 pressed with its key greys itself while it holds the focus: the focus
// goes back to the field the author worked in, so that Enter presses OK, in
// every modeless sheet of the editor.
#include "tests/win/editor/project/projectsheetfixture_win.h"

#include <gtest/gtest.h>

namespace {

class SheetApplyFocusTest : public ProjectSheetFixture {};

}

TEST_F(SheetApplyFocusTest, EnterPressesOkAfterApplyByItsKey)
{
    ASSERT_NO_FATAL_FAILURE(OpenWindows());
    for (const sSheet& s : Sheets) {
        SCOPED_TRACE(s.name);
        const HWND sheet = OpenSheet(s.command);
        ASSERT_TRUE(sheet);
        const HWND field = FirstField(sheet);
        ASSERT_TRUE(field) << "nothing to click on the first page";
        Click(field, Pumper());
        char cls[32] = {};
        GetClassNameA(field, cls, sizeof cls);
        if (!lstrcmpiA(cls, "Edit"))
            PressKey('1', kNoMods, Pumper());
        ASSERT_EQ(GetFocus(), field);
        ASSERT_TRUE(SheetApplyEnabled(sheet));
        PressKey('A', kAlt, Pumper());
        EXPECT_FALSE(SheetApplyEnabled(sheet)) << "applied";
        EXPECT_EQ(GetFocus(), field);
        PressKey(VK_RETURN, kNoMods, Pumper());
        Settle();
        EXPECT_FALSE(IsWindow(sheet)) << "Enter did not press OK";
        if (IsWindow(sheet)) {
            PressSheetButton(sheet, PSBTN_CANCEL);
            Settle();
        }
    }
}
