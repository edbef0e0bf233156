/*
 * Checks the defaults of effects and their frames, their bytes in the current layout and their
 * loading from older versions. The helper Effect encodes the record's fields and then its frames
 * as a nested list, both at the same version, for use as input or as the expected output.
 */
#include "data/dbeffect.h"

#include "tests/support/dbencoder.h"
#include "tests/support/recorder.h"

#include <gtest/gtest.h>

using namespace dbtest;

namespace {

std::vector<uint8_t> Effect(uint32_t version, int nameFromFile, const std::vector<std::pair<int, int>>& frames)
{
    cBytes b;
    b.Add(Encode(EffectFields, version,
                 cValues().S("name", "爆発").N("nameFromFile", nameFromFile).S("file", "bmp\\effect\\bomb.bmp")
                     .N("cellWidth", 48).N("cellHeight", 64).N("enlarge", 1)));
    std::vector<std::vector<uint8_t>> encoded;
    for (auto [frame, time] : frames)
        encoded.push_back(Encode(EffectFrameFields, version, cValues().N("frame", frame).N("time", time)));
    b.List(encoded);
    return b.bytes;
}

}

TEST(DbEffect, NewEffectHasCellsOf32AndNoFrames)
{
    cDbEffect e;
    EXPECT_EQ(e.m_CellWidth, 32);
    EXPECT_EQ(e.m_CellHeight, 32);
    EXPECT_EQ(e.m_AllowEnlarge, 0);
    EXPECT_EQ(e.m_NameFromFile, 0);
    EXPECT_EQ(e.m_Frames.Count(), 0);
    EXPECT_EQ(cDbEffectFrame().m_Time, 1);
}

TEST(DbEffect, FrameIs16BytesAndEffectFollowsTheFileLayout)
{
    cDbEffectFrame f;
    // 640 is 0x0280 and is stored as 80 02; 999 is 0x03E7 and is stored as E7 03. Both need more
    // than one byte, so a narrower field would show.
    f.m_Frame = 640;
    f.m_Time = 999;
    EXPECT_EQ(SaveBytes(f), Hex("02000000 80020000 E7030000 00000000"));

    cDbEffect e;
    e.m_Name = "爆発";
    e.m_NameFromFile = 1;
    e.m_File = "bmp\\effect\\bomb.bmp";
    e.m_CellWidth = 48;
    e.m_CellHeight = 64;
    e.m_AllowEnlarge = 1;
    e.m_Frames.Resize(2);
    // The time of this frame is not set, so the expected pair {3, 1} also checks that Resize gives
    // new frames the default time 1.
    e.m_Frames[0].m_Frame = 3;
    e.m_Frames[1].m_Frame = 4;
    e.m_Frames[1].m_Time = 5;
    EXPECT_EQ(SaveBytes(e), Effect(DataVersion, 1, {{3, 1}, {4, 5}}));
}

TEST(DbEffect, OlderVersionsLoadWithTheirFields)
{
    // The flag is passed as 1 in each case but comes back as 1 only at 153; the three older
    // versions give 0. The cell sizes, the enlarge setting and the frame must load at all four.
    struct Case {
        uint32_t version;
        int nameFromFile;
    } cases[] = {
        {150, 0},  // numbers: cell width, cell height, allow enlarging
        {151, 0},
        {152, 0},
        {153, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        cDbEffect e;
        ASSERT_TRUE(LoadBytes(e, Effect(c.version, 1, {{7, 2}}), c.version));
        EXPECT_EQ(e.m_Name, "爆発");
        EXPECT_EQ(e.m_File, "bmp\\effect\\bomb.bmp");
        EXPECT_EQ(e.m_NameFromFile, c.nameFromFile);
        EXPECT_EQ(e.m_CellWidth, 48);
        EXPECT_EQ(e.m_CellHeight, 64);
        EXPECT_EQ(e.m_AllowEnlarge, 1);
        ASSERT_EQ(e.m_Frames.Count(), 1);
        EXPECT_EQ(e.m_Frames[0].m_Frame, 7);
        EXPECT_EQ(e.m_Frames[0].m_Time, 2);
        EXPECT_EQ(SaveBytes(e), Effect(DataVersion, c.nameFromFile, {{7, 2}}));
    }
}
