// A record list in real dialogs: accelerators, popup menu, keys of a modal
// dialog and a row editor, under Wine.
#include "tests/win/authorchoice_win.h"
#include "tests/win/authorinput_win.h"
#include "tests/win/uitest_win.h"

#include "tests/win/listctrl_ids.h"
#include "resources/listctrlres.h"
#include "tests/support/recorder.h"
#include "ui/ctrllist_win.h"
#include "ui/hook_win.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

struct sRow {
    std::string name;
    void SetDefaults() { name.clear(); }
};

void RowText(std::string& out, unsigned, const sRow* r)
{
    out = r->name;
}

cVector<sRow> Rows(std::initializer_list<const char*> names)
{
    cVector<sRow> v;
    for (const char* n : names)
        v.push_back(sRow{n});
    return v;
}

std::vector<std::string> Names(const cVector<sRow>& v)
{
    std::vector<std::string> out;
    for (const sRow& r : v)
        out.push_back(r.name);
    return out;
}

std::string RowTextOf(HWND box, int row)
{
    char buf[256] = {};
    SendMessageA(box, LB_GETTEXT, row, reinterpret_cast<LPARAM>(buf));
    return buf;
}

void SetCtrlKey(bool down)
{
    BYTE keys[256];
    GetKeyboardState(keys);
    keys[VK_CONTROL] = down ? 0x80 : 0;
    SetKeyboardState(keys);
}

// A page with one bound list of records: the list box IDC_LT_LIST, with the
// insert-and-delete keys and menu of group 1.
struct cListPage {
    cWindowManager manager;
    cVector<sRow> bound;
    cVector<sRow> work;
    sRow edit;
    cCtrlList<sRow> list;
    CtrlListParam<sRow> param;
    cTestDialog dialog{IDD_LISTTEST, nullptr, WindowKindDialog, &manager};
    HWND box = nullptr;

    explicit cListPage(cVector<sRow> rows) : bound(std::move(rows))
    {
        param.Set(IDC_LT_LIST, &bound, &work, &edit, 1, RowText, 0, 0, 99, 0, 1, 0);
        dialog.onInit = [this](cTestDialog& self) {
            AddCtrl(&self, list, param);
            list.SetMenus(IDA_LIST_VAR1, IDM_LIST_VAR1, ListSetVariable, 1);
            list.SetCurSel(0, 1);
        };
        dialog.onCommand = [this](cTestDialog&, WPARAM w) {
            if (LOWORD(w) == IDC_LT_LIST && HIWORD(w) == LBN_SELCHANGE)
                list.ReadSelection();
            list.OnCommand(w);
            list.OnMenuCommand(w);
        };
        dialog.Create(0, 1);
        box = GetDlgItem(dialog.m_hWnd, IDC_LT_LIST);
        SetForegroundWindow(dialog.m_hWnd);
        SetActiveWindow(dialog.m_hWnd);
    }
    ~cListPage() { SetCtrlKey(false); }

    // The author selects rows first..last with the mouse: a click on the
    // first, Shift and a click on the last.
    void SelectRows(int first, int last)
    {
        auto pump = [this] { PumpMessages(&manager); };
        ClickListRow(box, first, pump);
        if (last == first)
            return;
        QueueKeyDown(VK_SHIFT);
        ClickListRow(box, last, pump);
        QueueKeyUp(VK_SHIFT);
        LetInputArrive(pump);
    }
    // A click on the down arrow of the list's own scroll bar.
    void ScrollDownOneRow()
    {
        RECT w{};
        GetWindowRect(box, &w);
        POINT arrow{w.right - GetSystemMetrics(SM_CXVSCROLL) / 2 - 1, w.bottom - GetSystemMetrics(SM_CYVSCROLL) / 2 - 1};
        ScreenToClient(box, &arrow);
        if (QueueClickAt(box, arrow))
            LetInputArrive([this] { PumpMessages(&manager); });
    }

