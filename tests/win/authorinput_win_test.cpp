// The author-input helpers themselves: a click reaches only what a hand can,
// and keys pass through the dialog manager as typed keys do.
#include "tests/win/authorchoice_win.h"
#include "tests/win/authorinput_win.h"
#include "tests/win/uitest_win.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What a plain window receives, with the button and Shift states the thread
// had when each message was handled.
struct sSeen {
    UINT msg;
    WPARAM wParam;
    LPARAM lParam;
    // GetKeyState follows the input messages this thread has taken from its queue, not the
    // hardware at that instant, so each flag tells what a handler reading it would have found.
    // Down is the high bit, hence the tests for a negative value.
    bool leftSync;
    bool rightSync;
    bool shiftSync;
    bool ctrlSync;
};

// One list serves both kinds of probe window, because a window procedure has no object to write
// to. It outlives each test, so a new recording must start with a clear, as the probes'
// constructors do.
std::vector<sSeen>& Seen()
{
    static std::vector<sSeen> seen;
    return seen;
}

LRESULT CALLBACK ProbeProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // The key range takes in WM_CHAR and the system keys as well as WM_KEYDOWN. WM_HSCROLL is here
    // because a scroll bar control sends it to its parent.
    if ((msg >= WM_MOUSEFIRST && msg <= WM_MOUSELAST) || (msg >= WM_KEYFIRST && msg <= WM_KEYLAST) ||
        msg == WM_HSCROLL)
        Seen().push_back({ msg, wParam, lParam, GetKeyState(VK_LBUTTON) < 0, GetKeyState(VK_RBUTTON) < 0,
                          GetKeyState(VK_SHIFT) < 0, GetKeyState(VK_CONTROL) < 0 });
    return DefWindowProcA(hWnd, msg, wParam, lParam);
}

// A plain top-level window on the screen, in front and with the focus.
struct Probe {
    Probe()
    {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = ProbeProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "AuthorInputProbe";
        wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
        RegisterClassA(&wc);
        // WS_POPUP alone gives no caption or border, so client (0, 0) is the window's corner:
        // client (40, 30) lies at screen (240, 230).
        hWnd = CreateWindowExA(0, "AuthorInputProbe", "probe", WS_POPUP | WS_VISIBLE, 200, 200, 300, 200, nullptr,
                               nullptr, GetModuleHandleA(nullptr), nullptr);
        BringToFront(hWnd);
        // Coming to the front can bring messages of its own, such as a move for a cursor already
        // over the window. They are taken in before the list is cleared, or they would count as
        // the test's.
        LetInputArrive();
        Seen().clear();
    }
    ~Probe() { DestroyWindow(hWnd); }
    // The mouse messages seen, without the moves that only repeat a position.
    std::vector<sSeen> Mouse() const
    {
        // A move is dropped only when the message kept before it, of whatever kind, has the same
        // position. Move, press, move and release all at (40, 30) give three messages; a move to a
        // new point stays.
        std::vector<sSeen> out;
        for (const sSeen& s : Seen())
            if (s.msg >= WM_MOUSEFIRST && s.msg <= WM_MOUSELAST &&
                !(s.msg == WM_MOUSEMOVE && !out.empty() && out.back().lParam == s.lParam))
                out.push_back(s);
        return out;
    }
    HWND hWnd;
};

