#include "tests/win/uitest_win.h"

#include "tests/win/authorinput_win.h"

#include "tests/support/recorder.h"
#include "ui/topwindow_win.h"

#include <commctrl.h>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>
#include <gtest/gtest.h>

namespace {

class cToolWindow : public cTopWindow {
public:
    int ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override { return DefProc(hWnd, msg, wParam, lParam); }
};

// A shown top-level test window of the window object (none: a bare one).
HWND OpenTopWindow(cTopWindow* window, const char* title, int x = 10)
{
    INITCOMMONCONTROLSEX icc = { sizeof icc, ICC_BAR_CLASSES | ICC_WIN95_CLASSES };
    InitCommonControlsEx(&icc);
    if (window)
        window->Init(0, nullptr, nullptr);
    return CreateWindowExA(0, TestTopClass(), title, WS_OVERLAPPEDWINDOW | WS_VISIBLE, x, 10, 300, 200, nullptr,
                           nullptr, GetModuleHandleA(nullptr), window);
}

struct cToolbarFixture {
    cToolWindow window;
    HWND hWnd = nullptr;

    cToolbarFixture()
    {
        hWnd = OpenTopWindow(&window, "tools");
        window.AddToolbar(9);
    }
    ~cToolbarFixture() { DestroyWindow(hWnd); }
    int Buttons() { return static_cast<int>(SendMessageA(window.m_hToolbar, TB_BUTTONCOUNT, 0, 0)); }
};

// The tooltip windows a window owns.
std::vector<HWND> TooltipWindowsOf(HWND owner)
{
    struct sFind {
        HWND owner;
        std::vector<HWND> found;
    } find = {owner, {}};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND w, LPARAM p) {
            auto* f = reinterpret_cast<sFind*>(p);
            char cls[64] = {};
            GetClassNameA(w, cls, sizeof cls);
            if (!strcmp(cls, TOOLTIPS_CLASSA) && GetWindow(w, GW_OWNER) == f->owner)
                f->found.push_back(w);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&find));
    return find.found;
}

// The toolbar's own tooltip window, the only one its window owns.
HWND OnlyTooltipWindow(const cWindow& window)
{
    const HWND own = reinterpret_cast<HWND>(SendMessageA(window.m_hToolbar, TB_GETTOOLTIPS, 0, 0));
    EXPECT_NE(own, nullptr);
    EXPECT_EQ(TooltipWindowsOf(window.m_hWnd), std::vector<HWND>{own});
    return own;
}

// The text the toolbar's tooltip tells for the button of a command.
std::string TipText(const cWindow& window, int command)
{
    const HWND tips = reinterpret_cast<HWND>(SendMessageA(window.m_hToolbar, TB_GETTOOLTIPS, 0, 0));
    char text[80] = {};
    TOOLINFOA ti = {};
    ti.cbSize = TTTOOLINFOA_V2_SIZE;
    ti.hwnd = window.m_hToolbar;
    ti.uId = static_cast<UINT_PTR>(command);
    ti.lpszText = text;
    SendMessageA(tips, TTM_GETTEXTA, 0, reinterpret_cast<LPARAM>(&ti));
    return text;
}

// The rectangle of the tool of a command in the toolbar's tooltip.
RECT ToolRect(const cWindow& window, int command)
{
    const HWND tips = reinterpret_cast<HWND>(SendMessageA(window.m_hToolbar, TB_GETTOOLTIPS, 0, 0));
    TOOLINFOA ti = {};
    ti.cbSize = TTTOOLINFOA_V2_SIZE;
    ti.hwnd = window.m_hToolbar;
    ti.uId = static_cast<UINT_PTR>(command);
    EXPECT_TRUE(SendMessageA(tips, TTM_GETTOOLINFOA, 0, reinterpret_cast<LPARAM>(&ti))) << command;
    return ti.rect;
}

sToolButton Button(int image, int command, BYTE style, const char* tip)
{
    sToolButton b = {};
    b.button.iBitmap = image;
    b.button.idCommand = command;
    b.button.fsState = TBSTATE_ENABLED;
    b.button.fsStyle = style;
    b.tip = tip;
    return b;
}

