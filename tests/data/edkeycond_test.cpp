/*
 * Tests cEdKeyCond, a record of five numeric fields followed by a counted list of key states. A
 * new one has 19 states, but a load takes the count from the bytes, so both the normal length and
 * others are tried, along with counts that the data cannot satisfy.
 */
#include "data/cmdnames.h"
#include "data/edkeycond.h"
#include "data/nametable.h"

#include "tests/support/fieldencoder.h"
#include "tests/support/fieldtable.h"
#include "tests/support/recordio.h"
#include "tests/support/recorder.h"

#include <gtest/gtest.h>

TEST(EdKeyCond, NewKeyConditionHas19ClearKeysAndSaves38Bytes)
{
    cEdKeyCond k;
    EXPECT_EQ(k.keyStates.Count(), 19);
    // The states and KeyNames are matched by position, so adding a key to one of them without the
    // other breaks this check.
    EXPECT_EQ(NameCount(KeyNames), 19);
    std::vector<uint8_t> bytes = SaveBytes(k);
    // Field count, 7 value bytes, string count, state count, 19 states.
    EXPECT_EQ(bytes.size(), 4u + 7u + 4u + 4u + 19u);
    EXPECT_EQ(bytes, EncodeKeyCond(693, {}, std::vector<uint8_t>(19, 0)));
}

namespace {

// Every field of a key condition with a value of its own, within its range,
// in file order.
const cFieldTable<cEdKeyCond>& KeyCondTable()
{
    using K = cEdKeyCond;
    // The upper press limit of 999 needs more than one byte, so a field read too narrow shows, and
    // judge is at the top of its range.
    static const cFieldTable<K> t = {
        FIELD_SWITCH(K, frontBack, 1), FIELD_ROW(K, pressMin, 3), FIELD_ROW(K, pressMax, 999),
        FIELD_SWITCH(K, pressUnbounded, 0), FIELD_ROW_IN(K, judge, 2, 0, 2),
    };
    return t;
}

}

TEST(EdKeyCond, FieldsAndStatesRoundTrip)
{
    ASSERT_TRUE(TableCovers(KeyCondTable(), LayoutKeys(KeyCondFields(), 693)));
    std::vector<uint8_t> states(19, 0);
    // Key 18 is the last of the 19 and holds 2, which shows that the list is read to its end and
    // that a state is not reduced to 0 or 1.
    states[11] = 1;
    states[18] = 2;
    std::vector<uint8_t> bytes = EncodeKeyCond(693, TableValues(KeyCondTable()), states);
    cEdKeyCond k;
    ASSERT_TRUE(LoadAt(k, bytes, 693));
    EXPECT_TRUE(HoldsTable(k, KeyCondTable()));
    EXPECT_EQ(k.keyStates[18], 2);
    EXPECT_EQ(SaveBytes(k), bytes);

    // Written from the members, each field lands in its own place.
    cEdKeyCond fresh;
    SetTable(fresh, KeyCondTable());
    fresh.keyStates[11] = 1;
    fresh.keyStates[18] = 2;
    EXPECT_EQ(SaveBytes(fresh), bytes);
}

TEST(EdKeyCond, KeepsAStoredStateListOfAnotherLength)
{
    // The stored count wins over the 19 of a new condition: 0 empties the list, 3 shortens it and
    // 25 extends it.
    for (size_t n : {0u, 3u, 25u}) {
        std::vector<uint8_t> states(n, 1);
        cEdKeyCond k;
        ASSERT_TRUE(LoadAt(k, EncodeKeyCond(693, {}, states), 693));
        EXPECT_EQ(k.keyStates.Count(), static_cast<int>(n));
    }
}

TEST(EdKeyCond, OneStateByteMakesThemDiffer)
{
    cEdKeyCond a, b;
    EXPECT_TRUE(cEdKeyCond::Equals(a, b));
    b.keyStates[5] = 1;
    EXPECT_FALSE(cEdKeyCond::Equals(a, b));
    cEdKeyCond c = b;
    EXPECT_TRUE(cEdKeyCond::Equals(b, c));
}

TEST(EdKeyCond, TruncatedOrOverlongStateCountFails)
{
    std::vector<uint8_t> bytes = EncodeKeyCond(693, {}, std::vector<uint8_t>(19, 0));
    EXPECT_TRUE(EveryPrefixFails<cEdKeyCond>(bytes, 693));
    // A state count far beyond the bytes that remain.
    cFieldEncoder e;
    // Record writes everything up to the state count, so the number appended next is taken as that
    // count: about two billion states with two bytes left.
    e.Record(KeyCondFields(), 693, {}).I32(0x7FFFFFFF).Raw({1, 2});
    cEdKeyCond k;
    EXPECT_FALSE(LoadAt(k, e.bytes, 693));
    cFieldEncoder negative;
    // A negative count has to fail as well, rather than pass as an empty list or turn into a huge
    // unsigned size.
    negative.Record(KeyCondFields(), 693, {}).I32(-1);
    EXPECT_FALSE(LoadAt(k, negative.bytes, 693));
}
