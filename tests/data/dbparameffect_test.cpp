/*
 * Checks the record of a kind, five parameters and a name that character and screen effects have
 * in common. ParamEffect encodes it, and LoadParams reads it back as either type under a chosen
 * version number, so that number alone decides whether a default is filled in. A byte layout
 * written by hand ties the encoder and both types together.
 */
#include "data/dbcharaeffect.h"
#include "data/dbscreffect.h"

#include "tests/support/dbencoder.h"
#include "tests/support/recorder.h"

#include <array>
#include <gtest/gtest.h>

using namespace dbtest;

namespace {

using cParams = std::array<int32_t, 5>;

std::vector<uint8_t> ParamEffect(int kind, const cParams& p, const std::string& name = "")
{
    return Encode(ParamEffectFields, DataVersion,
                  cValues().S("name", name).N("kind", kind).N("params", {p[0], p[1], p[2], p[3], p[4]}));
}

// The bytes are laid out for DataVersion whatever version the load is told, so a version passed
// here must have that same layout.
template <class T>
cParams LoadParams(int32_t version, int kind, const cParams& stored)
{
    T e;
    EXPECT_TRUE(LoadBytes(e, ParamEffect(kind, stored), version));
    EXPECT_EQ(e.m_Kind, kind);
    return {e.m_Params[0], e.m_Params[1], e.m_Params[2], e.m_Params[3], e.m_Params[4]};
}

}

TEST(DbParamEffect, NewEffectsHaveKindOneAndNoParameters)
{
    cDbCharaEffect c;
    cDbScrEffect s;
    EXPECT_EQ(c.m_Kind, 1);
    EXPECT_EQ(s.m_Kind, 1);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(c.m_Params[i], 0);
        EXPECT_EQ(s.m_Params[i], 0);
    }
}

TEST(DbParamEffect, RecordWithEmptyNameIs36Bytes)
{
    // Two fields, the kind 12 (0C), five parameters of four bytes, one string and the length word
    // of the empty name: 4 + 4 + 20 + 4 + 4 = 36.
    const std::vector<uint8_t> golden = Hex(
        "02000000" "0C000000"
        "05000000 00000000 20000000 FEFFFFFF 09000000"
        "01000000" "01000000");
    ASSERT_EQ(golden.size(), 36u);
    cDbCharaEffect c;
    c.m_Kind = 12;
    const int32_t params[] = {5, 0, 32, -2, 9};
    std::copy(params, params + 5, c.m_Params);
    EXPECT_EQ(SaveBytes(c), golden);
    EXPECT_EQ(ParamEffect(12, {5, 0, 32, -2, 9}), golden);
    cDbScrEffect s;
    ASSERT_TRUE(LoadBytes(s, golden, DataVersion));
    EXPECT_EQ(s.m_Params[3], -2);
    EXPECT_EQ(SaveBytes(s), golden);
}

TEST(DbParamEffect, FilesBefore511GainTheRoughnessDefaults)
{
    const cParams stored = {5, 1, 32, 0, 0};
    // The parameters that may gain a default are stored as 0, so a change shows. Type and kind
    // together choose the place: kind 10 fills the fourth parameter, with 2 for a character and 8
    // for a screen, while kind 4 is filled only for characters.
    struct Case {
        bool screen;
        int32_t version;
        int kind;
        cParams expected;
    } cases[] = {
        // Character effects: the waves' fifth parameter, the circle's fourth.
        {false, 510, 4, {5, 1, 32, 0, 2}},
        {false, 511, 4, stored},
        {false, 510, 5, {5, 1, 32, 0, 2}},
        {false, 511, 5, stored},
        {false, 510, 10, {5, 1, 32, 2, 0}},
        {false, 511, 10, stored},
        {false, 510, 6, stored},
        {false, 300, 7, stored},
        // Screen effects.
        {true, 510, 6, {5, 1, 32, 0, 8}},
        {true, 511, 6, stored},
        {true, 300, 7, {5, 1, 32, 0, 10}},
        {true, 511, 7, stored},
        {true, 300, 10, {5, 1, 32, 8, 0}},
        {true, 511, 10, stored},
        {true, 300, 3, stored},
        {true, 510, 4, stored},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.screen ? "screen" : "chara") << " v" << c.version << " kind " << c.kind);
        cParams got = c.screen ? LoadParams<cDbScrEffect>(c.version, c.kind, stored)
                               : LoadParams<cDbCharaEffect>(c.version, c.kind, stored);
        EXPECT_EQ(got, c.expected);
    }
}
