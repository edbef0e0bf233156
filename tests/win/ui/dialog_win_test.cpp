#include "tests/win/activationwatch_win.h"
#include "tests/win/authorinput_win.h"
#include "tests/win/modaldriver_win.h"
#include "tests/win/uitest_win.h"

#include "tests/support/recorder.h"
#include "ui/autoscroll.h"
#include "ui/topwindow_win.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

RECT WorkArea()
{
    RECT work;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    return work;
}

bool Disabled(HWND h)
{
    return (GetWindowLongA(h, GWL_STYLE) & WS_DISABLED) != 0;
}

}

TEST(Dialog, AModalRunReturnsItsCloseValueAndDisablesTheOthersMeanwhile)
{
    cWindowManager manager;
    cTestDialog other(IDD_TEST, nullptr, WindowKindDialog, &manager);
    other.Create(0, 1);
    ASSERT_NE(other.m_hWnd, nullptr);
    ASSERT_EQ(manager.WindowCount(), 1);

    cTestDialog modal(IDD_TEST, nullptr, WindowKindDialog, &manager);
    bool sawDisabled = false;
    int listedDuringRun = -1;
    // The dialog looks at the others from inside its own modal loop.
    modal.onInit = [](cTestDialog& d) { PostMessageA(d.m_hWnd, WM_APP, 0, 0); };
    modal.onApp = [&](cTestDialog& d) {
        sawDisabled = Disabled(other.m_hWnd);
        listedDuringRun = manager.WindowCount();
        d.Close(7);
    };
    EXPECT_EQ(modal.DoModal(DialogDisableOthers), 7);
    EXPECT_TRUE(sawDisabled);
    EXPECT_EQ(listedDuringRun, 1);   // a modal dialog is never listed
    EXPECT_EQ(modal.m_hWnd, nullptr);
    EXPECT_FALSE(Disabled(other.m_hWnd));
    EXPECT_EQ(manager.WindowCount(), 1);
}

TEST(Dialog, AModelessDialogClosedByTheUserAndDeletedLeavesTheManagerEmpty)
{
    cWindowManager manager;
    cTestDialog* d = new cTestDialog(IDD_TEST, nullptr, WindowKindDialog, &manager);
    d->Create(0, 1);
    ASSERT_NE(d->m_hWnd, nullptr);
    EXPECT_EQ(manager.WindowCount(), 1);
    EXPECT_EQ(manager.WindowAt(0), d);
    HWND h = d->m_hWnd;
    BringToFront(h);
    PressKey(VK_F4, kAlt, [&] { PumpMessages(&manager); });
    EXPECT_FALSE(IsWindow(h));
    EXPECT_EQ(d->m_hWnd, nullptr);
    delete d;
    EXPECT_EQ(manager.WindowCount(), 0);
    EXPECT_TRUE(Recorder().messages.empty());
    PumpMessages(&manager);   // nothing left to touch the deleted object
}

TEST(Dialog, AModelessDialogThatDisablesTheOthersEnablesThemWhenTheUserClosesIt)
{
    cWindowManager manager;
    cTestDialog other(IDD_TEST, nullptr, WindowKindDialog, &manager);
    other.Create(0, 1);
    cTestDialog d(IDD_TEST, nullptr, WindowKindDialog, &manager);
    d.Create(DialogDisableOthers, 1);
    EXPECT_TRUE(Disabled(other.m_hWnd));
    BringToFront(d.m_hWnd);
    PressKey(VK_F4, kAlt, [&] { PumpMessages(&manager); });
    EXPECT_FALSE(Disabled(other.m_hWnd));
}

