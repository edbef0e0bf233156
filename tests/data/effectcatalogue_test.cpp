/*
 * Holds the tables of the character and screen effects to their expected rows, ranges and
 * defaults. Catalogues puts both sets behind one shape for the tests that loop over them, while
 * the others look up single entries through CharaEffectParam and ScrEffectParam. Kind 0 uses no
 * parameters and has no row among the names and notes, so the texts of kind k are at row k - 1.
 * The parameters lie in one flat array, where slot i of a kind is at kind * EffectParamCount + i.
 */
#include "data/effectcatalogue.h"

#include "tests/support/recorder.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// One effect family as the looping tests see it. The pointers refer to the catalogue's own tables;
// nothing is copied but the expected counts.
struct cCatalogue {
    const char* what;
    const char* const* names;
    const char* const* notes;
    const cCatalogEntry* params;
    int kinds;
    // Indexed by kind, so it needs an entry for each of the kinds, kind 0 included; a shorter list
    // would be read past its end.
    std::vector<int> usedPerKind;
};

// The used counts are written out here rather than worked out from the tables, so a parameter
// added to a kind or dropped from it makes a test fail.
const cCatalogue Catalogues[] = {
    {"chara", CharaEffectNames, CharaEffectNotes, CharaEffectParams, CharaEffectKindCount,
     {0, 3, 4, 4, 5, 5, 2, 3, 3, 3, 4, 3, 5, 4, 2, 3, 3}},
    {"screen", ScrEffectNames, ScrEffectNotes, ScrEffectParams, ScrEffectKindCount,
     {0, 5, 3, 3, 4, 4, 5, 5, 2, 3, 4, 3, 5, 3}},
};

// What a combo filled from a names table lists: rows up to the first empty string.
int ComboRows(const char* const* names)
{
    int n = 0;
    // Stops at the zero byte of the empty string and has no other bound, so a table without that
    // string would be read past its end.
    while (names[n][0])
        ++n;
    return n;
}

// Copies the slots of a kind in order, unused ones included, so the result has EffectParamCount
// values. Screen kind 13 starts at 13 * 5 = 65 and gives {10, 1, 60, 0, 0}.
std::vector<int> Defaults(const cCatalogEntry* params, int kind)
{
    std::vector<int> out;
    for (int i = 0; i < EffectParamCount; ++i)
        out.push_back(params[kind * EffectParamCount + i].defaultValue);
    return out;
}

}

TEST(EffectCatalogue, NamesTablesEndWithTheirEmptyString)
{
    EXPECT_EQ(ComboRows(CharaEffectNames), 16);
    EXPECT_EQ(ComboRows(ScrEffectNames), 13);
    EXPECT_STREQ(CharaEffectNames[0], "破裂");
    EXPECT_STREQ(CharaEffectNames[15], "ぼかし");
    EXPECT_STREQ(ScrEffectNames[0], "移動");
    EXPECT_STREQ(ScrEffectNames[12], "モザイク");
    // The notes end at the same rows as the names, 16 and 13, so that one row index serves both
    // tables.
    EXPECT_STREQ(CharaEffectNotes[16], "");
    EXPECT_STREQ(ScrEffectNotes[13], "");
}

TEST(EffectCatalogue, EveryNoteHasItsTwoLines)
{
    // The newline in the second text makes it match only at the start of a later line of the note.
    const std::string with = "Direct3D有効時：", without = "\nDirect3D無効時：";
    for (const cCatalogue& c : Catalogues) {
        for (int k = 1; k < c.kinds; ++k) {
            SCOPED_TRACE(testing::Message() << c.what << " kind " << k);
            const std::string note = c.notes[k - 1];
            // With position 0, rfind can match only at the very start, which makes this a prefix
            // check.
            EXPECT_EQ(note.rfind(with, 0), 0u);
            EXPECT_NE(note.find(without), std::string::npos);
        }
    }
    EXPECT_STREQ(CharaEffectNotes[0], "Direct3D有効時：\nDirect3D無効時：");
    EXPECT_STREQ(CharaEffectNotes[12], "Direct3D有効時：\nDirect3D無効時：画面が8bit色→精度悪い、16bit色以上→やや遅い");
    EXPECT_STREQ(ScrEffectNotes[12], "Direct3D有効時：遅過ぎ\nDirect3D無効時：画面が16bit色以上だと遅過ぎ");
}

TEST(EffectCatalogue, UsedParametersComeFirstAndStayInTheirRanges)
{
    for (const cCatalogue& c : Catalogues) {
        for (int k = 0; k < c.kinds; ++k) {
            SCOPED_TRACE(testing::Message() << c.what << " kind " << k);
            int used = 0;
            for (int i = 0; i < EffectParamCount; ++i) {
                const cCatalogEntry& e = c.params[k * EffectParamCount + i];
                // Used slots have to be packed at the front: for a count of 3, slots 0 to 2 must
                // be used and slots 3 and 4 must not.
                if (i < c.usedPerKind[static_cast<size_t>(k)]) {
                    ASSERT_TRUE(e.IsUsed()) << i;
                    ++used;
                    EXPECT_LE(e.minimum, e.defaultValue) << e.label;
                    EXPECT_LE(e.defaultValue, e.maximum) << e.label;
                } else {
                    EXPECT_FALSE(e.IsUsed()) << i;
                    // The bitwise or is zero only if all three numbers are, so one comparison
                    // covers them.
                    EXPECT_EQ(e.minimum | e.maximum | e.defaultValue, 0);
                }
            }
            // Kind 0 has no used slot, so it has no run time either.
            if (k > 0) {
                EXPECT_STREQ(c.params[k * EffectParamCount].label, "実行時間(1/10s)");
            }
        }
    }
}