// A strip of count 16 x 15 images, 24 bits per pixel.
void WriteStrip(const std::string& path, int count)
{
    const int w = count * 16, h = 15;
    const int stride = (w * 3 + 3) & ~3;
    BITMAPFILEHEADER fh = {};
    BITMAPINFOHEADER ih = {};
    fh.bfType = 0x4D42;
    fh.bfOffBits = sizeof fh + sizeof ih;
    fh.bfSize = fh.bfOffBits + stride * h;
    ih.biSize = sizeof ih;
    ih.biWidth = w;
    ih.biHeight = h;
    ih.biPlanes = 1;
    ih.biBitCount = 24;
    std::string pixels(static_cast<size_t>(stride) * h, '\x80');
    FILE* f = fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    fwrite(&fh, sizeof fh, 1, f);
    fwrite(&ih, sizeof ih, 1, f);
    fwrite(pixels.data(), 1, pixels.size(), f);
    fclose(f);
}

}

TEST(Toolbar, AStripGivesButtonsWithTooltipsAndShiftsEveryImageIndex)
{
    cToolbarFixture t;
    std::string strip = TestDir() + "ToolBar_Test.bmp";
    WriteStrip(strip, 3);
    sToolButton buttons[] = { Button(0, 100, TBSTYLE_BUTTON, "one"), Button(0, 0, TBSTYLE_SEP, ""),
                              Button(1, 101, TBSTYLE_BUTTON, "two") };
    t.window.AddToolBitmap(buttons, 3, strip.c_str());
    EXPECT_EQ(t.Buttons(), 3);
    // The toolbar's own tooltip window is the bar's only one, and it tells
    // each button's text.
    OnlyTooltipWindow(t.window);
    EXPECT_EQ(TipText(t.window, 100), "one");
    EXPECT_EQ(TipText(t.window, 101), "two");
    EXPECT_EQ(buttons[1].button.iBitmap, buttons[0].button.iBitmap);   // separators shift too with a strip
    EXPECT_EQ(buttons[2].button.iBitmap, buttons[0].button.iBitmap + 1);
}

TEST(Toolbar, AMissingStripAddsNothingAndSaysNothing)
{
    cToolbarFixture t;
    sToolButton buttons[] = { Button(0, 100, TBSTYLE_BUTTON, "one") };
    t.window.AddToolBitmap(buttons, 1, (TestDir() + "ToolBar_None.bmp").c_str());
    EXPECT_EQ(t.Buttons(), 0);
    EXPECT_TRUE(t.window.m_ToolTips.empty());
    EXPECT_TRUE(Recorder().messages.empty());
    EXPECT_EQ(buttons[0].button.iBitmap, 0);
}

TEST(Toolbar, StandardImagesLeaveSeparatorsAlone)
{
    cToolbarFixture t;
    sToolButton buttons[] = { Button(STD_FILENEW, 100, TBSTYLE_BUTTON, "new"), Button(7, 0, TBSTYLE_SEP, ""),
                              Button(STD_FILEOPEN, 101, TBSTYLE_BUTTON, "open") };
    t.window.AddToolButtons(buttons, 3);
    EXPECT_EQ(t.Buttons(), 3);
    EXPECT_EQ(buttons[1].button.iBitmap, 7);
    OnlyTooltipWindow(t.window);
    EXPECT_EQ(TipText(t.window, 100), "new");
    EXPECT_EQ(TipText(t.window, 101), "open");
}

TEST(Toolbar, AButtonsTipLiesWhereTheButtonIsAfterTheBarLaysItselfOutAgain)
{
    cToolbarFixture t;
    sToolButton buttons[] = { Button(STD_FILENEW, 100, TBSTYLE_BUTTON, "new"),
                              Button(STD_FILEOPEN, 101, TBSTYLE_BUTTON, "open") };
    t.window.AddToolButtons(buttons, 2);
    // The first button goes: the second moves to its place, and so does its tip.
    SendMessageA(t.window.m_hToolbar, TB_HIDEBUTTON, 100, MAKELPARAM(TRUE, 0));
    RECT button = {};
    SendMessageA(t.window.m_hToolbar, TB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&button));
    const RECT tool = ToolRect(t.window, 101);
    EXPECT_TRUE(EqualRect(&tool, &button)) << tool.left << " against " << button.left;
    EXPECT_EQ(TipText(t.window, 101), "open");
}

