/*
 * Tests cEdShot: its layout through the versions, the values derived for older records, the
 * repairs on load and save, and the option tables that go with it. ShotTable supplies a value per
 * field for the encoder and the members, and LoadShot builds a record of a given version from a
 * few named fields and loads it. The effect is checked against a database only while a
 * cDataContextScope is alive, so that test closes its scope before trying the case without one.
 */
#include "data/datacontext.h"
#include "data/edshot.h"
#include "data/nametable.h"
#include "data/shotnames.h"

#include "tests/support/fakecontext.h"
#include "tests/support/fieldencoder.h"
#include "tests/support/fieldtable.h"
#include "tests/support/recordio.h"
#include "tests/support/recorder.h"

#include <gtest/gtest.h>

namespace {

// Every field with a value of its own (kept inside int8; the enlargement
// within its list, the effect within the fake context's ten), in file order,
// so a misplaced field shows.
const cFieldTable<cEdShot>& ShotTable()
{
    using S = cEdShot;
    // The numbers follow file order, except that enlarge takes 3 and formParams[0] takes 27, which
    // keeps enlarge within 1..10 and all values distinct. The effect gets 0 instead of 54 for the
    // same reason. The 64 rows go with a field count of 60, as each of the two arrays of three
    // counts as one field.
    static const cFieldTable<S> t = {
        FIELD_ROW(S, count, 1), FIELD_ROW(S, formation, 2), FIELD_ROW_AS(S, "formParams.0", formParams[0], 27),
        FIELD_ROW_AS(S, "formParams.1", formParams[1], 4), FIELD_ROW_AS(S, "formParams.2", formParams[2], 5),
        FIELD_ROW(S, aimTarget, 6), FIELD_ROW(S, fireDirection, 7), FIELD_ROW(S, aimAtTarget, 8),
        FIELD_ROW(S, angleOffset, 9), FIELD_ROW(S, angleOffsetClone, 10), FIELD_ROW(S, userMirrorRotation, 11),
        FIELD_ROW(S, spreadAngle, 12), FIELD_ROW(S, posByAngle, 13), FIELD_ROW(S, cloneCount, 14),
        FIELD_ROW(S, offsetX, 15), FIELD_ROW(S, offsetXClone, 16), FIELD_ROW(S, offsetY, 17),
        FIELD_ROW(S, offsetYClone, 18), FIELD_ROW(S, mirrorOffsetX, 19), FIELD_ROW(S, mirrorOffsetY, 20),
        FIELD_ROW(S, graphic, 21), FIELD_ROW(S, zOrder, 22), FIELD_ROW(S, transparent, 23),
        FIELD_ROW(S, sameSide, 24), FIELD_ROW(S, side, 25), FIELD_ROW(S, spare1, 26), FIELD_ROW_IN(S, enlarge, 3, 1, 10),
        FIELD_ROW(S, spare2, 28), FIELD_ROW(S, trajectory, 29), FIELD_ROW_AS(S, "trajParams.0", trajParams[0], 30),
        FIELD_ROW_AS(S, "trajParams.1", trajParams[1], 31), FIELD_ROW_AS(S, "trajParams.2", trajParams[2], 32),
        FIELD_ROW(S, autoScrollSync, 33), FIELD_ROW(S, shotSpeed, 34), FIELD_ROW(S, shotSpeedClone, 35),
        FIELD_ROW(S, useAccel, 36), FIELD_ROW(S, accel, 37), FIELD_ROW(S, accelClone, 38), FIELD_ROW(S, reach, 39),
        FIELD_ROW(S, useReach, 40), FIELD_ROW(S, reachClone, 41), FIELD_ROW(S, noVanishAtEnd, 42),
        FIELD_ROW(S, useLifetime, 43), FIELD_ROW(S, lifetime, 44), FIELD_ROW(S, lifetimeClone, 45),
        FIELD_ROW(S, pierceBlock, 46), FIELD_ROW(S, pierceChara, 47), FIELD_ROW(S, pierceBlockChara, 48),
        FIELD_ROW(S, vanishOnShot, 49), FIELD_ROW(S, vanishValue, 50), FIELD_ROW(S, power, 51),
        FIELD_ROW(S, spare3, 52), FIELD_ROW(S, impact, 53), FIELD_ROW_IN(S, effect, 0, 0, 9), FIELD_ROW(S, itemPalette, 55),
        FIELD_ROW(S, itemIndex, 56), FIELD_ROW(S, blockSummonMode, 57), FIELD_ROW(S, failOnHero, 58),
        FIELD_ROW(S, failOnEnemy, 59), FIELD_ROW(S, summonPalette, 60), FIELD_ROW(S, summonIndex, 61),
        FIELD_ROW(S, summonSideMode, 62), FIELD_ROW(S, zeroScore, 63), FIELD_ROW(S, reverseFacing, 64),
    };
    return t;
}

cFieldValues Distinct()
{
    return TableValues(ShotTable());
}

// Uses EXPECT_TRUE because the ASSERT macros need a function that returns void. After a failed
// load the shot is returned as it is, and the caller's own checks go on.
cEdShot LoadShot(uint32_t version, const cFieldValues& v)
{
    cEdShot s;
    EXPECT_TRUE(LoadAt(s, EncodeShot(version, v), static_cast<int32_t>(version))) << version;
    return s;
}

}

