#pragma once
// A drop-down list whose choice rewrites, clears, narrows or refills other
// fields of a modal dialog, driven by an author's keys, wheel and mouse: the
// rule acts on the choice the author settles on, never on one the arrow keys
// or the wheel only pass, whatever other control speaks meanwhile, and what
// the author types into a field the rule touches while a choice is only
// passed stands under that choice. Any modal dialog will do: the record
// gives the function that runs it.
#include <windows.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

struct sSettledListCase {
    const char* what;            // the dialog and the list, as the author sees them
    int list;                    // the list's id
    int away;                    // the row stepped or picked to
    std::vector<int> watched;    // the fields the list's rule writes
    std::string settledShown;    // LookOf(watched) once the rule ran on the row away
    std::string keptStored;      // the record's fields after OK as opened
    std::string settledStored;   // after OK with the row away settled on
    // A row stepped to by keys before the row away is picked with the mouse
    // from the open list, whose rule would leave a trace the row away's does
    // not wipe; -1 for none.
    int passedFirst = -1;
};

struct sSettledListRecord {
    // Runs the dialog on the record as the case opens it, the action on its
    // window; the dialog's result.
    std::function<int(const std::function<void(HWND)>&)> run;
    // The record's fields the rule writes, as text.
    std::function<std::string()> stored;
};

// The watched fields as shown: a check box "on" or "off", a list the text of
// its row, an edit its text; joined by " | ".
std::string LookOf(HWND dialog, const std::vector<int>& ids);

// Runs the case every way, each on the record as opened:
// - Down (or Up) to the row away and back, Tab: nothing changed on the way
//   or after, and OK stores the record as opened;
// - to the row away, Tab: the rule acts, OK stores it;
// - past the row away and back to it, Tab: the rule acts for it alone;
// - to the row away, Enter (OK, the default button okId): stored settled;
// - to the row away, then the open list back to the first row (F4, arrows,
//   Enter): nothing changed, OK stores the record as opened;
// - the list opened by F4, the keys to the row away and back, Enter:
//   nothing changed, OK stores the record as opened;
// - the list opened by Alt+Down, the keys to the row away, Escape: the list
//   shows the row it opened on, nothing changed, OK stores as opened;
// - the list opened by F4, the keys to the row away, Enter: the rule acts
//   (the closing finds the choice, nothing being on the way before);
// - to the row away, the list opened by Alt+Down, the keys to another row,
//   Escape: the list shows the row away, nothing changed; Tab: the rule
//   acts, OK stores it;
// - to the row away, the list opened by F4, the keys to another row, Tab:
//   the list shows the row away and the rule has acted; OK stores it;
// - to the row away, a click on キャンセル (cancelId): nothing stored;
// - to passedFirst, then the row away picked with the mouse: its rule alone;
// - the row away picked with the mouse from the open list: the rule acts at
//   once; Escape (キャンセル) stores nothing.
void ExpectTheRuleActsOnTheSettledChoiceOnly(const sSettledListCase& c, const sSettledListRecord& record, int okId,
                                             int cancelId = 1001);

// A choice only passed on a list while another control speaks:
struct sPassedChoiceCase {
    const char* what;   // the dialog and the list, as the author sees them
    int list;           // the list's id
    int away;           // the row passed by keys
    // Another control, not focused, whose wheel notch (there and back)
    // speaks while the keys have passed the row away: a list, or a spin the
    // dialog's rules hear (a list that is itself settled only shows what it
    // passes, and runs no rule); 0 where none is enabled then.
    int wheelOver;
    // An edit the list's rule leaves alone, typed into while a wheel notch
    // over the list, not focused, has passed its next row; 0 for none (the
    // dialog has no such edit enabled). typed goes in over its text.
    int typeInto;
    std::string typed;
    // What must follow the row away while it is only passed (a label, an
    // enabled state): the controls by id, a negative id for whether the
    // control is enabled; empty where the rule only changes values.
    std::vector<int> follows;
    std::string followsAway;   // FollowerLook at the row away
};

// The looks of the controls, as LookOf; a negative id gives "enabled" or
// "disabled" of the control.
std::string FollowerLook(HWND dialog, const std::vector<int>& ids);

struct sPassedChoiceRecord {
    // Runs the dialog on the record as the case opens it, the action on its
    // window; the dialog's result.
    std::function<int(const std::function<void(HWND)>&)> run;
    // Keeps the record as stored now; whether the record equals it.
    std::function<void()> keep;
    std::function<bool()> sameAsKept;
};

// Each way on the record as opened, every control's look and the record
// compared with a plain OK's: keys to the row away (what follows it shows
// it), a wheel notch over wheelOver and back, keys back, Tab, OK: nothing
// changes; the list opened by Alt+Down, the keys to the row away, Escape
// (what follows shows the row put back), Tab, OK: nothing changes. With
// typeInto: a click into the edit, a wheel notch over the list, typed over
// the edit's text, the notch back, OK: every control and the record as after
// typed and OK alone.
void ExpectAPassedChoiceChangesNoValue(const sPassedChoiceCase& c, const sPassedChoiceRecord& record, int okId);

// The author's change of a field: typed over an edit's whole text (a click
// into it, its text selected), a row of a list picked by what it says (the
// list opened with a click, the keys to the row, Enter), or a click on a
// check box.
struct sFieldInput {
    enum eHow { Type, Pick, Click };
    eHow how;
    int field;
    std::string text;   // what is typed, or the row's text
};
inline sFieldInput Typed(int field, std::string text)
{
    return {sFieldInput::Type, field, std::move(text)};
}
inline sFieldInput Picked(int field, std::string row)
{
    return {sFieldInput::Pick, field, std::move(row)};
}
inline sFieldInput Clicked(int field)
{
    return {sFieldInput::Click, field, {}};
}

// What the author puts into the fields a list's rule touches while the
// wheel has only passed a choice there:
struct sInputUnderPassedCase {
    const char* what;   // the dialog and the list, as the author sees them
    int list;           // the list's id
    int to;             // the row next to the one opened, which the wheel shows
    // The field the focus is in when the wheel turns over the list: a click
    // into an edit, or a list opened with a click and left with Escape.
    int focus;
    std::vector<sFieldInput> inputs;
    std::string stored;   // the record's fields after OK
    // The author's earlier changes, each settled before the focus goes to
    // the field (a list whose rule leaves another list with rows it lists
    // no longer); none for most.
    std::vector<sFieldInput> before = {};
};

// Each way on the record as opened, then OK: the wheel one notch over the
// list shows the row to while the focus stays in the field, the inputs
// follow; and, as the reference, the row to picked with the mouse, then the
// same inputs. Both store the same: what was typed, picked or clicked
// stands under the new choice, in its ranges and rows.
void ExpectInputUnderAPassedChoiceStands(const sInputUnderPassedCase& c, const sSettledListRecord& record, int okId);
