#include "tests/win/authorinput_win.h"
#include "tests/win/uitest_win.h"

#include "ui/ctrlcheck_win.h"
#include "ui/ctrlcombo_win.h"
#include "ui/ctrleditval_win.h"
#include "ui/dialoghelpers_win.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/win/controls_ids.h"

namespace {

const char* const Sizes[] = { "small", "medium", "large", "" };

std::string Text(HWND w)
{
    char buf[256] = {};
    GetWindowTextA(w, buf, sizeof buf);
    return buf;
}

// A list whose rule writes a number and ticks a box by the row settled on,
// and narrows the number's range; a second number and a second list it
// leaves alone.
struct cRuledDialog {
    cWindowManager manager;
    cTestDialog dialog{ IDD_CONTROLS, nullptr, WindowKindDialog, &manager };
    cCtrlEditValArray<int> ints{ 2 };
    cCtrlComboArray<int16_t> combos{ 1 };
    cCtrlCheckArray<uint8_t> checks{ 1 };

    int touched = 42;
    int untouched = 5;
    int16_t size = 1;
    uint8_t check = 0;
    int settles = 0;
    int told = 0;
    bool refusing = false;   // a rule of its own that may refuse
    bool refuse = false;

    cRuledDialog()
    {
        ints[0].m_Param.Set(IDC_INT_EDIT, &touched, 0, 100, IDC_INT_SPIN, 5);
        ints[1].m_Param.Set(IDC_CHAR_EDIT, &untouched, 0, 100, IDC_CHAR_SPIN, 1);
        combos[0].m_Param.SetTable(IDC_COMBO16, &size, Sizes, 0);
        checks[0].m_Param.Set(IDC_CHECK, &check);
    }
    ~cRuledDialog() { dialog.Close(0); }

    // Row 0 writes 10 and row 1 20, in 0..50, row 2 30 in 0..300 (the
    // number starts in 0..100); odd rows tick the box.
    bool Settle()
    {
        ++settles;
        const int row = dialog.SettledRow(IDC_COMBO16);
        if (refuse) {
            SendMessageA(Item(IDC_COMBO16), CB_SETCURSEL, static_cast<WPARAM>(size), 0);
            return false;
        }
        ints[0].m_Ctrl.SetRange(0, row == 2 ? 300 : 50);
        ints[0].m_Ctrl.SetValue((row + 1) * 10);
        SendMessageA(Item(IDC_CHECK), BM_SETCHECK, row % 2 ? BST_CHECKED : BST_UNCHECKED, 0);
        return true;
    }

    void Open()
    {
        dialog.onInit = [this](cTestDialog& dlg) {
            RegisterCtrlsEditVal(&dlg, ints);
            RegisterCtrlsCombo(&dlg, combos);
            RegisterCtrlsCheck(&dlg, checks);
        };
        if (refusing) {
            sChoiceRule rule;
            rule.settle = [this] { return Settle(); };
            rule.tell = [this] { ++told; };
            rule.touches = { IDC_INT_EDIT, IDC_CHECK };
            dialog.SettleChoice(IDC_COMBO16, std::move(rule));
        } else {
            // The dialog's own handling of the change, as most dialogs have.
            dialog.onCommand = [this](cTestDialog&, WPARAM wParam) {
                if (LOWORD(wParam) == IDC_COMBO16 && HIWORD(wParam) == CBN_SELCHANGE)
                    Settle();
            };
            dialog.SettleChoice(IDC_COMBO16, { IDC_INT_EDIT, IDC_CHECK });
        }
        dialog.Create(0, 1);
        BringToFront(dialog.m_hWnd);
    }
    HWND Item(int id) { return GetDlgItem(dialog.m_hWnd, id); }
    void Pump() { LetInputArrive([this] { PumpMessages(&manager); }); }
    // The focus put in a field as the author's Tab or click leaves it.
    void FocusOn(int id)
    {
        SetFocus(Item(id));
        PumpMessages(&manager);
    }
    // One notch over the list the focus is not in: it shows the next row.
    void PassNextRow()
    {
        TurnWheel(Item(IDC_COMBO16), -120, [this] { PumpMessages(&manager); });
    }
    void PassBack()
    {
        TurnWheel(Item(IDC_COMBO16), 120, [this] { PumpMessages(&manager); });
    }
    int Row() { return static_cast<int>(SendMessageA(Item(IDC_COMBO16), CB_GETCURSEL, 0, 0)); }
    bool Ticked() { return SendMessageA(Item(IDC_CHECK), BM_GETCHECK, 0, 0) == BST_CHECKED; }
};

}