TEST(EdShot, NewRecordHasItsDefaultsAnd93ValueBytes)
{
    cEdShot s;
    EXPECT_EQ(s.userMirrorRotation, 1);
    EXPECT_EQ(s.mirrorOffsetX, 1);
    EXPECT_EQ(s.mirrorOffsetY, 0);
    EXPECT_EQ(s.sameSide, 1);
    EXPECT_EQ(s.enlarge, 1);
    EXPECT_EQ(s.count, 0);
    std::vector<uint8_t> bytes = SaveBytes(s);
    // Field count, 93 value bytes and string count; the byte checked next is the low byte of the
    // field count.
    ASSERT_EQ(bytes.size(), 4u + 93u + 4u);
    EXPECT_EQ(bytes[0], 60);
}

TEST(EdShot, CurrentLayoutRoundTripsEveryField)
{
    const cFieldValues v = Distinct();
    std::vector<uint8_t> bytes = EncodeShot(693, v);
    cEdShot s;
    ASSERT_TRUE(TableCovers(ShotTable(), LayoutKeys(ShotFields(), 693)));
    ASSERT_TRUE(LoadAt(s, bytes, 693));
    EXPECT_TRUE(HoldsTable(s, ShotTable()));
    EXPECT_EQ(SaveBytes(s), bytes);
    cEdShot copy = s;
    EXPECT_EQ(SaveBytes(copy), bytes);

    // Written from the members, each field lands in its own place.
    cEdShot fresh;
    // Tests the save without the load, so the same mistake in both cannot hide.
    SetTable(fresh, ShotTable());
    EXPECT_EQ(SaveBytes(fresh), bytes);
}

TEST(EdShot, FieldCountsByVersion)
{
    // Each step is given from both sides: one field arrives at 158, 197, 211, 636 and 671, and
    // three at 213, the acceleration group.
    const std::pair<uint32_t, int> counts[] = {{157, 52}, {158, 53}, {196, 53}, {197, 54}, {210, 54}, {211, 55},
                                               {212, 55}, {213, 58}, {635, 58}, {636, 59}, {670, 59}, {671, 60}};
    for (auto [version, fields] : counts) {
        EXPECT_EQ(cFieldEncoder::FieldCount(ShotFields(), version), fields) << version;
        // The record reads exactly the bytes of that version's layout.
        cEdShot s;
        EXPECT_TRUE(LoadAt(s, EncodeShot(version, Distinct()), static_cast<int32_t>(version))) << version;
        // This is the last field in file order, so it comes out right only if everything before it
        // was read with the proper width.
        EXPECT_EQ(s.reverseFacing, Distinct().at("reverseFacing")) << version;
    }
}

// One stored record and the single field to look at after the load. The member pointer lets one
// loop check different fields, provided they are int8_t.
struct ShotUpgradeCase {
    uint32_t version;
    cFieldValues stored;
    int8_t cEdShot::*field;
    int expected;
};

