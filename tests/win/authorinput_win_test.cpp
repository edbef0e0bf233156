// The author-input helpers themselves: a click reaches only what a hand can,
// and keys pass through the dialog manager as typed keys do.
#include "tests/win/authorinput_win.h"
#include "tests/win/uitest_win.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

struct AuthorInput : testing::Test {
    void SetUp() override
    {
        dialog.Create(0, 1);
        ASSERT_NE(dialog.m_hWnd, nullptr);
        SetWindowPos(dialog.m_hWnd, HWND_TOP, 100, 100, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
        BringToFront(dialog.m_hWnd);
        Pump();
    }
    void Pump() { PumpMessages(&manager); }
    std::function<void()> Pumper()
    {
        return [this] { Pump(); };
    }
    HWND Item(int id) { return GetDlgItem(dialog.m_hWnd, id); }
    int Clicks()
    {
        int n = 0;
        for (WPARAM w : dialog.commands)
            n += LOWORD(w) == IDC_BUTTON && HIWORD(w) == BN_CLICKED;
        return n;
    }

    cWindowManager manager;
    cTestDialog dialog{ IDD_TEST, nullptr, WindowKindDialog, &manager };
};

}

TEST_F(AuthorInput, AClickOnAReachableButtonArrivesAsItsCommand)
{
    Click(Item(IDC_BUTTON), Pumper());
    EXPECT_EQ(Clicks(), 1);
}

TEST_F(AuthorInput, AControlAnAuthorCannotReachFailsNamedAndIsNotClicked)
{
    struct sCase {
        const char* what;
        std::function<void(HWND)> spoil;
        const char* why;
    } cases[] = {
        { "hidden", [](HWND b) { ShowWindow(b, SW_HIDE); }, "hidden" },
        { "disabled", [](HWND b) { EnableWindow(b, FALSE); }, "disabled" },
        { "zero-sized", [](HWND b) { SetWindowPos(b, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOZORDER); }, "no size" },
        { "outside", [](HWND b) { SetWindowPos(b, nullptr, 2000, 5, 0, 0, SWP_NOSIZE | SWP_NOZORDER); }, "outside" },
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.what);
        HWND button = Item(IDC_BUTTON);
        RECT saved;
        GetWindowRect(button, &saved);
        MapWindowPoints(nullptr, dialog.m_hWnd, reinterpret_cast<POINT*>(&saved), 2);
        c.spoil(button);
        EXPECT_NE(WhyUnreachable(button).find(c.why), std::string::npos) << WhyUnreachable(button);
        EXPECT_NONFATAL_FAILURE(QueueClick(button), "control 2013 (Button) \"Button\"");
        Pump();
        EXPECT_EQ(Clicks(), 0);
        ShowWindow(button, SW_SHOW);
        EnableWindow(button, TRUE);
        SetWindowPos(button, nullptr, saved.left, saved.top, saved.right - saved.left, saved.bottom - saved.top,
                     SWP_NOZORDER);
    }
}

TEST_F(AuthorInput, AButtonCoveredByAnotherWindowIsNotClicked)
{
    HWND button = Item(IDC_BUTTON);
    RECT r;
    GetWindowRect(button, &r);
    HWND cover = CreateWindowExA(WS_EX_TOPMOST, "BUTTON", "cover", WS_POPUP | WS_VISIBLE, r.left - 5, r.top - 5,
                                 r.right - r.left + 10, r.bottom - r.top + 10, nullptr, nullptr, nullptr, nullptr);
    Pump();
    EXPECT_NE(WhyUnreachable(button).find("covered"), std::string::npos) << WhyUnreachable(button);
    EXPECT_NONFATAL_FAILURE(QueueClick(button), "covered");
    DestroyWindow(cover);
    Pump();
    EXPECT_EQ(Clicks(), 0);
}

TEST_F(AuthorInput, TypedTextReachesTheFocusedEdit)
{
    HWND edit = Item(IDC_TEXT1);
    Click(edit, Pumper());
    ASSERT_EQ(GetFocus(), edit);
    QueueText("a1B");
    LetInputArrive(Pumper());
    char text[16] = "";
    GetWindowTextA(edit, text, sizeof text);
    EXPECT_STREQ(text, "a1B");
    // Tab goes through the dialog manager to the next control.
    PressKey(VK_TAB, kNoMods, Pumper());
    EXPECT_EQ(GetFocus(), Item(IDC_TEXT2));
}
