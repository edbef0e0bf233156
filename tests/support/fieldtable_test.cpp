/*
 * Runs the table check over small four-field tables, each listing its keys in the expected order,
 * so that acceptance depends on the values, ranges and switches alone.
 */
#include "tests/support/fieldtable.h"

#include <gtest/gtest.h>

namespace {

struct sFour {
    int a = 0;
    int b = 0;
    int c = 0;
    int d = 0;
};

using F = sFour;

}

// A table tells its fields apart only when no two of them could trade places
// unseen: the check refuses what would let them.
TEST(FieldTable, TheCheckRefusesAValueTwoFieldsCouldTrade)
{
    const std::vector<std::string> keys = {"a", "b", "c", "d"};
    struct sCase {
        const char* what;
        // In the short-range cases a and c share a value. With range 0..2 and values 2, 1, 2, 8,
        // no other field holds 0, so the table is refused. With range 0..1 and values 1, 0, 1, 8,
        // b holds 0 and the other field holds 1, so nothing is free and it passes.
        cFieldTable<F> table;
        bool accepted;
    } const cases[] = {
        {"values of their own",
         {FIELD_ROW(F, a, 5), FIELD_ROW(F, b, 6), FIELD_ROW(F, c, 7), FIELD_ROW(F, d, 8)}, true},
        {"two fields apart share",
         {FIELD_ROW(F, a, 5), FIELD_ROW(F, b, 6), FIELD_ROW(F, c, 5), FIELD_ROW(F, d, 8)}, false},
        {"neighbours share",
         {FIELD_ROW(F, a, 5), FIELD_SWITCH(F, b, 1), FIELD_SWITCH(F, c, 1), FIELD_ROW(F, d, 8)}, false},
        {"switches apart share",
         {FIELD_SWITCH(F, a, 1), FIELD_ROW(F, b, 6), FIELD_SWITCH(F, c, 1), FIELD_ROW(F, d, 8)}, true},
        {"a short range shares though a value of it is free",
         {FIELD_ROW_IN(F, a, 2, 0, 2), FIELD_ROW(F, b, 1), FIELD_ROW_IN(F, c, 2, 0, 2), FIELD_ROW(F, d, 8)}, false},
        {"a short range shares once every value of it is taken",
         {FIELD_ROW_IN(F, a, 1, 0, 1), FIELD_ROW(F, b, 0), FIELD_ROW_IN(F, c, 1, 0, 1), FIELD_ROW(F, d, 8)}, true},
        {"a value outside its range",
         {FIELD_ROW_IN(F, a, 3, 0, 2), FIELD_ROW(F, b, 6), FIELD_ROW(F, c, 7), FIELD_ROW(F, d, 8)}, false},
        {"a switch and a field apart of the same value",
         {FIELD_SWITCH(F, a, 1), FIELD_ROW(F, b, 6), FIELD_ROW(F, c, 1), FIELD_ROW(F, d, 8)}, true},
    };
    // A failed expectation does not end the loop, and the case's text tells which one failed.
    for (const sCase& c : cases)
        EXPECT_EQ(static_cast<bool>(TableCovers(c.table, keys)), c.accepted) << c.what;
}