    // A key typed with Ctrl held into the focused control, through the
    // window manager as the main loop offers it.
    void CtrlKey(UINT vk) { PressKey(vk, kCtrl, [this] { PumpMessages(&manager); }); }

    POINT RowPoint(int row)
    {
        RECT rc;
        SendMessageA(box, LB_GETITEMRECT, row, reinterpret_cast<LPARAM>(&rc));
        POINT pt = {rc.left + 5, (rc.top + rc.bottom) / 2};
        ClientToScreen(box, &pt);
        return pt;
    }
};

// A stand-in row editor: it notes how it was opened and answers as told.
class cStubRowEditor : public cTestDialog {
public:
    cStubRowEditor(uint16_t id, cWindow* parent, int kind, cWindowManager* manager, cCtrl* place, int centre,
                   cCtrlList<sRow>* passed, int passFlag)
        : cTestDialog(id, parent, kind, manager, place, centre)
    {
        seenList = passed;
        seenFlag = passFlag;
        ++opened;
        // A stand-in that answers by itself once it shows.
        onInit = [](cTestDialog& d) { PostMessageA(d.m_hWnd, WM_APP, 0, 0); };
        onApp = [](cTestDialog& d) {
            GetWindowRect(d.m_hWnd, &shownAt);
            d.Close(answer ? answer() : 0);
        };
    }

    static inline int opened = 0;
    static inline cCtrlList<sRow>* seenList = nullptr;
    static inline int seenFlag = -1;
    static inline RECT shownAt = {};
    static inline std::function<int()> answer;
};

POINT Centre(const RECT& rc)
{
    return {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
}

} // namespace

TEST(CtrlListWin, AcceleratorsCutAndPasteOnlyWhileTheListBoxHasTheFocus)
{
    cListPage page(Rows({"r0", "r1", "r2", "r3", "r4"}));
    ASSERT_EQ(GetActiveWindow(), page.dialog.m_hWnd);
    EXPECT_EQ(RowTextOf(page.box, 5), std::string(64, '-'));
    EXPECT_EQ(GetWindowLongA(page.box, GWL_STYLE) & LBS_SORT, 0);

    SetFocus(page.box);
    page.SelectRows(1, 2);
    page.CtrlKey('X');
    EXPECT_EQ(Names(page.work), (std::vector<std::string>{"r0", "r3", "r4"}));

    page.SelectRows(0, 0);
    page.CtrlKey('V');
    EXPECT_EQ(Names(page.work), (std::vector<std::string>{"r1", "r2", "r0", "r3", "r4"}));
    EXPECT_EQ(RowTextOf(page.box, 2), "r0");
    EXPECT_EQ(page.edit.name, "r1");

    // With the focus in the edit the keys do not reach the list.
    HWND other = GetDlgItem(page.dialog.m_hWnd, IDC_LT_EDIT);
    SetFocus(other);
    page.CtrlKey('X');
    SendMessageA(page.dialog.m_hWnd, WM_COMMAND, MAKEWPARAM(ID_LIST1_CUT, 1), 0);
    EXPECT_EQ(page.work.Count(), 5);

    // Only apply writes the bound vector.
    EXPECT_EQ(Names(page.bound), (std::vector<std::string>{"r0", "r1", "r2", "r3", "r4"}));
    page.dialog.ApplyCtrls();
    EXPECT_EQ(Names(page.bound), Names(page.work));
}

