// The animation previews of the database window without a window: what the
// player plays for an animation, the frame a set row draws and the limits of
// each sample kind.
#include "editor/project/animepreview.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

cDbAnime Rows(std::initializer_list<std::pair<int, int>> rows)
{
    cDbAnime a;
    a.m_Patterns.clear();
    for (auto [frame, time] : rows) {
        cDbAnimePattern p;
        p.m_Frame = frame;
        p.m_Time = time;
        a.m_Patterns.push_back(p);
    }
    return a;
}

}

TEST(AnimePreview, RowsShowForTheirTimeInTicksThenTheAnimationStartsAgain)
{
    cAnimPlayer player;
    cVector<AnimPattern> patterns;
    patterns.push_back(AnimePlayerPattern(Rows({{0, 2}, {1, 3}})));
    ASSERT_EQ(patterns[0].Count(), 3);
    EXPECT_EQ(patterns[0][2].frame, AnimRestart);
    EXPECT_EQ(patterns[0][2].duration, 0);
    player.SetPatterns(patterns);

    // Runs of equal frames over three rounds: the first run is one tick short,
    // since the frame shown at the load counts as its first tick.
    std::vector<std::pair<int, int>> runs;
    for (int tick = 0; tick < 3 * 30; ++tick) {
        const int frame = player.Step();
        if (runs.empty() || runs.back().first != frame)
            runs.push_back({frame, 0});
        ++runs.back().second;
    }
    const std::vector<std::pair<int, int>> expected = {{0, 11}, {1, 18}, {0, 12}, {1, 18}, {0, 12}, {1, 18}, {0, 1}};
    EXPECT_EQ(runs, expected);
}

TEST(AnimePreview, OnlyTheTwoFlyingAnimationsOfASetShiftByTheFlyingOffset)
{
    const int shifts[] = {AnimeSetRowShift(0, 7), AnimeSetRowShift(1, 7), AnimeSetRowShift(2, 7),
                          AnimeSetRowShift(3, 7)};
    EXPECT_EQ(shifts[0], 0);
    EXPECT_EQ(shifts[1], 0);
    EXPECT_EQ(shifts[2], 7);
    EXPECT_EQ(shifts[3], 7);
    EXPECT_EQ(AnimePreviewFrame(3, AnimeSetRowShift(2, 7), 1), 11);
}

TEST(AnimePreview, EachSampleKindLimitsTheNumberTheStartFrameAndThePicker)
{
    struct sCase {
        int kind;
        int numberMax;
        bool frame;
        int frameMax;
        bool picker;
    } cases[] = {
        {0, 119, false, 0, true},   {1, 119, true, 19, true}, {2, 119, false, 0, true},
        {3, 119, false, 0, true},   {4, 2, true, 239, false}, {9, 119, false, 0, false},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.kind);
        // Three special bitmap entries: the reserved one and two shown.
        const sSampleKindRule r = SampleKindRule(c.kind, 3);
        EXPECT_EQ(r.numberMin, 1);
        EXPECT_EQ(r.numberMax, c.numberMax);
        EXPECT_EQ(r.frameEnabled, c.frame);
        if (c.frame) {
            EXPECT_EQ(r.frameMin, 0);
            EXPECT_EQ(r.frameMax, c.frameMax);
        }
        EXPECT_EQ(r.pickerEnabled, c.picker);
    }
    EXPECT_EQ(SampleKindRule(SampleKindCharaExc, 1).numberMax, 1) << "never an empty range";
}

TEST(AnimePreview, AStoredSampleIsShownWithinTheRangesOfItsKind)
{
    struct sCase {
        const char* what;
        int kind, number, startFrame;
        int shownNumber, shownStartFrame;
    } cases[] = {
        {"a new animation's number 0", 1, 0, 0, 1, 0},
        {"a character in range", 1, 7, 12, 7, 12},
        {"past the character ranges", 1, 300, 25, 119, 19},
        {"a special bitmap past its list", 4, 5, 300, 2, 239},
        {"a block keeps its start frame", 0, 0, 25, 1, 25},
    };
    for (const sCase& c : cases) {
        cDbAnime a;
        a.m_SampleKind = static_cast<uint8_t>(c.kind);
        a.m_SampleNumber = static_cast<int16_t>(c.number);
        a.m_SampleFirstFrame = static_cast<int16_t>(c.startFrame);
        // Three special bitmap entries: the reserved one and two shown.
        const sAnimeSample shown = ShownSample(a, 3);
        EXPECT_EQ(shown.kind, c.kind) << c.what;
        EXPECT_EQ(shown.number, c.shownNumber) << c.what;
        EXPECT_EQ(shown.startFrame, c.shownStartFrame) << c.what;
    }
}