TEST(EdShot, UpgradesOnBothSidesOfEachThreshold)
{
    // Before 197 failOnEnemy copies failOnHero, and before 636 pierceBlockChara copies
    // pierceChara. Up to 211 autoScrollSync is derived from the trajectory, 1 for 4, 5 and 7 and 0
    // for 3 and 8, even though 211 already stores the field; from 212 the stored value counts. An
    // aimTarget of 2 becomes 0 at 670 and stays at 671. Where a case names a field its version
    // lacks, the encoder leaves it out.
    const ShotUpgradeCase cases[] = {
        {157, {{"userMirrorRotation", 1}}, &cEdShot::userMirrorRotation, 0},
        {158, {{"userMirrorRotation", 1}}, &cEdShot::userMirrorRotation, 1},
        {196, {{"failOnHero", 1}}, &cEdShot::failOnEnemy, 1},
        {196, {{"failOnHero", 0}, {"failOnEnemy", 1}}, &cEdShot::failOnEnemy, 0},
        {197, {{"failOnHero", 1}, {"failOnEnemy", 0}}, &cEdShot::failOnEnemy, 0},
        {210, {{"trajectory", 4}}, &cEdShot::autoScrollSync, 1},
        {211, {{"trajectory", 5}, {"autoScrollSync", 0}}, &cEdShot::autoScrollSync, 1},
        {211, {{"trajectory", 7}}, &cEdShot::autoScrollSync, 1},
        {211, {{"trajectory", 8}, {"autoScrollSync", 1}}, &cEdShot::autoScrollSync, 0},
        {211, {{"trajectory", 3}, {"autoScrollSync", 1}}, &cEdShot::autoScrollSync, 0},
        {212, {{"trajectory", 5}, {"autoScrollSync", 0}}, &cEdShot::autoScrollSync, 0},
        {212, {{"trajectory", 8}, {"autoScrollSync", 1}}, &cEdShot::autoScrollSync, 1},
        {213, {{"useAccel", 1}}, &cEdShot::useAccel, 1},
        {635, {{"pierceChara", 1}}, &cEdShot::pierceBlockChara, 1},
        {635, {{"pierceChara", 0}, {"pierceBlockChara", 1}}, &cEdShot::pierceBlockChara, 0},
        {636, {{"pierceChara", 1}, {"pierceBlockChara", 0}}, &cEdShot::pierceBlockChara, 0},
        {670, {{"aimTarget", 2}}, &cEdShot::aimTarget, 0},
        {671, {{"aimTarget", 2}}, &cEdShot::aimTarget, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LoadShot(c.version, c.stored).*c.field, c.expected) << "version " << c.version;
}

TEST(EdShot, AccelerationIsClearedBefore213)
{
    // A 212 record has no acceleration fields; values from before the load are cleared.
    cEdShot s;
    // Nonzero on purpose: on a new shot, a load that left these fields alone could not be told
    // from one that clears them.
    s.useAccel = 1;
    s.accel = 5;
    s.accelClone = 6;
    ASSERT_TRUE(LoadAt(s, EncodeShot(212, {}), 212));
    EXPECT_EQ(s.useAccel, 0);
    EXPECT_EQ(s.accel, 0);
    EXPECT_EQ(s.accelClone, 0);
    s = LoadShot(213, {{"useAccel", 1}, {"accel", -7}, {"accelClone", 3}});
    EXPECT_EQ(s.accel, -7);
    EXPECT_EQ(s.accelClone, 3);
}

TEST(EdShot, EnlargementBelowOneIsSavedAsOne)
{
    for (int stored : {0, -3}) {
        cEdShot s;
        s.enlarge = static_cast<int8_t>(stored);
        cEdShot back;
        // Saving also corrects the shot being saved, which is why s is checked along with the copy
        // read back.
        ASSERT_TRUE(LoadAt(back, SaveBytes(s), 693));
        EXPECT_EQ(back.enlarge, 1);
        EXPECT_EQ(s.enlarge, 1);
    }
    // The load makes the same repair by itself, for bytes that were stored with 0; 10 is the top
    // of the range and stays.
    EXPECT_EQ(LoadShot(693, {{"enlarge", 0}}).enlarge, 1);
    EXPECT_EQ(LoadShot(693, {{"enlarge", 10}}).enlarge, 10);
}

TEST(EdShot, EffectOutsideTheKnownEffectListBecomesNone)
{
    cFakeContext fake;
    // Five effects make 0 to 4 known: 4 stays, while 5 and -1 become 0.
    fake.db.counts[DbEffect] = 5;
    {
        cDataContextScope scope(fake.context);
        EXPECT_EQ(LoadShot(693, {{"effect", 5}}).effect, 0);
        EXPECT_EQ(LoadShot(693, {{"effect", 4}}).effect, 4);
        EXPECT_EQ(LoadShot(693, {{"effect", -1}}).effect, 0);
        cEdShot s;
        s.effect = 9;
        // Called for its side effect, as the save repairs the member in place.
        SaveBytes(s);
        EXPECT_EQ(s.effect, 0);
    }
    // Without a database nothing is known to be outside: the reference stays.
    EXPECT_EQ(LoadShot(693, {{"effect", 500}}).effect, 500);
}

TEST(EdShot, EqualityComparesEveryParameterOfTheArrays)
{
    cEdShot a, b;
    EXPECT_TRUE(cEdShot::Equals(a, b));
    b.formParams[2] = 1;
    EXPECT_FALSE(cEdShot::Equals(a, b));
    // Undoes the previous change, so each comparison depends on one differing value alone.
    b = a;
    b.trajParams[1] = 1;
    EXPECT_FALSE(cEdShot::Equals(a, b));
    b = a;
    b.spare3 = 1;
    EXPECT_FALSE(cEdShot::Equals(a, b));
}

TEST(EdShot, TruncatedRecordFails)
{
    EXPECT_TRUE(EveryPrefixFails<cEdShot>(EncodeShot(693, Distinct()), 693));
}

TEST(EdShot, OptionListsAndParameterTables)
{
    // The lists are indexed by the stored value, so their lengths have to match the counts or a
    // choice would have no name.
    EXPECT_EQ(NameCount(ShotPatternNames), ShotPatternCount);
    EXPECT_EQ(NameCount(TrajectoryNames), TrajectoryCount);
    EXPECT_EQ(NameCount(ShotTargetNames), 3);
    EXPECT_EQ(NameCount(BlockSummonModeNames), 3);
    EXPECT_EQ(NameCount(SummonPaletteNames), 2);
    EXPECT_EQ(NameCount(SummonCommonPaletteNames), 1);
    EXPECT_EQ(NameCount(SummonSideNames), 3);
    // The first index is the pattern or trajectory, the second the parameter. Samples from several
    // rows show a row that was dropped or moved, and the empty entries mark parameters that a
    // choice does not use.
    EXPECT_STREQ(ShotPatternParams[2][0].label, "角度");
    EXPECT_EQ(ShotPatternParams[2][0].defaultValue, 30);
    EXPECT_EQ(ShotPatternParams[3][1].minimum, 1);
    EXPECT_EQ(ShotPatternParams[3][1].maximum, 50);
    EXPECT_TRUE(ShotPatternParams[4][0].IsEmpty());
    EXPECT_EQ(ShotPatternParams[5][0].defaultValue, 6);
    EXPECT_EQ(TrajectoryParams[4][1].defaultValue, 999);
    EXPECT_STREQ(TrajectoryParams[7][2].label, "対象勢力");
    EXPECT_EQ(TrajectoryParams[8][2].maximum, 359);
    EXPECT_TRUE(TrajectoryParams[0][0].IsEmpty());
    EXPECT_TRUE(TrajectoryParams[9][1].IsEmpty());
    // Runs over every trajectory, so both edges are covered: 3 and 8 are not homing, 4 and 7 are.
    // These are the same numbers that decide autoScrollSync for records up to 211.
    for (int i = 0; i < TrajectoryCount; ++i)
        EXPECT_EQ(IsHomingTrajectory(i), i >= 4 && i <= 7);
}