TEST(CtrlListWin, RightClickPicksTheRowAndThePopupMenuActsOnIt)
{
    cListPage page(Rows({"a", "b", "c", "d"}));
    HMENU popup = page.list.m_hPopup;
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(GetMenuItemCount(popup), 7);
    const UINT ids[] = {ID_POPUP1_CUT, ID_POPUP1_COPY, ID_POPUP1_PASTE, 0, ID_POPUP1_INSERT, 0, ID_POPUP1_DELETE};
    for (int i = 0; i < 7; ++i) {
        if (ids[i])
            EXPECT_EQ(GetMenuItemID(popup, i), ids[i]) << i;
        else
            EXPECT_TRUE(GetMenuState(popup, i, MF_BYPOSITION) & MF_SEPARATOR) << i;
    }
    char text[64] = {};
    GetMenuStringA(popup, 6, text, sizeof text, MF_BYPOSITION);
    EXPECT_STREQ(text, "削除");

    HWND other = GetDlgItem(page.dialog.m_hWnd, IDC_LT_EDIT);
    SetFocus(other);
    // The list's own click handler and the command of its menu, as a page
    // calls them on the author's right click (the pages' tests make the
    // click itself).
    EXPECT_EQ(page.list.OnClick(page.RowPoint(2)), 1);
    EXPECT_EQ(GetFocus(), page.box);
    EXPECT_EQ(page.list.CurRow(), 2);
    EXPECT_EQ(page.edit.name, "c");

    SendMessageA(page.dialog.m_hWnd, WM_COMMAND, ID_POPUP1_DELETE, 0);
    EXPECT_EQ(Names(page.work), (std::vector<std::string>{"a", "b", "d"}));

    // Below the last row nothing is hit.
    POINT below = page.RowPoint(3);
    below.y += 40;
    EXPECT_EQ(page.list.OnClick(below), 0);

    // The menu's command is ignored while another control has the focus.
    SetFocus(other);
    SendMessageA(page.dialog.m_hWnd, WM_COMMAND, ID_POPUP1_DELETE, 0);
    EXPECT_EQ(page.work.Count(), 3);
}

TEST(CtrlListWin, InsertOpensTheRowEditorOverTheList)
{
    cListPage page(Rows({"a", "b"}));
    page.SelectRows(1, 1);
    cStubRowEditor* holder = nullptr;
    bool othersDisabled = false;
    cStubRowEditor::opened = 0;
    cStubRowEditor::answer = [&] {
        othersDisabled = !IsWindowEnabled(page.dialog.m_hWnd);
        page.work[page.list.GetCurData()].name = "new";
        return 1;
    };
    EXPECT_EQ(page.list.InsertRowDialog(holder, IDD_ROWEDIT, &page.manager, DialogDisableOthers, 1, nullptr,
                                        page.list.PassedList(1), 1),
              1);
    EXPECT_EQ(cStubRowEditor::opened, 1);
    EXPECT_EQ(holder, nullptr);
    EXPECT_TRUE(othersDisabled);
    EXPECT_TRUE(IsWindowEnabled(page.dialog.m_hWnd));
    EXPECT_EQ(cStubRowEditor::seenList, &page.list);
    EXPECT_EQ(cStubRowEditor::seenFlag, 1);
    EXPECT_EQ(Names(page.work), (std::vector<std::string>{"a", "new", "b"}));
    EXPECT_EQ(RowTextOf(page.box, 1), "new");
    EXPECT_EQ(page.list.CurRow(), 2);   // the row that was current

    // Opened centred over the list box (the list sits well inside the screen).
    RECT boxRect;
    GetWindowRect(page.box, &boxRect);
    POINT a = Centre(cStubRowEditor::shownAt), b = Centre(boxRect);
    EXPECT_LE(std::abs(a.x - b.x), 2);
    EXPECT_TRUE(PtInRect(&cStubRowEditor::shownAt, b));

    // Cancelled: the inserted row goes again.
    cStubRowEditor::answer = [] { return 0; };
    EXPECT_EQ(page.list.InsertRowDialog(holder, IDD_ROWEDIT, &page.manager, DialogKeepOthers, 0, nullptr,
                                        page.list.PassedList(0), 0),
              0);
    EXPECT_EQ(cStubRowEditor::seenList, nullptr);
    EXPECT_EQ(Names(page.work), (std::vector<std::string>{"a", "new", "b"}));
    cStubRowEditor::answer = nullptr;
}