// A dialog that disabled the other windows, or whose opener hid itself,
// gives them back before its window goes: no window is activated while it
// cannot be used, and the window the author worked in is active again and
// takes the next key without a click (a letter typed into its first field).
TEST(Dialog, TheWindowActiveBeforeADialogThatHeldTheOthersTakesTheKeysAfterIt)
{
    struct sCase {
        const char* name;
        bool modal;
        bool openerStepsAside;
        bool closedByProgram;
    } const cases[] = {
        {"modal, Alt+F4", true, false, false},
        {"modeless, Alt+F4", false, false, false},
        {"modeless, its opener hidden meanwhile, Alt+F4", false, true, false},
        {"modeless, closed by the program", false, false, true},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        cWindowManager manager;
        auto pump = [&manager] { PumpMessages(&manager); };
        cTestDialog opener(IDD_TEST, nullptr, WindowKindDialog, &manager);
        opener.Create(0, 1);
        BringToFront(opener.m_hWnd);
        LetInputArrive(pump);
        ASSERT_EQ(GetActiveWindow(), opener.m_hWnd);

        cTestDialog d(IDD_TEST, &opener, WindowKindDialog, &manager);
        if (c.openerStepsAside)
            d.SetOpenerSteps([&opener] { ShowWindow(opener.m_hWnd, SW_HIDE); },
                             [&opener] { ShowWindow(opener.m_hWnd, SW_SHOWNA); });
        // Watched from the close on (hiding the opener hands its activation
        // away before the dialog exists to take it).
        std::optional<cActivationWatch> watch;
        if (c.modal) {
            WhenOpen("Framework test", [&watch](HWND dlg) {
                watch.emplace();
                CloseWithKey(dlg, VK_F4, kAlt);
            });
            d.DoModal(DialogDisableOthers);
            DisarmModalActions();
        } else {
            d.Create(DialogDisableOthers, 1);
            ASSERT_TRUE(d.m_hWnd);
            LetInputArrive(pump);
            watch.emplace();
            if (c.closedByProgram)
                d.Close(0);
            else
                PressKey(VK_F4, kAlt, pump);
        }
        EXPECT_EQ(d.m_hWnd, nullptr);
        ASSERT_TRUE(watch);
        EXPECT_EQ(watch->UnusableSeen(), 0);
        EXPECT_EQ(GetActiveWindow(), opener.m_hWnd);
        PressKey('A', kNoMods, pump);
        char typed[8] = {};
        GetDlgItemTextA(opener.m_hWnd, IDC_TEXT1, typed, sizeof typed);
        EXPECT_STREQ(typed, "a");
    }
}

// The dialog manager selects the whole text of a field it gives the focus
// to. An author who comes back from a waiting window to the field they were
// in goes on where their caret or selection was: a key typed then lands
// there and does not replace the whole text.
TEST(Dialog, AFieldTheAuthorComesBackToKeepsItsCaretAndSelection)
{
    struct sCase {
        const char* name;
        bool modal;
        UINT placeKey;        // pressed after End
        unsigned placeMods;
        const char* typed;    // the field after "x" is typed
    } const cases[] = {
        {"the caret between two letters, a modal run", true, VK_LEFT, kNoMods, "abcxd"},
        {"the last letter selected, a modeless run", false, VK_LEFT, kShift, "abcx"},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        cWindowManager manager;
        auto pump = [&manager] { PumpMessages(&manager); };
        cTestDialog opener(IDD_TEST, nullptr, WindowKindDialog, &manager);
        cTestDialog waiting(IDD_TEST, &opener, WindowKindDialog, &manager);
        // The author's key opens the waiting window from the field.
        opener.onCommand = [&](cTestDialog&, WPARAM w) {
            if (LOWORD(w) != IDM_ACCEL)
                return;
            if (c.modal)
                waiting.DoModal(DialogDisableOthers);
            else
                waiting.Create(DialogDisableOthers, 1);
        };
        opener.Create(0, 1);
        opener.AddAccelerator(opener.m_hWnd, IDA_TEST);
        const HWND field = GetDlgItem(opener.m_hWnd, IDC_TEXT1);
        SetWindowTextA(field, "abcd");
        BringToFront(opener.m_hWnd);
        Click(field, pump);
        PressKey(VK_END, kNoMods, pump);
        PressKey(c.placeKey, c.placeMods, pump);
        ASSERT_EQ(GetFocus(), field);

        if (c.modal) {
            WhenOpen("Framework test", [](HWND dlg) { CloseWithKey(dlg, VK_F4, kAlt); });
            PressKey(VK_F9, kNoMods, pump);
            DisarmModalActions();
        } else {
            PressKey(VK_F9, kNoMods, pump);
            ASSERT_TRUE(waiting.m_hWnd);
            ASSERT_EQ(GetActiveWindow(), waiting.m_hWnd);
            PressKey(VK_F4, kAlt, pump);
        }
        ASSERT_EQ(waiting.m_hWnd, nullptr);
        ASSERT_EQ(GetActiveWindow(), opener.m_hWnd);
        EXPECT_EQ(GetFocus(), field);
        PressKey('X', kNoMods, pump);
        char text[16] = {};
        GetWindowTextA(field, text, sizeof text);
        EXPECT_STREQ(text, c.typed);
    }
}

