/*
 * Tests of dialog controls bound to plain variables, run against real windows: numeric edits with
 * spins, drop-down lists, check boxes and a slider, with a few checks of a label, a picture and
 * text limits at the end. A fixture holds the variables and hands their addresses to the control
 * arrays; opening the dialog registers those arrays and shows the values. From then on the control
 * and its variable differ freely: UpdateCtrls carries the variable to the control, ApplyCtrls
 * carries it back. Tests therefore set starting values before Open, and check the variable both
 * before and after applying. Typing, Tab and spin clicks go through queued input that must be
 * pumped before a result is read.
 */
#include "tests/win/authorinput_win.h"
#include "tests/win/uitest_win.h"

#include "ui/ctrlbitmap_win.h"
#include "ui/ctrlcheck_win.h"
#include "ui/ctrlcombo_win.h"
#include "ui/ctrleditval_win.h"
#include "ui/ctrlslider_win.h"
#include "ui/ctrltext_win.h"
#include "ui/dialoghelpers_win.h"
#include "tests/support/recorder.h"

#include <gtest/gtest.h>

#include "tests/win/controls_ids.h"

namespace {

// The empty string ends the table, so "hidden" must never appear as a row. Bound with offset 1,
// the rows stand for 1, 2 and 3.
const char* const Sizes[] = { "small", "medium", "large", "", "hidden" };

std::string Text(HWND w)
{
    // Zeroed so that a failed read gives an empty string; text beyond 255 bytes is cut.
    char buf[256] = {};
    GetWindowTextA(w, buf, sizeof buf);
    return buf;
}

// One bound control of each kind on one dialog, registered the way dialogs do.
struct cBoundDialog {
    // Declared before the dialog, which keeps its address: members are destroyed in reverse order,
    // so the manager outlives the dialog.
    cWindowManager manager;
    cTestDialog dialog{ IDD_CONTROLS, nullptr, WindowKindDialog, &manager };
    cCtrlEditValArray<int> ints{ 1 };
    cCtrlEditValArray<double> doubles{ 1 };
    cCtrlEditValArray<char> chars{ 1 };
    cCtrlEditValArray<unsigned char> uchars{ 1 };
    cCtrlComboArray<int16_t> combos16{ 1 };
    cCtrlComboArray<int8_t> combos8{ 1 };
    cCtrlCheckArray<uint8_t> checks{ 1 };
    cCtrlCheckArray<int> checks3{ 1 };
    cCtrlSliderArray sliders{ 1 };

    // The variables are bound by address, so the fixture must stay where it was built. A test may
    // give them other values until Open shows them.
    int i = 42;
    double d = 1.5;
    char c = -7;
    unsigned char u = 0;
    int16_t size = 2;
    // One signed byte for a list of 200 rows: positions above 127 are kept as negative numbers.
    int8_t line = 0;
    uint8_t check = 1;
    int check3 = 2;
    int32_t slider = 30;
    cVector<std::string> lines;

    // Only describes the bindings; no window exists yet, and the controls are attached in Open.
    cBoundDialog()
    {
        // More rows than a signed byte can count, so that the wrap of the position is exercised.
        for (int n = 0; n < 200; ++n)
            lines.push_back("line " + std::to_string(n));
        // Range 0 to 100, with 5 added or taken by one click on the spin.
        ints[0].m_Param.Set(IDC_INT_EDIT, &i, 0, 100, IDC_INT_SPIN, 5);
        doubles[0].m_Param.Set(IDC_DBL_EDIT, &d, 0.0, 10.0, IDC_DBL_SPIN, 0.05);
        chars[0].m_Param.Set(IDC_CHAR_EDIT, &c, -128, 127, IDC_CHAR_SPIN, 10);
        // No spin belongs to this edit: its id is 0.
        uchars[0].m_Param.Set(IDC_UCHAR_EDIT, &u, 0, 100, 0, 1);
        // The last argument is the value of the first row: size 2 selects row 1, "medium".
        combos16[0].m_Param.SetTable(IDC_COMBO16, &size, Sizes, 1);
        combos8[0].m_Param.SetList(IDC_COMBO8, &line, &lines, 0);
        checks[0].m_Param.Set(IDC_CHECK, &check);
        checks3[0].m_Param.Set(IDC_CHECK3, &check3);
        sliders[0].m_Param.Set(IDC_SLIDER, &slider, 0, 255, 30, 1, IDC_SLIDER_EDIT);
    }
    // The body of a destructor runs before the members go, so the window closes while the control
    // arrays bound to it still exist.
    ~cBoundDialog() { dialog.Close(0); }