// What the author changes in a field the passed choice rules lands under
// that choice: the rule runs first, with the new range, and never over it.
TEST(SettleBeforeInput, AnInputIntoAFieldTheRuleTouchesLandsUnderThePassedChoice)
{
    struct sCase {
        const char* name;
        std::function<void(cRuledDialog&)> input;
        const char* number;   // the touched number after the input
        bool ticked;
    };
    const sCase cases[] = {
        // The rule writes 30 over 42; the typed digits take its place, in
        // the passed row's range (0..300), not the range it started in.
        { "digits typed after the text", [](cRuledDialog& t) {
              t.FocusOn(IDC_INT_EDIT);
              QueueKey(VK_END);
              QueueText("250");
              t.Pump();
          }, "250", false },
        { "digits typed over the selected text", [](cRuledDialog& t) {
              t.FocusOn(IDC_INT_EDIT);
              QueueKey(VK_HOME);
              QueueKey(VK_END, kShift);
              QueueText("7");
              t.Pump();
          }, "7", false },
        { "Delete, then digits", [](cRuledDialog& t) {
              t.FocusOn(IDC_INT_EDIT);
              QueueKey(VK_HOME);
              QueueKey(VK_DELETE);
              QueueText("8");
              t.Pump();
          }, "8", false },
        // The spin steps the rule's number.
        { "a click on the spin", [](cRuledDialog& t) {
              ClickSpinArrow(t.Item(IDC_INT_SPIN), true, [&t] { PumpMessages(&t.manager); });
          }, "35", false },
        // The rule clears the box for row 2; the click ticks it.
        { "a click on the box", [](cRuledDialog& t) {
              Click(t.Item(IDC_CHECK), [&t] { PumpMessages(&t.manager); });
          }, "30", true },
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        cRuledDialog t;
        t.check = 1;
        t.Open();
        t.FocusOn(IDC_DBL_EDIT);
        t.PassNextRow();
        ASSERT_EQ(t.Row(), 2);
        ASSERT_EQ(t.settles, 0);
        c.input(t);
        EXPECT_EQ(t.settles, 1);
        EXPECT_FALSE(t.dialog.ChoiceOnTheWay(IDC_COMBO16));
        EXPECT_EQ(Text(t.Item(IDC_INT_EDIT)), c.number);
        EXPECT_EQ(t.Ticked(), c.ticked);
        // Nothing settles again at the end: what was typed stays.
        t.FocusOn(IDC_COMBO16);
        t.FocusOn(IDC_DBL_EDIT);
        EXPECT_EQ(t.settles, 1);
        EXPECT_EQ(Text(t.Item(IDC_INT_EDIT)), c.number);
    }
}

// Input that changes no value of a touched field, and typing into a field
// the rule leaves alone, settle nothing: the choice passed there and back
// changes nothing.
TEST(SettleBeforeInput, InputThatChangesNoRuledValueSettlesNothing)
{
    struct sCase {
        const char* name;
        std::function<void(cRuledDialog&)> input;
    };
    const sCase cases[] = {
        { "typing into the untouched number", [](cRuledDialog& t) {
              t.FocusOn(IDC_CHAR_EDIT);
              QueueKey(VK_END);
              QueueText("9");
              t.Pump();
          } },
        { "a click into the touched number, the caret moved, copied", [](cRuledDialog& t) {
              Click(t.Item(IDC_INT_EDIT), [&t] { PumpMessages(&t.manager); });
              QueueKey(VK_LEFT);
              QueueKey(VK_HOME);
              QueueKey(VK_END, kShift);
              QueueKey('C', kCtrl);
              t.Pump();
          } },
        { "Tab through the touched number", [](cRuledDialog& t) {
              t.FocusOn(IDC_INT_EDIT);
              QueueKey(VK_TAB);
              QueueKey(VK_TAB, kShift);
              t.Pump();
          } },
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        cRuledDialog t;
        t.Open();
        t.FocusOn(IDC_DBL_EDIT);
        t.PassNextRow();
        c.input(t);
        EXPECT_EQ(t.settles, 0);
        EXPECT_TRUE(t.dialog.ChoiceOnTheWay(IDC_COMBO16));
        t.PassBack();
        EXPECT_EQ(t.Row(), 1);
        t.FocusOn(IDC_COMBO16);
        t.FocusOn(IDC_DBL_EDIT);
        t.dialog.ApplyCtrls();
        EXPECT_EQ(t.touched, 42);
        EXPECT_EQ(t.check, 0);
    }
}

// A passed choice the rule refuses keeps the field as it was: the input is
// dropped, and the author told once.
TEST(SettleBeforeInput, ARefusedChoiceDropsTheInputAndIsToldOnce)
{
    cRuledDialog t;
    t.refusing = true;
    t.Open();
    t.FocusOn(IDC_INT_EDIT);
    t.PassNextRow();
    t.refuse = true;
    QueueKey(VK_END);
    QueueText("5");
    t.Pump();
    EXPECT_EQ(t.settles, 1);
    EXPECT_EQ(t.told, 1);
    EXPECT_EQ(Text(t.Item(IDC_INT_EDIT)), "42");
    EXPECT_EQ(t.Row(), 1);
    // The next key is the author's again, under the choice that stands.
    t.refuse = false;
    QueueText("0");
    t.Pump();
    EXPECT_EQ(Text(t.Item(IDC_INT_EDIT)), "100");   // 420 is beyond 0..100
    EXPECT_EQ(t.told, 1);
}