TEST(Dialog, BothScrollBarsLieFlushBelowAndRightOfTheCanvasAndComeFirst)
{
    cWindowManager manager;
    cTestDialog d(IDD_TEST, nullptr, WindowKindDialog, &manager);
    d.SetLayout(300, 200, 100, 100, 640, 480, WS_POPUP | WS_CAPTION, 0, 0, 0, LayoutHorzBar | LayoutVertBar);
    cProbeCtrl probe;
    d.onInit = [&](cTestDialog& self) {
        probe.Attach(&self, IDC_TEXT1);
        self.AddCtrl(&probe);
    };
    d.Create(0, 1);
    ASSERT_EQ(d.CtrlCount(), 3);
    EXPECT_EQ(d.CtrlAt(0), &d.m_HScroll);
    EXPECT_EQ(d.CtrlAt(1), &d.m_VScroll);
    EXPECT_EQ(d.CtrlAt(2), &probe);
    EXPECT_EQ(d.Canvas().width, 300);
    EXPECT_EQ(d.Canvas().height, 200);

    RECT client;
    GetClientRect(d.m_hWnd, &client);
    EXPECT_EQ(client.right, 300 + GetSystemMetrics(SM_CXVSCROLL));
    EXPECT_EQ(client.bottom, 200 + GetSystemMetrics(SM_CYHSCROLL));
    auto place = [&](HWND bar) {
        RECT r;
        GetWindowRect(bar, &r);
        MapWindowPoints(nullptr, d.m_hWnd, reinterpret_cast<POINT*>(&r), 2);
        return r;
    };
    RECT h = place(d.m_HScroll.m_hWnd);
    EXPECT_EQ(h.left, 0);
    EXPECT_EQ(h.top, 200);
    EXPECT_EQ(h.right, 300);
    EXPECT_EQ(h.bottom - h.top, GetSystemMetrics(SM_CYHSCROLL));
    RECT v = place(d.m_VScroll.m_hWnd);
    EXPECT_EQ(v.left, 300);
    EXPECT_EQ(v.top, 0);
    EXPECT_EQ(v.bottom, 200);
    EXPECT_EQ(d.m_HScroll.GetPos(), 0);
}

TEST(Dialog, ASavedPositionOffTheScreenIsStoredBackInsideTheWorkArea)
{
    cWindowManager manager;
    cTestDialog d(IDD_TEST, nullptr, WindowKindDialog, &manager, -50, 5000);
    d.Create(0, 1);
    RECT work = WorkArea();
    EXPECT_EQ(d.m_SavedX, 0);
    EXPECT_EQ(d.m_SavedY, work.bottom - d.m_Layout.m_OuterH);
    RECT r;
    GetWindowRect(d.m_hWnd, &r);
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.top, d.m_SavedY);
}

TEST(Dialog, NoSavedPositionKeepsThePlaceWindowsGave)
{
    cWindowManager manager;
    cTestDialog d(IDD_TEST, nullptr, WindowKindDialog, &manager, -1000, 300);
    d.Create(0, 1);
    EXPECT_EQ(d.m_SavedX, -1000);
    EXPECT_EQ(d.m_SavedY, 300);
}

