#pragma once
// cSettledChoices: the drop-down lists of one dialog whose choice has a
// rule (it rewrites, clears, narrows or refills another field), and the
// Win32 plumbing that lets the rule act on the choice the author settles
// on (cSettledChoice), not on each one an arrow key or the wheel passes.
// The dialog hands it every message before handling it itself:
// - a change of a listed list is held back: it is only shown; so are its
//   opening and closing while a choice is on the way;
// - the list's closing settles a choice from the open list (answered
//   through a posted message, whatever order the closing and the change
//   came in); an open list left without a choice (Escape, a click outside
//   it) shows again the row it opened on;
// - the focus leaving it settles a stepped one, and so does a push button
//   pressed while the focus is in it (OK by Enter, a mnemonic) and a sheet's
//   leaving the page (before every write-back);
// - キャンセル (the dialog's named cancel button, Escape, a sheet's reset)
//   drops what is not settled.
// While a choice is on the way, Row answers the choice the author started
// from: every rule that changes a value reads it there, whatever other
// control speaks meanwhile (a wheel over another list, typing).
// A list added with its id alone gets the dialog's own change command once
// settled, and only when the choice differs from the one the author started
// from: a step away and back changes nothing; each choice passed goes to the
// dialog's ShowPassedChoice, for what only shows (labels, enabling). A list
// with a rule of its own gets the steps.
// Each list names the fields its rule touches (writes, clears, refills or
// narrows). A passed choice settles before the author's first change of one
// of them lands (a key, a paste, a click on a check box or a list, a spin):
// what is typed then stands under the choice that rules the field, in its
// ranges, exactly as after a pick with the mouse, and the rule never runs
// over it later. Typing into a field the rule leaves alone settles nothing,
// so a choice passed there and back still changes no value.
#include "ui/settledchoice.h"

#include <windows.h>

#include <cstdint>
#include <functional>
#include <vector>

class cDialog;

struct sChoiceRule {
    // A choice on the way (first: the first since the choice started); may
    // be empty: nothing but the list moves.
    std::function<void(bool first)> show;
    // The choice settled on; false when the rule refused it (and put the
    // list back), so that the author is told.
    std::function<bool()> settle;
    // Tells the author why the settled choice was refused.
    std::function<void()> tell;
    // The fields the rule touches.
    std::vector<uint16_t> touches;
};

class cSettledChoices {
public:
    // The list's rule is the dialog's own handling of its change, which
    // touches the fields named.
    void Add(uint16_t id, std::vector<uint16_t> touches);
    void Add(uint16_t id, sChoiceRule rule);
    // The author starts to change a field: the choices on the way whose rule
    // touches it settle first; false when one was refused (the input is
    // dropped, and the author told).
    bool SettleBeforeInput(cDialog& dialog, HWND hWnd, uint16_t field);
    // The button that cancels the window when it is not IDCANCEL (a sheet's
    // is always the sheet's IDCANCEL).
    void SetCancelId(uint16_t id) { m_CancelId = id; }

    // The row of a list a rule acts on: the settled choice of a listed list,
    // the shown row of any other.
    int Row(HWND hWnd, uint16_t id) const;
    // A choice passed waits to settle in some list.
    bool AnyOnTheWay() const;
    // A listed list may show a row that is not the settled one.
    bool OnTheWay(uint16_t id) const
    {
        const sList* list = Find(id);
        return list && list->choice.Busy();
    }

    // The dialog's message before the dialog sees it: true when it is
    // answered here, with *answer as the dialog procedure's result.
    bool Intercept(cDialog& dialog, HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam, INT_PTR* answer);
    // Settles every choice on the way and tells an owed refusal; false when
    // a choice was refused (the window or page stays).
    bool Settle(cDialog& dialog);
    // Drops what is not settled, an untold refusal too.
    void Discard();
    // Each list with no choice on the way starts from what it shows now:
    // after each message the dialog handled, whatever set the row (the
    // values shown anew, a page shown, another control's rule).
    void Restart(HWND hWnd);

private:
    struct sList {
        uint16_t id = 0;
        bool ownCommand = false;
        sChoiceRule rule;   // for an own-command list only its touches
        cSettledChoice choice;
    };
    enum eTellWhen { TellAtOnce, TellOnceMoved, TellByCaller };

    void Put(sList list);
    sList* Find(uint16_t id);
    const sList* Find(uint16_t id) const;
    // Keeps a notice of the list from the dialog while a choice is on the way.
    static bool HoldWhilePending(const sList& list, INT_PTR* answer);
    void Show(cDialog& dialog, sList& list, bool first);
    void Closed(cDialog& dialog, HWND hWnd, sList& list);
    HWND CancelButton(HWND hWnd) const;
    bool CancelPressed(HWND hWnd) const;
    // False when the settled choice was refused.
    bool Take(cDialog& dialog, HWND hWnd, sList& list, cSettledChoice::eStep step, eTellWhen when);
    // An owed refusal: told now, or once a press on キャンセル ends without
    // closing the window.
    void TellOwed(HWND hWnd, sList& list);
    void TellNow(sList& list);
    void Told(sList& list);

    std::vector<sList> m_Lists;
    uint16_t m_Delivering = 0;   // the list whose change goes to the dialog now
    uint16_t m_CancelId = IDCANCEL;
};