    void Open()
    {
        // Set before Create, since the registration has to happen while the dialog initialises:
        // the controls' windows exist by then.
        dialog.onInit = [this](cTestDialog& dlg) {
            RegisterCtrlsEditVal(&dlg, ints);
            RegisterCtrlsEditVal(&dlg, doubles);
            RegisterCtrlsEditVal(&dlg, chars);
            RegisterCtrlsEditVal(&dlg, uchars);
            RegisterCtrlsCombo(&dlg, combos16);
            RegisterCtrlsCombo(&dlg, combos8);
            RegisterCtrlsCheck(&dlg, checks);
            RegisterCtrlsCheck(&dlg, checks3);
            RegisterCtrlsSlider(&dlg, sliders);
        };
        dialog.Create(0, 1);
    }
    HWND Item(int id) { return GetDlgItem(dialog.m_hWnd, id); }
    // The dialog in front; the focus stays where the last key left it (taking
    // it through the dialog would make the edit holding it tidy its text).
    void Front()
    {
        if (GetForegroundWindow() != dialog.m_hWnd)
            BringToFront(dialog.m_hWnd);
    }
    // Typed into the control after what it holds, with the dialog in front.
    void Type(int id, const char* keys)
    {
        Front();
        SetFocus(Item(id));
        QueueKey(VK_END);   // a focused edit may show its text selected
        QueueText(keys);
        // The keys are only queued so far; pumping until they arrive lets the caller read the text
        // straight after.
        LetInputArrive([this] { PumpMessages(&manager); });
    }
    // Typed over all the control holds, selected from its start.
    void TypeOver(int id, const char* keys)
    {
        Front();
        SetFocus(Item(id));
        QueueKey(VK_HOME);
        // Shift+End from the start selects the whole text, so the first key typed replaces it.
        QueueKey(VK_END, kShift);
        QueueText(keys);
        LetInputArrive([this] { PumpMessages(&manager); });
    }
    // Text put in as the program (or a paste) puts it: the checks on change
    // must hold for it as they do for typing.
    void SetText(int id, const char* text) { SetWindowTextA(Item(id), text); }
    // The focus leaves the edit as an author moves it on: Tab.
    void Leave(int id)
    {
        Front();
        SetFocus(Item(id));
        // The edit tidies its text when it loses the focus, and Tab makes it lose it by the real
        // route.
        QueueKey(VK_TAB);
        LetInputArrive([this] { PumpMessages(&manager); });
    }
    // Clicks on the spin's up arrow (steps > 0) or its down arrow.
    void Spin(int spinId, int steps)
    {
        Front();
        // The sign gives the arrow and the size the number of clicks, each pumped before the next;
        // 0 clicks nothing.
        for (int i = 0; i < (steps > 0 ? steps : -steps); ++i)
            ClickSpinArrow(Item(spinId), steps > 0, [this] { PumpMessages(&manager); });
    }
    // The row shown, counted from 0, or -1 when none is selected.
    int Sel(int id) { return static_cast<int>(SendMessageA(Item(id), CB_GETCURSEL, 0, 0)); }
    int Checked(int id) { return static_cast<int>(SendMessageA(Item(id), BM_GETCHECK, 0, 0)); }
};

}

