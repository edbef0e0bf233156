// A drop-down list a dialog settles (ui/settledchoice_win.h) on a dialog of
// bound controls, driven by the author's wheel and mouse: a row the dialog
// sets itself is the one the author starts from, a page shown anew while a
// choice is only passed keeps showing that choice, and a check box clicked
// while a choice the rule refuses is passed counts all the same.
#include "tests/win/authorinput_win.h"
#include "tests/win/uitest_win.h"

#include "ui/ctrlcheck_win.h"
#include "ui/ctrlcombo_win.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "tests/win/controls_ids.h"

namespace {

const char* const Sizes[] = {"small", "medium", "large", ""};

// IDC_COMBO16 bound to size and settled: by its id alone, the dialog hears
// its change once the author settles on a row that differs from the one he
// started from; or by a rule of its own. IDC_COMBO8, bound to other, is an
// ordinary list.
struct cSettledDialog {
    cWindowManager manager;
    cTestDialog dialog{IDD_CONTROLS, nullptr, WindowKindDialog, &manager};
    cCtrlComboArray<int16_t> sizes{1};
    cCtrlComboArray<int16_t> others{1};
    cCtrlCheckArray<uint8_t> checks{1};
    int16_t size = 0;
    int16_t other = 0;
    uint8_t check = 0;
    std::optional<sChoiceRule> rule;

    cSettledDialog()
    {
        sizes[0].m_Param.SetTable(IDC_COMBO16, &size, Sizes, 0);
        others[0].m_Param.SetTable(IDC_COMBO8, &other, Sizes, 0);
        checks[0].m_Param.Set(IDC_CHECK, &check);
    }
    ~cSettledDialog() { dialog.Close(0); }

    void Open()
    {
        dialog.onInit = [this](cTestDialog& dlg) {
            RegisterCtrlsCombo(&dlg, sizes);
            RegisterCtrlsCombo(&dlg, others);
            RegisterCtrlsCheck(&dlg, checks);
            if (rule)
                dlg.SettleChoice(IDC_COMBO16, *rule);
            else
                dlg.SettleChoice(IDC_COMBO16, std::vector<uint16_t>{});   // its rule sets no field
        };
        dialog.Create(0, 1);
        BringToFront(dialog.m_hWnd);
        Pump();
    }
    void Pump() { PumpMessages(&manager); }
    std::function<void()> Pumper()
    {
        return [this] { Pump(); };
    }
    HWND Item(int id) { return GetDlgItem(dialog.m_hWnd, id); }
    int Shown(int id) { return static_cast<int>(SendMessageA(Item(id), CB_GETCURSEL, 0, 0)); }
    // Whether the dialog heard the control's notice.
    bool Heard(uint16_t id, uint16_t code) const
    {
        const WPARAM command = MAKEWPARAM(id, code);
        return std::find(dialog.commands.begin(), dialog.commands.end(), command) != dialog.commands.end();
    }
    bool SizeChangeHeard() const { return Heard(IDC_COMBO16, CBN_SELCHANGE); }
    // The focus goes into the list and on, as the author's Tab takes it
    // through: what is on the way settles.
    void TabThroughList()
    {
        SetFocus(Item(IDC_COMBO16));
        Pump();
        SetFocus(Item(IDC_INT_EDIT));
        Pump();
    }
};

}

