/*
 * Replays short scripts of mouse events against a cRightClick and then asks, through Take, which
 * window owns the resulting right click. In the table test, Feed turns each step into one Press,
 * Release or OtherMessage call on a fresh object, so no case inherits a press or a click from the
 * one before. The second test calls the object directly, to follow a click that is left waiting
 * and to check the point it reports.
 */
#include "ui/rightclick.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A is a list (or a canvas), B a bar, a caption's window or another list.
constexpr uintptr_t A = 0xA0, B = 0xB0;

// The Frame steps pass false as the second argument of Press or Release, for a button event off
// the client area. Held and Up name no window and differ only in the flag given to OtherMessage.
enum class eStep { Press, PressFrame, Release, ReleaseFrame, ReleaseLeftHeld, Up, Held };

struct sStep {
    eStep step;
    uintptr_t on;
};

void Feed(cRightClick& rc, const std::vector<sStep>& steps)
{
    // The step number goes into the release point, so a release as the third step is reported at
    // 103, 203 and no two releases of a script share a point.
    int n = 0;
    for (const sStep& s : steps) {
        ++n;
        switch (s.step) {
        case eStep::Press: rc.Press(s.on, true); break;
        case eStep::PressFrame: rc.Press(s.on, false); break;
        case eStep::Release: rc.Release(s.on, true, false, 100 + n, 200 + n); break;
        case eStep::ReleaseFrame: rc.Release(s.on, false, false, 100 + n, 200 + n); break;
        case eStep::ReleaseLeftHeld: rc.Release(s.on, true, true, 100 + n, 200 + n); break;
        case eStep::Up: rc.OtherMessage(false); break;
        case eStep::Held: rc.OtherMessage(true); break;
        }
    }
}

}

// A click is the last press the program saw and its release, both on one
// window's client area; it belongs to that window alone.
TEST(RightClick, AClickIsThePressAndReleaseOfOneWindowsClientArea)
{
    // The window 0 of held and up is a filler, since Feed does not read it for those steps.
    const sStep pressA{eStep::Press, A}, releaseA{eStep::Release, A}, held{eStep::Held, 0}, up{eStep::Up, 0};
    struct sCase {
        const char* name;
        std::vector<sStep> steps;
        bool clickOnA;
    } const cases[] = {
        {"its own click", {pressA, held, releaseA}, true},
        {"released with no press the program saw", {releaseA}, false},
        {"a click not asked for, then a release whose press the program never saw", {pressA, releaseA, releaseA},
         false},
        {"a double click's second press", {pressA, releaseA, pressA, releaseA}, true},
        {"pressed on a bar, released on the list", {{eStep::Press, B}, held, releaseA}, false},
        {"pressed on the caption, released on the list", {{eStep::PressFrame, A}, held, releaseA}, false},
        {"pressed on the list, released on its own scroll bar", {pressA, {eStep::ReleaseFrame, A}}, false},
        {"pressed elsewhere unseen, moved in held, released", {held, releaseA}, false},
        {"released over the desktop, then moved in", {pressA, held, up, releaseA}, false},
        {"released over the desktop, seen up, then pressed on the desktop unseen and dragged in",
         {pressA, held, up, held, releaseA},
         false},
        {"released over the desktop, then a press on the tab strip dragged in",
         {pressA, {eStep::Press, B}, held, releaseA},
         false},
        {"released with the left button held", {pressA, {eStep::ReleaseLeftHeld, A}}, false},
        {"a click not asked for, then a press made elsewhere unseen", {pressA, releaseA, held}, false},
        {"a click not asked for, then a press on a bar", {pressA, releaseA, {eStep::Press, B}}, false},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        cRightClick rc;
        Feed(rc, c.steps);
        int x = 0, y = 0;
        // B is asked before A on purpose: a question from the wrong window must get false and also
        // leave the click in place for A's question on the next line.
        EXPECT_FALSE(rc.Take(B, x, y)) << "another window's question";
        EXPECT_EQ(rc.Take(A, x, y), c.clickOnA);
        EXPECT_FALSE(rc.Take(A, x, y)) << "one click, one answer";
    }
}

TEST(RightClick, TheClickCarriesItsReleasePointAndWaitsForItsOwnWindow)
{
    cRightClick rc;
    rc.Press(B, true);
    rc.Release(B, true, false, 40, 50);   // a click on a bar nobody asks about
    int x = 0, y = 0;
    EXPECT_FALSE(rc.Take(A, x, y));
    // A's refused Take has not used up the click, which still waits for B.
    EXPECT_TRUE(rc.Waits(B));
    rc.Press(A, true);                    // the next press ends it
    EXPECT_FALSE(rc.Waits(B));
    rc.Release(A, true, false, 1, 2);
    rc.OtherMessage(false);               // and so does the next mouse message
    EXPECT_FALSE(rc.Waits(A));
    rc.Press(A, true);
    rc.Release(A, true, false, 7, 9);
    ASSERT_TRUE(rc.Take(A, x, y));
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 9);
}
