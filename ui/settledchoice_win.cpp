#include "ui/settledchoice_win.h"

#include "ui/dialog_win.h"

#include <commctrl.h>
#include <prsht.h>

#include <algorithm>
#include <string>

namespace {

// Posted to the dialog, wParam the list's id: the open list has closed
// (its change, before or after, is through), or a refusal is to be told
// once the focus has moved (no window may open while it moves); or a press
// on キャンセル has ended without closing the window.
enum { PostClosed, PostTell, PostCancelEnded };
UINT PostedMsg()
{
    static const UINT msg = RegisterWindowMessageA("TorvaneSettledChoice");
    return msg;
}

bool IsPage(HWND hWnd)
{
    return (GetWindowLongPtrA(hWnd, GWL_STYLE) & WS_CHILD) != 0;
}

// A push button's press ends in its click; a check box or a radio button has
// already changed when its click is told.
bool IsPushButton(HWND button)
{
    const LONG_PTR type = GetWindowLongPtrA(button, GWL_STYLE) & BS_TYPEMASK;
    return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON;
}

// Watches a press on キャンセル until the button lets the mouse (or the
// space bar) go. Released on the button it has clicked it, and the window
// has dropped the refusal before the posted message arrives.
constexpr UINT_PTR CancelPressWatchId = 0x5E77;
LRESULT CALLBACK CancelPressWatch(HWND button, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR dialog)
{
    const LRESULT result = DefSubclassProc(button, msg, wParam, lParam);
    if (msg == WM_CAPTURECHANGED || msg == WM_NCDESTROY) {
        RemoveWindowSubclass(button, CancelPressWatch, CancelPressWatchId);
        if (msg == WM_CAPTURECHANGED)
            PostMessageA(reinterpret_cast<HWND>(dialog), PostedMsg(), 0, PostCancelEnded);
    }
    return result;
}

int CurSel(HWND hWnd, uint16_t id)
{
    HWND list = GetDlgItem(hWnd, id);
    return list ? static_cast<int>(SendMessageA(list, CB_GETCURSEL, 0, 0)) : -1;
}

bool IsClass(HWND hWnd, const char* name)
{
    char found[32] = {};
    GetClassNameA(hWnd, found, sizeof found);
    return lstrcmpiA(found, name) == 0;
}

std::string TextOf(HWND hWnd)
{
    std::string text(static_cast<size_t>(GetWindowTextLengthA(hWnd)) + 1, '\0');
    text.resize(static_cast<size_t>(GetWindowTextA(hWnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

// The up-down control that steps the edit, if any.
HWND SpinOf(HWND edit)
{
    for (HWND w = GetWindow(GetParent(edit), GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT))
        if (IsClass(w, UPDOWN_CLASSA) && reinterpret_cast<HWND>(SendMessageA(w, UDM_GETBUDDY, 0, 0)) == edit)
            return w;
    return nullptr;
}

bool KeyDown(int vk)
{
    return (GetKeyState(vk) & 0x8000) != 0;
}

// Keys that only move the focus, end the window or hold a modifier.
bool KeyOnlyMoves(WPARAM vk)
{
    switch (vk) {
    case VK_TAB: case VK_RETURN: case VK_ESCAPE: case VK_SHIFT: case VK_CONTROL: case VK_MENU:
    case VK_LWIN: case VK_RWIN: case VK_F1:
        return true;
    default:
        return false;
    }
}

bool CharOnlyMoves(WPARAM ch)
{
    // Tab, Enter and Escape go to the dialog; Ctrl+A selects, Ctrl+C copies.
    return ch == '\t' || ch == '\r' || ch == '\n' || ch == 0x1B || ch == 0x01 || ch == 0x03;
}

// Whether the message is the author beginning to change the control's
// value: a click into an edit, or the caret moved, changes nothing.
bool ChangesValue(HWND ctrl, UINT msg, WPARAM wParam)
{
    switch (msg) {
    case WM_PASTE: case WM_CUT: case WM_CLEAR: case WM_UNDO: case EM_UNDO:
    case WM_IME_STARTCOMPOSITION: case WM_IME_CHAR:
        return true;
    default:
        break;
    }
    if (IsClass(ctrl, "Edit")) {
        if (msg == WM_CHAR)
            return !CharOnlyMoves(wParam);
        if (msg == WM_KEYDOWN && wParam == VK_DELETE)
            return true;
        if (msg == WM_KEYDOWN && wParam == VK_INSERT)
            return KeyDown(VK_SHIFT);
        // Arrow keys and the wheel step an edit only through its up-down.
        const bool steps = msg == WM_MOUSEWHEEL ||
                           (msg == WM_KEYDOWN && (wParam == VK_UP || wParam == VK_DOWN || wParam == VK_PRIOR ||
                                                  wParam == VK_NEXT));
        return steps && SpinOf(ctrl);
    }
    if (IsClass(ctrl, "Button")) {
        return msg == WM_LBUTTONDOWN || msg == WM_LBUTTONDBLCLK || msg == BM_CLICK ||
               (msg == WM_KEYDOWN && wParam == VK_SPACE);
    }
    // A list, an up-down, a list box, a slider.
    switch (msg) {
    case WM_LBUTTONDOWN: case WM_LBUTTONDBLCLK: case WM_MOUSEWHEEL:
        return true;
    case WM_SYSKEYDOWN:
        // Alt+Down opens a list; Alt with a letter is a mnemonic.
        return wParam == VK_DOWN || wParam == VK_UP;
    case WM_KEYDOWN:
        return !KeyOnlyMoves(wParam);
    case WM_CHAR:
        return !CharOnlyMoves(wParam);
    default:
        return false;
    }
}

// The field an input message is for: a list's own edit and an up-down
// speak for the list and the edit they belong to.
HWND FieldOf(HWND target)
{
    HWND parent = GetParent(target);
    if (parent && IsClass(parent, "ComboBox"))
        return parent;
    if (IsClass(target, UPDOWN_CLASSA))
        if (HWND buddy = reinterpret_cast<HWND>(SendMessageA(target, UDM_GETBUDDY, 0, 0)))
            return buddy;
    return target;
}

bool MayChangeValue(UINT msg)
{
    switch (msg) {
    case WM_KEYDOWN: case WM_SYSKEYDOWN: case WM_CHAR: case WM_LBUTTONDOWN: case WM_LBUTTONDBLCLK:
    case WM_MOUSEWHEEL: case WM_PASTE: case WM_CUT: case WM_CLEAR: case WM_UNDO: case EM_UNDO:
    case WM_IME_STARTCOMPOSITION: case WM_IME_CHAR: case BM_CLICK:
        return true;
    default:
        return false;
    }
}

// False when the input is to be dropped: the choice that rules its field
// was refused.
bool SettleFor(HWND target, UINT msg, WPARAM wParam)
{
    thread_local bool settling = false;
    if (settling || !target || !MayChangeValue(msg))
        return true;
    HWND field = FieldOf(target);
    if (!(GetWindowLongPtrA(field, GWL_STYLE) & WS_CHILD))
        return true;
    cDialog* dialog = cDialog::FromWindow(GetParent(field));
    if (!dialog || !dialog->AnyChoiceOnTheWay() || !ChangesValue(target, msg, wParam))
        return true;
    settling = true;
    const bool taken = dialog->SettleBeforeInput(static_cast<uint16_t>(GetDlgCtrlID(field)));
    settling = false;
    // The choice settled on greys or hides the field: the input was meant
    // for a field that no longer takes it.
    return taken && IsWindowEnabled(target) && IsWindowVisible(target);
}

// Input is looked at as the loop takes it from the queue (whichever loop:
// a dialog's, a menu's, the program's), before it reaches its control; what
// the program sends a control (a paste from the edit's menu, a mnemonic's
// click) as the control is about to get it. The controls' procedures stay
// as they are: several are subclassed by the bound controls, which would not
// share them.
LRESULT CALLBACK InputFromQueue(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HC_ACTION && wParam == PM_REMOVE && lParam) {
        MSG* m = reinterpret_cast<MSG*>(lParam);
        if (!SettleFor(m->hwnd, m->message, m->wParam))
            m->message = WM_NULL;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK InputSent(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HC_ACTION && lParam) {
        const CWPSTRUCT* c = reinterpret_cast<const CWPSTRUCT*>(lParam);
        switch (c->message) {
        case WM_PASTE: case WM_CUT: case WM_CLEAR: case WM_UNDO: case EM_UNDO: case BM_CLICK:
            SettleFor(c->hwnd, c->message, c->wParam);
            break;
        default:
            break;
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

void WatchInput()
{
    thread_local bool watching = false;
    if (watching)
        return;
    watching = true;
    SetWindowsHookExA(WH_GETMESSAGE, InputFromQueue, nullptr, GetCurrentThreadId());
    SetWindowsHookExA(WH_CALLWNDPROC, InputSent, nullptr, GetCurrentThreadId());
}

}

HWND cSettledChoices::CancelButton(HWND hWnd) const
{
    if (IsPage(hWnd))
        return GetDlgItem(GetParent(hWnd), IDCANCEL);
    return GetDlgItem(hWnd, m_CancelId);
}

// A press on キャンセル (of the dialog, or of the sheet a page lies in) that
// has not ended: released on the button it closes the window.
bool cSettledChoices::CancelPressed(HWND hWnd) const
{
    HWND cancel = CancelButton(hWnd);
    return cancel && GetCapture() == cancel;
}

int cSettledChoices::Row(HWND hWnd, uint16_t id) const
{
    const int shown = CurSel(hWnd, id);
    const sList* list = Find(id);
    return list ? list->choice.Settled(shown) : shown;
}

void cSettledChoices::Add(uint16_t id, std::vector<uint16_t> touches)
{
    sList list;
    list.id = id;
    list.ownCommand = true;
    list.rule.touches = std::move(touches);
    Put(std::move(list));
}

void cSettledChoices::Add(uint16_t id, sChoiceRule rule)
{
    sList list;
    list.id = id;
    list.rule = std::move(rule);
    Put(std::move(list));
}

bool cSettledChoices::AnyOnTheWay() const
{
    for (const sList& l : m_Lists)
        if (l.choice.Pending())
            return true;
    return false;
}

bool cSettledChoices::SettleBeforeInput(cDialog& dialog, HWND hWnd, uint16_t field)
{
    HWND ctrl = GetDlgItem(hWnd, field);
    const bool edit = ctrl && IsClass(ctrl, "Edit");
    const std::string before = edit ? TextOf(ctrl) : std::string();
    bool taken = true;
    for (sList& l : m_Lists) {
        if (!l.choice.Pending() || std::find(l.rule.touches.begin(), l.rule.touches.end(), field) == l.rule.touches.end())
            continue;
        if (!Take(dialog, hWnd, l, l.choice.Flush(), TellOnceMoved))
            taken = false;
    }
    // The rule wrote the field the author is typing into: what is typed
    // takes the place of what the rule wrote, as it would after a pick.
    if (edit && GetFocus() == ctrl && TextOf(ctrl) != before)
        SendMessageA(ctrl, EM_SETSEL, 0, -1);
    return taken;
}

void cSettledChoices::Put(sList list)
{
    WatchInput();
    // A window created again lists its lists again.
    if (sList* known = Find(list.id))
        *known = std::move(list);
    else
        m_Lists.push_back(std::move(list));
}

cSettledChoices::sList* cSettledChoices::Find(uint16_t id)
{
    for (sList& l : m_Lists)
        if (l.id == id)
            return &l;
    return nullptr;
}

const cSettledChoices::sList* cSettledChoices::Find(uint16_t id) const
{
    for (const sList& l : m_Lists)
        if (l.id == id)
            return &l;
    return nullptr;
}

bool cSettledChoices::Intercept(cDialog& dialog, HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam, INT_PTR* answer)
{
    if (m_Lists.empty())
        return false;
    if (msg == PostedMsg()) {
        *answer = TRUE;
        if (lParam == PostCancelEnded) {
            for (sList& l : m_Lists)
                TellOwed(hWnd, l);
            return true;
        }
        sList* list = Find(static_cast<uint16_t>(wParam));
        if (!list)
            return true;
        if (lParam == PostClosed)
            Closed(dialog, hWnd, *list);
        else
            TellOwed(hWnd, *list);
        return true;
    }
    if (msg == WM_NOTIFY && lParam) {
        const UINT code = reinterpret_cast<const NMHDR*>(lParam)->code;
        if (code == static_cast<UINT>(PSN_KILLACTIVE) && !Settle(dialog)) {
            // The refused choice keeps the page, and the sheet, open.
            SetWindowLongPtrA(hWnd, DWLP_MSGRESULT, TRUE);
            *answer = TRUE;
            return true;
        }
        if (code == static_cast<UINT>(PSN_RESET))
            Discard();
        return false;
    }
    if (msg != WM_COMMAND)
        return false;
    const uint16_t id = LOWORD(wParam);
    const unsigned code = HIWORD(wParam);
    if ((id == IDCANCEL || id == m_CancelId) && code == BN_CLICKED) {
        Discard();
        return false;
    }
    if (code == BN_CLICKED && (id == IDOK || lParam)) {
        // A button pressed with the focus still in a list (Enter on the
        // default button, a mnemonic) acts on the settled choice; a refused
        // one keeps the window, unpressed. A check box or a radio button is
        // a field: a choice whose rule sets it settled before the click
        // landed, and any other still waits, so that passed there and back
        // it changes nothing.
        if (lParam && !IsPushButton(reinterpret_cast<HWND>(lParam)))
            return false;
        if (Settle(dialog))
            return false;
        *answer = TRUE;
        return true;
    }
    sList* list = Find(id);
    if (!list || id == m_Delivering)
        return false;
    switch (code) {
    case CBN_SETFOCUS:
        list->choice.StartFrom(CurSel(hWnd, id));
        return false;
    case CBN_SELCHANGE: {
        const bool first = !list->choice.Pending();
        list->choice.SelectionChanged();
        Show(dialog, *list, first);
        dialog.NotifySheetChanged();
        *answer = TRUE;
        return true;
    }
    case CBN_SELENDCANCEL:
        // Escape or a click outside the open list: its closing puts back
        // the row it opened on.
        list->choice.OpenCancelled();
        *answer = TRUE;
        return true;
    case CBN_SELENDOK:
        // Under Wine a step on the closed list (a key, the wheel) tells
        // CBN_SELENDOK before its change, with the new row shown and no
        // choice on the way yet: handled by the dialog, the restart after
        // it would take the passed row for the start, and the change that
        // follows would settle on no change at all.
        *answer = TRUE;
        return true;
    case CBN_CLOSEUP:
        // Keys in the open list and Enter change the choice without a word
        // under Wine: the closing finds it changed.
        if (!list->choice.Pending() && CurSel(hWnd, id) != list->choice.OpenedAt()) {
            list->choice.SelectionChanged();
            Show(dialog, *list, true);
        }
        list->choice.ClosedUp();
        PostMessageA(hWnd, PostedMsg(), id, PostClosed);
        return HoldWhilePending(*list, answer);
    case CBN_DROPDOWN:
        list->choice.Opened(CurSel(hWnd, id));
        return HoldWhilePending(*list, answer);
    case CBN_KILLFOCUS:
        Take(dialog, hWnd, *list, list->choice.FocusLeft(), TellOnceMoved);
        return false;
    default:
        return false;
    }
}

bool cSettledChoices::HoldWhilePending(const sList& list, INT_PTR* answer)
{
    // The list shows a choice on the way: a dialog that runs its rules on
    // any of the list's notices (opened, closed) would read it as settled.
    if (!list.choice.Pending())
        return false;
    *answer = TRUE;
    return true;
}

void cSettledChoices::Show(cDialog& dialog, sList& list, bool first)
{
    if (list.ownCommand)
        dialog.ShowPassedChoice(list.id);
    else if (list.rule.show)
        list.rule.show(first);
}

void cSettledChoices::Closed(cDialog& dialog, HWND hWnd, sList& list)
{
    const cSettledChoice::eStep step = list.choice.ClosingDone();
    if (step != cSettledChoice::Revert) {
        Take(dialog, hWnd, list, step, TellAtOnce);
        return;
    }
    // Nothing was chosen: the list shows again what it showed when it
    // opened, and what followed the rows passed follows it back.
    HWND combo = GetDlgItem(hWnd, list.id);
    const int opened = list.choice.OpenedAt();
    // The list may have put its row back itself (a click outside it under
    // Wine); either way what followed the passed rows follows it back.
    if (combo && CurSel(hWnd, list.id) != opened)
        SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(opened), 0);
    Show(dialog, list, false);
    Take(dialog, hWnd, list, list.choice.AfterRevert(), TellOnceMoved);
}

bool cSettledChoices::Take(cDialog& dialog, HWND hWnd, sList& list, cSettledChoice::eStep step, eTellWhen when)
{
    if (step != cSettledChoice::Settle)
        return true;
    bool taken = true;
    if (list.ownCommand) {
        if (CurSel(hWnd, list.id) != list.choice.StartedFrom()) {
            // The dialog handles the change as its own; a command while it
            // handles another would be dropped, so that one takes it inside.
            const WPARAM command = MAKEWPARAM(list.id, CBN_SELCHANGE);
            const LPARAM from = reinterpret_cast<LPARAM>(GetDlgItem(hWnd, list.id));
            m_Delivering = list.id;
            if (dialog.InCommand())
                dialog.OnCommand(command, from);
            else
                SendMessageA(hWnd, WM_COMMAND, command, from);
            m_Delivering = 0;
        }
    } else if (list.rule.settle) {
        taken = list.rule.settle();
        dialog.NotifySheetChanged();
    }
    list.choice.StartFrom(CurSel(hWnd, list.id));
    if (!taken) {
        list.choice.Refused();
        if (when == TellAtOnce)
            TellOwed(hWnd, list);
        else if (when == TellOnceMoved)
            PostMessageA(hWnd, PostedMsg(), list.id, PostTell);
    }
    return taken;
}

void cSettledChoices::TellOwed(HWND hWnd, sList& list)
{
    switch (list.choice.Tell(CancelPressed(hWnd))) {
    case cSettledChoice::TellLater:
        SetWindowSubclass(CancelButton(hWnd), CancelPressWatch, CancelPressWatchId, reinterpret_cast<DWORD_PTR>(hWnd));
        break;
    case cSettledChoice::TellNow:
        Told(list);
        break;
    default:
        break;
    }
}

void cSettledChoices::TellNow(sList& list)
{
    if (list.choice.Tell(false) == cSettledChoice::TellNow)
        Told(list);
}

void cSettledChoices::Told(sList& list)
{
    // The press that took the focus (OK, 適用, ←/→) ends unclicked: the
    // author reads why first.
    if (GetCapture())
        ReleaseCapture();
    if (list.rule.tell)
        list.rule.tell();
}

bool cSettledChoices::Settle(cDialog& dialog)
{
    HWND hWnd = dialog.m_hWnd;
    bool taken = true;
    for (sList& l : m_Lists) {
        if (!Take(dialog, hWnd, l, l.choice.Flush(), TellByCaller))
            taken = false;
        if (l.choice.Owed()) {
            // Whatever ends the step tells a refusal still owed, and the
            // window stays.
            TellNow(l);
            taken = false;
        }
    }
    return taken;
}

void cSettledChoices::Discard()
{
    for (sList& l : m_Lists)
        l.choice.Discard();
}

void cSettledChoices::Restart(HWND hWnd)
{
    if (m_Lists.empty())
        return;
    for (sList& l : m_Lists)
        l.choice.StartFrom(CurSel(hWnd, l.id));
}
