/*
 * Drives dialogs as an author would, by keys, mouse and wheel, and checks that a list whose row
 * governs other fields changes their values only once the choice is settled, not while rows are
 * passed. Each check hands record.run a callback that does the input on the open dialog and closes
 * it, then judges the result and the record. What the fields show is compared as text, taken from
 * the controls before, during and after the input. The runs share nothing, so record.run has to
 * open the dialog on the same starting record each time.
 */
#include "tests/win/settledlist_win.h"

#include "tests/win/authorchoice_win.h"
#include "tests/win/authorinput_win.h"
#include "tests/win/modaldriver_win.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// A control's value as one string to compare. A missing control gives "(missing)", which no empty
// edit can be taken for. The class decides what is read: a button's check state, where an
// undetermined one reads as "off", a combo box's selected row, and otherwise the window text.
std::string ControlLook(HWND control)
{
    if (!control)
        return "(missing)";
    char cls[32] = "";
    GetClassNameA(control, cls, sizeof cls);
    if (lstrcmpiA(cls, "Button") == 0)
        return SendMessageA(control, BM_GETCHECK, 0, 0) == BST_CHECKED ? "on" : "off";
    char text[256] = "";
    if (lstrcmpiA(cls, "ComboBox") == 0) {
        const LRESULT row = SendMessageA(control, CB_GETCURSEL, 0, 0);
        // CB_GETCURSEL gives -1 when no row is selected, and such a row has no text to ask for.
        if (row < 0)
            return "(none)";
        SendMessageA(control, CB_GETLBTEXT, row, reinterpret_cast<LPARAM>(text));
        return text;
    }
    GetWindowTextA(control, text, sizeof text);
    return text;
}

// One path of input per value. A new one needs its steps in Drive, its name in WayNames, and a
// place in both the loop and the switch of ExpectTheRuleActsOnTheSettledChoiceOnly.
enum eWay {
    AwayAndBack,
    AwayThenTab,
    PastAwayAndBackThenTab,
    AwayThenEnter,
    AwayThenTheOpenListBack,
    OpenedAwayAndBack,
    OpenedAwayThenEscape,
    OpenedAwayThenEnter,
    AwayThenOpenedEscape,
    AwayThenOpenedTab,
    AwayThenCancelClicked,
    StepThenMousePick,
    MousePickThenEscape,
};

// Indexed by eWay, so the order of the enum has to be kept: AwayThenEnter is 3 and takes the
// fourth name.
const char* const WayNames[] = {
    "Down away and back, Tab, OK",
    "Down away, Tab, OK",
    "Down past away and back to it, Tab, OK",
    "Down away, Enter",
    "Down away, then the open list back, OK",
    "F4, Down away and back in the open list, Enter, OK",
    "Alt+Down, Down away in the open list, Escape, OK",
    "F4, Down away in the open list, Enter, OK",
    "Down away, Alt+Down, another row in the open list, Escape, Tab, OK",
    "Down away, F4, another row in the open list, Tab, OK",
    "Down away, a click on キャンセル",
    "Down to another row, then away picked with the mouse, OK",
    "picked with the mouse, Escape",
};

// The keys that walk the open list from the row it shows to another.
void WalkOpenList(HWND list, int to)
{
    // One key per row: from row 3 to row 1 Up goes twice, and from a row to itself nothing is
    // queued.
    const int shown = static_cast<int>(SendMessageA(list, CB_GETCURSEL, 0, 0));
    for (int i = shown; i != to; i += to < shown ? -1 : 1)
        QueueKey(to < shown ? VK_UP : VK_DOWN);
    LetInputArrive();
}

// The list opened by its key with the focus in it, on the row it shows.
void OpenByKey(HWND list, UINT vk, unsigned mods)
{
    const int shown = static_cast<int>(SendMessageA(list, CB_GETCURSEL, 0, 0));
    // The target is the row already selected: the step is there for the focus, which the opening
    // key needs, not for a move.
    StepToRow(list, shown);
    PressKey(vk, mods);
    EXPECT_TRUE(SendMessageA(list, CB_GETDROPPEDSTATE, 0, 0)) << "the key opens no list";
}

