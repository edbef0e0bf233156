/*
 * Checks how a background layer's record starts out, is read and is written. One table of field
 * values drives the current layout both ways: encoded bytes are loaded and compared with the
 * table, then members set from the table are saved and compared with the same bytes. Versions 60
 * to 62 use a second set of values, to tell the fields that are read from those that keep their
 * defaults.
 */
#include "data/stagebg.h"

#include "tests/support/fieldtable.h"
#include "tests/support/recordio.h"
#include "tests/support/stageencoder.h"

#include <gtest/gtest.h>

TEST(StageBg, Defaults)
{
    cStageBg bg;
    EXPECT_EQ(bg.m_ShownAtStart, 1);
    EXPECT_EQ(bg.m_ColourOn, 0);
    EXPECT_EQ(bg.m_ColourNo, 16);
    EXPECT_DOUBLE_EQ(bg.m_SpeedX, 0.1);
    EXPECT_DOUBLE_EQ(bg.m_SpeedY, 0.1);
    EXPECT_EQ(bg.m_AutoScrollX + bg.m_AutoScrollY, 0);
}

namespace {

// Every field of a background layer with a value of its own, within its
// range, in file order.
const cFieldTable<cStageBg>& BgTable()
{
    using B = cStageBg;
    // Neighbouring switches differ (shown 0 and colourOn 1, autoX 1 and autoY 0), so two of them
    // read in the wrong order fail the comparison.
    static const cFieldTable<B> t = {
        FIELD_SWITCH_AS(B, "shown", m_ShownAtStart, 0), FIELD_SWITCH_AS(B, "colourOn", m_ColourOn, 1),
        FIELD_ROW_AS(B, "colourNo", m_ColourNo, 200), FIELD_SWITCH_AS(B, "inFront", m_InFront, 0),
        FIELD_ROW_AS(B, "speedX", m_SpeedX, -1.25), FIELD_ROW_AS(B, "speedY", m_SpeedY, 640),
        FIELD_SWITCH_AS(B, "autoX", m_AutoScrollX, 1), FIELD_SWITCH_AS(B, "autoY", m_AutoScrollY, 0),
        FIELD_ROW_AS(B, "reserved0", m_Reserved[0], 2.5), FIELD_ROW_AS(B, "reserved1", m_Reserved[1], -3),
    };
    return t;
}

}

TEST(StageBg, CurrentLayoutRoundTrips)
{
    ASSERT_TRUE(TableCovers(BgTable(), LayoutKeys(StageBgFields(), 693)));
    cFieldEncoder e;
    e.Record(StageBgFields(), 693, TableValues(BgTable()), {"bmp\\bg\\sky.bmp"});
    cStageBg bg;
    ASSERT_TRUE(LoadAt(bg, e.bytes, 693));
    EXPECT_TRUE(HoldsTable(bg, BgTable()));
    EXPECT_EQ(bg.m_Bitmap, "bmp\\bg\\sky.bmp");
    EXPECT_EQ(SaveBytes(bg), e.bytes);
    // 10 numbers in 56 bytes and one string.
    EXPECT_EQ(cFieldEncoder::FieldCount(StageBgFields(), 693), 10);
    // The 56 bytes are six 4-byte integers and four doubles, 24 + 32; the last 15 are the path's
    // 14 characters and one byte more.
    EXPECT_EQ(e.bytes.size(), 4u + 56u + 4u + 4u + 15u);

    // Written from the members, each field lands in its own place.
    cStageBg fresh;
    SetTable(fresh, BgTable());
    fresh.m_Bitmap = "bmp\\bg\\sky.bmp";
    EXPECT_EQ(SaveBytes(fresh), e.bytes);
}

TEST(StageBg, OlderVersionsKeepTheDefaultsOfWhatTheyLack)
{
    struct Case {
        uint32_t version;
        int32_t shown, autoX;
        double speedX, reserved;
    };
    // Every field marked in the fixture; what a version lacks keeps its default.
    const Case cases[] = {
        {60, 1, 0, 0.1, 0},
        {61, 1, 1, 2.0, 0},
        {62, 0, 1, 2.0, 4.0},
    };
    // One set serves all three versions, so it has keys of older and newer layouts. Numbers under
    // the old keys must not surface: at 60 m_SpeedX stays 0.1 rather than 55, at 61 m_Reserved[0]
    // stays 0 rather than 77.
    const cFieldValues v = {{"shown", 0}, {"colourOn", 1}, {"colourNo", 30}, {"oldSpeedX", 55}, {"oldSpeedY", 66},
                            {"speedX", 2.0}, {"speedY", 3.0}, {"autoX", 1}, {"autoY", 1},
                            {"oldReserved0", 77}, {"oldReserved1", 88}, {"reserved0", 4.0}, {"reserved1", 5.0}};
    for (const auto& c : cases) {
        cFieldEncoder e;
        e.Record(StageBgFields(), c.version, v, {""});
        cStageBg bg;
        ASSERT_TRUE(LoadAt(bg, e.bytes, static_cast<int32_t>(c.version))) << c.version;
        EXPECT_EQ(bg.m_ShownAtStart, c.shown) << c.version;
        EXPECT_EQ(bg.m_ColourNo, 30) << c.version;
        EXPECT_EQ(bg.m_AutoScrollX, c.autoX) << c.version;
        EXPECT_DOUBLE_EQ(bg.m_SpeedX, c.speedX) << c.version;
        EXPECT_DOUBLE_EQ(bg.m_Reserved[0], c.reserved) << c.version;
    }
}