// Starts from the values shown on opening, then goes from control to variable, and last from
// variable to control.
TEST(BoundCtrls, EveryKindRoundTripsItsVariableThroughUpdateAndApply)
{
    cBoundDialog t;
    t.Open();
    ASSERT_TRUE(t.dialog.m_hWnd);
    EXPECT_EQ(t.dialog.CtrlCount(), 9);
    EXPECT_EQ(Text(t.Item(IDC_INT_EDIT)), "42");
    EXPECT_EQ(Text(t.Item(IDC_DBL_EDIT)), "1.50");
    EXPECT_EQ(Text(t.Item(IDC_CHAR_EDIT)), "-7");
    EXPECT_EQ(Text(t.Item(IDC_UCHAR_EDIT)), "0");
    EXPECT_EQ(t.Sel(IDC_COMBO16), 1);
    EXPECT_EQ(SendMessageA(t.Item(IDC_COMBO16), CB_GETCOUNT, 0, 0), 3);  // the table ends at its empty string
    EXPECT_EQ(t.Sel(IDC_COMBO8), 0);
    EXPECT_EQ(t.Checked(IDC_CHECK), BST_CHECKED);
    EXPECT_EQ(t.Checked(IDC_CHECK3), BST_INDETERMINATE);
    EXPECT_EQ(SendMessageA(t.Item(IDC_SLIDER), TBM_GETPOS, 0, 0), 30);
    EXPECT_EQ(Text(t.Item(IDC_SLIDER_EDIT)), "30");
    // The edit takes '-' and '.', the spin never writes into it.
    EXPECT_FALSE(GetWindowLongA(t.Item(IDC_INT_EDIT), GWL_STYLE) & ES_NUMBER);
    EXPECT_FALSE(GetWindowLongA(t.Item(IDC_INT_SPIN), GWL_STYLE) & UDS_SETBUDDYINT);

    // The controls are set as the program sets them: what is tested is that
    // applying reads back whatever they show, of every kind.
    t.SetText(IDC_INT_EDIT, "77");
    t.SetText(IDC_DBL_EDIT, "2.25");
    t.SetText(IDC_CHAR_EDIT, "-100");
    t.SetText(IDC_UCHAR_EDIT, "9");
    // Row 2 with offset 1 is stored as 3.
    SendMessageA(t.Item(IDC_COMBO16), CB_SETCURSEL, 2, 0);
    SendMessageA(t.Item(IDC_COMBO8), CB_SETCURSEL, 199, 0);
    SendMessageA(t.Item(IDC_CHECK), BM_SETCHECK, BST_UNCHECKED, 0);
    SendMessageA(t.Item(IDC_CHECK3), BM_SETCHECK, BST_CHECKED, 0);
    SendMessageA(t.Item(IDC_SLIDER), TBM_SETPOS, TRUE, 200);
    EXPECT_EQ(t.i, 42);  // nothing is stored before the dialog applies
    t.dialog.ApplyCtrls();
    EXPECT_EQ(t.i, 77);
    EXPECT_DOUBLE_EQ(t.d, 2.25);
    EXPECT_EQ(t.c, -100);
    EXPECT_EQ(t.u, 9);
    EXPECT_EQ(t.size, 3);
    EXPECT_EQ(t.line, -57);  // position 199 as the byte the files keep
    EXPECT_EQ(t.check, 0);
    EXPECT_EQ(t.check3, 1);
    EXPECT_EQ(t.slider, 200);

    // The way back: the variables change behind the dialog, and the controls follow only at
    // UpdateCtrls.
    t.i = 5;
    t.line = 12;
    t.check3 = 2;
    t.dialog.UpdateCtrls();
    EXPECT_EQ(Text(t.Item(IDC_INT_EDIT)), "5");
    EXPECT_EQ(t.Sel(IDC_COMBO8), 12);
    EXPECT_EQ(t.Checked(IDC_CHECK3), BST_INDETERMINATE);
    // 199 - 256 = -57, so the negative byte has to be read as 199 again when looking for its row.
    t.line = -57;
    t.dialog.UpdateCtrls();
    EXPECT_EQ(t.Sel(IDC_COMBO8), 199);  // the wrapped byte finds its entry again
}