// A row beyond the row away, seen from the start, so that the keys pass
// the row away on their way there; -1 when the list has none.
int RowPast(HWND list, int start, int away)
{
    const int count = static_cast<int>(SendMessageA(list, CB_GETCOUNT, 0, 0));
    // With start 0 and away 2 this is 3, which a list of three rows does not have, so -1 is
    // returned; with start 4 and away 2 it is 1.
    const int past = away + (away > start ? 1 : -1);
    return past >= 0 && past < count ? past : -1;
}

// A row other than the row away for the keys in a list opened on it.
int RowBesides(HWND list, int start, int away)
{
    const int past = RowPast(list, start, away);
    // The start row is the way out when nothing lies past: start 1 and away 0 give 1, which still
    // differs from the row away.
    return past >= 0 ? past : start;
}

// The looks of the watched fields at up to three moments. A moment that a way does not have stays
// an empty string, and the caller leaves it out of its checks.
struct sSeen {
    std::string opened;
    std::string passing;   // on the row away, not yet settled
    std::string after;     // after the way's last step before the dialog closes
};

void Drive(HWND dialog, const sSettledListCase& c, eWay way, int okId, int cancelId, sSeen& seen)
{
    HWND list = GetDlgItem(dialog, c.list);
    const int start = static_cast<int>(SendMessageA(list, CB_GETCURSEL, 0, 0));
    seen.opened = LookOf(dialog, c.watched);
    switch (way) {
    case AwayAndBack:
        StepToRow(list, c.away);
        seen.passing = LookOf(dialog, c.watched);
        StepToRow(list, start);
        // Tab takes the focus off the list, the moment at which a row stepped to settles. Here the
        // list is back on its start row, so nothing may have changed.
        PressKey(VK_TAB);
        seen.after = LookOf(dialog, c.watched);
        ClickItem(dialog, okId);
        break;
    case AwayThenTab:
        StepToRow(list, c.away);
        seen.passing = LookOf(dialog, c.watched);
        PressKey(VK_TAB);
        seen.after = LookOf(dialog, c.watched);
        ClickItem(dialog, okId);
        break;
    case PastAwayAndBackThenTab:
        // RowPast gives -1 in a list with nothing beyond the row away; the caller tests for that
        // first and does not come here then.
        StepToRow(list, RowPast(list, start, c.away));
        StepToRow(list, c.away);
        seen.passing = LookOf(dialog, c.watched);
        PressKey(VK_TAB);
        seen.after = LookOf(dialog, c.watched);
        ClickItem(dialog, okId);
        break;
    case AwayThenEnter:
        StepToRow(list, c.away);
        seen.passing = LookOf(dialog, c.watched);
        // Enter closes the dialog with the focus still in the list, so the choice has to settle as
        // part of the OK. No look can follow; the stored record alone shows whether it did.
        CloseWithKey(dialog, VK_RETURN);
        break;
    case AwayThenTheOpenListBack: {
        StepToRow(list, c.away);
        seen.passing = LookOf(dialog, c.watched);
        // The list opens on the row passed; the keys walk back in it.
        PressKey(VK_F4);
        EXPECT_TRUE(SendMessageA(list, CB_GETDROPPEDSTATE, 0, 0)) << "F4 opens no list";
        const int shown = static_cast<int>(SendMessageA(list, CB_GETCURSEL, 0, 0));
        // From the row passed back to the start: with 2 shown and start 0, Up goes twice and Enter
        // then takes row 0.
        for (int i = shown; i != start; i += start < shown ? -1 : 1)
            QueueKey(start < shown ? VK_UP : VK_DOWN);
        QueueKey(VK_RETURN);
        LetInputArrive();
        EXPECT_EQ(SendMessageA(list, CB_GETCURSEL, 0, 0), start);
        seen.after = LookOf(dialog, c.watched);
        ClickItem(dialog, okId);
        break;
    }
    case OpenedAwayAndBack:
        OpenByKey(list, VK_F4, kNoMods);
        WalkOpenList(list, c.away);
        seen.passing = LookOf(dialog, c.watched);
        WalkOpenList(list, start);
        PressKey(VK_RETURN);
        EXPECT_EQ(SendMessageA(list, CB_GETCURSEL, 0, 0), start);
        seen.after = LookOf(dialog, c.watched);
        ClickItem(dialog, okId);
        break;
    case OpenedAwayThenEscape:
        OpenByKey(list, VK_DOWN, kAlt);
        WalkOpenList(list, c.away);
        seen.passing = LookOf(dialog, c.watched);
        PressKey(VK_ESCAPE);
        EXPECT_FALSE(SendMessageA(list, CB_GETDROPPEDSTATE, 0, 0)) << "Escape left the list open";
        EXPECT_EQ(SendMessageA(list, CB_GETCURSEL, 0, 0), start) << "the list does not show the row it opened on";
        seen.after = LookOf(dialog, c.watched);
        ClickItem(dialog, okId);
        break;
    case OpenedAwayThenEnter:
        OpenByKey(list, VK_F4, kNoMods);
        WalkOpenList(list, c.away);
        seen.passing = LookOf(dialog, c.watched);
        PressKey(VK_RETURN);
        seen.after = LookOf(dialog, c.watched);
        ClickItem(dialog, okId);
        break;
    case AwayThenOpenedEscape:
        // The list opens on the row stepped to: Escape goes back there, not
        // past the step, which is still the author's to settle.
        StepToRow(list, c.away);
        OpenByKey(list, VK_DOWN, kAlt);
        WalkOpenList(list, RowBesides(list, start, c.away));
        PressKey(VK_ESCAPE);
        EXPECT_EQ(SendMessageA(list, CB_GETCURSEL, 0, 0), c.away) << "Escape went back past the step";
        // Taken after Escape has closed the list: that must not settle the step either, so the
        // fields still have to look as they did at the opening.
        seen.passing = LookOf(dialog, c.watched);
        PressKey(VK_TAB);
        seen.after = LookOf(dialog, c.watched);
        ClickItem(dialog, okId);
        break;
    case AwayThenOpenedTab:
        // The focus leaves while the open list closes without a choice: the
        // row it passed goes, and the step settles there and then.
        StepToRow(list, c.away);
        seen.passing = LookOf(dialog, c.watched);
        OpenByKey(list, VK_F4, kNoMods);
        WalkOpenList(list, RowBesides(list, start, c.away));
        PressKey(VK_TAB);
        EXPECT_FALSE(SendMessageA(list, CB_GETDROPPEDSTATE, 0, 0)) << "Tab left the list open";
        EXPECT_NE(GetFocus(), list) << "Tab kept the focus in the list";
        EXPECT_EQ(SendMessageA(list, CB_GETCURSEL, 0, 0), c.away) << "the list does not show the row stepped to";
        seen.after = LookOf(dialog, c.watched);
        ClickItem(dialog, okId);
        break;
    case AwayThenCancelClicked:
        StepToRow(list, c.away);
        seen.passing = LookOf(dialog, c.watched);
        ClickItem(dialog, cancelId);
        break;
    case StepThenMousePick:
        StepToRow(list, c.passedFirst);
        seen.passing = LookOf(dialog, c.watched);
        // The keys have left the list on another row, not yet settled. The pick has to give the
        // same fields and record as going to the row away directly.
        ChooseRowAsAuthor(list, c.away);
        seen.after = LookOf(dialog, c.watched);
        ClickItem(dialog, okId);
        break;
    case MousePickThenEscape:
        ChooseRowAsAuthor(list, c.away);
        // A pick with the mouse settles at once, so the fields must have changed here without a
        // Tab. Escape then has to keep that change out of the record.
        seen.after = LookOf(dialog, c.watched);
        CloseWithKey(dialog, VK_ESCAPE);
        break;
    }
}

}