TEST(Dialog, ACentredDialogSitsOverItsOwnerWindow)
{
    cWindowManager manager;
    cTestDialog owner(IDD_TEST, nullptr, WindowKindDialog, &manager, 100, 100);
    owner.Create(0, 1);
    cTestDialog d(IDD_TEST, &owner, WindowKindDialog, &manager, static_cast<cWindow*>(&owner), 0);
    d.Create(0, 1);
    RECT o, r;
    GetWindowRect(owner.m_hWnd, &o);
    GetWindowRect(d.m_hWnd, &r);
    EXPECT_EQ(r.left, o.left);
    EXPECT_EQ(r.top, o.top);
    EXPECT_EQ(d.m_hParent, owner.m_hWnd);
    EXPECT_EQ(d.m_lpParentWnd, &owner);
}

TEST(Dialog, CreatingAgainReplacesTheWindowAndKeepsOneEntry)
{
    cWindowManager manager;
    cTestDialog d(IDD_TEST, nullptr, WindowKindDialog, &manager);
    int inits = 0;
    d.onInit = [&](cTestDialog&) { ++inits; };
    d.Create(0, 1);
    HWND first = d.m_hWnd;
    d.Create(0, 1);
    EXPECT_FALSE(IsWindow(first));
    EXPECT_TRUE(IsWindow(d.m_hWnd));
    EXPECT_EQ(inits, 2);
    EXPECT_EQ(manager.WindowCount(), 1);
}

TEST(Dialog, ACommandSentFromInsideACommandIsNotHandled)
{
    cWindowManager manager;
    cTestDialog d(IDD_TEST, nullptr, WindowKindDialog, &manager);
    LRESULT nested = -1;
    d.onCommand = [&](cTestDialog& self, WPARAM wParam) {
        if (LOWORD(wParam) == IDC_BUTTON)
            nested = SendMessageA(self.m_hWnd, WM_COMMAND, MAKEWPARAM(IDC_TEXT2, BN_CLICKED), 0);
    };
    d.Create(0, 1);
    PumpMessages(&manager);
    d.commands.clear();   // the edits' focus notifications
    // The dialog's own routing of notices, sent as its controls send them.
    SendMessageA(d.m_hWnd, WM_COMMAND, MAKEWPARAM(IDC_BUTTON, BN_CLICKED), 0);
    ASSERT_EQ(d.commands.size(), 1u);
    EXPECT_EQ(LOWORD(d.commands[0]), IDC_BUTTON);
    EXPECT_EQ(nested, 0);
    SendMessageA(d.m_hWnd, WM_COMMAND, MAKEWPARAM(IDC_TEXT2, BN_CLICKED), 0);
    EXPECT_EQ(d.commands.size(), 2u);   // the flag is cleared after each command
}

