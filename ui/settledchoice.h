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
    // The choice on the way goes unsettled (the window cancelled, the record
    // shown anew).
    void Discard();

    // A shown choice waits to settle.
    bool Pending() const { return m_Pending; }

private:
    eStep SettleIfPending();

    bool m_Closing = false;
    bool m_Pending = false;
};