// Joins the looks in the order of the ids, such as "on | 12 | (none)", so two results compare only
// when taken with the same ids.
std::string LookOf(HWND dialog, const std::vector<int>& ids)
{
    std::string look;
    for (int id : ids) {
        if (!look.empty())
            look += " | ";
        look += ControlLook(GetDlgItem(dialog, id));
    }
    return look;
}

// Runs each way on a dialog of its own. Ways that end on the start row or cancel must leave
// c.keptStored, the others c.settledStored. AwayThenEnter stores the settled record and the way
// after it expects the kept one, which holds only if record.run starts afresh.
void ExpectTheRuleActsOnTheSettledChoiceOnly(const sSettledListCase& c, const sSettledListRecord& record, int okId,
                                             int cancelId)
{
    for (eWay way : {AwayAndBack, AwayThenTab, PastAwayAndBackThenTab, AwayThenEnter, AwayThenTheOpenListBack,
                     OpenedAwayAndBack, OpenedAwayThenEscape, OpenedAwayThenEnter, AwayThenOpenedEscape,
                     AwayThenOpenedTab, AwayThenCancelClicked, StepThenMousePick, MousePickThenEscape}) {
        // A negative passedFirst marks a case that has no other row to step to first.
        if (way == StepThenMousePick && c.passedFirst < 0)
            continue;
        SCOPED_TRACE(std::string(c.what) + ": " + WayNames[way]);
        // The hand rests away from the dialog: a list dropping under the
        // mouse would take the row under it.
        QueueMouseMove(POINT{0, 0});
        LetInputArrive();
        sSeen seen;
        bool skipped = false;
        const int result = record.run([&](HWND dialog) {
            if (way == PastAwayAndBackThenTab) {
                HWND list = GetDlgItem(dialog, c.list);
                // The number of rows is known only with the dialog open, so the test is made
                // inside the run. OK still has to close the dialog, and skipped tells the loop
                // outside not to judge this run.
                if (RowPast(list, static_cast<int>(SendMessageA(list, CB_GETCURSEL, 0, 0)), c.away) < 0) {
                    skipped = true;   // nothing lies past the row away
                    ClickItem(dialog, okId);
                    return;
                }
            }
            Drive(dialog, c, way, okId, cancelId, seen);
        });
        if (skipped)
            continue;
        // That way passes no row, so its seen.passing is empty.
        if (way != MousePickThenEscape) {
            EXPECT_EQ(seen.passing, seen.opened) << "a row only passed changed other fields";
        }
        switch (way) {
        case AwayAndBack:
        case AwayThenTheOpenListBack:
        case OpenedAwayAndBack:
        case OpenedAwayThenEscape:
            EXPECT_EQ(seen.after, seen.opened);
            EXPECT_EQ(result, IDOK);
            EXPECT_EQ(record.stored(), c.keptStored);
            break;
        case AwayThenTab:
        case PastAwayAndBackThenTab:
        case OpenedAwayThenEnter:
        case AwayThenOpenedEscape:
        case AwayThenOpenedTab:
        case StepThenMousePick:
            EXPECT_EQ(seen.after, c.settledShown);
            EXPECT_EQ(result, IDOK);
            EXPECT_EQ(record.stored(), c.settledStored);
            break;
        case AwayThenEnter:
            EXPECT_EQ(result, IDOK);
            EXPECT_EQ(record.stored(), c.settledStored);
            break;
        case AwayThenCancelClicked:
        case MousePickThenEscape:
            if (way == MousePickThenEscape) {
                EXPECT_EQ(seen.after, c.settledShown);
            }
            // A cancelled dialog is expected to give 0 here, not IDCANCEL.
            EXPECT_EQ(result, 0);
            EXPECT_EQ(record.stored(), c.keptStored);
            break;
        }
    }
}