TEST(Toolbar, TheBarsOfAWindowComeWithTheirIdsTextAndTableButtons)
{
    cToolWindow w;
    HWND hWnd = OpenTopWindow(&w, "bars");
    ASSERT_NE(hWnd, nullptr);
    w.AddStatusBar(7, "DLG_PLT");
    ASSERT_TRUE(w.AddToolbar(8));
    const sToolbarEntry table[] = {
        {STD_FILESAVE, 100, TBSTYLE_BUTTON, "save"},
        {0, 0, TBSTYLE_SEP, ""},
        {STD_UNDO, 101, TBSTYLE_CHECKGROUP, "undo"},
    };
    w.AddToolButtons(table);

    ASSERT_NE(w.m_hStatus, nullptr);
    EXPECT_EQ(GetDlgCtrlID(w.m_hStatus), 7);
    EXPECT_TRUE(SendMessageA(w.m_hStatus, SB_ISSIMPLE, 0, 0));
    char text[32] = {};
    // In simple mode part 0 reads the simple part.
    SendMessageA(w.m_hStatus, SB_GETTEXTA, 0, reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(text, "DLG_PLT");
    EXPECT_EQ(GetDlgCtrlID(w.m_hToolbar), 8);
    ASSERT_EQ(SendMessageA(w.m_hToolbar, TB_BUTTONCOUNT, 0, 0), 3);
    const int commands[] = {100, 0, 101};
    const BYTE styles[] = {TBSTYLE_BUTTON, TBSTYLE_SEP, TBSTYLE_CHECKGROUP};
    for (int i = 0; i < 3; ++i) {
        TBBUTTON b = {};
        SendMessageA(w.m_hToolbar, TB_GETBUTTON, i, reinterpret_cast<LPARAM>(&b));
        EXPECT_EQ(b.idCommand, commands[i]) << i;
        EXPECT_EQ(b.fsStyle & (TBSTYLE_SEP | TBSTYLE_CHECKGROUP), styles[i]) << i;
        if (commands[i]) {
            EXPECT_TRUE(SendMessageA(w.m_hToolbar, TB_ISBUTTONENABLED, commands[i], 0)) << i;
        }
    }
    OnlyTooltipWindow(w);
    EXPECT_EQ(TipText(w, 100), "save");
    EXPECT_EQ(TipText(w, 101), "undo");
    DestroyWindow(hWnd);
}

// A window that asks the right-click test for its own client area at every
// message, as the windows with a popup menu do, and counts the menus it
// would open.
class cMenuWindow : public cTopWindow {
public:
    int ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override
    {
        const int result = DefProc(hWnd, msg, wParam, lParam);
        POINT at;
        if (RightClickOn(hWnd, at)) {
            ++menus;
            last = at;
        }
        return result;
    }
    int menus = 0;
    POINT last = {};
};

// A menu answers the author's right click on the window's own client area,
// as a hand makes it: not a click on its toolbar or caption, not a press on
// its toolbar released over its client, not a press released over another
// window before the cursor comes back, not a press on another window dragged
// in after that, not a release with the left button held.
TEST(PopupMenu, AMenuOpensOnlyAtTheReleaseOfAPressOnTheSameClientArea)
{
    cMenuWindow w;
    HWND hWnd = OpenTopWindow(&w, "menus");
    ASSERT_NE(hWnd, nullptr);
    ASSERT_TRUE(w.AddToolbar(9));
    HWND other = OpenTopWindow(nullptr, "other", 400);
    ASSERT_NE(other, nullptr);
    w.m_Initialised = 1;   // a bare framework window: nothing sets it for it
    RECT bar = {};
    GetClientRect(w.m_hToolbar, &bar);
    const POINT onBar = {bar.right - 10, bar.bottom / 2};
    POINT client = {150, bar.bottom + 60};
    POINT caption = {};
    {
        RECT wr = {};
        GetWindowRect(hWnd, &wr);
        caption = {(wr.left + wr.right) / 2 - 40, wr.top + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2};
    }
    const auto release = [] {
        QueueMouseButton(MOUSEEVENTF_RIGHTUP);
        LetInputArrive();
    };
    const auto front = [&] {
        BringToFront(hWnd);
        LetInputArrive();
        ASSERT_EQ(GetActiveWindow(), hWnd);
        w.menus = 0;
    };

    front();
    QueueMoveAndPress(hWnd, client, true);
    LetInputArrive();
    release();
    EXPECT_EQ(w.menus, 1) << "its own click";
    POINT expected = client;
    ClientToScreen(hWnd, &expected);
    EXPECT_EQ(w.last.x, expected.x) << "the menu's place is the release's";
    EXPECT_EQ(w.last.y, expected.y);

    front();
    QueueMoveAndPress(w.m_hToolbar, onBar, true);
    LetInputArrive();
    release();
    EXPECT_EQ(w.menus, 0) << "pressed and released on the toolbar";

    front();
    // The caption's own menu, which the system may open, is left with Escape
    // from inside its loop.
    const UINT_PTR leave = SetTimer(nullptr, 0, 20, [](HWND, UINT, UINT_PTR, DWORD) {
        if (ShownPopupMenu())
            QueueKey(VK_ESCAPE);
    });
    // Press and release at once: the caption's press waits in a loop of the
    // system's own for its release.
    QueueMouseMove(caption);
    QueueMouseButton(MOUSEEVENTF_RIGHTDOWN);
    release();
    KillTimer(nullptr, leave);
    EXPECT_EQ(w.menus, 0) << "pressed and released on the caption";

    front();
    QueueMoveAndPress(w.m_hToolbar, onBar, true);
    LetInputArrive();
    QueueMouseMove(hWnd, client);
    LetInputArrive();
    release();
    EXPECT_EQ(w.menus, 0) << "pressed on the toolbar";

    front();
    QueueMoveAndPress(hWnd, client, true);
    LetInputArrive();
    QueueMouseMove(other, POINT{100, 100});
    LetInputArrive();
    release();
    QueueMouseMove(hWnd, client);
    LetInputArrive();
    QueueMouseMove(hWnd, POINT{client.x + 5, client.y});
    LetInputArrive();
    EXPECT_EQ(w.menus, 0) << "released over another window";

    front();
    QueueMoveAndPress(hWnd, client, true);
    QueueMouseButton(MOUSEEVENTF_LEFTDOWN);
    LetInputArrive();
    release();
    QueueMouseButton(MOUSEEVENTF_LEFTUP);
    LetInputArrive();
    EXPECT_EQ(w.menus, 0) << "released with the left button held";

    DestroyWindow(other);
    DestroyWindow(hWnd);
}

// A window opened while the right button is held takes the author's first
// click made after it: the held press was another window's and opens nothing.
TEST(PopupMenu, AWindowOpenedWithTheRightButtonHeldAnswersTheFirstClickAfter)
{
    HWND other = OpenTopWindow(nullptr, "other", 400);
    ASSERT_NE(other, nullptr);
    BringToFront(other);
    QueueMoveAndPress(other, POINT{100, 100}, true);
    LetInputArrive();

    cMenuWindow w;
    HWND hWnd = OpenTopWindow(&w, "menus");
    ASSERT_NE(hWnd, nullptr);
    w.m_Initialised = 1;   // a bare framework window: nothing sets it for it
    BringToFront(hWnd);
    const POINT client = {150, 100};
    QueueMouseMove(hWnd, client);
    QueueMouseButton(MOUSEEVENTF_RIGHTUP);
    LetInputArrive();
    EXPECT_EQ(w.menus, 0) << "the press was made before the window opened";

    QueueMoveAndPress(hWnd, POINT{client.x + 20, client.y}, true);
    QueueMouseButton(MOUSEEVENTF_RIGHTUP);
    LetInputArrive();
    EXPECT_EQ(w.menus, 1) << "the author's first click after";

    DestroyWindow(hWnd);
    DestroyWindow(other);
}
