/*
 * Drives the value, string and message windows with queued keys and clicks, and checks what they
 * return and leave behind. The input dialogs run their own loop until closed, so a test first arms
 * an action with WhenOpen under the dialog's caption and then calls the Run function. The action
 * reads or fills the edit and closes the dialog from inside that call, and the results are checked
 * after it returns. Message windows work the other way: ShowMessageWnd returns with the window
 * still open, and it stays until CloseMessageWnd.
 */
#include "tests/win/uitest_win.h"
#include "tests/win/authorinput_win.h"
#include "tests/win/dlgitems_win.h"
#include "tests/win/modaldriver_win.h"

#include "ui/inputdialogids.h"
#include "ui/messagewnd_win.h"
#include "ui/stringinputdlg_win.h"
#include "ui/valueinputdlg_win.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Typed over what the edit holds, as the author selects it and types.
void TypeInto(HWND dialog, int id, const char* text)
{
    // Keys go to the focused window, so the edit needs the focus first. Home and then Shift+End
    // select its whole line, which the next character replaces.
    SetFocus(GetDlgItem(dialog, id));
    QueueKey(VK_HOME);
    QueueKey(VK_END, kShift);
    // An empty text has no character to replace the selection, so Delete clears the field.
    if (*text)
        QueueText(text);
    else
        QueueKey(VK_DELETE);
    // The keys are only queued so far; they must be handled before the caller reads the edit or
    // clicks OK.
    LetInputArrive();
}

// Visible dialogs of this thread with the caption.
int CountDialogs(const char* caption)
{
    // A lambda passed as a Windows callback cannot capture, so the caption and the counter travel
    // through the LPARAM.
    struct sCount {
        const char* caption;
        int n;
    } count = { caption, 0 };
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND w, LPARAM p) -> BOOL {
            auto* c = reinterpret_cast<sCount*>(p);
            char text[128] = {};
            GetWindowTextA(w, text, sizeof text);
            if (IsWindowVisible(w) && std::string(text) == c->caption)
                ++c->n;
            // TRUE continues the enumeration; stopping at the first match would hide a second
            // window with the same caption.
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&count));
    return count.n;
}

}

TEST(ValueInputDlg, OkReturnsOneWithTheValueHeldToTheRange)
{
    cWindowManager manager;
    // With the range 3 to 100, 42 passes unchanged, 500 is cut to 100, and an emptied field gives
    // the lower bound 3, not the starting 5.
    struct sCase {
        const char* typed;
        int32_t result;
    } cases[] = { { "42", 42 }, { "500", 100 }, { "", 3 } };
    for (const sCase& c : cases) {
        int32_t value = 5;
        std::string shown;
        WhenOpen("Value test", [&](HWND dlg) {
            // Read before typing, while the edit still holds the starting value.
            shown = ItemText(dlg, InputEditId);
            TypeInto(dlg, InputEditId, c.typed);
            ClickItem(dlg, InputOkId);
        });
        EXPECT_EQ(RunValueInputDlg(nullptr, &manager, &value, 3, 100, "Value test", nullptr, 0), 1) << c.typed;
        EXPECT_EQ(shown, "5");
        EXPECT_EQ(value, c.result) << c.typed;
    }
}

TEST(ValueInputDlg, CancelCloseAndEscapeReturnZeroAndLeaveTheVariable)
{
    cWindowManager manager;
    // The two keyboard ways name no window: they rely on the focus TypeInto left in the dialog's
    // edit.
    const std::function<void(HWND)> ways[] = {
        [](HWND dlg) { ClickItem(dlg, InputCancelId); },
        [](HWND) {
            QueueKey(VK_F4, kAlt);
            LetInputArrive();
        },
        [](HWND) {
            QueueKey(VK_ESCAPE);
            LetInputArrive();
        },
    };
    for (const auto& way : ways) {
        int32_t value = 7;
        WhenOpen("Value test", [&](HWND dlg) {
            // The edit now differs from the variable, so a 7 afterwards shows that the typed 50
            // was dropped.
            TypeInto(dlg, InputEditId, "50");
            way(dlg);
        });
        EXPECT_EQ(RunValueInputDlg(nullptr, &manager, &value, 0, 100, "Value test", nullptr, 0), 0);
        EXPECT_EQ(value, 7);
    }
}

TEST(ValueInputDlg, SpinStepsTheValue)
{
    cWindowManager manager;
    int32_t value = 9;
    WhenOpen("Value test", [&](HWND dlg) {
        // Starting at 9, the first step reaches 10 and the second is held there by the upper
        // bound.
        ClickSpinArrow(GetDlgItem(dlg, InputSpinId), true);
        ClickSpinArrow(GetDlgItem(dlg, InputSpinId), true);
        ClickItem(dlg, InputOkId);
    });
    EXPECT_EQ(RunValueInputDlg(nullptr, &manager, &value, 0, 10, "Value test", nullptr, 0), 1);
    EXPECT_EQ(value, 10);
}

TEST(ValueInputDlg, PlacedAtTheSavedPosition)
{
    cWindowManager manager;
    int32_t value = 1;
    RECT rc = {};
    WhenOpen("Value test", [&](HWND dlg) {
        // Measured while the dialog is open, since its window is gone once the run returns.
        GetWindowRect(dlg, &rc);
        ClickItem(dlg, InputOkId);
    });
    EXPECT_EQ(RunValueInputDlgAt(nullptr, &manager, &value, 0, 10, "Value test", 50, 60), 1);
    EXPECT_EQ(rc.left, 50);
    EXPECT_EQ(rc.top, 60);
}