// The sign of an id chooses the question: from zero up the control's look is taken, below zero
// whether the control of the positive id is enabled. So {5, -7} can give "on | disabled". No ids
// give an empty string.
std::string FollowerLook(HWND dialog, const std::vector<int>& ids)
{
    std::string look;
    for (int id : ids) {
        // Goes by the id and not by the text so far, so an empty first edit still gets its
        // separator: "" and "on" give " | on".
        if (id != ids.front())
            look += " | ";
        if (id >= 0) {
            look += ControlLook(GetDlgItem(dialog, id));
            continue;
        }
        HWND control = GetDlgItem(dialog, -id);
        look += !control ? "(missing)" : IsWindowEnabled(control) ? "enabled" : "disabled";
    }
    return look;
}

namespace {

// Every control of the dialog that holds a value: its id and its look.
std::string LookOfAll(HWND dialog)
{
    std::string look;
    // Visits direct children only, so the edit inside a combo box gets no line of its own. Each
    // control listed gives a line such as 12=on.
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        char cls[32] = "";
        GetClassNameA(child, cls, sizeof cls);
        if (lstrcmpiA(cls, "Static") == 0)
            continue;
        look += std::to_string(GetDlgCtrlID(child)) + "=" + ControlLook(child) + "\n";
    }
    return look;
}