// The check box's rule sets the list to large, as a rule of another control
// does; a wheel notch over the list and back then settles on large again,
// which the author started from: the dialog hears no change. Passed, the
// list answers large to a rule that asks.
TEST(SettledChoiceWin, ARowTheDialogSetsItselfIsWhereTheAuthorStartsFrom)
{
    cSettledDialog t;
    t.dialog.onCommand = [&t](cTestDialog&, WPARAM wParam) {
        if (wParam == MAKEWPARAM(IDC_CHECK, BN_CLICKED))
            t.sizes[0].m_Ctrl.SetCurData(2);
    };
    t.Open();
    ASSERT_EQ(t.Shown(IDC_COMBO16), 0);
    Click(t.Item(IDC_CHECK), t.Pumper());
    ASSERT_EQ(t.Shown(IDC_COMBO16), 2) << "the check box's rule";

    // Up a notch: medium, only passed.
    TurnWheel(t.Item(IDC_COMBO16), WHEEL_DELTA, t.Pumper());
    ASSERT_EQ(t.Shown(IDC_COMBO16), 1);
    EXPECT_EQ(t.dialog.SettledRow(IDC_COMBO16), 2);
    TurnWheel(t.Item(IDC_COMBO16), -WHEEL_DELTA, t.Pumper());
    ASSERT_EQ(t.Shown(IDC_COMBO16), 2);
    t.dialog.commands.clear();
    t.TabThroughList();
    EXPECT_FALSE(t.SizeChangeHeard()) << "a notch there and back settled as a change";
}

// Another list's change shows every bound value anew; the list with a choice
// only passed keeps showing it, its value being still the settled one, and
// the choice settles later as any other.
TEST(SettledChoiceWin, AValueShownAnewKeepsTheChoicePassed)
{
    cSettledDialog t;
    t.dialog.onCommand = [](cTestDialog& dlg, WPARAM wParam) {
        if (wParam == MAKEWPARAM(IDC_COMBO8, CBN_SELCHANGE)) {
            dlg.ApplyCtrls();
            dlg.UpdateCtrls();
        }
    };
    t.Open();
    ASSERT_EQ(t.Shown(IDC_COMBO16), 0);
    // Down a notch: medium, only passed.
    TurnWheel(t.Item(IDC_COMBO16), -WHEEL_DELTA, t.Pumper());
    ASSERT_EQ(t.Shown(IDC_COMBO16), 1);

    TurnWheel(t.Item(IDC_COMBO8), -WHEEL_DELTA, t.Pumper());
    ASSERT_EQ(t.Shown(IDC_COMBO8), 1);
    EXPECT_EQ(t.other, 1) << "the page was not shown anew";
    EXPECT_EQ(t.Shown(IDC_COMBO16), 1) << "the choice passed jumped back to the stored value";
    EXPECT_EQ(t.size, 0);

    t.dialog.commands.clear();
    t.TabThroughList();
    EXPECT_TRUE(t.SizeChangeHeard());
}

// A rule that refuses every choice but the first and puts the list back: the
// wheel passes medium with the focus in an edit; a click on a check box the
// rule leaves alone is the author's, heard by the dialog, and settles
// nothing: the choice still waits, told only when it settles.
TEST(SettledChoiceWin, ACheckBoxClickedWhileARefusedChoiceIsPassedCounts)
{
    cSettledDialog t;
    int told = 0;
    t.rule.emplace();
    t.rule->settle = [&t] {
        if (t.Shown(IDC_COMBO16) == 0)
            return true;
        t.sizes[0].m_Ctrl.SetCurSel(0);
        return false;
    };
    t.rule->tell = [&told] { ++told; };
    t.Open();
    Click(t.Item(IDC_INT_EDIT), t.Pumper());
    TurnWheel(t.Item(IDC_COMBO16), -WHEEL_DELTA, t.Pumper());
    ASSERT_EQ(t.Shown(IDC_COMBO16), 1);
    ASSERT_EQ(told, 0) << "a choice only passed was refused";

    t.dialog.commands.clear();
    Click(t.Item(IDC_CHECK), t.Pumper());
    EXPECT_EQ(told, 0) << "the click settled a choice whose rule leaves the box alone";
    EXPECT_EQ(t.Shown(IDC_COMBO16), 1);
    EXPECT_EQ(IsDlgButtonChecked(t.dialog.m_hWnd, IDC_CHECK), BST_CHECKED);
    EXPECT_TRUE(t.Heard(IDC_CHECK, BN_CLICKED)) << "the check box's click was swallowed";
    t.TabThroughList();
    EXPECT_EQ(told, 1);
    EXPECT_EQ(t.Shown(IDC_COMBO16), 0) << "the refused choice was not put back";
}