TEST(ValueInputDlg, ReturnsZeroWhenTheDialogCannotBeMade)
{
    cWindowManager manager;
    cTestDialog gone{ IDD_TEST, nullptr, WindowKindDialog, &manager };
    gone.Create(0, 1);
    // Kept before the close, which clears the member.
    HWND dead = gone.m_hWnd;
    gone.Close(0);
    gone.m_hWnd = dead;  // an owner whose window no longer exists
    int32_t value = 4;
    EXPECT_EQ(RunValueInputDlg(&gone, &manager, &value, 0, 10, "Value test", nullptr, 0), 0);
    EXPECT_EQ(value, 4);
    // Takes the stale handle away before the destructor runs.
    gone.m_hWnd = nullptr;
}

TEST(StringInputDlg, OkReturnsTheTextCancelKeepsIt)
{
    cWindowManager manager;
    std::string name = "old";
    WhenOpen("Name test", [](HWND dlg) {
        TypeInto(dlg, InputEditId, "new name");
        ClickItem(dlg, InputOkId);
    });
    EXPECT_EQ(RunStringInputDlg(nullptr, &manager, &name, 12, 1, "Name test", nullptr, 0), 1);
    EXPECT_EQ(name, "new name");
    WhenOpen("Name test", [](HWND dlg) {
        TypeInto(dlg, InputEditId, "other");
        ClickItem(dlg, InputCancelId);
    });
    EXPECT_EQ(RunStringInputDlg(nullptr, &manager, &name, 12, 1, "Name test", nullptr, 0), 0);
    EXPECT_EQ(name, "new name");
}

TEST(StringInputDlg, TextIsHeldToTheMaximumLength)
{
    cWindowManager manager;
    std::string name;
    std::string shown;
    WhenOpen("Name test", [&](HWND dlg) {
        TypeInto(dlg, InputEditId, "abcdefghijklm");  // a thirteenth character
        // Read before OK, so it shows that the edit itself refuses the thirteenth character, not
        // just the returned string.
        shown = ItemText(dlg, InputEditId);
        ClickItem(dlg, InputOkId);
    });
    EXPECT_EQ(RunStringInputDlg(nullptr, &manager, &name, 12, 1, "Name test", nullptr, 0), 1);
    EXPECT_EQ(shown, "abcdefghijkl");
    EXPECT_EQ(name, "abcdefghijkl");
}

TEST(MessageWnd, ASecondMessageReplacesTheFirst)
{
    cWindowManager manager;
    ShowMessageWnd(nullptr, &manager, "first", "Wait test", nullptr, 0, 1);
    ShowMessageWnd(nullptr, &manager, "second", "Wait test", nullptr, 0, 1);
    PumpMessages(&manager);
    EXPECT_EQ(CountDialogs("Wait test"), 1);
    ASSERT_TRUE(OpenMessageWnd());
    EXPECT_EQ(ItemText(OpenMessageWnd()->m_hWnd, MessageTextId), "second");
    CloseMessageWnd();
    EXPECT_EQ(OpenMessageWnd(), nullptr);
    EXPECT_EQ(CountDialogs("Wait test"), 0);
    CloseMessageWnd();  // nothing open: only the cursor
}

TEST(MessageWnd, OtherWindowsAreDisabledWhileItIsOpen)
{
    cWindowManager manager;
    cTestDialog other{ IDD_TEST, nullptr, WindowKindDialog, &manager };
    other.Create(0, 1);
    // Shows that the later disabled state comes from the message window.
    ASSERT_TRUE(IsWindowEnabled(other.m_hWnd));
    ShowMessageWnd(nullptr, &manager, "loading", "Wait test", nullptr, 0, 0);
    EXPECT_FALSE(IsWindowEnabled(other.m_hWnd));
    EXPECT_TRUE(IsWindowEnabled(OpenMessageWnd()->m_hWnd));
    CloseMessageWnd();
    EXPECT_TRUE(IsWindowEnabled(other.m_hWnd));
}

TEST(ValueInputDlg, ASecondDialogOpenedWhileOneRunsLeavesTheFirstAlive)
{
    cWindowManager manager;
    int32_t outer = 1, inner = 2;
    int innerResult = -1;
    WhenOpen("Outer", [&](HWND outerDlg) {
        // Armed inside the outer dialog's action because the inner run blocks there until its own
        // dialog closes.
        WhenOpen("Inner", [](HWND innerDlg) {
            TypeInto(innerDlg, InputEditId, "8");
            ClickItem(innerDlg, InputOkId);
        });
        innerResult = RunValueInputDlg(nullptr, &manager, &inner, 0, 10, "Inner", nullptr, 0);
        // The outer dialog is used only after the inner one has ended, so a result of 6 shows it
        // still takes input and keeps its own variable.
        TypeInto(outerDlg, InputEditId, "6");
        ClickItem(outerDlg, InputOkId);
    });
    EXPECT_EQ(RunValueInputDlg(nullptr, &manager, &outer, 0, 10, "Outer", nullptr, 0), 1);
    EXPECT_EQ(innerResult, 1);
    EXPECT_EQ(inner, 8);
    EXPECT_EQ(outer, 6);
}