// What a notch of the wheel turns: a list's row, or a spin's number.
std::string WheelLook(HWND control)
{
    char cls[32] = "";
    GetClassNameA(control, cls, sizeof cls);
    // The number a spin turns is shown by its buddy window, so that window is read.
    if (lstrcmpiA(cls, UPDOWN_CLASSA) == 0)
        return ControlLook(reinterpret_cast<HWND>(SendMessageA(control, UDM_GETBUDDY, 0, 0)));
    return std::to_string(SendMessageA(control, CB_GETCURSEL, 0, 0));
}

// A notch of the wheel over a list or a spin that has not the focus, and
// the notch back: towards a row the list has (a spin goes up).
void WheelThereAndBack(HWND control, const std::function<void()>& between)
{
    const std::string shown = WheelLook(control);
    const int row = static_cast<int>(SendMessageA(control, CB_GETCURSEL, 0, 0));
    const int count = static_cast<int>(SendMessageA(control, CB_GETCOUNT, 0, 0));
    // On the last row the notch has to go up: row 2 of 3 gives 3 < 3, false, so WHEEL_DELTA, while
    // row 0 goes down. A spin does not know the two CB_ messages and answers 0 to both, which also
    // ends at WHEEL_DELTA.
    const int notch = row + 1 < count ? -WHEEL_DELTA : WHEEL_DELTA;
    QueueWheel(control, notch);
    LetInputArrive();
    EXPECT_NE(WheelLook(control), shown) << "the wheel turned nothing: " << DescribeControl(control);
    // Runs while the control still stands on the value passed, so input given here meets an
    // unsettled choice.
    between();
    QueueWheel(control, -notch);
    LetInputArrive();
    EXPECT_EQ(WheelLook(control), shown) << DescribeControl(control);
}

// The values index wayNames in ExpectAPassedChoiceChangesNoValue, whose names must keep this
// order; the loop there runs the ways in another.
enum ePassedWay { KeysThenWheelOverAnother, TypedAlone, WheelWhileTyping, OpenListLeftByEscape };

// Does one way and gives back the looks of all value controls before and after it. Every way ends
// with the list on the row it opened with, so any difference in the looks comes from typing or
// from a passed row that was wrongly settled.
void DrivePassed(HWND dialog, const sPassedChoiceCase& c, ePassedWay way, int okId, std::string& opened,
                 std::string& after)
{
    HWND list = GetDlgItem(dialog, c.list);
    const int start = static_cast<int>(SendMessageA(list, CB_GETCURSEL, 0, 0));
    opened = LookOfAll(dialog);
    if (way == TypedAlone) {
        TypeOverAsAuthor(dialog, c.typeInto, c.typed);
    } else if (way == KeysThenWheelOverAnother) {
        const std::string follower = FollowerLook(dialog, c.follows);
        StepToRow(list, c.away);
        if (!c.follows.empty()) {
            EXPECT_EQ(FollowerLook(dialog, c.follows), c.followsAway) << "what shows does not follow the row passed";
            // If the followers looked the same on both rows, the check above would pass without
            // anything having followed.
            EXPECT_NE(follower, c.followsAway) << "the case shows nothing: the row away looks as the one opened";
        }
        // A wheelOver of 0 means the case names no second control. The notch comes while the list
        // stands on the row passed.
        if (c.wheelOver)
            WheelThereAndBack(GetDlgItem(dialog, c.wheelOver), [] {});
        StepToRow(list, start);
        PressKey(VK_TAB);
    } else if (way == OpenListLeftByEscape) {
        // The open list shows what follows each row it passes; left by
        // Escape it shows the row it opened on, and so does what follows.
        const std::string follower = FollowerLook(dialog, c.follows);
        OpenByKey(list, VK_DOWN, kAlt);
        WalkOpenList(list, c.away);
        PressKey(VK_ESCAPE);
        EXPECT_EQ(SendMessageA(list, CB_GETCURSEL, 0, 0), start) << "the list does not show the row it opened on";
        EXPECT_EQ(FollowerLook(dialog, c.follows), follower) << "what shows does not follow the row put back";
        PressKey(VK_TAB);
    } else {
        HWND edit = GetDlgItem(dialog, c.typeInto);
        // TypedAlone stored this same text in the run before, so this too holds only when the
        // dialog opens on the starting record again.
        EXPECT_NE(ControlLook(edit), c.typed) << "the case types what the edit holds already: " << DescribeControl(edit);
        // The focus goes to the edit, so the wheel then turns a list that has not got it.
        Click(edit);
        WheelThereAndBack(list, [&] { TypeOverAsAuthor(dialog, c.typeInto, c.typed); });
    }
    // The hand leaves the dialog: OK's click is the next input.
    QueueMouseMove(POINT{0, 0});
    LetInputArrive();
    after = LookOfAll(dialog);
    ClickItem(dialog, okId);
}

}

