#pragma once
// cSettledChoice: when the choice in a drop-down list is the one the author
// settles on, not one merely passed on the way. A rule that changes a value
// (a box, a rewrite of other fields) acts on the settled choice; a passed
// one is only shown, and what merely shows (a label, enabling) may follow it.
// - Picked from the open list (a click, or keys then Enter), the choice
//   settles once the list has closed. Whether the closing comes before or
//   after the change is not fixed (Windows sends the change first, Wine the
//   closing), but both come from the one mouse or key message: the caller
//   posts itself a message at the closing and reports its arrival with
//   ClosingDone, after both.
// - The open list closed without a choice (Escape, a click outside it)
//   shows again the row it had when it opened, and settles nothing.
// - Stepped on the closed list (arrow keys, the wheel), the choice settles
//   when the focus leaves the list, or when the caller needs it settled
//   (before the record is written back).
// - It remembers the choice the author started from, so that a step away
//   and back settles on no change at all, and so that a rule asked meanwhile
//   reads that choice and not the one shown (Settled).
// - A settled choice the rule refused is told once, whatever ends the step,
//   unless the window closes with キャンセル: a press on キャンセル that may
//   yet close it holds the telling until the press ends.
class cSettledChoice {
public:
    enum eStep {
        Nothing,   // no choice waits
        Settle,    // the shown choice is the author's: apply the rule to it
        Revert,    // the open list closed without a choice: show OpenedAt again
    };

    // A passed choice is shown (the list's change, or one found at its
    // closing).
    void SelectionChanged() { m_Pending = true; }
    // The list opened on a row.
    void Opened(int row);
    // The open list is closing without a choice.
    void OpenCancelled() { m_Cancelled = m_Open; }
    // The list closed: the caller posts the message that calls ClosingDone.
    void ClosedUp();
    eStep ClosingDone();
    // After Revert: the focus left while the list was closing, and the choice
    // stepped to before it opened settles now.
    eStep AfterRevert();
    eStep FocusLeft();
    // The record is about to be written back.
    eStep Flush();
    // The choice on the way goes unsettled and an owed refusal untold (the
    // window cancelled, the record shown anew).
    void Discard();

    // A shown choice waits to settle.
    bool Pending() const { return m_Pending; }
    // The list may show a row that is not the settled one: a choice is on
    // the way, or the list is open or closing.
    bool Busy() const { return m_Pending || m_Open || m_Closing; }
    int OpenedAt() const { return m_OpenedAt; }

    // The list shows the choice the author starts from (the focus came to
    // it, the rule ran, the window showed its values anew); a choice on the
    // way, or an open list, keeps the first.
    void StartFrom(int choice);
    int StartedFrom() const { return m_Start; }
    // The choice a rule acts on, given the row the list shows.
    int Settled(int shown) const { return Busy() ? m_Start : shown; }

    enum eTell {
        TellNothing,   // no refusal owed
        TellNow,       // tell it (it is no longer owed)
        TellLater,     // a press on キャンセル may yet close the window: ask again once it ends
    };
    // The rule refused the settled choice.
    void Refused() { m_Owed = true; }
    bool Owed() const { return m_Owed; }
    eTell Tell(bool cancelPressed);

private:
    eStep SettleIfPending();

    bool m_Open = false;
    bool m_Cancelled = false;
    bool m_PendingAtOpen = false;
    bool m_Closing = false;
    bool m_LeftWhileClosing = false;
    bool m_Pending = false;
    bool m_Owed = false;
    int m_Start = -1;
    int m_OpenedAt = -1;
};