// The halves are signed: a point left of or above the client area is negative, so 0xFFFF must read
// as -1, not 65535.
POINT At(LPARAM lParam)
{
    return { static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)) };
}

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
    // Handed to the input helpers so that the messages they wait for pass through the window
    // manager. It holds a pointer to the fixture and must not outlive it.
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

    // The manager must stay declared before the dialog: members are built in this order and
    // destroyed in reverse, and the dialog is given the manager's address.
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
    // The positions in the cases are in the dialog's client area. With the dialog at screen x 100,
    // the 2000 comes to about 2100 and the 900 to about 1000, so the screen must be narrower than
    // the first and the dialog narrower than 900 for the two reasons to differ.
    struct sCase {
        const char* what;
        std::function<void(HWND)> spoil;
        const char* why;
    } cases[] = {
        { "hidden", [](HWND b) { ShowWindow(b, SW_HIDE); }, "hidden" },
        { "disabled", [](HWND b) { EnableWindow(b, FALSE); }, "disabled" },
        { "zero-sized", [](HWND b) { SetWindowPos(b, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOZORDER); }, "no size" },
        { "off the screen", [](HWND b) { SetWindowPos(b, nullptr, 2000, 5, 0, 0, SWP_NOSIZE | SWP_NOZORDER); },
          "outside the screen" },
        { "outside its window", [](HWND b) { SetWindowPos(b, nullptr, 900, 5, 0, 0, SWP_NOSIZE | SWP_NOZORDER); },
          "outside its window" },
        { "in a disabled window", [](HWND b) { EnableWindow(GetParent(b), FALSE); }, "its window is disabled" },
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.what);
        HWND button = Item(IDC_BUTTON);
        RECT saved;
        GetWindowRect(button, &saved);
        // SetWindowPos takes a child's place in its parent's client coordinates, so both corners
        // are mapped from the screen now, before the case moves the button. With the client origin
        // at (108, 130), a corner at (150, 180) becomes (42, 50).
        MapWindowPoints(nullptr, dialog.m_hWnd, reinterpret_cast<POINT*>(&saved), 2);
        c.spoil(button);
        EXPECT_NE(WhyUnreachable(button).find(c.why), std::string::npos) << WhyUnreachable(button);
        // EXPECT_NONFATAL_FAILURE wants exactly one such failure holding this text, so a helper
        // that refused the click in silence would not pass.
        EXPECT_NONFATAL_FAILURE(QueueClick(button), "control 2013 (Button) \"Button\"");
        Pump();
        EXPECT_EQ(Clicks(), 0);
        ShowWindow(button, SW_SHOW);
        EnableWindow(button, TRUE);
        EnableWindow(dialog.m_hWnd, TRUE);
        SetWindowPos(button, nullptr, saved.left, saved.top, saved.right - saved.left, saved.bottom - saved.top,
                     SWP_NOZORDER);
    }
}

TEST_F(AuthorInput, AButtonCoveredByAnotherWindowIsNotClicked)
{
    HWND button = Item(IDC_BUTTON);
    RECT r;
    GetWindowRect(button, &r);
    // Topmost, and five pixels past the button on each side, so that no part of the button shows:
    // an 80 by 25 button gets a 90 by 35 cover.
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

// A paste needs the text on the clipboard: while another window holds the
// clipboard, the paste fails the test instead of putting in what it held.
TEST_F(AuthorInput, APasteFailsWhenTheClipboardCannotBeSet)
{
    ASSERT_TRUE(OpenClipboard(dialog.m_hWnd));
    EXPECT_NONFATAL_FAILURE(PasteOverAsAuthor(dialog.m_hWnd, IDC_TEXT1, "new", Pumper()),
                            "the clipboard cannot be set");
    CloseClipboard();
}

TEST_F(AuthorInput, ModifiersAreHeldAroundTheKeyAsAHandHoldsThem)
{
    // The dialog goes first, so that it cannot take input meant for the probe. The probe does not
    // belong to the manager, so LetInputArrive is called without a pumper.
    DestroyWindow(dialog.m_hWnd);
    Probe probe;
    QueueKey('F', kAlt);
    QueueKey('B', kShift);
    QueueKey(VK_LEFT, kCtrl);
    LetInputArrive();
    bool altF = false, shiftB = false, ctrlLeft = false;
    for (const sSeen& s : Seen()) {
        // Alt turns the letter into a system key with the context bit set.
        altF |= s.msg == WM_SYSKEYDOWN && s.wParam == 'F' && (s.lParam & (1 << 29));
        // wParam is the virtual key, 'B' with or without Shift, so only the state read in the
        // handler shows that Shift was down.
        shiftB |= s.msg == WM_KEYDOWN && s.wParam == 'B' && s.shiftSync;
        ctrlLeft |= s.msg == WM_KEYDOWN && s.wParam == VK_LEFT && s.ctrlSync &&
                    (s.lParam & (1 << 24));   // an extended key
    }
    EXPECT_TRUE(altF);
    EXPECT_TRUE(shiftB);
    EXPECT_TRUE(ctrlLeft);
    for (UINT vk : { VK_MENU, VK_SHIFT, VK_CONTROL })
        EXPECT_GE(GetKeyState(vk), 0) << vk << " left held";
}

TEST_F(AuthorInput, ACtrlAcceleratorOfTheWindowManagerRunsFromTheKeys)
{
    dialog.AddAccelerator(dialog.m_hWnd, IDA_TEST);
    // The plain K must not run the accelerator: with both keys pressed, a count of 1 leaves one
    // command for the two of them.
    PressKey('K', kNoMods, Pumper());
    PressKey('K', kCtrl, Pumper());
    int accel = 0;
    for (WPARAM w : dialog.commands)
        accel += LOWORD(w) == IDM_ACCEL;
    EXPECT_EQ(accel, 1);
}

TEST_F(AuthorInput, AMoveAndItsPressArriveAsTwoMessagesTheFirstWithoutTheButton)
{
    DestroyWindow(dialog.m_hWnd);
    Probe probe;
    QueueMoveAndPress(probe.hWnd, { 40, 30 });
    QueueMouseButton(MOUSEEVENTF_LEFTUP);
    LetInputArrive();
    const std::vector<sSeen> seen = probe.Mouse();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].msg, static_cast<UINT>(WM_MOUSEMOVE));
    EXPECT_FALSE(seen[0].wParam & MK_LBUTTON);
    EXPECT_FALSE(seen[0].leftSync);
    EXPECT_EQ(seen[1].msg, static_cast<UINT>(WM_LBUTTONDOWN));
    EXPECT_TRUE(seen[1].wParam & MK_LBUTTON);
    EXPECT_TRUE(seen[1].leftSync);
    EXPECT_EQ(seen[2].msg, static_cast<UINT>(WM_LBUTTONUP));
    for (const sSeen& s : seen) {
        EXPECT_EQ(At(s.lParam).x, 40);
        EXPECT_EQ(At(s.lParam).y, 30);
    }
}