void ExpectAPassedChoiceChangesNoValue(const sPassedChoiceCase& c, const sPassedChoiceRecord& record, int okId)
{
    QueueMouseMove(POINT{0, 0});
    LetInputArrive();
    // A plain OK without other input gives the reference record. Nothing below can be judged
    // without it, so a failure here ends the whole check.
    ASSERT_EQ(record.run([&](HWND dialog) { ClickItem(dialog, okId); }), IDOK) << c.what;
    record.keep();
    // What the typing alone gives, the reference of the way that types.
    std::string typedLook;
    const char* const wayNames[] = {
        ": keys away, a wheel notch over another control and back, keys back",
        ": typed alone",
        ": typing while a wheel notch over the list passes a row",
        ": Alt+Down, keys away in the open list, Escape",
    };
    // The ways compared with a plain OK's record come before the one typed
    // alone, which becomes the reference of the way that types.
    for (ePassedWay way : {KeysThenWheelOverAnother, OpenListLeftByEscape, TypedAlone, WheelWhileTyping}) {
        // Both typing ways drop out together, so WheelWhileTyping does not run without the
        // reference that TypedAlone leaves.
        if ((way == TypedAlone || way == WheelWhileTyping) && !c.typeInto)
            continue;
        SCOPED_TRACE(std::string(c.what) + wayNames[way]);
        std::string opened, after;
        const int result = record.run([&](HWND dialog) { DrivePassed(dialog, c, way, okId, opened, after); });
        EXPECT_EQ(result, IDOK);
        switch (way) {
        case KeysThenWheelOverAnother:
        case OpenListLeftByEscape:
            EXPECT_EQ(after, opened) << "a passed choice changed a value";
            EXPECT_TRUE(record.sameAsKept()) << "the record stored differs from a plain OK's";
            break;
        case TypedAlone:
            EXPECT_NE(after, opened) << "the typing changed nothing";
            typedLook = after;
            // Replaces the plain OK's record: from here on sameAsKept compares with what the
            // typing alone stores.
            record.keep();
            break;
        case WheelWhileTyping:
            EXPECT_EQ(after, typedLook) << "a passed choice changed a value";
            EXPECT_TRUE(record.sameAsKept()) << "the record stored differs from the typing and OK alone";
            break;
        }
    }
}

namespace {

void FocusAsAuthor(HWND dialog, int id)
{
    HWND field = GetDlgItem(dialog, id);
    char cls[32] = "";
    GetClassNameA(field, cls, sizeof cls);
    if (lstrcmpiA(cls, "ComboBox") == 0) {
        // The author looks into the list and leaves it as it was.
        if (DropListAsAuthor(field))
            PressKey(VK_ESCAPE);
    } else {
        Click(field);
    }
    // A combo box with an edit has the focus in that child window, so a child of the field counts
    // as well.
    EXPECT_TRUE(GetFocus() == field || IsChild(field, GetFocus())) << "no focus in " << DescribeControl(field);
}

std::string RowsOf(HWND combo)
{
    std::string rows;
    const int count = static_cast<int>(SendMessageA(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        char text[256] = "";
        SendMessageA(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
        rows += std::string(i ? " | " : "") + text;
    }
    return rows;
}

// The row is found by what it says once the list shows its rows open.
void PickAsAuthor(HWND dialog, int id, const std::string& text)
{
    HWND combo = GetDlgItem(dialog, id);
    if (!DropListAsAuthor(combo))
        return;
    // The -1 starts the search at the first row. The whole text has to match, though not its case,
    // and of two equal rows the first is taken.
    const int row = static_cast<int>(SendMessageA(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                                  reinterpret_cast<LPARAM>(text.c_str())));
    if (row < 0) {
        ADD_FAILURE() << "the open list offers no \"" << text << "\" but " << RowsOf(combo) << ": "
                      << DescribeControl(combo);
        // A list left open would take the keys and clicks meant for the next step.
        PressKey(VK_ESCAPE);
        return;
    }
    // Home first, so the count does not depend on the row selected before: row 3 takes Home, Down
    // three times and Enter.
    QueueKey(VK_HOME);
    for (int i = 0; i < row; ++i)
        QueueKey(VK_DOWN);
    QueueKey(VK_RETURN);
    LetInputArrive();
    EXPECT_FALSE(SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0)) << "Enter left the list open";
    EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), row) << DescribeControl(combo);
}

