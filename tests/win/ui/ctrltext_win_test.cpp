/*
 * Tests edit controls bound to strings: when text passes between string and edit, and where input
 * is cut off. A test fills in the strings and parameters of a shared fixture and then calls Open,
 * which attaches both controls. After that ApplyCtrls carries the edits into the strings and
 * UpdateCtrls carries the strings into the edits.
 */
#include "tests/win/uitest_win.h"

#include "ui/ctrltext_win.h"
#include "ui/dbcstext.h"
#include "ui/dlgtext_win.h"

#include <gtest/gtest.h>

namespace {

// Shift-JIS "あ" as bytes.
const std::string A = "\x82\xa0";

std::string Repeat(const std::string& s, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

std::string ItemText(HWND dialog, int id)
{
    std::string s;
    ReadDlgItemString(dialog, id, s, DlgTextBufferSize);
    return s;
}

// Put in after what the edit holds, as a paste puts it: the double-byte
// texts cannot be typed without an input method.
void Type(HWND edit, const std::string& text)
{
    // Equal start and end give an empty selection behind the text, so the replacement inserts
    // without overwriting. The limit tests rely on this path being held to the field's limit,
    // which WM_SETTEXT would bypass.
    int len = GetWindowTextLengthA(edit);
    SendMessageA(edit, EM_SETSEL, len, len);
    SendMessageA(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
}

// The parameters keep the addresses of s1 and s2, and Open attaches both controls, so p1 and p2
// both need filling in first, even when a test looks at one field.
struct cTextDialog {
    cWindowManager manager;
    cTestDialog dialog{ IDD_TEST, nullptr, WindowKindDialog, &manager };
    cCtrlText one, two;
    CtrlTextParam p1, p2;
    std::string s1, s2;

    void Open()
    {
        dialog.onInit = [this](cTestDialog& d) {
            one.Attach(&d, p1);
            two.Attach(&d, p2);
            d.AddCtrl(&one);
            d.AddCtrl(&two);
        };
        dialog.Create(0, 1);
    }
    HWND Edit(int id) { return GetDlgItem(dialog.m_hWnd, id); }
};

}

TEST(CtrlText, TextsRoundTripThroughUpdateAndApply)
{
    cTextDialog t;
    t.s1 = "stage 1";
    t.s2 = A + "b";
    t.p1.Set(IDC_TEXT1, &t.s1, 20, 0);
    t.p2.Set(IDC_TEXT2, &t.s2, 12, 1);
    t.Open();
    EXPECT_EQ(ItemText(t.dialog.m_hWnd, IDC_TEXT1), "stage 1");
    EXPECT_EQ(ItemText(t.dialog.m_hWnd, IDC_TEXT2), A + "b");
    EXPECT_EQ(t.one.m_EditFlavour, EditFlavourText);
    // A last argument of 0 to Set makes the number a byte limit and leaves the line limit at 1024;
    // with 1 the number itself becomes the line limit, counted in characters.
    EXPECT_EQ(t.one.m_LineLimit, 1024);
    EXPECT_EQ(t.two.m_LineLimit, 12);
    EXPECT_TRUE(t.one.m_Tooltip.empty());

    Type(t.Edit(IDC_TEXT1), "x");
    EXPECT_EQ(t.s1, "stage 1");   // the bound string waits for apply
    t.dialog.ApplyCtrls();
    EXPECT_EQ(t.s1, "stage 1x");
    EXPECT_EQ(t.s2, A + "b");
    t.s2 = "new";
    t.dialog.UpdateCtrls();
    EXPECT_EQ(ItemText(t.dialog.m_hWnd, IDC_TEXT2), "new");
    t.one.SetText("set by program");
    std::string got;
    t.one.GetText(got);
    EXPECT_EQ(got, "set by program");
}

TEST(CtrlText, ATwelveCharacterDoubleByteFieldRefusesTheThirteenth)
{
    cTextDialog t;
    // Eleven characters take 22 bytes. The "z" makes twelve characters in 23 bytes, after which a
    // double-byte and a single-byte character are both refused.
    t.s2 = Repeat(A, 11);
    t.p1.Set(IDC_TEXT1, &t.s1, 20, 0);
    t.p2.Set(IDC_TEXT2, &t.s2, 12, 1);
    t.Open();
    Type(t.Edit(IDC_TEXT2), "z");
    EXPECT_EQ(ItemText(t.dialog.m_hWnd, IDC_TEXT2), Repeat(A, 11) + "z");
    Type(t.Edit(IDC_TEXT2), A);
    EXPECT_EQ(ItemText(t.dialog.m_hWnd, IDC_TEXT2), Repeat(A, 11) + "z");
    Type(t.Edit(IDC_TEXT2), "q");
    EXPECT_EQ(ItemText(t.dialog.m_hWnd, IDC_TEXT2), Repeat(A, 11) + "z");
}

TEST(CtrlText, PastingThreeHundredBytesKeepsTwoHundredSixty)
{
    cTextDialog t;
    t.p1.Set(IDC_TEXT1, &t.s1, 260, 0);
    t.p2.Set(IDC_TEXT2, &t.s2, 12, 1);
    t.Open();
    // Text that is too long is cut and not refused: the first 260 bytes stay.
    Type(t.Edit(IDC_TEXT1), std::string(300, 'p'));
    EXPECT_EQ(ItemText(t.dialog.m_hWnd, IDC_TEXT1), std::string(260, 'p'));
    t.dialog.ApplyCtrls();
    EXPECT_EQ(t.s1, std::string(260, 'p'));
}

TEST(CtrlText, NoLoneLeadByteSurvivesAByteLimit)
{
    cTextDialog t;
    t.p1.Set(IDC_TEXT1, &t.s1, 5, 0);
    t.p2.Set(IDC_TEXT2, &t.s2, 12, 1);
    t.Open();
    // Six bytes meet a limit of five, which would split the last character after its lead byte
    // 0x82. That byte is dropped too, leaving four.
    Type(t.Edit(IDC_TEXT1), "abcd" + A);
    EXPECT_EQ(ItemText(t.dialog.m_hWnd, IDC_TEXT1), "abcd");
    t.dialog.ApplyCtrls();
    EXPECT_EQ(t.s1, "abcd");
}

TEST(CtrlText, ReadingThroughTheBufferNeverExceedsIt)
{
    cTextDialog t;
    t.s1 = std::string(6000, 'r');
    t.p1.bufferSize = 8000;
    t.p1.id = IDC_TEXT1;
    t.p1.text = &t.s1;
    t.p2.Set(IDC_TEXT2, &t.s2, 12, 1);
    t.Open();
    std::string s;
    // The string holds 6000 bytes and the call asks for 8191, yet 5119 come back: the read is
    // bounded by its own buffer, not by the caller's count.
    ReadDlgItemString(t.dialog.m_hWnd, IDC_TEXT1, s, 8191);
    EXPECT_EQ(s.size(), 5119u);
}