TEST_F(AuthorInput, ADragAtAHandsPaceShowsEveryPointWithTheButtonHeld)
{
    DestroyWindow(dialog.m_hWnd);
    Probe probe;
    const POINT stroke[] = { { 10, 10 }, { 30, 12 }, { 50, 14 } };
    for (bool right : { false, true }) {
        SCOPED_TRACE(right ? "right" : "left");
        Seen().clear();
        // Windows merges moves that wait unread, so a stroke queued all at once could lose (30,
        // 12). The exact count below catches that: a move to the first point, the press, two moves
        // and the release make five.
        Drag(probe.hWnd, stroke, 3, right);
        const std::vector<sSeen> seen = probe.Mouse();
        const UINT down = right ? WM_RBUTTONDOWN : WM_LBUTTONDOWN, up = right ? WM_RBUTTONUP : WM_LBUTTONUP;
        const WPARAM held = right ? MK_RBUTTON : MK_LBUTTON;
        ASSERT_EQ(seen.size(), 5u);
        EXPECT_EQ(seen[1].msg, down);
        EXPECT_EQ(At(seen[1].lParam).x, 10);
        // The approach and the press both lie at stroke[0], so the index shifts by one: seen[2] is
        // held against (30, 12) and seen[3] against (50, 14).
        for (int i = 2; i < 4; ++i) {
            EXPECT_EQ(seen[i].msg, static_cast<UINT>(WM_MOUSEMOVE));
            EXPECT_TRUE(seen[i].wParam & held);
            EXPECT_EQ(At(seen[i].lParam).x, stroke[i - 1].x);
            EXPECT_EQ(At(seen[i].lParam).y, stroke[i - 1].y);
        }
        EXPECT_EQ(seen[4].msg, up);
        EXPECT_EQ(At(seen[4].lParam).x, 50);
    }
}

