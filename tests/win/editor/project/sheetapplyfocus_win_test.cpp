// 適用 pressed with its key greys itself while it holds the focus: the focus
// goes back to the field the author worked in, so that Enter presses OK, in
// every modeless sheet of the editor: the four the main window opens and the
// block, character and item entry windows of the stage palettes. Where that
// field can no longer be reached, the focus goes to the page's first tab stop.
#include "tests/win/editor/entries/entrysheetfixture_win.h"
#include "tests/win/editor/project/projectsheetfixture_win.h"

#include <gtest/gtest.h>

#include "ui/sheetapplyfocus_win.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

class SheetApplyFocusTest : public ProjectSheetFixture {
protected:
    void SetUp() override
    {
        ProjectSheetFixture::SetUp();
        m_Entries.emplace();
    }
    struct sModeless {
        const char* name;
        std::function<HWND()> open;   // the sheet, at the front, or null
    };
    static std::vector<sModeless> Modeless()
    {
        std::vector<sModeless> all;
        for (const sSheet& s : Sheets)
            all.push_back({s.name, [command = s.command] { return OpenSheet(command); }});
        const char* const entries[] = {"block entry", "character entry", "item entry"};
        for (int layer = 0; layer < 3; ++layer)
            all.push_back({entries[layer], [layer] { return cNamedStageEntries::Open(layer, Pumper()); }});
        return all;
    }
    // The author clicks the field and, in an edit, types a digit: 適用 lights.
    static void WorkIn(HWND sheet, HWND field)
    {
        Click(field, Pumper());
        char cls[32] = {};
        GetClassNameA(field, cls, sizeof cls);
        if (!lstrcmpiA(cls, "Edit"))
            PressKey('1', kNoMods, Pumper());
        ASSERT_EQ(GetFocus(), field);
        ASSERT_TRUE(SheetApplyEnabled(sheet));
    }
    // Enter presses OK: the sheet closes.
    void EnterCloses(HWND sheet)
    {
        PressKey(VK_RETURN, kNoMods, Pumper());
        Settle();
        EXPECT_FALSE(IsWindow(sheet)) << "Enter did not press OK";
        if (IsWindow(sheet)) {
            PressSheetButton(sheet, PSBTN_CANCEL);
            Settle();
        }
    }

    // Greys the field as the sheet greys 適用, before 適用 sees it.
    static void GreyWhenApplyGreys(HWND field)
    {
        s_Field = field;
        s_Hook = SetWindowsHookExA(WH_CALLWNDPROC, &OnCall, nullptr, GetCurrentThreadId());
        ASSERT_TRUE(s_Hook);
    }
    static void StopGreying()
    {
        if (s_Hook)
            UnhookWindowsHookEx(s_Hook);
        s_Hook = nullptr;
        s_Field = nullptr;
    }
    static LRESULT CALLBACK OnCall(int code, WPARAM wParam, LPARAM lParam)
    {
        const auto* call = reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (code == HC_ACTION && s_Field && call->message == WM_ENABLE && !call->wParam &&
            GetDlgCtrlID(call->hwnd) == SheetApplyId) {
            EnableWindow(s_Field, FALSE);
            s_Field = nullptr;
        }
        return CallNextHookEx(s_Hook, code, wParam, lParam);
    }
    void TearDown() override
    {
        StopGreying();
        ProjectSheetFixture::TearDown();
        m_Entries.reset();
    }

    static inline HHOOK s_Hook = nullptr;
    static inline HWND s_Field = nullptr;
    std::optional<cNamedStageEntries> m_Entries;
};

}

TEST_F(SheetApplyFocusTest, EnterPressesOkAfterApplyByItsKey)
{
    ASSERT_NO_FATAL_FAILURE(OpenWindows());
    for (const sModeless& s : Modeless()) {
        SCOPED_TRACE(s.name);
        const HWND sheet = s.open();
        ASSERT_TRUE(sheet);
        const HWND field = FirstField(sheet);
        ASSERT_TRUE(field) << "nothing to click on the first page";
        ASSERT_NO_FATAL_FAILURE(WorkIn(sheet, field));
        PressKey('A', kAlt, Pumper());
        EXPECT_FALSE(SheetApplyEnabled(sheet)) << "applied";
        EXPECT_EQ(GetFocus(), field);
        EnterCloses(sheet);
    }
}

// The field the author worked in greys (as a page greys a field another
// choice leaves without use): before 適用 is pressed, so the focus is nowhere
// when 適用 takes it, or while the pages apply, so the field 適用 took the
// focus from can no longer have it. 適用 greyed hands it to the page's first
// tab stop.
TEST_F(SheetApplyFocusTest, WithTheFieldGreyedApplyGivesTheFocusToThePagesFirstTabStop)
{
    ASSERT_NO_FATAL_FAILURE(OpenWindows());
    for (const bool whileApplying : {false, true}) {
        for (const sModeless& s : Modeless()) {
            SCOPED_TRACE(std::string(s.name) + (whileApplying ? ", greyed while the pages apply" : ", greyed before"));
            const HWND sheet = s.open();
            ASSERT_TRUE(sheet);
            const HWND field = FirstField(sheet);
            ASSERT_TRUE(field) << "nothing to click on the first page";
            ASSERT_NO_FATAL_FAILURE(WorkIn(sheet, field));
            // No author's hand greys the field the focus is in on these
            // pages; the program's greying stands in for the choice that would.
            if (whileApplying)
                GreyWhenApplyGreys(field);
            else
                EnableWindow(field, FALSE);
            Pump();
            PressKey('A', kAlt, Pumper());
            StopGreying();
            EXPECT_FALSE(SheetApplyEnabled(sheet)) << "applied";
            const HWND first = GetNextDlgTabItem(Page(sheet), nullptr, FALSE);
            ASSERT_TRUE(first);
            ASSERT_NE(first, field);
            EXPECT_EQ(GetFocus(), first);
            EnableWindow(field, TRUE);
            PressSheetButton(sheet, PSBTN_CANCEL);
            Settle();
            EXPECT_FALSE(IsWindow(sheet));
        }
    }
}