TEST(CtrlListWin, KeysOfAModalDialogChangeTheListOncePerPress)
{
    cWindowManager manager;
    cVector<sRow> work = Rows({"a", "b", "c"});
    cCtrlList<sRow> list;
    CtrlListParam<sRow> param;
    param.Set(IDC_LT_LIST, nullptr, &work, nullptr, 1, RowText, 0, 0, 99, 0, 1, 0);
    cTestDialog d(IDD_LISTMODAL, nullptr, WindowKindDialog, &manager);
    std::vector<int> counts;
    int stage = 0;
    d.onInit = [&](cTestDialog& self) {
        AddCtrl(&self, list, param);   // the constructor's ids: both command sets at once
        list.Select(1, 0);
        PostMessageA(self.m_hWnd, WM_APP, 0, 0);
    };
    d.onCommand = [&](cTestDialog&, WPARAM w) {
        list.OnCommand(w);
        list.OnMenuCommand(w);
    };
    d.onApp = [&](cTestDialog& self) {
        HWND box = GetDlgItem(self.m_hWnd, IDC_LT_LIST);
        // The keys go to the active window: the author's first click on
        // the dialog makes it so, also when it is the process's first window.
        BringToFront(self.m_hWnd);
        SetFocus(box);
        switch (stage++) {
        case 0:   // Ctrl+I and Ctrl+Delete typed in the dialog's own loop
            QueueKeyDown(VK_CONTROL);
            PressKey('I');
            counts.push_back(work.Count());
            PressKey(VK_DELETE);
            counts.push_back(work.Count());
            QueueKeyUp(VK_CONTROL);
            LetInputArrive();
            self.Close(1);
            break;
        default:
            self.Close(0);
        }
    };
    EXPECT_EQ(d.DoModal(0), 1);
    EXPECT_EQ(counts, (std::vector<int>{4, 3}));
}

TEST(CtrlListWin, AScrolledListKeepsItsFirstVisibleRowAcrossRefills)
{
    cVector<sRow> many;
    for (int i = 0; i < 60; ++i)
        many.push_back(sRow{"row" + std::to_string(i)});
    cListPage page(many);
    for (int i = 0; i < 3; ++i)
        page.ScrollDownOneRow();
    const int top = static_cast<int>(SendMessageA(page.box, LB_GETTOPINDEX, 0, 0));
    ASSERT_EQ(top, 3);
    page.list.Refill();
    page.list.EndUpdate();
    EXPECT_EQ(SendMessageA(page.box, LB_GETTOPINDEX, 0, 0), top);
    EXPECT_EQ(page.list.TopRow(), top);
}

namespace {

// Acts on one window as the system hands it a right release, before the
// program's own record of right clicks hears of it: a list disabled or
// hidden between the author's click and the program's question.
HHOOK g_ReleaseHook = nullptr;
HWND g_ReleaseTarget = nullptr;
std::function<void()> g_AtRelease;

LRESULT CALLBACK ActAtRightRelease(int code, WPARAM msg, LPARAM info)
{
    if (code == HC_ACTION && msg == WM_RBUTTONUP && info &&
        reinterpret_cast<const MOUSEHOOKSTRUCT*>(info)->hwnd == g_ReleaseTarget && g_AtRelease)
        g_AtRelease();
    return CallNextHookEx(g_ReleaseHook, code, msg, info);
}

// Runs the action as the window's next right release arrives.
void AtRightRelease(HWND window, std::function<void()> action)
{
    g_ReleaseTarget = window;
    g_AtRelease = std::move(action);
    g_ReleaseHook = SetWindowsHookExA(WH_MOUSE, ActAtRightRelease, nullptr, GetCurrentThreadId());
}

void StopActingAtRightRelease()
{
    UnhookWindowsHookEx(g_ReleaseHook);
    g_ReleaseHook = nullptr;
    g_AtRelease = nullptr;
}

} // namespace

