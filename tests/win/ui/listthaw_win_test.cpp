// The lists a dialog freezes for a command draw again when the command ends,
// whatever its handler does: a handler that returns early cannot leave a
// list blank.
#include "tests/win/authorinput_win.h"
#include "tests/win/redrawwatch_win.h"
#include "tests/win/uitest_win.h"

#include <gtest/gtest.h>

namespace {

// A dialog whose handler returns before any list draws again, as a page does
// while it shows its values.
class cEarlyReturnDialog : public cTestDialog {
public:
    using cTestDialog::cTestDialog;
    void OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        cDialog::OnCommand(wParam, lParam);
        commands.push_back(wParam);
        if (onCommand)
            onCommand(*this, wParam);
    }
};

struct ListThaw : testing::Test {
    void SetUp() override
    {
        dialog.onInit = [this](cTestDialog& self) {
            list.Attach(&self, IDC_LIST);
            self.AddCtrl(&list);
        };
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
    // The clicks of the button among the commands (focus changes come too).
    int Clicks() const
    {
        int n = 0;
        for (WPARAM w : dialog.commands)
            n += LOWORD(w) == IDC_BUTTON && HIWORD(w) == BN_CLICKED;
        return n;
    }

    cWindowManager manager;
    cEarlyReturnDialog dialog{ IDD_TEST, nullptr, WindowKindDialog, &manager };
    cProbeCtrl list{ KindList };
};

}

TEST_F(ListThaw, AListFrozenForACommandDrawsAgainThoughTheHandlerReturnsEarly)
{
    cRedrawWatch watch(Item(IDC_LIST));
    bool frozenInHandler = false;
    dialog.onCommand = [&](cTestDialog&, WPARAM wParam) {
        if (LOWORD(wParam) == IDC_BUTTON)
            frozenInHandler = !watch.Drawing() && list.ends < list.begins;
    };
    ClickItemAsAuthor(dialog.m_hWnd, IDC_BUTTON, Pumper());
    ASSERT_EQ(Clicks(), 1);
    EXPECT_TRUE(frozenInHandler) << "the list does not redraw while the command changes it";
    EXPECT_EQ(list.ends, list.begins) << "every command that froze the list let it draw again";
}

TEST_F(ListThaw, AHandlerThatLetsTheListDrawItselfIsNotThawedTwice)
{
    dialog.onCommand = [](cTestDialog& self, WPARAM) { self.RedrawList(); };
    ClickItemAsAuthor(dialog.m_hWnd, IDC_BUTTON, Pumper());
    ClickItemAsAuthor(dialog.m_hWnd, IDC_BUTTON, Pumper());
    ASSERT_EQ(Clicks(), 2);
    EXPECT_EQ(list.begins, static_cast<int>(dialog.commands.size()));
    EXPECT_EQ(list.ends, list.begins);
}

TEST_F(ListThaw, ACommandSentWhileAnotherRunsThawsNothingOfTheRunningOne)
{
    int thawedByInner = -1;
    dialog.onCommand = [&](cTestDialog& self, WPARAM wParam) {
        if (LOWORD(wParam) != IDC_BUTTON)
            return;
        // Dropped by the window: the running command still holds the list.
        const int before = list.ends;
        SendMessageA(self.m_hWnd, WM_COMMAND, MAKEWPARAM(IDC_TEXT1, EN_UPDATE), 0);
        thawedByInner = list.ends - before;
    };
    ClickItemAsAuthor(dialog.m_hWnd, IDC_BUTTON, Pumper());
    ASSERT_EQ(Clicks(), 1);
    EXPECT_EQ(thawedByInner, 0);
    EXPECT_EQ(list.ends, list.begins);
}
