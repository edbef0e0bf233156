/*
 * Checks that a condition is saved in the current layout, loads from older layouts, and has its
 * old numbering converted on the way in. The loading tests name a few stored values, let
 * EncodeCond lay them out for one version, and inspect the loaded members. Saved bytes are
 * compared with encoded ones, not only read back, so a matching mistake in saving and loading
 * cannot cancel out.
 */
#include "data/condnames.h"
#include "data/edcond.h"
#include "data/nametable.h"

#include "tests/support/fieldencoder.h"
#include "tests/support/fieldtable.h"
#include "tests/support/recordio.h"
#include "tests/support/recorder.h"

#include <gtest/gtest.h>

namespace {

// Every field of a condition with a value of its own, within its range, in
// file order.
const cFieldTable<cEdCond>& CondTable()
{
    using C = cEdCond;
    static const cFieldTable<C> t = {
        FIELD_ROW_IN(C, kind, 4, 1, 7), FIELD_ROW(C, value, -5), FIELD_ROW(C, randMin, 100), FIELD_ROW(C, randMax, 200),
        FIELD_ROW_IN(C, subject, 2, 0, 2), FIELD_ROW_IN(C, status, 9, 0, 14), FIELD_ROW_IN(C, leftType, 1, 0, 1),
        FIELD_ROW_IN(C, leftScope, 0, 0, 1),
        FIELD_ROW(C, varNo, 300), FIELD_ROW_IN(C, rightType, 3, 0, 3), FIELD_ROW_IN(C, rightSubject, 1, 0, 2),
        FIELD_ROW_IN(C, rightStatus, 11, 0, 14), FIELD_ROW_IN(C, rightScope, 1, 0, 1), FIELD_ROW(C, rightVarNo, -2),
        FIELD_ROW_IN(C, compare, 5, 0, 7), FIELD_SWITCH(C, percent, 1), FIELD_ROW_IN(C, shape, 6, 0, 6),
    };
    return t;
}

// One version both picks the layout to encode and tells the loader what to expect, so the two
// cannot disagree. The load is checked with EXPECT because gtest's ASSERT macros need a function
// returning void; after a failure the caller still receives the condition.
cEdCond LoadCond(uint32_t version, const cFieldValues& v)
{
    cEdCond c;
    EXPECT_TRUE(LoadAt(c, EncodeCond(version, v), static_cast<int32_t>(version)));
    return c;
}

}

TEST(EdCond, NewConditionIsAllZeroAndSaves28ValueBytes)
{
    cEdCond c;
    std::vector<uint8_t> bytes = SaveBytes(c);
    // Field count, 28 value bytes and four closing bytes make 36. Byte 0 is the low byte of the
    // count, 17, matching the rows of CondTable, and the loop starts past that count.
    ASSERT_EQ(bytes.size(), 4u + 28u + 4u);
    EXPECT_EQ(bytes[0], 17);
    for (size_t i = 4; i < bytes.size(); ++i)
        EXPECT_EQ(bytes[i], 0) << i;
}

TEST(EdCond, SavesAndLoadsFieldsInFileOrder)
{
    // Stops here if table and layout disagree, since the checks below speak only for fields in the
    // table. At 693 no renumbering applies, so values must return unchanged.
    ASSERT_TRUE(TableCovers(CondTable(), LayoutKeys(CondFields(), 693)));
    cEdCond c;
    SetTable(c, CondTable());
    const std::vector<uint8_t> bytes = EncodeCond(693, TableValues(CondTable()));
    EXPECT_EQ(SaveBytes(c), bytes);
    cEdCond back;
    ASSERT_TRUE(LoadAt(back, bytes, 693));
    EXPECT_TRUE(HoldsTable(back, CondTable()));
    EXPECT_TRUE(CondsEqual(c, back));
    c.shape = 5;
    EXPECT_TRUE(CondsDiffer(c, back));
}

TEST(EdCond, Version109DropsTwoShortsAndKeepsNewFieldsZero)
{
    for (uint32_t version : {100u, 109u}) {
        // old1 and old2 must be read past, not kept. Being nonzero, they would show up in a
        // neighbouring member if the loader lost its place. Kind 1 is too low to be renumbered.
        cEdCond c = LoadCond(version, {{"kind", 1}, {"value", 9}, {"old1", 77}, {"old2", -1}, {"compare", 3}, {"shape", 2}});
        EXPECT_EQ(c.kind, 1);
        EXPECT_EQ(c.value, 9);
        EXPECT_EQ(c.compare, 3) << version;
        EXPECT_EQ(c.shape, 2);
        EXPECT_EQ(c.randMin, 0);
        EXPECT_EQ(c.subject, 0);
        EXPECT_EQ(c.status, 0);
        EXPECT_EQ(c.varNo, 0);
        EXPECT_EQ(c.rightVarNo, 0);
    }
    cEdCond c = LoadCond(110, {{"kind", 1}, {"varNo", 12}, {"compare", 3}});
    EXPECT_EQ(c.varNo, 12);
    EXPECT_EQ(c.compare, 3);
}

TEST(EdCond, Version42HasNoPercentByte)
{
    cEdCond c = LoadCond(42, {{"kind", 1}, {"compare", 2}, {"percent", 1}, {"shape", 4}});
    EXPECT_EQ(c.percent, 0);
    EXPECT_EQ(c.shape, 4);
    c = LoadCond(43, {{"kind", 1}, {"compare", 2}, {"percent", 1}, {"shape", 4}});
    EXPECT_EQ(c.percent, 1);
    EXPECT_EQ(c.shape, 4);
}

struct CondUpgradeCase {
    uint32_t version;
    cFieldValues stored;
    const char* field;
    int expected;
};

