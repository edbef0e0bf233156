#include "ui/settledchoice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The notifications of a drop-down list as they come, one letter each:
// c a change of the selection, o the list opened, e the open list left
// without a choice, u the list closed, d the closing's own posted message
// arriving, a the caller asking after putting the row back, k the focus
// leaving, f the record written back, x the choice discarded. What the
// caller does is written back the same way: . nothing, s show, S settle,
// R put back the row the list opened on.
std::string Steps(const char* events)
{
    cSettledChoice choice;
    std::string steps;
    auto put = [&](cSettledChoice::eStep step) { steps += ".SR"[step]; };
    for (const char* e = events; *e; ++e) {
        switch (*e) {
        case 'c':
            choice.SelectionChanged();
            steps += 's';
            break;
        case 'o':
            choice.Opened(0);
            steps += '.';
            break;
        case 'e':
            choice.OpenCancelled();
            steps += '.';
            break;
        case 'a':
            put(choice.AfterRevert());
            break;
        case 'u':
            choice.ClosedUp();
            steps += '.';
            break;
        case 'd':
            put(choice.ClosingDone());
            break;
        case 'k':
            put(choice.FocusLeft());
            break;
        case 'f':
            put(choice.Flush());
            break;
        case 'x':
            choice.Discard();
            steps += '.';
            break;
        default:
            ADD_FAILURE() << "no event " << *e;
        }
    }
    return steps;
}

}

TEST(SettledChoice, AChoiceSettlesOnceWhereTheAuthorStops)
{
    struct Case {
        const char* what;
        const char* events;
        const char* steps;
    };
    const Case cases[] = {
        // The open list: a click on a row, in Windows' order and in Wine's.
        {"a click, the change first", "cud", "s.S"},
        {"a click, the closing first", "ucd", ".sS"},
        {"keys in the open list, then Enter", "ccucd", "ss.sS"},
        {"the list closed without a change", "ud", ".."},
        // The closed list, stepped with the arrow keys or the wheel.
        {"two steps, then Tab", "cck", "ssS"},
        {"two steps, then OK by Enter", "ccf", "ssS"},
        {"two steps, then キャンセル", "ccx", "ss."},
        {"two steps, cancelled, the focus gone", "ccxk", "ss.."},
        {"the focus leaves with nothing chosen", "k", "."},
        {"settled once only", "cckf", "ssS."},
        {"steps, then the list opened and closed", "ccud", "ss.S"},
        {"no closing: its message settles nothing", "ccd", "ss."},
        {"the focus leaves before the closing's message", "cukd", "s.S."},
        // The open list left without a choice: what it passed goes back.
        {"keys in the open list, then Escape", "occeudk", ".ss..R."},
        {"a step, then keys in the open list and Escape", "cocceudk", "s.ss..RS"},
        {"the focus leaves the open list (closing first)", "cocekuda", "s.s...RS"},
        {"the focus leaves the open list (focus first)", "ockeuda", ".s...R."},
        {"Escape at once, the focus kept", "oeuda", "...R."},
        // The list has closed without a choice before the focus leaves (Wine
        // closes a list that loses the focus first): the row it passed is
        // put back, not settled; a step from before it opened settles after.
        {"keys in the open list, closed without a choice, then the focus leaves", "oceukda", ".s...R."},
        {"a step, keys in the open list, closed without a choice, then the focus leaves", "coceukda", "s.s...RS"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Steps(c.events), c.steps) << c.what;
}

TEST(SettledChoice, PendingIsTheShownChoiceNotYetSettled)
{
    cSettledChoice choice;
    EXPECT_FALSE(choice.Pending());
    choice.SelectionChanged();
    EXPECT_TRUE(choice.Pending());
    choice.FocusLeft();
    EXPECT_FALSE(choice.Pending());
    choice.SelectionChanged();
    choice.Discard();
    EXPECT_FALSE(choice.Pending());
}

TEST(SettledChoice, TheStartingChoiceStandsWhileAChoiceIsOnTheWay)
{
    cSettledChoice choice;
    choice.StartFrom(3);
    choice.SelectionChanged();
    // The list shows a step on the way; the author started from 3.
    choice.StartFrom(4);
    EXPECT_EQ(choice.StartedFrom(), 3);
    choice.FocusLeft();
    choice.StartFrom(5);
    EXPECT_EQ(choice.StartedFrom(), 5);
}

TEST(SettledChoice, ARuleReadsTheStartingChoiceWhileTheListShowsAnother)
{
    cSettledChoice choice;
    choice.StartFrom(3);
    EXPECT_EQ(choice.Settled(3), 3);
    choice.SelectionChanged();
    EXPECT_EQ(choice.Settled(5), 3) << "a passed choice";
    choice.FocusLeft();
    EXPECT_EQ(choice.Settled(5), 5) << "settled";
    choice.StartFrom(5);
    choice.Opened(5);
    EXPECT_EQ(choice.Settled(6), 5) << "the open list shows a row without a word (Wine)";
    choice.OpenCancelled();
    choice.ClosedUp();
    EXPECT_EQ(choice.Settled(6), 5) << "closing";
    EXPECT_EQ(choice.ClosingDone(), cSettledChoice::Revert);
    EXPECT_EQ(choice.OpenedAt(), 5);
    EXPECT_EQ(choice.Settled(5), 5);
    EXPECT_FALSE(choice.Busy());
}

TEST(SettledChoice, ARefusalIsToldOnceUnlessTheWindowClosesWithCancel)
{
    struct Case {
        const char* what;
        std::vector<bool> cancelPressed;   // by each time the caller asks
        bool discardAfterFirst;
        std::vector<cSettledChoice::eTell> told;
    };
    using T = cSettledChoice;
    const Case cases[] = {
        {"told at once, then nothing owed", {false, false}, false, {T::TellNow, T::TellNothing}},
        {"キャンセル pressed, then released off it", {true, true, false}, false,
         {T::TellLater, T::TellLater, T::TellNow}},
        {"キャンセル pressed and clicked: the window closes", {true, false}, true, {T::TellLater, T::TellNothing}},
    };
    for (const Case& c : cases) {
        cSettledChoice choice;
        choice.Refused();
        std::vector<cSettledChoice::eTell> told;
        for (size_t i = 0; i < c.cancelPressed.size(); ++i) {
            told.push_back(choice.Tell(c.cancelPressed[i]));
            if (i == 0 && c.discardAfterFirst)
                choice.Discard();
        }
        EXPECT_EQ(told, c.told) << c.what;
    }
}
