#pragma once
// cSettledChoice: when the choice in a drop-down list is the one the author
// settles on, not one merely passed on the way. A rule that acts on the
// choice (a box, a rewrite of other fields) runs once it settles; every
// change before that is only shown.
// - Picked from the open list (a click, or keys then Enter), the choice
//   settles once the list has closed. Whether the closing comes before or
//   after the change is not fixed (Windows sends the change first, Wine the
//   closing), but both come from the one mouse or key message: the caller
//   posts itself a message at the closing and reports its arrival with
//   ClosingDone, after both.
// - Stepped on the closed list (arrow keys, the wheel), the choice settles
//   when the focus leaves the list, or when the caller needs it settled
//   (before the record is written back).
// - It remembers the choice the author started from, so that a step away
//   and back settles on no change at all.
// - A settled choice the rule refused is told once, whatever ends the step,
//   unless the window closes with キャンセル: a press on キャンセル that may
//   yet close it holds the telling until the press ends.
class cSettledChoice {
public:
    enum eStep {
        Nothing,   // no choice waits
        Show,      // a choice on the way: show it, apply no rule
        Settle,    // the shown choice is the author's: apply the rule to it
    };

    eStep SelectionChanged();
    // The list closed: the caller posts the message that calls ClosingDone.
    void ClosedUp();
    eStep ClosingDone();
    eStep FocusLeft();
    // The record is about to be written back.
    eStep Flush();
    // The choice on the way goes unsettled and an owed refusal untold (the
    // window cancelled, the record shown anew).
    void Discard();

    // A shown choice waits to settle.
    bool Pending() const { return m_Pending; }

    // The list shows the choice the author starts from (the focus came to
    // it, the rule ran, the window showed its values anew); a choice on the
    // way keeps the first.
    void StartFrom(int choice);
    int StartedFrom() const { return m_Start; }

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

    bool m_Closing = false;
    bool m_Pending = false;
    bool m_Owed = false;
    int m_Start = -1;
};
