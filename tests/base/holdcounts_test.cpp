/*
 * Plays lists of takes and releases against cHoldCounts and compares each returned bool with the
 * expected one. A take answers true when the window is present, so that the caller takes it away;
 * a release answers true only when it ends the last hold and one of the holds had taken the window
 * away.
 */
#include "base/holdcounts.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// One step of runs holding windows 1 and 2: a take (with whether the window
// is still present) or a release, and what the counts tell the caller to
// do: take the window away, or give it back.
struct sStep {
    bool take;
    int window;
    bool present;
    bool act;
};

struct sCase {
    const char* what;
    std::vector<sStep> steps;
};

constexpr bool Take = true, Release = false;

}  // namespace

TEST(HoldCounts, AWindowComesBackWithTheLastHoldOnlyWhenAHoldTookIt)
{
    // In the nested run the first take removes window 1 and the second finds it gone. The first
    // release still leaves one hold, so only the second gives the window back. The last case shows
    // that this memory ends with the last hold.
    const sCase cases[] = {
        {"one run", {{Take, 1, true, true}, {Release, 1, false, true}}},
        {"a run nested in another",
         {{Take, 1, true, true}, {Take, 1, false, false}, {Release, 1, false, false}, {Release, 1, false, true}}},
        {"the outer run (both windows) ends before the inner one (window 1)",
         {{Take, 1, true, true}, {Take, 2, true, true}, {Take, 1, false, false}, {Release, 1, false, false},
          {Release, 2, false, true}, {Release, 1, false, true}}},
        {"away before any hold", {{Take, 1, false, false}, {Take, 1, false, false}, {Release, 1, false, false},
                                  {Release, 1, false, false}}},
        {"brought back by its owner under a hold, then held again",
         {{Take, 1, false, false}, {Take, 1, true, true}, {Release, 1, false, false}, {Release, 1, false, true}}},
        {"two windows apart",
         {{Take, 1, true, true}, {Take, 2, false, false}, {Release, 2, false, false}, {Release, 1, false, true}}},
        {"a release without a hold", {{Release, 2, false, false}}},
        {"held anew after coming back",
         {{Take, 1, true, true}, {Release, 1, false, true}, {Take, 1, false, false}, {Release, 1, false, false}}},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Fresh counts for each case, as holds left over from one would change the answers of the
        // next.
        cHoldCounts<int> counts;
        for (size_t i = 0; i < c.steps.size(); ++i) {
            const sStep& s = c.steps[i];
            SCOPED_TRACE(i);
            const bool act = s.take ? counts.Take(s.window, s.present) : counts.Release(s.window);
            EXPECT_EQ(act, s.act);
        }
    }
}
