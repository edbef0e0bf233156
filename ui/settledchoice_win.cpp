#include "ui/settledchoice_win.h"

#include "ui/dialog_win.h"

#include <commctrl.h>
#include <prsht.h>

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

void cSettledChoices::Add(uint16_t id)
{
    sList list;
    list.id = id;
    list.ownCommand = true;
    Put(std::move(list));
}

void cSettledChoices::Add(uint16_t id, sChoiceRule rule)
{
    sList list;
    list.id = id;
    list.rule = std::move(rule);
    Put(std::move(list));
}

void cSettledChoices::Put(sList list)
{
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
        // one keeps the window, unpressed. A check box has changed by the
        // time it tells its click: the dialog hears it all the same.
        const bool push = !lParam || IsPushButton(reinterpret_cast<HWND>(lParam));
        if (Settle(dialog) || !push)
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
        // Part of a change: a dialog that runs its rules on every command
        // must not run them for a choice on the way.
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
