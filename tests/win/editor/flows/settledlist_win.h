#pragma once
// A drop-down list whose choice rewrites, clears, narrows or refills other
// fields of a modal dialog, driven by an author's keys and mouse five ways:
// the rule acts on the choice the author settles on, never on one the arrow
// keys only pass.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

struct sSettledListCase {
    const char* what;            // the dialog and the list, as the author sees them
    int list;                    // the list's id
    int away;                    // the row stepped or picked to
    std::vector<int> watched;    // the fields the list's rule writes
    std::string settledShown;    // LookOf(watched) once the rule ran on the row away
    std::string keptStored;      // the record's fields after OK as opened
    std::string settledStored;   // after OK with the row away settled on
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

// Runs the case five ways, each on the record as opened:
// - Down (or Up) to the row away and back, Tab: nothing changed on the way
//   or after, and OK stores the record as opened;
// - to the row away, Tab: the rule acts, OK stores it;
// - to the row away, Enter (OK, the default button okId): stored settled;
// - to the row away, then the open list back to the first row (F4, arrows,
//   Enter): nothing changed, OK stores the record as opened;
// - the row away picked with the mouse from the open list: the rule acts at
//   once; Escape (キャンセル) stores nothing.
void ExpectTheRuleActsOnTheSettledChoiceOnly(const sSettledListCase& c, const sSettledListRecord& record, int okId);
