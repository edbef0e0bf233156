/*
 * Tests cEdMove, whose layout grew from 28 fields in version 157 to 32 in 162. MoveTable supplies
 * a distinct value per field, both for the encoder and for the members, and the version test loads
 * older layouts to see which fields are read and which are cleared. Defaults, comparison and
 * cut-off records are checked separately.
 */
#include "data/edmove.h"

#include "tests/support/fieldencoder.h"
#include "tests/support/fieldtable.h"
#include "tests/support/recordio.h"
#include "tests/support/recorder.h"

#include <gtest/gtest.h>

namespace {

// Every field with a value of its own, in file order, so a misplaced field shows.
const cFieldTable<cEdMove>& MoveTable()
{
    using M = cEdMove;
    // The integers run from 1 to 31 in file order, so a wrong value tells which field was read
    // instead. The one fraction, 2.5, is exact in binary and can be compared without a tolerance.
    static const cFieldTable<M> t = {
        FIELD_ROW(M, aimMode, 1), FIELD_ROW(M, direction, 2), FIELD_ROW(M, angle, 3), FIELD_ROW(M, angleClone, 4),
        FIELD_ROW(M, mirrorRotation, 5), FIELD_ROW(M, useTargetX, 6), FIELD_ROW(M, useTargetY, 7),
        FIELD_ROW(M, targetX, 8), FIELD_ROW(M, targetY, 9), FIELD_ROW(M, targetXDot, 10),
        FIELD_ROW(M, targetYDot, 11), FIELD_ROW(M, coordBase, 12), FIELD_ROW(M, untilTarget, 13),
        FIELD_ROW(M, noHorizontal, 14), FIELD_ROW(M, noVertical, 15), FIELD_ROW(M, mirrorX, 16),
        FIELD_ROW(M, mirrorY, 17), FIELD_ROW(M, reverseOnTurn, 18), FIELD_ROW(M, antiJitter, 19),
        FIELD_ROW(M, keepFacing, 20), FIELD_ROW(M, speedMode, 21), FIELD_ROW(M, speed, 22),
        FIELD_ROW(M, speedClone, 23), FIELD_ROW(M, distance, 24), FIELD_ROW(M, distanceClone, 25),
        FIELD_ROW(M, distanceUnit, 26), FIELD_ROW(M, radius, 27), FIELD_ROW(M, radiusClone, 28),
        FIELD_ROW(M, inertia, 29), FIELD_ROW(M, maxSpeed, 30), FIELD_ROW(M, turnSpeedFactor, 2.5),
        FIELD_ROW(M, noMoveAnime, 31),
    };
    return t;
}

cFieldValues Distinct()
{
    return TableValues(MoveTable());
}

}

TEST(EdMove, NewRecordHasItsDefaultsAnd52ValueBytes)
{
    cEdMove m;
    EXPECT_EQ(m.speed, 10);
    EXPECT_EQ(m.mirrorRotation, 1);
    EXPECT_EQ(m.useTargetX, 1);
    EXPECT_EQ(m.useTargetY, 1);
    EXPECT_EQ(m.untilTarget, 1);
    EXPECT_EQ(m.mirrorX, 1);
    EXPECT_EQ(m.mirrorY, 0);
    EXPECT_EQ(m.reverseOnTurn, 1);
    EXPECT_EQ(m.turnSpeedFactor, 1.0);
    EXPECT_EQ(m.angle, 0);
    std::vector<uint8_t> bytes = SaveBytes(m);
    // Field count, value bytes and string count; the first byte is the low byte of the field
    // count.
    ASSERT_EQ(bytes.size(), 4u + 52u + 4u);
    EXPECT_EQ(bytes[0], 32);
}

TEST(EdMove, CurrentLayoutRoundTrips)
{
    std::vector<uint8_t> bytes = EncodeMove(693, Distinct());
    cEdMove m;
    ASSERT_TRUE(TableCovers(MoveTable(), LayoutKeys(MoveFields(), 693)));
    ASSERT_TRUE(LoadAt(m, bytes, 693));
    EXPECT_TRUE(HoldsTable(m, MoveTable()));
    EXPECT_EQ(SaveBytes(m), bytes);

    // Written from the members, each field lands in its own place.
    cEdMove fresh;
    // Bypasses the load, so a misplacement shared by load and save cannot cancel itself out.
    SetTable(fresh, MoveTable());
    EXPECT_EQ(SaveBytes(fresh), bytes);
}

TEST(EdMove, FieldCountsAndUpgradesByVersion)
{
    struct Case {
        uint32_t version;
        int fields;
        int mirrorRotation, distanceUnit, keepFacing, noMoveAnime;
    };
    // Stored values are all 1 for the gated fields; absent or upgraded ones read 0.
    const Case cases[] = {
        {157, 28, 0, 0, 0, 0},
        {158, 29, 1, 0, 0, 0},
        {159, 30, 1, 1, 0, 0},
        {160, 30, 1, 1, 0, 0},
        {161, 30, 1, 1, 0, 0},
        {162, 32, 1, 1, 1, 1},
    };
    for (const auto& c : cases) {
        // The same values serve every version, as the encoder writes only the fields of the layout
        // asked for. The speed lies behind keepFacing and the radius behind distanceUnit, so a
        // gated field read or skipped wrongly would shift them.
        cFieldValues v = {{"mirrorRotation", 1}, {"distanceUnit", 1}, {"keepFacing", 1}, {"noMoveAnime", 1},
                          {"speed", 33}, {"radius", 4}};
        // Checks the layout before the load, so a wrong field count is told apart from a wrong
        // upgrade.
        ASSERT_EQ(cFieldEncoder::FieldCount(MoveFields(), c.version), c.fields);
        cEdMove m;
        ASSERT_TRUE(LoadAt(m, EncodeMove(c.version, v), static_cast<int32_t>(c.version))) << c.version;
        EXPECT_EQ(m.mirrorRotation, c.mirrorRotation) << c.version;
        EXPECT_EQ(m.distanceUnit, c.distanceUnit) << c.version;
        EXPECT_EQ(m.keepFacing, c.keepFacing) << c.version;
        EXPECT_EQ(m.noMoveAnime, c.noMoveAnime) << c.version;
        EXPECT_EQ(m.speed, 33);
        EXPECT_EQ(m.radius, 4);
    }
}

TEST(EdMove, EqualityComparesTheDouble)
{
    cEdMove a, b;
    EXPECT_TRUE(cEdMove::Equals(a, b));
    // Differs from the default 1.0 only in the fraction; a comparison after conversion to an
    // integer would call them equal.
    b.turnSpeedFactor = 1.1;
    EXPECT_FALSE(cEdMove::Equals(a, b));
}

TEST(EdMove, TruncatedRecordFails)
{
    EXPECT_TRUE(EveryPrefixFails<cEdMove>(EncodeMove(693, Distinct()), 693));
}
