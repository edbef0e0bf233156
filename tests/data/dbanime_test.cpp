/*
 * Checks that animation sets, their animations and their frame patterns start with the right
 * defaults, are written byte for byte in the file layout and load from older versions. The helpers
 * Pattern, Anime and AnimeSet build such bytes from the inside out, each nesting the one before as
 * a list. The tests pass the result to LoadBytes or compare it with SaveBytes. A load may have to
 * add, cut or rename animations, because a set is to hold four of them whatever the file says.
 */
#include "data/dbanimeset.h"

#include "tests/support/dbencoder.h"
#include "tests/support/recorder.h"

#include <gtest/gtest.h>

using namespace dbtest;

namespace {

std::vector<uint8_t> Pattern(int frame, int time, int run, uint32_t version = DataVersion)
{
    return Encode(AnimePatternFields, version, cValues().N("frame", frame).N("time", time).N("run", run));
}

// The sample defaults 0, 1 and 0 equal those of a new animation, so callers give them just where
// they differ. The version decides which of the fields end up in the bytes.
std::vector<uint8_t> Anime(uint32_t version, const std::string& name, const std::vector<std::vector<uint8_t>>& patterns,
                           int sampleNumber = 0, int sampleKind = 1, int sampleFirst = 0)
{
    cBytes b;
    b.Add(Encode(AnimeFields, version,
                 cValues().S("name", name).N("sampleNumber", sampleNumber).N("sampleKind", sampleKind).N("sampleFirst", sampleFirst)));
    b.List(patterns);
    return b.bytes;
}

std::vector<uint8_t> AnimeSet(uint32_t version, const std::string& name, int invincible, int block, int fly,
                              const std::vector<std::string>& animeNames)
{
    cBytes b;
    b.Add(Encode(AnimeSetFields, version, cValues().S("name", name).N("invincible", invincible).N("block", block).N("fly", fly)));
    // Each animation gets one pattern with frame 0 and time 1, as a new animation has, so stored
    // and added animations can be checked alike for one pattern.
    std::vector<std::vector<uint8_t>> animes;
    for (const std::string& n : animeNames)
        animes.push_back(Anime(version, n, {Pattern(0, 1, 0, version)}));
    b.List(animes);
    return b.bytes;
}

}

TEST(DbAnime, DefaultAnimationSetHasFourNamedAnimationsOfOneFrame)
{
    cDbAnimeSet set;
    EXPECT_EQ(set.m_InvincibleShift, 4);
    EXPECT_EQ(set.m_BlockShift, 8);
    EXPECT_EQ(set.m_FlyShift, 0);
    ASSERT_EQ(set.m_Animes.Count(), 4);
    const char* names[] = {"立ち", "立ち移動", "飛行", "飛行移動"};
    for (int i = 0; i < 4; ++i) {
        const cDbAnime& a = set.m_Animes[i];
        EXPECT_EQ(a.m_Name, names[i]);
        EXPECT_EQ(a.m_SampleKind, 1);
        EXPECT_EQ(a.m_SampleNumber, 0);
        EXPECT_EQ(a.m_SampleFirstFrame, 0);
        ASSERT_EQ(a.m_Patterns.Count(), 1);
        EXPECT_EQ(a.m_Patterns[0].m_Frame, 0);
        EXPECT_EQ(a.m_Patterns[0].m_Time, 1);
        EXPECT_EQ(a.m_Patterns[0].m_RunCommand, 0);
    }
}

TEST(DbAnime, AnimationWithEmptyNameAndTwoPatternsIs61Bytes)
{
    cDbAnime a;
    // Two different bytes show the byte order: 0x0102 is stored as 02 01. The first frame -2 is
    // stored as FE FF and must come back signed, not as 65534.
    a.m_SampleNumber = 0x0102;
    a.m_SampleKind = 4;
    a.m_SampleFirstFrame = -2;
    a.m_Patterns.Resize(2);
    a.m_Patterns[0].m_Frame = 7;
    a.m_Patterns[0].m_Time = 30;
    a.m_Patterns[1].m_Frame = 8;
    a.m_Patterns[1].m_RunCommand = 1;
    const std::vector<uint8_t> golden = Hex(
        "03000000"             // three numbers
        "0201" "04" "FEFF"     // int16 sample number, uint8 kind, int16 first frame
        "01000000" "01000000"  // one string: empty name
        "02000000"             // two patterns of 20 bytes
        "03000000" "07000000" "1E000000" "00000000" "00000000"
        "03000000" "08000000" "01000000" "01000000" "00000000");
    // The number count takes 4 bytes, the packed sample fields 5, the string part 8, the pattern
    // count 4 and the two patterns 40, which makes 61.
    ASSERT_EQ(golden.size(), 61u);
    EXPECT_EQ(SaveBytes(a), golden);
    cDbAnime back;
    ASSERT_TRUE(LoadBytes(back, golden, DataVersion));
    EXPECT_EQ(back.m_SampleFirstFrame, -2);
    EXPECT_EQ(back.m_Patterns[1].m_RunCommand, 1);
    EXPECT_EQ(SaveBytes(back), golden);
}