TEST_F(AuthorInput, AKeyPressedDuringARightDragArrivesWhileTheButtonIsHeld)
{
    DestroyWindow(dialog.m_hWnd);
    Probe probe;
    QueueMoveAndPress(probe.hWnd, { 20, 20 }, true);
    QueueMouseMove(probe.hWnd, { 60, 40 });
    QueueKey('Q');
    QueueMouseButton(MOUSEEVENTF_RIGHTUP);
    LetInputArrive();
    bool keyWhileHeld = false;
    for (const sSeen& s : Seen())
        keyWhileHeld |= s.msg == WM_KEYDOWN && s.wParam == 'Q' && s.rightSync;
    const std::vector<sSeen> seen = probe.Mouse();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back().msg, static_cast<UINT>(WM_RBUTTONUP));
    // The key came between the press and the release.
    size_t key = 0, release = 0;
    // The move and the press come before the key, so its index cannot be 0 and a 0 means that no
    // key came. A missing release leaves 0 as well and fails the last check.
    for (size_t i = 0; i < Seen().size(); ++i) {
        if (Seen()[i].msg == WM_KEYDOWN && Seen()[i].wParam == 'Q')
            key = i;
        if (Seen()[i].msg == WM_RBUTTONUP)
            release = i;
    }
    EXPECT_TRUE(keyWhileHeld);
    EXPECT_GT(key, 0u);
    EXPECT_LT(key, release);
}

namespace {

// A plain window of a class that takes double clicks, in front and with the
// focus, and what it received.
struct DoubleProbe {
    DoubleProbe()
    {
        WNDCLASSA wc = {};
        // Double clicks are a matter of the class style: without it Windows sends the second press
        // of a pair as another plain WM_LBUTTONDOWN. Probe's class lacks it, so this window needs
        // a class of its own.
        wc.style = CS_DBLCLKS;
        wc.lpfnWndProc = ProbeProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "AuthorInputDoubleProbe";
        wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
        RegisterClassA(&wc);
        hWnd = CreateWindowExA(0, wc.lpszClassName, "double", WS_POPUP | WS_VISIBLE, 300, 300, 100, 60, nullptr,
                               nullptr, wc.hInstance, nullptr);
        BringToFront(hWnd);
        LetInputArrive();
        Seen().clear();
    }
    ~DoubleProbe() { DestroyWindow(hWnd); }
    int Count(UINT msg) const
    {
        int n = 0;
        for (const sSeen& s : Seen())
            n += s.msg == msg;
        return n;
    }
    // The presses in order: L and R a press of the left or right button, D
    // and E their double clicks.
    std::string Presses() const
    {
        // Windows reports the first press of a double click as an ordinary one and only the second
        // as the double, so a left double click reads "LD" and a click before it makes "LLD".
        // Moves, releases and the middle button leave no letter.
        std::string out;
        for (const sSeen& s : Seen()) {
            switch (s.msg) {
            case WM_LBUTTONDOWN: out += 'L'; break;
            case WM_LBUTTONDBLCLK: out += 'D'; break;
            case WM_RBUTTONDOWN: out += 'R'; break;
            case WM_RBUTTONDBLCLK: out += 'E'; break;
            default: break;
            }
        }
        return out;
    }
    HWND hWnd;
};

}

TEST_F(AuthorInput, ADoubleClickArrivesAsOne)
{
    DestroyWindow(dialog.m_hWnd);
    DoubleProbe probe;
    ASSERT_TRUE(QueueDoubleClick(probe.hWnd));
    LetInputArrive();
    EXPECT_EQ(probe.Count(WM_LBUTTONDBLCLK), 1);
}