TEST(BoundCtrls, TypingIsFilteredCleanedAndHeldToTheRange)
{
    cBoundDialog t;
    t.i = 0;
    t.d = 0;
    t.Open();
    // Emptied first, so that the typed keys are the whole text.
    t.SetText(IDC_INT_EDIT, "");
    t.Type(IDC_INT_EDIT, "0a07.");
    EXPECT_EQ(Text(t.Item(IDC_INT_EDIT)), "7");  // letters and the point refused, the zero dropped
    // After the 7 the text becomes 70, which is in range, then 700, which is cut to 100.
    t.Type(IDC_INT_EDIT, "00");
    EXPECT_EQ(Text(t.Item(IDC_INT_EDIT)), "100");  // 700 is beyond the maximum
    // A lone minus must survive while typing, even with a minimum of 0, as it may begin a number;
    // it counts as 0 when applied and becomes "0" once the focus leaves.
    t.TypeOver(IDC_INT_EDIT, "-");
    EXPECT_EQ(Text(t.Item(IDC_INT_EDIT)), "-");
    t.dialog.ApplyCtrls();
    EXPECT_EQ(t.i, 0);
    t.Leave(IDC_INT_EDIT);
    EXPECT_EQ(Text(t.Item(IDC_INT_EDIT)), "0");

    t.SetText(IDC_DBL_EDIT, "");
    // The text is not brought to two decimals under the author's hands; that waits until the focus
    // leaves.
    t.Type(IDC_DBL_EDIT, "1.5");
    EXPECT_EQ(Text(t.Item(IDC_DBL_EDIT)), "1.5");  // a floating entry stays as typed
    t.Leave(IDC_DBL_EDIT);
    EXPECT_EQ(Text(t.Item(IDC_DBL_EDIT)), "1.50");

    // 300 does not fit an unsigned char and would wrap to 44; the limit has to be applied to the
    // number before it is narrowed.
    t.SetText(IDC_UCHAR_EDIT, "300");
    EXPECT_EQ(Text(t.Item(IDC_UCHAR_EDIT)), "100");
    t.SetText(IDC_UCHAR_EDIT, "");
    EXPECT_EQ(Text(t.Item(IDC_UCHAR_EDIT)), "");  // empty while the author types
    t.Leave(IDC_UCHAR_EDIT);
    EXPECT_EQ(Text(t.Item(IDC_UCHAR_EDIT)), "0");
}

// A step starts from the number in the edit, not from the variable, which keeps 95 throughout. 95
// + 5 gives 100, a further click stays there, and three down give 100 - 15 = 85.
TEST(BoundCtrls, SpinStepsFromTheTextAndStopsAtTheEnds)
{
    cBoundDialog t;
    t.i = 95;
    t.c = 120;
    t.Open();
    t.Spin(IDC_INT_SPIN, 1);
    EXPECT_EQ(Text(t.Item(IDC_INT_EDIT)), "100");
    t.Spin(IDC_INT_SPIN, 1);
    EXPECT_EQ(Text(t.Item(IDC_INT_EDIT)), "100");
    t.Spin(IDC_INT_SPIN, -3);
    EXPECT_EQ(Text(t.Item(IDC_INT_EDIT)), "85");
    // 130 would be -126 in a signed char, so the sum has to be limited before it is stored in the
    // narrow type.
    t.Spin(IDC_CHAR_SPIN, 1);
    EXPECT_EQ(Text(t.Item(IDC_CHAR_EDIT)), "127");  // 120 + 10 does not wrap
    t.Spin(IDC_DBL_SPIN, 1);
    EXPECT_EQ(Text(t.Item(IDC_DBL_EDIT)), "1.55");
    EXPECT_EQ(t.i, 95);
    t.dialog.ApplyCtrls();
    EXPECT_EQ(t.i, 85);
    EXPECT_EQ(t.c, 127);
}

// The spin and the slider's number edit are separate windows, so disabling the main control has to
// reach them as well, and enabling it has to bring them back.
TEST(BoundCtrls, DisablingGreysTheCompanionsToo)
{
    cBoundDialog t;
    t.Open();
    EnableCtrlEditVal(t.ints, IDC_INT_EDIT, 0);
    EXPECT_FALSE(IsWindowEnabled(t.Item(IDC_INT_EDIT)));
    EXPECT_FALSE(IsWindowEnabled(t.Item(IDC_INT_SPIN)));
    EnableCtrlSlider(t.sliders, IDC_SLIDER, 0);
    EXPECT_FALSE(IsWindowEnabled(t.Item(IDC_SLIDER)));
    EXPECT_FALSE(IsWindowEnabled(t.Item(IDC_SLIDER_EDIT)));
    EnableCtrlCombo(t.combos16, IDC_COMBO16, 0);
    EXPECT_FALSE(IsWindowEnabled(t.Item(IDC_COMBO16)));
    EnableCtrlCheck(t.checks, IDC_CHECK, 0);
    EXPECT_FALSE(IsWindowEnabled(t.Item(IDC_CHECK)));
    EnableCtrlEditVal(t.ints, IDC_INT_EDIT, 1);
    EXPECT_TRUE(IsWindowEnabled(t.Item(IDC_INT_SPIN)));
}