TEST(DbAnime, AnimationSetIsWrittenInTheFileLayout)
{
    cDbAnimeSet set;
    set.m_Name = "勇者";
    // Three different values, so a swap of two shifts would show in the bytes.
    set.m_InvincibleShift = 11;
    set.m_BlockShift = 12;
    set.m_FlyShift = 13;
    set.m_Animes[1].m_SampleNumber = 5;
    set.m_Animes[1].m_Patterns[0].m_Frame = 9;

    cBytes expected;
    expected.Add(Encode(AnimeSetFields, DataVersion,
                        cValues().S("name", "勇者").N("invincible", 11).N("block", 12).N("fly", 13)));
    expected.List({Anime(DataVersion, "立ち", {Pattern(0, 1, 0)}), Anime(DataVersion, "立ち移動", {Pattern(9, 1, 0)}, 5),
                   Anime(DataVersion, "飛行", {Pattern(0, 1, 0)}), Anime(DataVersion, "飛行移動", {Pattern(0, 1, 0)})});
    EXPECT_EQ(SaveBytes(set), expected.bytes);
}

TEST(DbAnime, SampleFieldsArriveWithVersion55)
{
    // The stored record is built with 7, 3 and 9 in both cases, but the layout of version 54 has
    // no place for them, so 0, 1 and 0 remain.
    struct Case {
        uint32_t version;
        int number, kind, first;
    } cases[] = {
        {54, 0, 1, 0},  // no sample in the file: the defaults
        {55, 7, 3, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        cDbAnime a;
        ASSERT_TRUE(LoadBytes(a, Anime(c.version, "歩き", {Pattern(2, 3, 1, c.version)}, 7, 3, 9), c.version));
        EXPECT_EQ(a.m_Name, "歩き");
        EXPECT_EQ(a.m_SampleNumber, c.number);
        EXPECT_EQ(a.m_SampleKind, c.kind);
        EXPECT_EQ(a.m_SampleFirstFrame, c.first);
        ASSERT_EQ(a.m_Patterns.Count(), 1);
        EXPECT_EQ(a.m_Patterns[0].m_Frame, 2);
        EXPECT_EQ(a.m_Patterns[0].m_Time, 3);
        EXPECT_EQ(a.m_Patterns[0].m_RunCommand, 1);
        // Saved in the current layout whatever it was read from.
        EXPECT_EQ(SaveBytes(a), Anime(DataVersion, "歩き", {Pattern(2, 3, 1)}, c.number, c.kind, c.first));
    }
}

TEST(DbAnime, AnimationSetUpgradesAndKeepsFourAnimations)
{
    const std::vector<std::string> two = {"立ち", "立ち移動"};
    const std::vector<std::string> other = {"A", "B", "C", "D"};
    const std::vector<std::string> five = {"A", "B", "C", "D", "E"};
    // Missing animations are added and extra ones dropped. Before 128, entries 2 and 3 get the
    // names 飛行 and 飛行移動 even if the file calls them C and D, while 0 and 1 keep A and B. At 693
    // names are left alone: a lone A is followed by three unnamed animations, and of five the E is
    // lost.
    struct Case {
        uint32_t version;
        std::vector<std::string> stored;
        int expectedFly;
        std::vector<std::string> expected;
    } cases[] = {
        // Before 119: no flying shift, and only two animations.
        {118, two, 0, {"立ち", "立ち移動", "飛行", "飛行移動"}},
        {119, two, 6, {"立ち", "立ち移動", "飛行", "飛行移動"}},
        // Before 128 the flying animations are renamed.
        {125, other, 6, {"A", "B", "飛行", "飛行移動"}},
        {127, other, 6, {"A", "B", "飛行", "飛行移動"}},
        {128, other, 6, {"A", "B", "C", "D"}},
        // A damaged current file still gives four animations.
        {693, five, 6, {"A", "B", "C", "D"}},
        {693, {"A"}, 6, {"A", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        cDbAnimeSet set;
        ASSERT_TRUE(LoadBytes(set, AnimeSet(c.version, "S", 1, 2, 6, c.stored), c.version));
        EXPECT_EQ(set.m_Name, "S");
        EXPECT_EQ(set.m_InvincibleShift, 1);
        EXPECT_EQ(set.m_BlockShift, 2);
        EXPECT_EQ(set.m_FlyShift, c.expectedFly);
        ASSERT_EQ(set.m_Animes.Count(), 4);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(set.m_Animes[i].m_Name, c.expected[static_cast<size_t>(i)]) << i;
            EXPECT_EQ(set.m_Animes[i].m_Patterns.Count(), 1);
        }
    }
}

TEST(DbAnime, CopiesHoldTheirOwnPatterns)
{
    cDbAnimeSet a;
    a.m_Animes[0].m_Patterns[0].m_Frame = 3;
    cDbAnimeSet b(a);
    // Changed after the copy was made: if the two sets shared their nested lists, the pattern in a
    // would now read 4 instead of 3.
    b.m_Animes[0].m_Patterns[0].m_Frame = 4;
    cDbAnimeSet c;
    c = b;
    EXPECT_EQ(a.m_Animes[0].m_Patterns[0].m_Frame, 3);
    EXPECT_EQ(c.m_Animes[0].m_Patterns[0].m_Frame, 4);
    EXPECT_EQ(SaveBytes(b), SaveBytes(c));
}
