/*
 * Checks the defaults of a cDbCharaExc, its bytes in the current layout and its loading from older
 * versions. The helper CharaExc encodes the same record for a given version, to serve both as
 * input for LoadBytes and as the expected result of SaveBytes.
 */
#include "data/dbcharaexc.h"

#include "tests/support/dbencoder.h"
#include "tests/support/recorder.h"

#include <gtest/gtest.h>

using namespace dbtest;

namespace {

std::vector<uint8_t> CharaExc(uint32_t version, int nameFromFile, int giant, int giantSize)
{
    return Encode(CharaExcFields, version,
                  cValues().S("name", "巨人").S("file", "bmp\\chara_sp\\a.bmp").N("nameFromFile", nameFromFile)
                      .N("giant", giant).N("giantSize", giantSize));
}

}

TEST(DbCharaExc, NewEntryIsNoGiantOfSizeTwo)
{
    cDbCharaExc e;
    EXPECT_EQ(e.m_Giant, 0);
    EXPECT_EQ(e.m_GiantSize, 2);
    EXPECT_EQ(e.m_NameFromFile, 0);
    EXPECT_EQ(e.m_Name, "");
    EXPECT_EQ(e.m_File, "");
}

TEST(DbCharaExc, IsWrittenInTheFileLayout)
{
    cDbCharaExc e;
    e.m_Name = "巨人";
    e.m_File = "bmp\\chara_sp\\a.bmp";
    // Each number its own value, so that two read or written in each
    // other's place show.
    e.m_NameFromFile = 0;
    e.m_Giant = 1;
    e.m_GiantSize = 10;  // the window's "×100"
    EXPECT_EQ(SaveBytes(e), CharaExc(DataVersion, 0, 1, 10));
    cDbCharaExc back;
    ASSERT_TRUE(LoadBytes(back, CharaExc(DataVersion, 0, 1, 10), DataVersion));
    EXPECT_EQ(back.m_NameFromFile, 0);
    EXPECT_EQ(back.m_Giant, 1);
    EXPECT_EQ(back.m_GiantSize, 10);
    EXPECT_EQ(back.m_Name, "巨人");
    EXPECT_EQ(back.m_File, "bmp\\chara_sp\\a.bmp");
    // Three numbers (0, 0 and the size 2), then two strings. An empty string takes four bytes that
    // hold 1, not 0.
    const std::vector<uint8_t> empty = Hex("03000000 00000000 00000000 02000000 02000000 01000000 01000000");
    cDbCharaExc fresh;
    EXPECT_EQ(SaveBytes(fresh), empty);
}

TEST(DbCharaExc, OlderVersionsLoadWithTheirFields)
{
    // The record is built with 1, 1 and 7 each time, and the columns tell what is left after
    // loading. The first number counts from 153 on, the giant fields in the case of 172; until
    // then they keep 0 and 2, and saving writes those defaults in the current layout.
    struct Case {
        uint32_t version;
        int nameFromFile, giant, giantSize;
    } cases[] = {
        {151, 0, 0, 2},  // no numbers at all
        {152, 0, 0, 2},  // the stored flag is dropped
        {153, 1, 0, 2},
        {160, 1, 0, 2},
        {171, 1, 0, 2},
        {172, 1, 1, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        cDbCharaExc e;
        ASSERT_TRUE(LoadBytes(e, CharaExc(c.version, 1, 1, 7), c.version));
        EXPECT_EQ(e.m_Name, "巨人");
        EXPECT_EQ(e.m_File, "bmp\\chara_sp\\a.bmp");
        EXPECT_EQ(e.m_NameFromFile, c.nameFromFile);
        EXPECT_EQ(e.m_Giant, c.giant);
        EXPECT_EQ(e.m_GiantSize, c.giantSize);
        EXPECT_EQ(SaveBytes(e), CharaExc(DataVersion, c.nameFromFile, c.giant, c.giantSize));
    }
}