void Put(HWND dialog, const sFieldInput& input)
{
    switch (input.how) {
    case sFieldInput::Type:
        TypeOverAsAuthor(dialog, input.field, input.text);
        break;
    case sFieldInput::Pick:
        PickAsAuthor(dialog, input.field, input.text);
        break;
    case sFieldInput::Click:
        Click(GetDlgItem(dialog, input.field));
        break;
    }
}

}

void ExpectInputUnderAPassedChoiceStands(const sInputUnderPassedCase& c, const sSettledListRecord& record, int okId)
{
    // Each field comes first once after the wheel: the author's first change
    // of any field the rule touches settles the row.
    const int orders = static_cast<int>(c.inputs.size());
    // One run more than there are inputs: with three, first 0 to 2 pass the row with the wheel and
    // 3 picks it with the mouse. All of them must store the same record. With no inputs only the
    // mouse run is left.
    for (int first = 0; first <= orders; ++first) {
        const bool wheel = first < orders;
        // Turns the inputs round so that the one at first leads: A, B, C with first 1 becomes B,
        // C, A. The mouse run keeps the order given.
        std::vector<sFieldInput> inputs(c.inputs.begin() + (wheel ? first : 0), c.inputs.end());
        inputs.insert(inputs.end(), c.inputs.begin(), c.inputs.begin() + (wheel ? first : 0));
        SCOPED_TRACE(std::string(c.what) + (wheel ? ": the wheel passes the row, then the input from field " +
                                                        std::to_string(inputs.front().field)
                                                  : ": the row picked with the mouse, then the input"));
        QueueMouseMove(POINT{0, 0});
        LetInputArrive();
        const int result = record.run([&](HWND dialog) {
            HWND list = GetDlgItem(dialog, c.list);
            for (const sFieldInput& input : c.before)
                Put(dialog, input);
            // Read only after c.before, whose input may itself change the list's row.
            const int start = static_cast<int>(SendMessageA(list, CB_GETCURSEL, 0, 0));
            // The wheel turns one notch, which is one row: from row 2 only 1 or 3 can be reached.
            // The dialog still has to be closed before the callback gives up.
            if (std::abs(c.to - start) != 1) {
                ADD_FAILURE() << "the case's row is no notch away: " << DescribeControl(list);
                ClickItem(dialog, okId);
                return;
            }
            FocusAsAuthor(dialog, c.focus);
            if (!wheel) {
                ChooseRowAsAuthor(list, c.to);
            } else {
                std::vector<int> fields;
                for (const sFieldInput& input : c.inputs)
                    fields.push_back(input.field);
                // Taken once the focus is placed, so that only the notch can make a difference.
                const std::string look = LookOf(dialog, fields);
                // A notch towards the author shows the next row.
                QueueWheel(list, c.to > start ? -WHEEL_DELTA : WHEEL_DELTA);
                LetInputArrive();
                EXPECT_EQ(SendMessageA(list, CB_GETCURSEL, 0, 0), c.to) << "the wheel shows another row";
                EXPECT_EQ(LookOf(dialog, fields), look) << "the row only passed changed a field";
            }
            for (const sFieldInput& input : inputs)
                Put(dialog, input);
            QueueMouseMove(POINT{0, 0});
            LetInputArrive();
            ClickItem(dialog, okId);
        });
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(record.stored(), c.stored);
    }
}
