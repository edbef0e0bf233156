// Each modeless sheet the main editor window opens leaves the screen as soon
// as the author's click on ｷｬﾝｾﾙ or OK has closed it, and the main editor
// window takes the keys again.
#include "tests/win/editor/project/projectsheetfixture_win.h"

#include <gtest/gtest.h>

namespace {

class SheetClosingTest : public ProjectSheetFixture {};

}

TEST_F(SheetClosingTest, AClosedSheetGoesAtOnceAndTheMainWindowIsActiveAgain)
{
    ASSERT_NO_FATAL_FAILURE(OpenWindows());
    for (const sSheet& s : Sheets) {
        for (const int button : {PSBTN_CANCEL, PSBTN_OK}) {
            SCOPED_TRACE(std::string(s.name) + (button == PSBTN_OK ? " OK" : " ｷｬﾝｾﾙ"));
            const HWND sheet = OpenSheet(s.command);
            ASSERT_TRUE(sheet);
            // Only the click and what it makes the program do: no message
            // of the test wakes the loop.
            ClickSheetButton(sheet, button, Pumper());
            EXPECT_FALSE(IsWindow(sheet));
            EXPECT_EQ(GetActiveWindow(), MainWnd->m_hWnd);
            EXPECT_TRUE(MainShownAndEnabled());
        }
    }
}