// The author's right click on a row makes it current as a left click does:
// the field the focus leaves is stored into the row that was current, and
// the owner hears of the new row as of a left click's, so it shows that row.
// A disabled list, or one disabled or hidden before the program asks for
// the click, opens no menu, makes no row current and tells its owner of no
// selection.
TEST(CtrlListWin, ARightClickMakesItsRowCurrentAsALeftClickAndAnUnusableListAnswersNothing)
{
    // The list's notifications to its owner; the field stored into the
    // current row as the focus leaves it, as the editor's pages store theirs.
    // Both outlive the page, which still hears of the focus as it closes.
    std::vector<unsigned> heard;
    HWND field = nullptr;
    cListPage page(Rows({"a", "b", "c", "d"}));
    field = GetDlgItem(page.dialog.m_hWnd, IDC_LT_EDIT);
    page.dialog.onCommand = [&, base = page.dialog.onCommand](cTestDialog& self, WPARAM w) {
        if (LOWORD(w) == IDC_LT_LIST)
            heard.push_back(HIWORD(w));
        if (LOWORD(w) == IDC_LT_EDIT && HIWORD(w) == EN_KILLFOCUS) {
            char text[64] = "";
            GetWindowTextA(field, text, sizeof text);
            page.edit.name = text;
            page.list.StoreEdit();
        }
        base(self, w);
    };
    page.dialog.onMessage = [&page](cTestDialog& self) { page.list.OfferPopup(self); };
    const auto pump = [&page] { PumpMessages(&page.manager); };
    const auto showRow = [&] { SetWindowTextA(field, page.edit.name.c_str()); };

    showRow();
    ClickListRow(page.box, 1, pump);
    showRow();
    TypeOverAsAuthor(page.dialog.m_hWnd, IDC_LT_EDIT, "b2", pump);
    heard.clear();
    ClickListRow(page.box, 2, pump);
    const std::vector<unsigned> fromLeft = heard;
    ASSERT_NE(std::find(fromLeft.begin(), fromLeft.end(), LBN_SELCHANGE), fromLeft.end());
    ASSERT_EQ(page.list.CurRow(), 2);
    showRow();

    TypeOverAsAuthor(page.dialog.m_hWnd, IDC_LT_EDIT, "c2", pump);
    heard.clear();
    EXPECT_EQ(RightClickListRow(page.box, 3, {VK_ESCAPE}, pump),
              (std::vector<std::string>{"切り取り", "コピー", "貼り付け", "新規挿入", "削除"}));
    EXPECT_EQ(heard, fromLeft) << "the owner hears of the right click's row as of a left click's";
    EXPECT_EQ(page.list.CurRow(), 3);
    EXPECT_EQ(page.edit.name, "d");
    EXPECT_EQ(GetFocus(), page.box);
    EXPECT_EQ(Names(page.work), (std::vector<std::string>{"a", "b2", "c2", "d"}))
        << "the field went into the row current as the focus left it";

    // A disabled list's press and release go to its owner: the list was not
    // clicked. One disabled or hidden as its release arrives was, and still
    // answers nothing. Nor does a click below the last row, where no row is.
    struct sUnusable {
        const char* name;
        std::function<void()> make, undo;
        bool belowRows = false;
    } const unusable[] = {
        {"below the last row", [] {}, [] {}, true},
        {"disabled", [&] { EnableWindow(page.box, FALSE); }, [&] { EnableWindow(page.box, TRUE); }},
        {"disabled at the release", [&] { AtRightRelease(page.box, [&] { EnableWindow(page.box, FALSE); }); },
         [&] {
             StopActingAtRightRelease();
             EnableWindow(page.box, TRUE);
         }},
        {"hidden at the release", [&] { AtRightRelease(page.box, [&] { ShowWindow(page.box, SW_HIDE); }); },
         [&] {
             StopActingAtRightRelease();
             ShowWindow(page.box, SW_SHOW);
         }},
    };
    for (const sUnusable& u : unusable) {
        SCOPED_TRACE(u.name);
        u.make();
        heard.clear();
        EXPECT_TRUE((u.belowRows ? RightClickListBelowRows(page.box, {VK_ESCAPE}, pump)
                                 : RightClickListRow(page.box, 0, {VK_ESCAPE}, pump))
                        .empty())
            << "a menu opened";
        u.undo();
        EXPECT_EQ(std::count(heard.begin(), heard.end(), LBN_SELCHANGE), 0);
        EXPECT_EQ(page.list.CurRow(), 3);
        EXPECT_EQ(page.edit.name, "d");
    }

    // The list answers its next click again.
    EXPECT_EQ(RightClickListRow(page.box, 0, {VK_ESCAPE}, pump).size(), 5u);
    EXPECT_EQ(page.list.CurRow(), 0);
    EXPECT_EQ(Names(page.work), (std::vector<std::string>{"a", "b2", "c2", "d"}));
}

