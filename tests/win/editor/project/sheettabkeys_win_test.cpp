// Ctrl+Tab and Ctrl+Shift+Tab switch the tabs of every modeless sheet of the
// editor while the author works inside a page, one tab per press; whatever
// switches the page, the author's keys go to the page shown.
#include "editor/stage/stagesettingsids.h"
#include "tests/win/editor/project/projectsheetfixture_win.h"
#include "tests/win/sheettab_win.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class SheetTabKeysTest : public ProjectSheetFixture {
protected:
    // The ways an author leaves the first page for another.
    struct sSwitch {
        const char* name;
        void (*go)(HWND sheet);
    };
    static constexpr sSwitch Switches[] = {
        {"Ctrl+Tab", [](HWND) { PressKey(VK_TAB, kCtrl, Pumper()); }},
        {"Ctrl+Shift+Tab", [](HWND) { PressKey(VK_TAB, kCtrl | kShift, Pumper()); }},
        {"Ctrl+PageDown", [](HWND) { PressKey(VK_NEXT, kCtrl, Pumper()); }},
        {"Ctrl+PageUp", [](HWND) { PressKey(VK_PRIOR, kCtrl, Pumper()); }},
        {"a click on the second tab", [](HWND sheet) { ClickSheetTab(sheet, 1, Pumper()); }},
    };
    static void BackToTheFirstPage(HWND sheet)
    {
        if (SheetPage(sheet) != 0)
            ClickSheetTab(sheet, 0, Pumper());
        ASSERT_EQ(SheetPage(sheet), 0);
    }
    // The focus is on a shown control of the page shown or on the tab control.
    static void ExpectFocusShown(HWND sheet)
    {
        const HWND focus = GetFocus();
        ASSERT_TRUE(focus) << "no window has the focus";
        ASSERT_TRUE(IsWindowVisible(focus)) << "the focus is hidden: " << DescribeControl(focus);
        ASSERT_TRUE(IsChild(Page(sheet), focus) || focus == PropSheet_GetTabControl(sheet)) << DescribeControl(focus);
    }
    // What a typed character could change in a field: its text, a list's row.
    static std::string StateOf(HWND field)
    {
        char text[300] = {};
        GetWindowTextA(field, text, sizeof text);
        return std::string(text) + "|" + std::to_string(SendMessageA(field, LB_GETCURSEL, 0, 0));
    }
};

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

TEST_F(SheetTabKeysTest, AfterAPageSwitchTypingReachesTheShownPageOnly)
{
    ASSERT_NO_FATAL_FAILURE(OpenWindows());
    for (const sSheet& s : Sheets) {
        SCOPED_TRACE(s.name);
        const HWND sheet = OpenSheet(s.command);
        ASSERT_TRUE(sheet);
        for (const sSwitch& way : Switches) {
            SCOPED_TRACE(way.name);
            ASSERT_NO_FATAL_FAILURE(BackToTheFirstPage(sheet));
            const HWND field = FirstField(sheet);
            ASSERT_TRUE(field) << "nothing to click on the first page";
            Click(field, Pumper());
            ASSERT_EQ(GetFocus(), field);
            const std::string before = StateOf(field);
            way.go(sheet);
            ASSERT_NE(SheetPage(sheet), 0);
            ASSERT_NO_FATAL_FAILURE(ExpectFocusShown(sheet));
            QueueText("77");
            LetInputArrive(Pumper());
            EXPECT_EQ(StateOf(field), before) << "the keys went into the page left";
        }
        PressSheetButton(sheet, PSBTN_CANCEL);
        Settle();
    }
}

// A key on a button of a hidden page sent the dialog manager looking for its
// mnemonic without end.
TEST_F(SheetTabKeysTest, AfterAButtonAndAPageSwitchAKeyLeavesTheSheetAnswering)
{
    ASSERT_NO_FATAL_FAILURE(OpenWindows());
    const HWND sheet = OpenSheet(CmdStageSettings);
    ASSERT_TRUE(sheet);
    for (const sSwitch& way : Switches) {
        SCOPED_TRACE(way.name);
        ASSERT_NO_FATAL_FAILURE(BackToTheFirstPage(sheet));
        Click(GetDlgItem(Page(sheet), BasicPlayId), Pumper());
        ASSERT_EQ(GetFocus(), GetDlgItem(Page(sheet), BasicPlayId));
        way.go(sheet);
        const int shown = SheetPage(sheet);
        ASSERT_NE(shown, 0);
        ASSERT_NO_FATAL_FAILURE(ExpectFocusShown(sheet));
        PressKey('X', kNoMods, Pumper());
        EXPECT_EQ(SheetPage(sheet), shown);
        ASSERT_NO_FATAL_FAILURE(ExpectFocusShown(sheet));
    }
    PressSheetButton(sheet, PSBTN_CANCEL);
    Settle();
}
