/*
 * Checks the sword type, which is a file entry with two bitmap paths and a list of frames, and the
 * frame record on its own. Frame and SwordType encode both for any version, and the tests load
 * those bytes and compare the members. Saves are compared with an encoding at DataVersion, and the
 * frame layout also with bytes written by hand.
 */
#include "data/dbswordtype.h"

#include "tests/support/dbencoder.h"
#include "tests/support/recorder.h"

#include <gtest/gtest.h>

using namespace dbtest;

namespace {

// Offsets 1, 2, inversions 3, 4, then 5..10 for the rest.
std::vector<uint8_t> Frame(uint32_t version)
{
    return Encode(SwordFrameFields, version,
                  cValues().N("offsetX", -1).N("offsetY", 2).N("invertX", 0).N("invertY", 1).N("direction", 3)
                      .N("sourceX", 6).N("sourceY", 7).N("width", 8).N("height", 9).N("time", 10));
}

std::vector<uint8_t> SwordType(uint32_t version, int nameFromFile, int frames)
{
    cBytes b;
    b.Add(Encode(SwordTypeFields, version,
                 cValues().S("name", "剣").N("nameFromFile", nameFromFile).S("left", "bmp\\sword\\l.bmp").S("right", "r.bmp")));
    // The frames are encoded for the same version as the record around them, since one version
    // number governs the whole load.
    b.List(std::vector<std::vector<uint8_t>>(static_cast<size_t>(frames), Frame(version)));
    return b.bytes;
}

}

TEST(DbSwordType, NewSwordTypeHasOneFrameShownForOneTenth)
{
    cDbSwordType t;
    ASSERT_EQ(t.m_Frames.Count(), 1);
    const cDbSwordFrame& f = t.m_Frames[0];
    EXPECT_EQ(f.m_OffsetX, 0);
    EXPECT_EQ(f.m_OffsetY, 0);
    EXPECT_EQ(f.m_InvertXRight, 1);
    EXPECT_EQ(f.m_InvertYRight, 0);
    EXPECT_EQ(f.m_Direction, 0);
    EXPECT_STREQ(SwordDirectionNames[f.m_Direction], "前");
    EXPECT_EQ(f.m_SourceX, 0);
    EXPECT_EQ(f.m_SourceY, 0);
    EXPECT_EQ(f.m_Width, 0);
    EXPECT_EQ(f.m_Height, 0);
    EXPECT_EQ(f.m_Time, 1);
    // The first frame of a new sword type differs from a frame made on its own, which has a time
    // of 0.
    EXPECT_EQ(cDbSwordFrame().m_Time, 0);
}

TEST(DbSwordType, DirectionNamesEndWithAnEmptyString)
{
    const char* expected[] = {"前", "後", "上", "下", ""};
    for (int i = 0; i < 5; ++i)
        EXPECT_STREQ(SwordDirectionNames[i], expected[i]);
}

TEST(DbSwordType, SwordFrameIs48Bytes)
{
    cDbSwordFrame f;
    f.m_OffsetX = -1;
    f.m_OffsetY = 2;
    f.m_InvertXRight = 0;
    f.m_InvertYRight = 1;
    f.m_Direction = 3;
    f.m_SourceX = 6;
    f.m_SourceY = 7;
    f.m_Width = 8;
    f.m_Height = 9;
    f.m_Time = 10;
    const std::vector<uint8_t> golden = Hex(
        "0A000000"
        "FFFFFFFF 02000000 00000000 01000000 03000000"
        "06000000 07000000 08000000 09000000 0A000000"
        "00000000");
    // The leading 0A counts the ten numbers and the closing zero word says that a frame has no
    // strings: 4 + 10 * 4 + 4 = 48.
    ASSERT_EQ(golden.size(), 48u);
    EXPECT_EQ(SaveBytes(f), golden);
    EXPECT_EQ(Frame(DataVersion), golden);
}

TEST(DbSwordType, SwordFrameBefore138HasNoInversions)
{
    // The fixture stores the inversions as 0 and 1, the opposite of the values 1 and 0 that a load
    // below 138 leaves. Either outcome can therefore be told apart, and the fields after them show
    // that the shorter layout is read without a shift.
    for (uint32_t version : {137u, 138u}) {
        SCOPED_TRACE(version);
        cDbSwordFrame f;
        ASSERT_TRUE(LoadBytes(f, Frame(version), version));
        EXPECT_EQ(f.m_OffsetX, -1);
        EXPECT_EQ(f.m_OffsetY, 2);
        EXPECT_EQ(f.m_InvertXRight, version < 138 ? 1 : 0);
        EXPECT_EQ(f.m_InvertYRight, version < 138 ? 0 : 1);
        EXPECT_EQ(f.m_Direction, 3);
        EXPECT_EQ(f.m_SourceX, 6);
        EXPECT_EQ(f.m_SourceY, 7);
        EXPECT_EQ(f.m_Width, 8);
        EXPECT_EQ(f.m_Height, 9);
        EXPECT_EQ(f.m_Time, 10);
    }
}

TEST(DbSwordType, OlderVersionsLoadWithTheirFields)
{
    struct Case {
        uint32_t version;
        int nameFromFile;
    } cases[] = {{150, 0}, {151, 0}, {152, 0}, {153, 1}, {693, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        cDbSwordType t;
        ASSERT_TRUE(LoadBytes(t, SwordType(c.version, 1, 2), c.version));
        EXPECT_EQ(t.m_Name, "剣");
        // Stored as 1 in each case, so the 0 expected below 153 is the default.
        EXPECT_EQ(t.m_NameFromFile, c.nameFromFile);
        EXPECT_EQ(t.m_BitmapLeft, "bmp\\sword\\l.bmp");
        EXPECT_EQ(t.m_BitmapRight, "r.bmp");
        ASSERT_EQ(t.m_Frames.Count(), 2);
        EXPECT_EQ(t.m_Frames[1].m_Time, 10);
    }
}

TEST(DbSwordType, IsWrittenInTheFileLayout)
{
    cDbSwordType t;
    t.m_Name = "剣";
    t.m_NameFromFile = 1;
    t.m_BitmapLeft = "bmp\\sword\\l.bmp";
    t.m_BitmapRight = "r.bmp";
    cDbSwordType back;
    ASSERT_TRUE(LoadBytes(back, SwordType(DataVersion, 1, 3), DataVersion));
    // Taking the frames from a loaded record also checks that assigning the list replaces the
    // single frame t started with by all three.
    t.m_Frames = back.m_Frames;
    EXPECT_EQ(SaveBytes(t), SwordType(DataVersion, 1, 3));
}