// An unknown id yields null, one reported error and one request to close. The dialog is not ended
// on the spot: its window still exists after the call.
TEST(BoundCtrls, MissingIdReturnsNullAndAsksToClose)
{
    cBoundDialog t;
    t.Open();
    Recorder().expectedErrors = 1;
    EXPECT_EQ(FindCtrlCheck(t.checks, 9999), nullptr);
    EXPECT_EQ(Recorder().closeCount, 1);
    EXPECT_EQ(Recorder().endCount, 0);
    EXPECT_TRUE(IsWindow(t.dialog.m_hWnd));
}

TEST(BoundCtrls, ComboWithoutSelectionKeepsTheBoundValue)
{
    cBoundDialog t;
    t.size = 0;  // offset 1: no entry shows 0
    t.Open();
    EXPECT_EQ(t.Sel(IDC_COMBO16), -1);
    // With no row selected there is nothing to read back, and the variable must come through
    // applying as 0.
    t.dialog.ApplyCtrls();
    EXPECT_EQ(t.size, 0);
    cCtrlCombo<int16_t>* combo = FindCtrlCombo(t.combos16, IDC_COMBO16);
    ASSERT_TRUE(combo);
    // A row the program shows, then the table changes under it.
    SendMessageA(t.Item(IDC_COMBO16), CB_SETCURSEL, 2, 0);
    const cVector<std::string> two = { "a", "b" };
    // Row 2 stood for 3, but two rows with offset 1 cover only 1 and 2. The selection falls back
    // to row 0, whose value is 1.
    combo->SetStrings(&two);  // value 3 has no entry any more: the first entry
    EXPECT_EQ(t.Sel(IDC_COMBO16), 0);
    EXPECT_EQ(combo->GetData(), 1);
    // Moves the value of the first row to 5. Unlike a change of the selection, this writes the
    // variable at once, without ApplyCtrls.
    combo->SetMin(5);
    EXPECT_EQ(t.size, 5);
    EXPECT_EQ(t.Sel(IDC_COMBO16), 0);
}

TEST(BoundCtrls, CheckSetAndGetLeaveTheVariableAlone)
{
    cBoundDialog t;
    t.Open();
    cCtrlCheck<uint8_t>* box = FindCtrlCheck(t.checks, IDC_CHECK);
    ASSERT_TRUE(box);
    // Changes the box alone; the variable still holds 1 until the dialog applies.
    box->SetCheck(0);
    EXPECT_EQ(box->GetCheck(), 0);
    EXPECT_EQ(t.check, 1);
    t.dialog.ApplyCtrls();
    EXPECT_EQ(t.check, 0);
    uint8_t other = 1;
    // Points the same box at another variable. Attaching again must reuse the registered control,
    // so the count stays 9, and UpdateCtrls then reads the new variable.
    t.checks[0].m_Param.Set(IDC_CHECK, &other);
    AttachCtrlsCheck(&t.dialog, t.checks);
    EXPECT_EQ(t.dialog.CtrlCount(), 9);
    t.dialog.UpdateCtrls();
    EXPECT_EQ(t.Checked(IDC_CHECK), 1);
}

TEST(BoundCtrls, SliderMirrorsItsThumbInThePartnerUntilApplied)
{
    cBoundDialog t;
    // Beyond the slider's maximum of 255: the thumb and its number show 255, while the variable
    // keeps 300 until the dialog applies.
    t.slider = 300;
    t.Open();
    EXPECT_EQ(SendMessageA(t.Item(IDC_SLIDER), TBM_GETPOS, 0, 0), 255);
    EXPECT_EQ(Text(t.Item(IDC_SLIDER_EDIT)), "255");
    SendMessageA(t.Item(IDC_SLIDER), TBM_SETPOS, TRUE, 100);
    // TBM_SETPOS does not notify the parent, so the scroll message a drag would send is sent by
    // hand, with the slider's handle telling the dialog which control moved.
    SendMessageA(t.dialog.m_hWnd, WM_HSCROLL, TB_THUMBTRACK, reinterpret_cast<LPARAM>(t.Item(IDC_SLIDER)));
    EXPECT_EQ(Text(t.Item(IDC_SLIDER_EDIT)), "100");
    EXPECT_EQ(t.slider, 300);
    t.dialog.ApplyCtrls();
    EXPECT_EQ(t.slider, 100);
}