namespace {

// The mouse messages the system hands one window, as it takes them.
HHOOK g_TakenHook = nullptr;
HWND g_TakenBy = nullptr;
std::vector<UINT> g_Taken;
// The dialog whose menus the watch answers, and how many it has answered.
cTestDialog* g_MenuOwner = nullptr;
int g_MenusAnswered = 0;

LRESULT CALLBACK NoteTaken(int code, WPARAM msg, LPARAM info)
{
    if (code == HC_ACTION && info && reinterpret_cast<const MOUSEHOOKSTRUCT*>(info)->hwnd == g_TakenBy)
        g_Taken.push_back(static_cast<UINT>(msg));
    return CallNextHookEx(g_TakenHook, code, msg, info);
}

// A right click stamped at a time of the test's choosing: the system takes
// two presses on one spot within the double-click time of their stamps for
// one double click, however long the machine takes between them.
void QueueStampedRightClick(DWORD stamp)
{
    INPUT in[2] = {};
    in[0].type = in[1].type = INPUT_MOUSE;
    in[0].mi.dwFlags = MOUSEEVENTF_RIGHTDOWN;
    in[1].mi.dwFlags = MOUSEEVENTF_RIGHTUP;
    in[0].mi.time = in[1].mi.time = stamp;
    SendInput(2, in, sizeof(INPUT));
}

} // namespace

// The author right-clicks a row, leaves the menu with Escape and clicks
// again at once: the second press comes to the list as a double click, is a
// press all the same, and its release on the row opens the menu again.
TEST(CtrlListWin, TheSecondClickOfAQuickRightDoubleClickOpensTheMenuAgain)
{
    cListPage page(Rows({"a", "b", "c"}));
    page.dialog.onMessage = [&page](cTestDialog& self) { page.list.OfferPopup(self); };
    const auto pump = [&page] { PumpMessages(&page.manager); };
    // Every menu that shows is left with Escape, once.
    g_MenuOwner = &page.dialog;
    g_MenusAnswered = 0;
    const UINT_PTR watch = SetTimer(nullptr, 0, 10, [](HWND, UINT, UINT_PTR, DWORD) {
        const int entered = g_MenuOwner->Count(WM_ENTERMENULOOP);
        if (ShownPopupMenu() && entered > g_MenusAnswered) {
            g_MenusAnswered = entered;
            QueueKey(VK_ESCAPE);
        }
    });
    QueueMouseMove(page.RowPoint(1));
    LetInputArrive(pump);
    g_TakenBy = page.box;
    g_Taken.clear();
    g_TakenHook = SetWindowsHookExA(WH_MOUSE, NoteTaken, nullptr, GetCurrentThreadId());
    page.dialog.messages.clear();

    const DWORD stamp = GetTickCount();
    QueueStampedRightClick(stamp);
    LetInputArrive(pump);
    EXPECT_EQ(page.dialog.Count(WM_ENTERMENULOOP), 1) << "the first click's menu";
    QueueStampedRightClick(stamp + 1);
    LetInputArrive(pump);
    UnhookWindowsHookEx(g_TakenHook);
    KillTimer(nullptr, watch);

    ASSERT_NE(std::find(g_Taken.begin(), g_Taken.end(), WM_RBUTTONDBLCLK), g_Taken.end())
        << "the second press was no double click: " << testing::PrintToString(g_Taken);
    EXPECT_EQ(page.dialog.Count(WM_ENTERMENULOOP), 2) << "the second click's menu";
    EXPECT_EQ(page.list.CurRow(), 1);
}
