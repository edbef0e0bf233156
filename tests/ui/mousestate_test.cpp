/*
 * Checks how button states become single press and release events, and how a pointer outside an
 * area becomes scroll steps. The latches behind the events are shared by all cMouseState objects,
 * so each mouse test resets them first. cAutoScroll keeps its count in the object, from one Next
 * call to the next.
 */
#include "ui/autoscroll.h"
#include "ui/mousestate.h"

#include <gtest/gtest.h>


TEST(MouseState, HeldPressedAndReleasedEdges)
{
    ResetMouseLatches();
    cMouseState m;
    m.Update(MouseAll, true, false);
    EXPECT_EQ(m.lHeld, 1);
    EXPECT_EQ(m.lPressed, 1);
    m.Update(MouseAll, true, false);
    EXPECT_EQ(m.lPressed, 0);   // reported once
    EXPECT_EQ(m.lReleased, 0);
    m.Update(MouseAll, false, false);
    EXPECT_EQ(m.lHeld, 0);
    EXPECT_EQ(m.lReleased, 1);
    m.Update(MouseAll, false, false);
    EXPECT_EQ(m.lReleased, 0);
}

TEST(MouseState, APressIsReportedOnlyToTheFirstWindowThatUpdates)
{
    ResetMouseLatches();
    cMouseState a, b;
    // The first update uses up the press for everyone; b still sees the button as held, because
    // that is the current state and not an event.
    a.Update(MouseAll, false, true);
    b.Update(MouseAll, false, true);
    EXPECT_EQ(a.rPressed, 1);
    EXPECT_EQ(b.rPressed, 0);
    EXPECT_EQ(b.rHeld, 1);
}

TEST(MouseState, GroupsLimitWhatIsUpdated)
{
    ResetMouseLatches();
    cMouseState m;
    // The first argument selects the fields to refresh: lHeld stays 0 although the left button is
    // down, until an update with MouseHeld.
    m.Update(MousePressed, true, true);
    EXPECT_EQ(m.lHeld, 0);
    EXPECT_EQ(m.lPressed, 1);
    m.Update(MouseHeld, true, false);
    EXPECT_EQ(m.lHeld, 1);
    EXPECT_EQ(m.rHeld, 0);
}

TEST(AutoScroll, FarBeyondStepsEveryCallNearBeyondEveryEighth)
{
    cAutoScroll a;
    for (int i = 0; i < 5; ++i) {
        sAutoScrollSteps s = a.Next(-40, 10, 100, 100);
        EXPECT_EQ(s.h, -1);
        EXPECT_EQ(s.v, 0);
    }
    // Starts the count again, so that the 16 near calls step exactly at 8 and 16.
    a.Reset();
    int steps = 0;
    for (int i = 1; i <= 16; ++i) {
        sAutoScrollSteps s = a.Next(-10, 10, 100, 100);
        if (s.h) {
            ++steps;
            EXPECT_EQ(i % 8, 0) << i;
        }
    }
    EXPECT_EQ(steps, 2);
}

TEST(AutoScroll, EdgesAndCountersThatSurviveAReturnInside)
{
    cAutoScroll a;
    EXPECT_EQ(a.Next(100, 50, 100, 100).h, 0);   // x == width is one beyond the right edge
    // With the call above these make seven near calls, one short of a step.
    for (int i = 0; i < 6; ++i)
        a.Next(100, 50, 100, 100);
    a.Next(50, 50, 100, 100);                    // back inside: the count goes on
    EXPECT_EQ(a.Next(100, 50, 100, 100).h, 1);   // the 8th excursion call
    // Far out on both axes, so each steps at once without waiting for an eighth call.
    sAutoScrollSteps s = a.Next(150, 140, 100, 100);
    EXPECT_EQ(s.h, 1);
    EXPECT_EQ(s.v, 1);
    EXPECT_EQ(a.Next(50, -33, 100, 100).v, -1);
    EXPECT_EQ(a.Next(50, 50, 100, 100).v, 0);
}