// Knows only the fields that the upgrade cases inspect. A case on another field needs a line here,
// otherwise it is reported as a failure and yields -1.
int FieldOf(const cEdCond& c, const std::string& name)
{
    if (name == "kind") return c.kind;
    if (name == "compare") return c.compare;
    if (name == "status") return c.status;
    if (name == "rightStatus") return c.rightStatus;
    if (name == "subject") return c.subject;
    ADD_FAILURE() << name;
    return -1;
}

TEST(EdCond, UpgradesOnBothSidesOfEachThreshold)
{
    // Upgrades add up, and their order matters. Status 12 at version 165 passes both character
    // shifts, 12 to 13 to 14. Status 9 at 167 must end at 10: the shift from row 10 has to run
    // first and leave it alone, then the shift from row 5 adds one. Run the other way round, 9
    // would become 10 and be moved again to 11. Rows whose value stays put guard the limits by
    // kind, subject and side.
    const CondUpgradeCase cases[] = {
        // Kinds from 5 on moved two up before 160.
        {150, {{"kind", 5}}, "kind", 7},
        {150, {{"kind", 4}}, "kind", 4},
        {159, {{"kind", 6}}, "kind", 8},
        {160, {{"kind", 5}}, "kind", 5},
        // "ブロックに乗っている" inverted up to and including 160.
        {160, {{"kind", 6}, {"status", 2}, {"compare", 0}}, "compare", 1},
        {160, {{"kind", 6}, {"status", 2}, {"compare", 1}}, "compare", 0},
        {160, {{"kind", 6}, {"status", 1}, {"compare", 0}}, "compare", 0},
        {161, {{"kind", 6}, {"status", 2}, {"compare", 0}}, "compare", 0},
        // Character statuses from row 10 (before 168) and row 5 (before 203).
        {165, {{"kind", 4}, {"subject", 2}, {"status", 12}}, "status", 12},
        {165, {{"kind", 4}, {"subject", 0}, {"status", 12}}, "status", 14},
        {167, {{"kind", 4}, {"status", 10}}, "status", 12},
        {167, {{"kind", 4}, {"status", 9}}, "status", 10},
        {168, {{"kind", 4}, {"status", 10}}, "status", 11},
        {202, {{"kind", 4}, {"status", 5}}, "status", 6},
        {202, {{"kind", 4}, {"status", 4}}, "status", 4},
        {203, {{"kind", 4}, {"status", 5}}, "status", 5},
        {202, {{"kind", 4}, {"leftType", 1}, {"status", 7}}, "status", 7},
        {167, {{"kind", 4}, {"rightType", 2}, {"rightStatus", 10}}, "rightStatus", 12},
        {167, {{"kind", 4}, {"rightType", 2}, {"rightSubject", 2}, {"rightStatus", 10}}, "rightStatus", 10},
        {167, {{"kind", 4}, {"rightType", 3}, {"rightStatus", 10}}, "rightStatus", 10},
        {202, {{"kind", 3}, {"status", 7}}, "status", 7},
        // States from row 6 before 210; scroll states never moved.
        {209, {{"kind", 5}, {"subject", 1}, {"status", 6}}, "status", 7},
        {209, {{"kind", 5}, {"subject", 1}, {"status", 5}}, "status", 5},
        {209, {{"kind", 5}, {"subject", 2}, {"status", 6}}, "status", 6},
        {210, {{"kind", 5}, {"subject", 0}, {"status", 6}}, "status", 6},
        // Distance subjects count from 657.
        {600, {{"kind", 7}, {"subject", 1}}, "subject", 0},
        {656, {{"kind", 7}, {"subject", 1}}, "subject", 0},
        {657, {{"kind", 7}, {"subject", 1}}, "subject", 1},
        {656, {{"kind", 4}, {"subject", 1}}, "subject", 1},
    };
    for (const auto& c : cases) {
        cEdCond cond = LoadCond(c.version, c.stored);
        EXPECT_EQ(FieldOf(cond, c.field), c.expected) << "version " << c.version << " " << c.field;
    }
}

TEST(EdCond, ListsCompareByLengthAndPairs)
{
    cVector<cEdCond> a(2), b(2);
    EXPECT_TRUE(CondListsEqual(a, b));
    b[1].value = 1;
    EXPECT_FALSE(CondListsEqual(a, b));
    // Dropping the changed element leaves one equal pair, so only the length can tell the lists
    // apart now.
    b.Resize(1);
    EXPECT_FALSE(CondListsEqual(a, b));
}

TEST(EdCond, TruncatedOrHostileRecordFails)
{
    std::vector<uint8_t> bytes = EncodeCond(693, {{"kind", 1}});
    EXPECT_TRUE(EveryPrefixFails<cEdCond>(bytes, 693));
    // More fields than the version has.
    bytes[0] = 18;
    cEdCond c;
    EXPECT_FALSE(LoadAt(c, bytes, 693));
}

TEST(EdCond, NameListsEndWithAnEmptyString)
{
    EXPECT_STREQ(CondKindNames[7], "距離条件");
    EXPECT_STREQ(CondKindNames[CondKindCount], "");
    EXPECT_EQ(NameCount(CondJudgeNames), 2);
    EXPECT_EQ(NameCount(DistSubjectNames), 2);
    // The closing empty string is not counted: seven shapes sit at indexes 0 to 6, the same range
    // CondTable gives for shape.
    EXPECT_EQ(NameCount(DistShapeNames), 7);
    EXPECT_STREQ(DistShapeNames[6], "円");
    EXPECT_EQ(NameCount(DistSideNames), 2);
    EXPECT_EQ(NameCount(TruthNames), 2);
}
