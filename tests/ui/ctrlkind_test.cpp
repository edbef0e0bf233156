/*
 * Checks how a control's kind and a notification code together choose the operation to run and
 * whether the code counts as a change, then how cCtrlArray stores and hands out its controls. The
 * first test walks a table of cases; the second ends with an index out of range, which the
 * recorder is told to expect.
 */
#include "ui/ctrlarray.h"
#include "ui/ctrlkind.h"

#include "tests/support/recorder.h"

#include <gtest/gtest.h>

TEST(CtrlKind, NotificationsReachOnlyTheKindsThatTakeThem)
{
    struct Case {
        int kind;
        unsigned code;
        eCtrlCall call;
        bool change;
    } cases[] = {
        { KindText, NotifyEnUpdate, eCtrlCall::Change, true },
        { KindText, NotifyEnKillFocus, eCtrlCall::KillFocus, false },
        { KindEditVal, NotifyEnUpdate, eCtrlCall::Change, true },
        { KindEditVal, NotifyEnKillFocus, eCtrlCall::KillFocus, false },
        { KindCombo, NotifyCbnSelChange, eCtrlCall::Change, true },
        { KindCombo, NotifyEnUpdate, eCtrlCall::None, false },
        { KindList, NotifyLbnSelChange, eCtrlCall::Change, false },   // a list change is handled by the page itself
        { KindList, NotifyLbnKillFocus, eCtrlCall::KillFocus, false },
        { KindButton, NotifyBnClicked, eCtrlCall::None, true },        // a click reaches no control operation
        { KindButton, 5, eCtrlCall::None, false },
        { KindCheck, 0, eCtrlCall::None, true },
        { KindCheck, 77, eCtrlCall::None, true },
        { KindPlain, NotifyBnClicked, eCtrlCall::None, false },
        { KindBitmap, 0, eCtrlCall::None, false },
        { KindScroll, 0, eCtrlCall::None, false },
    };
    // The two answers are checked apart because either can be set without the other. A check box
    // reports a change for 0 and 77 alike, while a button does so for NotifyBnClicked but not for
    // 5.
    for (const Case& c : cases) {
        EXPECT_EQ(CtrlCallFor(c.kind, c.code), c.call) << c.kind << "/" << c.code;
        EXPECT_EQ(CtrlCodeMeansChange(c.kind, c.code), c.change) << c.kind << "/" << c.code;
    }
}

namespace {

// With copying deleted, the array has to construct its elements in place.
struct cNoCopy {
    int value = 7;
    cNoCopy() = default;
    cNoCopy(const cNoCopy&) = delete;
    cNoCopy& operator=(const cNoCopy&) = delete;
};

}

TEST(CtrlArray, HoldsNonCopyableControlsAtFixedAddresses)
{
    cCtrlArray<cNoCopy> a(3);
    cNoCopy* first = &a[0];
    a[2].value = 9;
    EXPECT_EQ(&a.At(0), first);
    EXPECT_EQ(a.Count(), 3);
    int sum = 0;
    for (cNoCopy& c : a)
        sum += c.value;
    // Two untouched elements and the changed one: 7 + 7 + 9.
    EXPECT_EQ(sum, 23);
    // Set before the bad access: index 3 is one past the end, yields the first element and leaves
    // endCount at 1.
    Recorder().expectedErrors = 1;
    EXPECT_EQ(&a[3], first);
    EXPECT_EQ(Recorder().endCount, 1);
}
