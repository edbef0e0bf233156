#include "ui/autoscroll.h"
#include "ui/mousestate.h"
#include "ui/rightclick.h"

#include <gtest/gtest.h>

#include <vector>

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
    m.Update(MousePressed, true, true);
    EXPECT_EQ(m.lHeld, 0);
    EXPECT_EQ(m.lPressed, 1);
    m.Update(MouseHeld, true, false);
    EXPECT_EQ(m.lHeld, 1);
    EXPECT_EQ(m.rHeld, 0);
}

// The steps of a right click as a window's messages tell them; A is the
// window's canvas, B a control of it (a bar or another list).
namespace {

constexpr uintptr_t A = 0xA0, B = 0xB0;

struct sRightStep {
    eRightButton event;
    uintptr_t on;
    bool left, right;
};

const sRightStep PressA{eRightButton::Press, A, false, true};
const sRightStep ReleaseA{eRightButton::Release, A, false, false};
const sRightStep HeldMove{eRightButton::None, 0, false, true};
const sRightStep UpMove{eRightButton::None, 0, false, false};

}

TEST(RightClick, AMenuAnswersOnlyAReleaseOfTheWindowsOwnPressOverTheSameWindow)
{
    struct sCase {
        const char* name;
        std::vector<sRightStep> steps;
        int opens;
    } const cases[] = {
        {"its own click", {PressA, HeldMove, ReleaseA}, 1},
        {"the cursor shape and then the release itself", {PressA, ReleaseA, ReleaseA}, 1},
        {"a double click's second press", {PressA, ReleaseA, {eRightButton::Press, A, false, true}, ReleaseA}, 1},
        {"pressed on a bar, released on the canvas", {{eRightButton::Press, B, false, true}, HeldMove, ReleaseA}, 0},
        {"pressed elsewhere, moved in held, released", {HeldMove, ReleaseA}, 0},
        {"released over the desktop, then moved in", {PressA, HeldMove, UpMove, ReleaseA}, 0},
        {"released with the left button held", {PressA, {eRightButton::Release, A, true, false}}, 0},
        {"a click answered, then a press elsewhere", {PressA, ReleaseA, HeldMove}, 0},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        cMouseState m;
        cRightClick rc;
        rc.Start(m);
        for (const sRightStep& s : c.steps)
            rc.Observe(s.event, s.on, s.left, s.right);
        EXPECT_EQ(rc.Query(1, m, true), c.opens);
        EXPECT_EQ(rc.Query(1, m, true), 0) << "one click opens one menu";
    }
}

TEST(RightClick, AClickOpensAMenuOnlyWhenArmedActiveAndInitialised)
{
    cMouseState m;
    cRightClick rc;
    const auto click = [&rc] {
        rc.Observe(PressA.event, PressA.on, PressA.left, PressA.right);
        rc.Observe(ReleaseA.event, ReleaseA.on, ReleaseA.left, ReleaseA.right);
    };
    m.rHeld = 1;
    rc.Start(m);                    // right button held while the window opened
    m.rHeld = 0;
    click();
    EXPECT_EQ(rc.Query(1, m, true), 0);   // not armed yet: that click opens nothing, now armed
    click();
    EXPECT_EQ(rc.Query(1, m, true), 1);
    click();
    EXPECT_EQ(rc.Query(1, m, false), 0);  // not the active window
    click();
    EXPECT_EQ(rc.Query(0, m, true), 0);   // not initialised
    EXPECT_EQ(rc.Query(1, m, true), 0);   // no click since
}

TEST(AutoScroll, FarBeyondStepsEveryCallNearBeyondEveryEighth)
{
    cAutoScroll a;
    for (int i = 0; i < 5; ++i) {
        sAutoScrollSteps s = a.Next(-40, 10, 100, 100);
        EXPECT_EQ(s.h, -1);
        EXPECT_EQ(s.v, 0);
    }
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
    for (int i = 0; i < 6; ++i)
        a.Next(100, 50, 100, 100);
    a.Next(50, 50, 100, 100);                    // back inside: the count goes on
    EXPECT_EQ(a.Next(100, 50, 100, 100).h, 1);   // the 8th excursion call
    sAutoScrollSteps s = a.Next(150, 140, 100, 100);
    EXPECT_EQ(s.h, 1);
    EXPECT_EQ(s.v, 1);
    EXPECT_EQ(a.Next(50, -33, 100, 100).v, -1);
    EXPECT_EQ(a.Next(50, 50, 100, 100).v, 0);
}