TEST(Dialog, CommandsReachTheFirstMatchingControlAndFreezeTheLists)
{
    cWindowManager manager;
    cTestDialog d(IDD_TEST, nullptr, WindowKindDialog, &manager);
    cProbeCtrl button(KindButton), text(KindText), list(KindList), textSameId(KindText);
    d.onInit = [&](cTestDialog& self) {
        button.Attach(&self, IDC_BUTTON);
        text.Attach(&self, IDC_TEXT1);
        textSameId.Attach(&self, IDC_TEXT1);
        list.Attach(&self, IDC_LIST);
        for (cCtrl* c : { static_cast<cCtrl*>(&button), static_cast<cCtrl*>(&text), static_cast<cCtrl*>(&textSameId),
                          static_cast<cCtrl*>(&list) })
            self.AddCtrl(c);
    };
    d.Create(0, 1);
    PumpMessages(&manager);
    int beginsAfterInit = list.begins;
    int endsAfterInit = list.ends;
    // The dialog's own routing of notices, sent as its controls send them.
    SendMessageA(d.m_hWnd, WM_COMMAND, MAKEWPARAM(IDC_BUTTON, BN_CLICKED), 0);
    EXPECT_EQ(button.changes, 0);   // a click reaches no control operation
    EXPECT_EQ(d.FindChangedCtrl(MAKEWPARAM(IDC_BUTTON, BN_CLICKED)), IDC_BUTTON);
    EXPECT_EQ(d.FindChangedCtrl(MAKEWPARAM(IDC_LIST, LBN_SELCHANGE)), 0);
    SendMessageA(d.m_hWnd, WM_COMMAND, MAKEWPARAM(IDC_TEXT1, EN_UPDATE), 0);
    EXPECT_EQ(text.changes, 1);
    EXPECT_EQ(textSameId.changes, 0);   // the walk stops at the first match
    SendMessageA(d.m_hWnd, WM_COMMAND, MAKEWPARAM(IDC_TEXT1, EN_KILLFOCUS), 0);
    EXPECT_EQ(text.killFocus, 1);
    SendMessageA(d.m_hWnd, WM_COMMAND, MAKEWPARAM(IDC_LIST, LBN_KILLFOCUS), 0);
    EXPECT_EQ(list.killFocus, 1);
    EXPECT_EQ(list.begins - beginsAfterInit, 4);   // one freeze per command
    EXPECT_EQ(list.ends - endsAfterInit, 4);        // the test dialog's RedrawList after each
}

TEST(Dialog, PageDownWithoutScrollBarsMovesNothingButReachesTheControls)
{
    cWindowManager manager;
    cTestDialog d(IDD_TEST, nullptr, WindowKindDialog, &manager);
    cProbeCtrl probe;
    d.onInit = [&](cTestDialog& self) {
        probe.Attach(&self, IDC_TEXT1);
        self.AddCtrl(&probe);
    };
    d.Create(0, 1);
    BringToFront(d.m_hWnd);
    PumpMessages(&manager);
    d.paints = 0;
    PressKey(VK_NEXT, kNoMods, [&] { PumpMessages(&manager); });
    ASSERT_EQ(probe.scrolls.size(), 1u);
    EXPECT_EQ(probe.scrolls[0], SB_PAGEDOWN);
    EXPECT_EQ(d.paints, 0);
}

TEST(Dialog, ScrollRequestsMoveTheDialogsOwnBarAndRepaint)
{
    cWindowManager manager;
    cTestDialog d(IDD_TEST, nullptr, WindowKindDialog, &manager);
    d.SetLayout(300, 200, 100, 100, 640, 480, WS_POPUP | WS_CAPTION, 0, 0, 0, LayoutVertBar);
    d.Create(0, 1);
    d.m_VScroll.SetRange(0, 100);
    d.m_VScroll.SetPage(10);
    BringToFront(d.m_hWnd);
    PumpMessages(&manager);
    d.paints = 0;
    // SB_BOTTOM comes from the bar's own menu, the system's; sent here.
    SendMessageA(d.m_hWnd, WM_VSCROLL, SB_BOTTOM, reinterpret_cast<LPARAM>(d.m_VScroll.m_hWnd));
    EXPECT_EQ(d.m_VScroll.GetPos(), 91);   // the last position the page allows
    EXPECT_EQ(d.paints, 1);
    PressKey(VK_UP, kNoMods, [&] { PumpMessages(&manager); });
    EXPECT_EQ(d.m_VScroll.GetPos(), 90);
    EXPECT_EQ(d.paints, 2);
    SendMessageA(d.m_hWnd, WM_VSCROLL, SB_BOTTOM, reinterpret_cast<LPARAM>(d.m_VScroll.m_hWnd));
    SendMessageA(d.m_hWnd, WM_VSCROLL, SB_BOTTOM, reinterpret_cast<LPARAM>(d.m_VScroll.m_hWnd));
    EXPECT_EQ(d.paints, 3);   // no change, no repaint
    EXPECT_EQ(d.m_VScroll.Step(-5), 86);
}

