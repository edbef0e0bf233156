#include "ui/settledchoice_win.h"

#include "ui/dialog_win.h"

#include <prsht.h>

namespace {

// Posted to the dialog, wParam the list's id: the open list has closed
// (its change, before or after, is through), or a refusal is to be told
// once the focus has moved (no window may open while it moves).
enum { PostClosed, PostTell };
UINT PostedMsg()
{
    static const UINT msg = RegisterWindowMessageA("TorvaneSettledChoice");
    return msg;
}

// While キャンセル is held down the refusal waits; this timer looks again.
constexpr UINT_PTR CancelWatchTimer = 0x5E77;
constexpr UINT CancelWatchMs = 50;

int CurSel(HWND hWnd, uint16_t id)
{
    HWND list = GetDlgItem(hWnd, id);
    return list ? static_cast<int>(SendMessageA(list, CB_GETCURSEL, 0, 0)) : -1;
}

// A press on キャンセル (of the dialog, or of the sheet a page lies in) that
// has not ended: released on the button it closes the window.
bool CancelPressed(HWND hWnd)
{
    const bool page = (GetWindowLongPtrA(hWnd, GWL_STYLE) & WS_CHILD) != 0;
    HWND cancel = GetDlgItem(page ? GetParent(hWnd) : hWnd, IDCANCEL);
    if (!cancel)
        return false;
    return GetCapture() == cancel || (SendMessageA(cancel, BM_GETSTATE, 0, 0) & BST_PUSHED) != 0;
}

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
        sList* list = Find(static_cast<uint16_t>(wParam));
        if (!list)
            return true;
        if (lParam == PostClosed)
            Take(dialog, hWnd, *list, list->choice.ClosingDone(), TellAtOnce);
        else
            TellOwed(hWnd, *list);
        return true;
    }
    if (msg == WM_TIMER && wParam == CancelWatchTimer) {
        KillTimer(hWnd, CancelWatchTimer);
        for (sList& l : m_Lists)
            TellOwed(hWnd, l);
        *answer = TRUE;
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
            Discard(hWnd);
        return false;
    }
    if (msg != WM_COMMAND)
        return false;
    const uint16_t id = LOWORD(wParam);
    const unsigned code = HIWORD(wParam);
    if (id == IDOK && code == BN_CLICKED) {
        if (Settle(dialog))
            return false;
        *answer = TRUE;
        return true;
    }
    if (id == IDCANCEL && code == BN_CLICKED) {
        Discard(hWnd);
        return false;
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
        if (list->choice.SelectionChanged() == cSettledChoice::Show && list->rule.show)
            list->rule.show(first);
        dialog.NotifySheetChanged();
        *answer = TRUE;
        return true;
    }
    case CBN_SELENDOK:
    case CBN_SELENDCANCEL:
        // Part of a change (or of none): a dialog that runs its rules on
        // every command must not run them for a choice on the way.
        *answer = TRUE;
        return true;
    case CBN_CLOSEUP:
        list->choice.ClosedUp();
        PostMessageA(hWnd, PostedMsg(), id, PostClosed);
        return false;
    case CBN_KILLFOCUS:
        Take(dialog, hWnd, *list, list->choice.FocusLeft(), TellOnceMoved);
        return false;
    default:
        return false;
    }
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
        SetTimer(hWnd, CancelWatchTimer, CancelWatchMs, nullptr);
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

void cSettledChoices::Discard(HWND hWnd)
{
    for (sList& l : m_Lists)
        l.choice.Discard();
    if (hWnd)
        KillTimer(hWnd, CancelWatchTimer);
}

void cSettledChoices::Restart(HWND hWnd)
{
    for (sList& l : m_Lists)
        l.choice.StartFrom(CurSel(hWnd, l.id));
}