TEST(EffectCatalogue, NotableEntries)
{
    // The only colour parameter.
    const cCatalogEntry& colour = CharaEffectParam(13, 3);
    EXPECT_STREQ(colour.label, "色");
    EXPECT_EQ(colour.minimum, 16);
    EXPECT_EQ(colour.maximum, 207);
    EXPECT_EQ(colour.defaultValue, 16);
    // ぼかし's start strength has one value; 半透明's interval defaults to its maximum.
    EXPECT_EQ(CharaEffectParam(16, 1).minimum, 1);
    EXPECT_EQ(CharaEffectParam(16, 1).maximum, 1);
    EXPECT_EQ(CharaEffectParam(14, 1).defaultValue, 9999);
    EXPECT_EQ(CharaEffectParam(14, 1).maximum, 9999);
    EXPECT_STREQ(CharaEffectParam(16, 2).label, "終了強度");
    EXPECT_EQ(ScrEffectParam(13, 2).defaultValue, 60);

    // Negative minima only in the lenses and the screen move.
    for (const cCatalogue& c : Catalogues)
        for (int i = 0; i < c.kinds * EffectParamCount; ++i) {
            const int kind = i / EffectParamCount;
            // The address of the table tells the two families apart. In both, index 62 is kind 12,
            // slot 2, and may be negative.
            const bool mayBeNegative = c.params == CharaEffectParams ? kind == 12 : (kind == 12 || kind == 1);
            if (!mayBeNegative) {
                EXPECT_GE(c.params[i].minimum, 0) << c.what << " " << i;
            }
        }
    EXPECT_EQ(CharaEffectParam(12, 3).minimum, -16);
    EXPECT_EQ(ScrEffectParam(12, 4).minimum, -240);
    EXPECT_EQ(ScrEffectParam(1, 1).minimum, -640);
    EXPECT_EQ(ScrEffectParam(1, 2).minimum, -480);
}

TEST(EffectCatalogue, KindDefaultsAsTheEffectPagesSetThem)
{
    // The five values a kind's entry takes when the author chooses the kind.
    const std::vector<int> chara[CharaEffectKindCount] = {
        {0, 0, 0, 0, 0},    {5, 0, 32, 0, 0},  {5, 0, 32, 4, 0},   {5, 0, 32, 4, 0},  {5, 0, 32, 2, 2},
        {5, 0, 32, 2, 2},   {10, 2, 0, 0, 0},  {10, 0, 1440, 0, 0}, {10, 0, 1440, 0, 0}, {10, 0, 256, 0, 0},
        {5, 32, 0, 2, 0},   {10, 32, 64, 0, 0}, {10, 100, 5, 0, 0}, {10, 1, 1, 16, 0}, {10, 9999, 0, 0, 0},
        {10, 1, 8, 0, 0},   {10, 1, 4, 0, 0},
    };
    const std::vector<int> screen[ScrEffectKindCount] = {
        {0, 0, 0, 0, 0},      {10, 0, 0, 640, 0},    {10, 4, 4, 0, 0},     {10, 4, 4, 0, 0},
        {10, 0, 640, 15, 0},  {10, 0, 480, 20, 0},   {10, 0, 640, 4, 8},   {10, 0, 480, 4, 10},
        {10, 10, 0, 0, 0},    {10, 0, 1440, 0, 0},   {10, 640, 0, 8, 0},   {10, 640, 1280, 0, 0},
        {10, 1500, 5, 0, 0},  {10, 1, 60, 0, 0},
    };
    // Whole vectors are compared, so the unused slots have to hold 0 too.
    for (int k = 0; k < CharaEffectKindCount; ++k)
        EXPECT_EQ(Defaults(CharaEffectParams, k), chara[k]) << "chara kind " << k;
    for (int k = 0; k < ScrEffectKindCount; ++k)
        EXPECT_EQ(Defaults(ScrEffectParams, k), screen[k]) << "screen kind " << k;
}

TEST(EffectCatalogue, RoughnessDefaultsOfTheOldFileUpgrade)
{
    // "Parameter 5" and "parameter 4" count from one: slots 4 and 3.
    struct Case {
        bool screen;
        int kind, slot;
        const char* label;
        int value;
    } cases[] = {
        {false, 4, 4, "波の粗さ(dot)", 2},  {false, 5, 4, "波の粗さ(dot)", 2},  {false, 10, 3, "円の粗さ(dot)", 2},
        {true, 6, 4, "波の粗さ(dot)", 8},   {true, 7, 4, "波の粗さ(dot)", 10},  {true, 10, 3, "円の粗さ(dot)", 8},
    };
    for (const Case& c : cases) {
        const cCatalogEntry& e = c.screen ? ScrEffectParam(c.kind, c.slot) : CharaEffectParam(c.kind, c.slot);
        EXPECT_STREQ(e.label, c.label) << c.kind;
        EXPECT_EQ(e.defaultValue, c.value) << c.kind;
    }
}

TEST(EffectCatalogue, LookupOutsideTheTablesGivesAnUnusedEntry)
{
    // One past the last character kind, which is 16.
    EXPECT_FALSE(CharaEffectParam(17, 0).IsUsed());
    EXPECT_FALSE(CharaEffectParam(-1, 0).IsUsed());
    // Slot 5 of kind 1 would land on flat index 1 * 5 + 5 = 10, the used first slot of kind 2, so
    // a bound on the flat index alone would not catch it.
    EXPECT_FALSE(ScrEffectParam(1, 5).IsUsed());
    // This one lies inside the table, where the entries of kind 0 are unused.
    EXPECT_FALSE(ScrEffectParam(0, 0).IsUsed());
}