// However fast the machine queues them, two clicks at one spot arrive as
// two, as a hand's do; a double click comes only where it is asked for, and
// the first click of one still keeps apart from the click before.
TEST_F(AuthorInput, ClicksAtOneSpotStayApartUnlessADoubleClickIsAskedFor)
{
    DestroyWindow(dialog.m_hWnd);
    DoubleProbe probe;
    RECT r;
    GetWindowRect(probe.hWnd, &r);
    // In screen coordinates: the window spans 300 to 400 across and 300 to 360 down, so this is
    // (350, 330), or client (50, 30).
    const POINT centre = { (r.left + r.right) / 2, (r.top + r.bottom) / 2 };
    const struct {
        const char* what;
        std::function<void()> hand;
        const char* presses;   // as DoubleProbe::Presses gives them
    } cases[] = {
        { "two clicks on the window", [&] { QueueClick(probe.hWnd); QueueClick(probe.hWnd); }, "LL" },
        { "two clicks at a point, the second a pixel off",
          [&] {
              QueueClickAt(probe.hWnd, { 50, 30 });
              QueueClickAt(probe.hWnd, { 51, 30 });
          },
          "LL" },
        { "two right presses where the cursor is",
          [&] {
              QueueMouseMove(centre);
              for (int i = 0; i < 2; ++i) {
                  QueueMouseButton(MOUSEEVENTF_RIGHTDOWN);
                  QueueMouseButton(MOUSEEVENTF_RIGHTUP);
              }
          },
          "RR" },
        { "a drag and a press where it started",
          [&] {
              const POINT stroke[] = { { 20, 20 }, { 80, 40 } };
              QueueDrag(probe.hWnd, stroke, 2);
              QueueMoveAndPress(probe.hWnd, { 20, 20 });
              QueueMouseButton(MOUSEEVENTF_LEFTUP);
          },
          "LL" },
        { "a click and a double click", [&] { QueueClick(probe.hWnd); QueueDoubleClick(probe.hWnd); }, "LLD" },
        { "a right double click where the cursor is",
          [&] {
              QueueMouseMove(centre);
              QueueDoubleClickHere(true);
          },
          "RE" },
        { "a double click at a point", [&] { QueueDoubleClickAt(probe.hWnd, { 10, 10 }); }, "LD" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts apart from the one before.
        QueueMouseMove({ r.left + 90, r.top + 55 });
        // The middle press breaks a pair the last case left open, since a double click takes two
        // presses of one button in a row. The cursor is at client (90, 55), still inside the 100
        // by 60 window, so the click lands on the probe and is cleared with the rest.
        QueueMouseButton(MOUSEEVENTF_MIDDLEDOWN);
        QueueMouseButton(MOUSEEVENTF_MIDDLEUP);
        LetInputArrive();
        Seen().clear();
        c.hand();
        LetInputArrive();
        EXPECT_EQ(probe.Presses(), c.presses);
    }
}

TEST_F(AuthorInput, ScrollBarArrowsAndTrackAreClickedWhereTheyLie)
{
    Probe probe;
    HWND bar = CreateWindowExA(0, "SCROLLBAR", "", WS_CHILD | WS_VISIBLE | SBS_HORZ, 10, 150, 280, 17, probe.hWnd,
                               nullptr, GetModuleHandleA(nullptr), nullptr);
    // A range of 0 to 20 with a page of 5 lets the thumb stand at 0 to 16 (20 - 5 + 1). Starting
    // at 0 leaves track after it.
    SCROLLINFO si = { sizeof si, SIF_RANGE | SIF_PAGE | SIF_POS, 0, 20, 5, 0, 0 };
    SetScrollInfo(bar, SB_CTL, &si, TRUE);
    // Each part sends its own request; the window moves the thumb.
    for (int part : { SB_LINEDOWN, SB_PAGEDOWN, SB_LINEUP }) {
        Seen().clear();
        ASSERT_TRUE(QueueScrollBarClick(bar, part));
        LetInputArrive();
        std::vector<int> requests;
        for (const sSeen& s : Seen())
            if (s.msg == WM_HSCROLL && LOWORD(s.wParam) != SB_ENDSCROLL)
                requests.push_back(LOWORD(s.wParam));
        EXPECT_EQ(requests, std::vector<int>{ part });
        // The probe does not answer WM_HSCROLL, so the test moves the thumb itself: at 3 there is
        // track after it for SB_PAGEDOWN and room to go back for SB_LINEUP.
        SetScrollPos(bar, SB_CTL, 3, TRUE);
    }
    // With the thumb at the start the track has no room before it.
    SetScrollPos(bar, SB_CTL, 0, TRUE);
    EXPECT_NONFATAL_FAILURE(QueueScrollBarClick(bar, SB_PAGEUP), "no room");
    // The probe has no caption, so no close box.
    EXPECT_NONFATAL_FAILURE(QueueCaptionButton(probe.hWnd, HTCLOSE), "shows no caption button");
    DestroyWindow(bar);
}
