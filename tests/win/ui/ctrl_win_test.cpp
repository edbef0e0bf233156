/*
 * Checks controls attached to items of a real dialog: a picture control with and without a given
 * size, then a button through the basic operations. Parameters and the onInit hook have to be set
 * before Create, because the hook does the attaching while the dialog is built. The expectations
 * compare the control's own record with what Win32 reports for the item's window.
 */
#include "tests/win/uitest_win.h"

#include <gtest/gtest.h>

TEST(CtrlBitmap, WithoutASizeThePictureKeepsItsItemsClientArea)
{
    cWindowManager manager;
    cTestDialog d(IDD_TEST, nullptr, WindowKindDialog, &manager);
    // With a width of zero no size counts as given, so the checks measure against the item's
    // client area and not against 48.
    d.m_CanvasParam.Set(IDC_CANVAS, 0, 48);
    d.onInit = [](cTestDialog& self) { self.AddCanvas(); };
    d.Create(0, 1);
    RECT rc;
    GetClientRect(d.m_Canvas.m_hWnd, &rc);
    EXPECT_EQ(d.m_Canvas.Width(), rc.right);
    EXPECT_EQ(d.m_Canvas.Height(), rc.bottom);
    EXPECT_TRUE(d.m_Canvas.Back().HasBitmap());
    EXPECT_EQ(d.m_Canvas.Back().BitCount(), 32);
    EXPECT_EQ(d.CtrlAt(0), &d.m_Canvas);
    EXPECT_EQ(d.m_Canvas.m_Kind, KindBitmap);
}

TEST(CtrlBitmap, WithASizeThePictureIsResizedWhereItStands)
{
    cWindowManager manager;
    cTestDialog d(IDD_TEST, nullptr, WindowKindDialog, &manager);
    d.m_CanvasParam.Set(IDC_CANVAS, 64, 40);
    POINT before = {};
    d.onInit = [&](cTestDialog& self) {
        RECT r;
        // Taken before the first attachment, in screen coordinates, so it compares directly with
        // the rectangle read after Create.
        GetWindowRect(GetDlgItem(self.m_hWnd, IDC_CANVAS), &r);
        before = { r.left, r.top };
        self.AddCanvas();
        self.AddCanvas();   // a second attachment neither moves it nor leaks its buffer
    };
    d.Create(0, 1);
    RECT r;
    GetWindowRect(d.m_Canvas.m_hWnd, &r);
    EXPECT_EQ(r.left, before.x);
    EXPECT_EQ(r.top, before.y);
    EXPECT_EQ(r.right - r.left, 64);
    EXPECT_EQ(r.bottom - r.top, 40);
    EXPECT_EQ(d.m_Canvas.Width(), 64);
    EXPECT_EQ(d.m_Canvas.Height(), 40);
    d.m_Canvas.Back().Fill(RGB(255, 0, 0));
    d.m_Canvas.Present();
}

TEST(Ctrl, BaseOperationsOnAnItem)
{
    cWindowManager manager;
    cTestDialog d(IDD_TEST, nullptr, WindowKindDialog, &manager);
    cCtrlButton button;
    CtrlIdParam id;
    id.Set(IDC_BUTTON);
    d.onInit = [&](cTestDialog& self) { button.Attach(&self, id); };
    d.Create(0, 1);
    ASSERT_NE(button.m_hWnd, nullptr);
    EXPECT_EQ(button.m_Kind, KindButton);
    RECT r;
    GetWindowRect(button.m_hWnd, &r);
    EXPECT_EQ(button.m_ScrX, r.left);
    // GetWindowRect's right and bottom lie one past the last pixel, yet that point still hits. For
    // a button spanning 100 to 150, x = 150 answers 1 and 151 answers 0.
    EXPECT_EQ(button.HitTest({ r.right, r.bottom }), 1);   // edges included
    EXPECT_EQ(button.HitTest({ r.right + 1, r.bottom }), 0);
    EXPECT_EQ(button.IsEnabled(), 1);
    button.Enable(0);
    EXPECT_EQ(button.IsEnabled(), 0);
    button.Enable(1);
    button.Resize(30, 20);
    GetWindowRect(button.m_hWnd, &r);
    EXPECT_EQ(r.left, button.m_ScrX);
    EXPECT_EQ(r.right - r.left, 30);
    button.Show(0);
    EXPECT_FALSE(IsWindowVisible(button.m_hWnd));
    button.SetText("abc");
    char text[16];
    GetWindowTextA(button.m_hWnd, text, sizeof text);
    EXPECT_STREQ(text, "abc");
    button.SetDlgText("xyz");
    GetWindowTextA(button.m_hWnd, text, sizeof text);
    EXPECT_STREQ(text, "xyz");
    // The answer is 1 and not the masked style bit, which for WS_TABSTOP would be 0x10000.
    EXPECT_EQ(button.HasStyle(WS_TABSTOP), 1);
    button.ClearStyle(WS_TABSTOP);
    EXPECT_EQ(button.HasStyle(WS_TABSTOP), 0);
}