// A second attach takes the new variable, range and step but leaves the window procedure alone.
// Subclassing again would save the control's own procedure as the previous one, and passing a
// message on would then call itself without end.
TEST(BoundCtrls, AttachingAgainRebindsWithoutSubclassingTwice)
{
    cBoundDialog t;
    t.Open();
    const LONG_PTR proc = GetWindowLongPtrA(t.Item(IDC_INT_EDIT), GWLP_WNDPROC);
    int other = 12;
    t.ints[0].m_Param.Set(IDC_INT_EDIT, &other, 10, 20, IDC_INT_SPIN, 1);
    EXPECT_EQ(AttachCtrlsEditVal(&t.dialog, t.ints), 1);
    EXPECT_EQ(GetWindowLongPtrA(t.Item(IDC_INT_EDIT), GWLP_WNDPROC), proc);
    EXPECT_NE(reinterpret_cast<LONG_PTR>(t.ints[0].m_Ctrl.m_lpPrevProc), proc);
    EXPECT_EQ(Text(t.Item(IDC_INT_EDIT)), "12");
    // Typed after the 12 it makes 125, which the new maximum cuts to 20; the old range would have
    // given 100.
    t.Type(IDC_INT_EDIT, "5");
    EXPECT_EQ(Text(t.Item(IDC_INT_EDIT)), "20");
    // Only the newly bound variable is written; the one bound before keeps 42.
    t.dialog.ApplyCtrls();
    EXPECT_EQ(other, 20);
    EXPECT_EQ(t.i, 42);
}

TEST(BoundCtrls, NumberLabel)
{
    cBoundDialog t;
    t.Open();
    // A plain control has no variable: it is attached by id to a window already on the dialog, and
    // only its text is set.
    cCtrlPlain label;
    label.Attach(&t.dialog, CtrlIdParam{ IDC_SLIDER_EDIT });
    SetNoText(&label, 12);
    EXPECT_EQ(Text(t.Item(IDC_SLIDER_EDIT)), "No.12");
}

TEST(DialogHelpersWin, PictureMovesAndKeepsItsSize)
{
    cWindowManager manager;
    cTestDialog d{ IDD_TEST, nullptr, WindowKindDialog, &manager };
    cCtrlBitmap picture;
    // The picture is added during initialisation, as a dialog does it, so its window exists once
    // Create returns.
    d.onInit = [&](cTestDialog& self) {
        CtrlBitmapParam p;
        p.Set(IDC_CANVAS, 0, 0);
        self.AddCtrlBitmap(picture, p);
    };
    d.Create(0, 1);
    RECT before, after;
    GetWindowRect(picture.m_hWnd, &before);
    // Only the position may change. The sizes are compared as differences of the screen
    // rectangles, which do not depend on where the dialog stands.
    picture.MoveTo(7, 9);
    GetWindowRect(picture.m_hWnd, &after);
    EXPECT_EQ(after.right - after.left, before.right - before.left);
    EXPECT_EQ(after.bottom - after.top, before.bottom - before.top);
    EXPECT_EQ(picture.m_PosX, 7);
    EXPECT_EQ(picture.m_PosY, 9);
    // Closed by hand because the picture is declared after the dialog and is destroyed first; the
    // window must not outlive it.
    d.Close(0);
}

TEST(DialogHelpersWin, TextLimitsForAMultiLineText)
{
    std::string s;
    CtrlTextParam p;
    p.Set(1, &s, 5, 0);
    // Replaces what Set stored: the id goes from 1 to 1002 and the buffer size from 5 to 0,
    // leaving the limits to the line length and the number of lines. No window is needed for this.
    p.SetLimits(1002, &s, 1, 39, 29);
    EXPECT_EQ(p.id, 1002);
    EXPECT_EQ(p.text, &s);
    EXPECT_EQ(p.bufferSize, 0);
    EXPECT_EQ(p.lineLimit, 39);
    EXPECT_EQ(p.maxLines, 29);
    EXPECT_EQ(p.dbcs, 1);
}
