/*
 * Checks that a drop-down list's rule acts on the row the author settles on and not on rows the
 * arrow keys pass. ExpectTheRuleActsOnTheSettledChoiceOnly runs the case's dialog once for each
 * way of eWay, and Drive carries out the way inside the open dialog. Drive takes the look of the
 * watched fields into an sSeen at opening, on the passed row and after the last step. Once the
 * dialog has closed, those looks, its result and the stored record are compared with the texts of
 * the case.
 */
#include "tests/win/editor/flows/settledlist_win.h"

#include "tests/win/authorchoice_win.h"
#include "tests/win/authorinput_win.h"
#include "tests/win/modaldriver_win.h"

#include <gtest/gtest.h>

namespace {

std::string ControlLook(HWND control)
{
    if (!control)
        return "(missing)";
    char cls[32] = "";
    GetClassNameA(control, cls, sizeof cls);
    // A button is judged by its check state and never by its caption, so a plain push button would
    // read as "off".
    if (lstrcmpiA(cls, "Button") == 0)
        return SendMessageA(control, BM_GETCHECK, 0, 0) == BST_CHECKED ? "on" : "off";
    char text[256] = "";
    if (lstrcmpiA(cls, "ComboBox") == 0) {
        // With no row selected the index is negative and there is no text to fetch.
        const LRESULT row = SendMessageA(control, CB_GETCURSEL, 0, 0);
        if (row < 0)
            return "(none)";
        SendMessageA(control, CB_GETLBTEXT, row, reinterpret_cast<LPARAM>(text));
        return text;
    }
    GetWindowTextA(control, text, sizeof text);
    return text;
}

enum eWay { AwayAndBack, AwayThenTab, AwayThenEnter, AwayThenTheOpenListBack, MousePickThenEscape };

// Indexed by eWay, so the two must keep the same order.
const char* const WayNames[] = {
    "Down away and back, Tab, OK",
    "Down away, Tab, OK",
    "Down away, Enter",
    "Down away, then the open list back, OK",
    "picked with the mouse, Escape",
};

struct sSeen {
    std::string opened;
    std::string passing;   // on the row away, not yet settled
    std::string after;     // after the way's last step before the dialog closes
};

void Drive(HWND dialog, const sSettledListCase& c, eWay way, int okId, sSeen& seen)
{
    HWND list = GetDlgItem(dialog, c.list);
    // The row to come back to is read from the list, so a case need not open on row 0.
    const int start = static_cast<int>(SendMessageA(list, CB_GETCURSEL, 0, 0));
    seen.opened = LookOf(dialog, c.watched);
    switch (way) {
    case AwayAndBack:
        StepToRow(list, c.away);
        seen.passing = LookOf(dialog, c.watched);
        StepToRow(list, start);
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
    case AwayThenEnter:
        StepToRow(list, c.away);
        seen.passing = LookOf(dialog, c.watched);
        // Enter closes the dialog at once, so this way has no look afterwards; the stored record
        // alone shows whether the rule ran.
        CloseWithKey(dialog, VK_RETURN);
        break;
    case AwayThenTheOpenListBack: {
        StepToRow(list, c.away);
        seen.passing = LookOf(dialog, c.watched);
        // The list opens on the row passed; the keys walk back in it.
        PressKey(VK_F4);
        EXPECT_TRUE(SendMessageA(list, CB_GETDROPPEDSTATE, 0, 0)) << "F4 opens no list";
        const int shown = static_cast<int>(SendMessageA(list, CB_GETCURSEL, 0, 0));
        // One arrow for each row between the two: from row 2 back to row 0 it queues Up twice. The
        // closing Enter goes to the open list and takes the row; OK is clicked later.
        for (int i = shown; i != start; i += start < shown ? -1 : 1)
            QueueKey(start < shown ? VK_UP : VK_DOWN);
        QueueKey(VK_RETURN);
        LetInputArrive();
        EXPECT_EQ(SendMessageA(list, CB_GETCURSEL, 0, 0), start);
        seen.after = LookOf(dialog, c.watched);
        ClickItem(dialog, okId);
        break;
    }
    case MousePickThenEscape:
        ChooseRowAsAuthor(list, c.away);
        seen.after = LookOf(dialog, c.watched);
        CloseWithKey(dialog, VK_ESCAPE);
        break;
    }
}

}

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

void ExpectTheRuleActsOnTheSettledChoiceOnly(const sSettledListCase& c, const sSettledListRecord& record, int okId)
{
    for (eWay way : {AwayAndBack, AwayThenTab, AwayThenEnter, AwayThenTheOpenListBack, MousePickThenEscape}) {
        SCOPED_TRACE(std::string(c.what) + ": " + WayNames[way]);
        // The hand rests away from the dialog: a list dropping under the
        // mouse would take the row under it.
        QueueMouseMove(POINT{0, 0});
        LetInputArrive();
        sSeen seen;
        // The dialog is run afresh for each way, and run has to put the record back as the case
        // opens it, or one way's result would leak into the next.
        const int result = record.run([&](HWND dialog) { Drive(dialog, c, way, okId, seen); });
        // The mouse picks the row directly and passes none, so that way leaves passing empty.
        if (way != MousePickThenEscape)
            EXPECT_EQ(seen.passing, seen.opened) << "a row only passed changed other fields";
        switch (way) {
        case AwayAndBack:
        case AwayThenTheOpenListBack:
            EXPECT_EQ(seen.after, seen.opened);
            EXPECT_EQ(result, IDOK);
            EXPECT_EQ(record.stored(), c.keptStored);
            break;
        case AwayThenTab:
            EXPECT_EQ(seen.after, c.settledShown);
            EXPECT_EQ(result, IDOK);
            EXPECT_EQ(record.stored(), c.settledStored);
            break;
        case AwayThenEnter:
            EXPECT_EQ(result, IDOK);
            EXPECT_EQ(record.stored(), c.settledStored);
            break;
        case MousePickThenEscape:
            EXPECT_EQ(seen.after, c.settledShown);
            EXPECT_EQ(result, 0);
            EXPECT_EQ(record.stored(), c.keptStored);
            break;
        }
    }
}