TEST(Dialog, AutoScrollStepsTheBarsWhileTheMouseIsBeyondTheCanvas)
{
    cWindowManager manager;
    cTestDialog d(IDD_TEST, nullptr, WindowKindDialog, &manager);
    d.SetLayout(300, 200, 100, 100, 640, 480, WS_POPUP | WS_CAPTION, 0, 0, 0, LayoutHorzBar | LayoutVertBar);
    d.Create(0, 1);
    d.m_HScroll.SetRange(0, 100);
    d.m_HScroll.SetPos(50);
    SharedAutoScroll().Reset();
    d.m_Mouse.x = -40;
    d.m_Mouse.y = 10;
    int h = -1, v = -1;
    d.AutoScroll(&h, &v);
    EXPECT_EQ(h, 49);
    EXPECT_EQ(v, -1);   // written only when its bar stepped
}

TEST(Dialog, AModalRunThatCannotBeCreatedReturnsZero)
{
    cWindowManager manager;
    cTestDialog d(IDD_MISSING, nullptr, WindowKindDialog, &manager);
    EXPECT_EQ(d.DoModal(0), 0);
    EXPECT_TRUE(Recorder().messages.empty());   // the debug box stays silent
}

TEST(Dialog, AModelessDialogThatCannotBeCreatedAsksTheApplicationToClose)
{
    cWindowManager manager;
    cTestDialog d(IDD_MISSING, nullptr, WindowKindDialog, &manager);
    Recorder().expectedErrors = 1;
    d.Create(DialogDisableOthers, 1);
    EXPECT_EQ(d.m_hWnd, nullptr);
    EXPECT_EQ(Recorder().closeCount, 1);
}

// A failed creation leaves nothing of its run behind: a later run of the same
// object that takes nothing leaves the activation where Windows puts it
// (with the window it was opened over), not with the window active before
// the failed one.
TEST(Dialog, ARunAfterAFailedCreationDoesNotActivateTheWindowOfTheFailedOne)
{
    cWindowManager manager;
    auto pump = [&manager] { PumpMessages(&manager); };
    cTestDialog before(IDD_TEST, nullptr, WindowKindDialog, &manager);
    cTestDialog opener(IDD_TEST, nullptr, WindowKindDialog, &manager);
    before.Create(0, 1);
    opener.Create(0, 1);
    BringToFront(before.m_hWnd);
    LetInputArrive(pump);
    ASSERT_EQ(GetActiveWindow(), before.m_hWnd);

    cTestDialog d(IDD_MISSING, &opener, WindowKindDialog, &manager);
    Recorder().expectedErrors = 1;
    d.Create(DialogDisableOthers, 1);
    ASSERT_EQ(d.m_hWnd, nullptr);
    EXPECT_FALSE(Disabled(before.m_hWnd));

    BringToFront(opener.m_hWnd);
    LetInputArrive(pump);
    d.m_ResId = IDD_TEST;
    d.Create(0, 1);
    ASSERT_TRUE(d.m_hWnd);
    LetInputArrive(pump);
    cActivationWatch watch;
    d.Close(0);
    // Windows may hand the activation on a few rounds of the loop later (a
    // machine under load): the loop runs until a window has it.
    for (const DWORD start = GetTickCount(); !GetActiveWindow() && GetTickCount() - start < 5000; Sleep(5))
        pump();
    EXPECT_EQ(GetActiveWindow(), opener.m_hWnd);
    EXPECT_FALSE(watch.Saw(before.m_hWnd));
}

// Runs nest, and a modeless one may end before a run that began inside it:
// each gives back what it took, a window comes back only once no run holds
// it, and one disabled by its own owner before the runs stays disabled.
TEST(Dialog, RunsThatNestOrEndOutOfTurnGiveBackOnlyWhatTheyTook)
{
    struct sCase {
        const char* what;
        bool outerEndsFirst;
    } const cases[] = {{"the inner run ends first", false}, {"the outer run ends first", true}};
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.what);
        cWindowManager manager;
        cTestDialog other(IDD_TEST, nullptr, WindowKindDialog, &manager);
        cTestDialog off(IDD_TEST, nullptr, WindowKindDialog, &manager);
        other.Create(0, 1);
        off.Create(0, 1);
        EnableWindow(off.m_hWnd, FALSE);
        cTestDialog outer(IDD_TEST, nullptr, WindowKindDialog, &manager);
        cTestDialog inner(IDD_TEST, nullptr, WindowKindDialog, &manager);
        outer.Create(DialogDisableOthers, 1);
        inner.Create(DialogDisableOthers, 1);
        EXPECT_TRUE(Disabled(other.m_hWnd));
        EXPECT_TRUE(Disabled(outer.m_hWnd));

        // A modal run inside both, ended from its own loop.
        cTestDialog modal(IDD_TEST, nullptr, WindowKindDialog, &manager);
        modal.onInit = [](cTestDialog& d) { PostMessageA(d.m_hWnd, WM_APP, 0, 0); };
        modal.onApp = [&](cTestDialog& d) {
            EXPECT_TRUE(Disabled(inner.m_hWnd));
            d.Close(1);
        };
        EXPECT_EQ(modal.DoModal(DialogDisableOthers), 1);
        EXPECT_FALSE(Disabled(inner.m_hWnd));
        EXPECT_TRUE(Disabled(other.m_hWnd)) << "still held by both modeless runs";
        EXPECT_TRUE(Disabled(outer.m_hWnd)) << "still held by the inner run";

        cTestDialog& first = c.outerEndsFirst ? outer : inner;
        cTestDialog& second = c.outerEndsFirst ? inner : outer;
        first.Close(0);
        EXPECT_TRUE(Disabled(other.m_hWnd)) << "still held by the run that goes on";
        EXPECT_FALSE(Disabled(second.m_hWnd));
        second.Close(0);
        EXPECT_FALSE(Disabled(other.m_hWnd));
        EXPECT_TRUE(Disabled(off.m_hWnd)) << "disabled by its own owner before the runs";
        PumpMessages(&manager);
    }
}

TEST(Dialog, DeletingALiveModelessDialogThatIsNotListedReportsIt)
{
    cWindowManager manager;
    cTestDialog* d = new cTestDialog(IDD_TEST, nullptr, WindowKindDialog, &manager);
    d->Create(0, 1);
    HWND h = d->m_hWnd;
    manager.RemoveWindow(d);
    delete d;
    EXPECT_FALSE(IsWindow(h));
    ASSERT_EQ(Recorder().messages.size(), 1u);
    EXPECT_EQ(Recorder().messages[0], std::string("エラー: ウインドウの破棄に失敗！"));
}

TEST(Dialog, ADialogWithoutAParentHasNoParentHandle)
{
    cWindowManager manager;
    cTestDialog d(IDD_TEST, nullptr, WindowKindDialog, &manager);
    EXPECT_EQ(d.m_hParent, nullptr);
    EXPECT_EQ(d.m_lpParentWnd, nullptr);
    EXPECT_EQ(d.m_SavedX, NoSavedPosition);
    EXPECT_NE(d.m_hInst, nullptr);
}

namespace {

class cTestTop : public cTopWindow {
public:
    int ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override { return DefProc(hWnd, msg, wParam, lParam); }
    void OnCreate(WPARAM, LPARAM) override { handleAtCreate = m_hWnd; }
    HWND handleAtCreate = nullptr;
};

}

TEST(TopWindow, CreateReachesOnCreateAfterTheHandleIsStored)
{
    cTestTop top;
    top.Init(0, nullptr, nullptr);
    HWND h = CreateWindowExA(0, TestTopClass(), "top", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr,
                             GetModuleHandleA(nullptr), &top);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(top.handleAtCreate, h);
    DestroyWindow(h);
    EXPECT_EQ(top.m_hWnd, nullptr);
}
