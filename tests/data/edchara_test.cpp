/*
 * Checks the character entry: its layout, the upgrades from older versions, the repair of
 * references and the comparison used for filling. PopulatedChara builds a full record with a
 * condition and two flows, while DefaultCharaFields gives the plain one that most tests change in
 * a few places. Bytes go in through LoadAt and come back through SaveBytes, both of which use the
 * context in scope. Tests that call Validate hand over a context of their own instead.
 */
#include "data/cmdcatalog.h"
#include "data/edchara.h"

#include "tests/support/entryencoder.h"
#include "tests/support/fakecontext.h"
#include "tests/support/fieldtable.h"
#include "tests/support/recordio.h"
#include "tests/support/recorder.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// The character fields a new entry has, as the file stores them.
cFieldValues DefaultCharaFields()
{
    // These must stay equal to what a new cEdChara holds, because the golden test encodes them and
    // compares the result with the save of a new character.
    return {{"control", 1}, {"faction", 1}, {"zOrder", 3}, {"startEffectLoop", 1}, {"hp", 10},
            {"graphicSheet", 1}, {"giant", 1}, {"stopEase", 10}, {"fixedDirection", 1}, {"holdsItem", 1}};
}

// A flow with nothing but a memo still counts as holding something, so it survives the removal of
// empty flows on load.
std::vector<uint8_t> MemoFlow(const std::string& memo)
{
    cFlowFixture f;
    f.fields = {{"keyTolerance", 3}};
    f.memo = memo;
    return EncodeFlow(693, f);
}

// Every field of a character with a value of its own as far as its range
// allows (the databases and palettes of the fake context hold ten each), in
// file order.
const cFieldTable<cEdChara>& CharaTable()
{
    using C = cEdChara;
    // The graphic sheet is 2 so that graphicNo can be 999: on sheet 4 the number must lie inside a
    // database list and would be reset to 1. The range of giant starts at 1 because lower values
    // are raised to 1, and playerNo has only the value 0 to take.
    static const cFieldTable<C> t = {
        FIELD_ROW_IN(C, srcKind, 2, 0, 2), FIELD_ROW_IN(C, srcIndex, 6, 0, 9), FIELD_SWITCH(C, condJudge, 1),
        FIELD_SWITCH(C, condLatch, 7), FIELD_SWITCH(C, facingRight, 1), FIELD_ROW(C, cloneCount, 32),
        FIELD_ROW(C, offsetX, -640), FIELD_ROW(C, cloneStepX, 15), FIELD_ROW(C, offsetY, 640),
        FIELD_ROW(C, cloneStepY, -5), FIELD_SWITCH(C, mirrorX, 1), FIELD_SWITCH(C, mirrorY, 0),
        FIELD_ROW(C, graphicNo, 999), FIELD_ROW_IN(C, graphicSheet, 2, 0, 4), FIELD_ROW(C, graphicOffset, -999),
        FIELD_ROW_IN(C, animeSet, 8, 0, 9), FIELD_ROW_IN(C, zOrder, 7, 0, 7), FIELD_SWITCH(C, transparent, 0),
        FIELD_ROW_IN(C, startEffect, 5, 0, 9), FIELD_ROW_IN(C, startEffectPlay, 2, 0, 2),
        FIELD_SWITCH(C, startEffectLoop, 1), FIELD_ROW_IN(C, deathEffect, 4, 0, 9),
        FIELD_ROW_IN(C, deathEffectPlay, 0, 0, 2), FIELD_ROW_IN(C, markMode, 2, 0, 2), FIELD_ROW(C, markNo, 119),
        FIELD_SWITCH(C, control, 1), FIELD_ROW_IN(C, playerNo, 0, 0, 0), FIELD_ROW_IN(C, faction, 6, 0, 7),
        FIELD_ROW(C, charaId, 99), FIELD_ROW_IN(C, flying, 3, 0, 3), FIELD_SWITCH(C, fixedDirection, 0),
        FIELD_ROW_IN(C, invincible, 1, 0, 2), FIELD_ROW_IN(C, invincibleEffect, 9, 0, 9), FIELD_SWITCH(C, asBlock, 1),
        FIELD_ROW_IN(C, giant, 10, 1, 10), FIELD_SWITCH(C, autoScrollSync, 1), FIELD_ROW_IN(C, sight, 4, 0, 4),
        FIELD_ROW(C, sightRange, 40), FIELD_ROW(C, hp, 999999), FIELD_ROW(C, sp, 123), FIELD_ROW(C, stopEase, 200),
        FIELD_ROW_IN(C, bodyHitRange, 3, 0, 3), FIELD_ROW(C, bodyPower, -999999), FIELD_ROW(C, bodyImpact, -20),
        FIELD_ROW_IN(C, bodyEffect, 1, 0, 9), FIELD_ROW(C, defence, 777), FIELD_ROW(C, impactResist, 20),
        FIELD_ROW(C, score, -12345), FIELD_SWITCH(C, holdsItem, 0), FIELD_SWITCH(C, hasGroup, 1),
        FIELD_ROW(C, groupNo, 59), FIELD_ROW_IN(C, actRange, 0, 0, 3), FIELD_ROW_IN(C, actJudge, 2, 0, 2),
    };
    return t;
}

cEntryFixture PopulatedChara()
{
    cEntryFixture f;
    f.fields = TableValues(CharaTable());
    f.name = "ボス";
    f.cellX = 2;
    f.cellY = 3;
    f.heldItem = 17;
    f.flags.assign(37, 0);
    // The last of the 37 flags is on, so a vector that is cut or shifted doesn't go unnoticed.
    f.flags[36] = 1;
    f.conditions = {EncodeCond(693, {{"kind", 7}, {"subject", 1}, {"value", 4}})};
    cCommandFixture wait;
    wait.fields = {{"cmdNumber", CmdWait}, {"muteOffScreen", 1}, {"time", 10}};
    cFlowFixture flow;
    flow.fields = {{"flowId", 1}, {"timing", 2}, {"keyTolerance", 3}};
    flow.commands = {EncodeCommand(693, wait)};
    // One flow is kept for its command and one for its memo, so neither is removed on load and the
    // record can be saved back byte for byte.
    f.list = {EncodeFlow(693, flow), MemoFlow("メモ")};
    return f;
}

std::set<int> SetFlags(const cEdChara& c)
{
    // Collects the indices of the flags that are on, so one comparison covers the whole vector and
    // a failure names the flags.
    std::set<int> on;
    for (int i = 0; i < c.m_bbInherit.Count(); ++i)
        if (c.m_bbInherit[i])
            on.insert(i);
    return on;
}

}

TEST(EdChara, NewCharacterSavesTheGoldenBytes)
{
    cEdChara c;
    EXPECT_EQ(c.heldItem, 0);
    EXPECT_EQ(c.m_bbInherit.Count(), CharaInheritCount);
    cEntryFixture expected;
    expected.fields = DefaultCharaFields();
    expected.flags.assign(37, 0);
    const std::vector<uint8_t> bytes = SaveBytes(c);
    // In file order: field count, 82 bytes of values, string count, empty name, cell, held item,
    // flag count, 37 flags, condition count, flow count. That makes 151 bytes.
    EXPECT_EQ(bytes.size(), 4u + 82u + 4u + 4u + 4u + 4u + 4u + 37u + 4u + 4u);
    EXPECT_EQ(bytes, EncodeChara(693, expected));
}

TEST(EdChara, PopulatedCharacterRoundTripsByteForByte)
{
    cFakeContext fake;
    cDataContextScope scope(fake.context);
    const std::vector<uint8_t> bytes = EncodeChara(693, PopulatedChara());
    cEdChara c;
    // A field of the version 693 layout without a row in the table would not be checked by the
    // comparisons that follow, so this comes first.
    ASSERT_TRUE(TableCovers(CharaTable(), LayoutKeys(CharaFields(), 693)));
    ASSERT_TRUE(LoadAt(c, bytes, 693));
    EXPECT_TRUE(HoldsTable(c, CharaTable()));
    EXPECT_EQ(c.heldItem, 17);
    ASSERT_EQ(c.flows.Count(), 2);
    EXPECT_EQ(c.flows[1].memo, "メモ");
    EXPECT_EQ(SaveBytes(c), bytes);
    cEdChara copy = c;
    EXPECT_TRUE(CharasEqual(copy, c));
    EXPECT_EQ(SaveBytes(copy), bytes);

    // Written from the members, each field lands in its own place.
    cEdChara fresh;
    // Only the table's fields are set here. Name, cell, held item, conditions and flows stay empty
    // on both sides.
    SetTable(fresh, CharaTable());
    cEntryFixture written;
    written.fields = TableValues(CharaTable());
    written.flags.assign(37, 0);
    EXPECT_EQ(SaveBytes(fresh), EncodeChara(693, written));
}

// Every version threshold of the character, on both sides. The file holds
// the same values at every version (as far as its layout has the field),
// and a flag vector of 37 zeros.
TEST(EdChara, VersionThresholds)
{
    cFakeContext fake;
    cDataContextScope scope(fake.context);
    struct Case {
        uint32_t version;
        // A flag is on in the versions that don't supply its field yet: 29 goes with defence below
        // 168, 25 with bodyHitRange below 201 and 21 with autoScrollSync below 210.
        std::set<int> flagsOn;
        // Each number is the default or converted value up to a threshold and the stored one after
        // it. A stored hit range of 2 loads as 0 up to 200, as 3 from 201 to 205 and as 2 from
        // 206. The invincibility effect is 1 up to 284 and the stored 4 from 285.
        int defence, startPlay, deathPlay, hitRange, scrollSync, graphicNo, invincibleEffect;
    } cases[] = {
        {167, {21, 25, 29}, 0, 0, 0, 0, 0, 51, 1},
        {168, {21, 25}, 50, 0, 0, 0, 0, 51, 1},
        {195, {21, 25}, 50, 0, 0, 0, 0, 51, 1},
        {196, {21, 25}, 50, 2, 1, 0, 0, 51, 1},
        {200, {21, 25}, 50, 2, 1, 0, 0, 51, 1},
        {201, {21}, 50, 2, 1, 3, 0, 51, 1},
        {205, {21}, 50, 2, 1, 3, 0, 51, 1},
        {206, {21}, 50, 2, 1, 2, 0, 51, 1},
        {209, {21}, 50, 2, 1, 2, 0, 51, 1},
        {210, {}, 50, 2, 1, 2, 1, 51, 1},
        {218, {}, 50, 2, 1, 2, 1, 51, 1},
        {219, {}, 50, 2, 1, 2, 1, 50, 1},
        {284, {}, 50, 2, 1, 2, 1, 50, 1},
        {285, {}, 50, 2, 1, 2, 1, 50, 4},
        {693, {}, 50, 2, 1, 2, 1, 50, 4},
    };
    for (const Case& c : cases) {
        cEntryFixture f;
        f.fields = DefaultCharaFields();
        f.fields["defence"] = 50;
        f.fields["startEffectPlay"] = 2;
        f.fields["deathEffectPlay"] = 1;
        f.fields["bodyHitRange"] = 2;
        f.fields["autoScrollSync"] = 1;
        // Sheet 3 is needed for the graphic number to move: 50 loads as 51 below 219 and stays 50
        // from there on.
        f.fields["graphicSheet"] = 3;
        f.fields["graphicNo"] = 50;
        f.fields["invincibleEffect"] = 4;
        f.flags.assign(37, 0);
        cEdChara chara;
        ASSERT_TRUE(LoadAt(chara, EncodeChara(c.version, f), static_cast<int32_t>(c.version))) << c.version;
        EXPECT_EQ(SetFlags(chara), c.flagsOn) << c.version;
        EXPECT_EQ(chara.m_bbInherit.Count(), 37) << c.version;
        EXPECT_EQ(chara.defence, c.defence) << c.version;
        EXPECT_EQ(chara.startEffectPlay, c.startPlay) << c.version;
        EXPECT_EQ(chara.deathEffectPlay, c.deathPlay) << c.version;
        EXPECT_EQ(chara.bodyHitRange, c.hitRange) << c.version;
        EXPECT_EQ(chara.autoScrollSync, c.scrollSync) << c.version;
        EXPECT_EQ(chara.graphicNo, c.graphicNo) << c.version;
        EXPECT_EQ(chara.invincibleEffect, c.invincibleEffect) << c.version;
    }
}

TEST(EdChara, Version150FlagsGainTheThreeInsertedGroups)
{
    cEntryFixture f;
    f.fields = DefaultCharaFields();
    // Version 150 has three flags fewer. The load inserts flags that are on at 21, 25 and 29, so
    // the one stored at 26 moves to 27 and then to 28, and the insertion at 29 no longer touches
    // it. The vector grows from 34 to 37.
    f.flags.assign(34, 0);
    f.flags[26] = 1;  // the body attack effect of that layout
    cEdChara c;
    ASSERT_TRUE(LoadAt(c, EncodeChara(150, f), 150));
    EXPECT_EQ(c.m_bbInherit.Count(), 37);
    EXPECT_EQ(SetFlags(c), (std::set<int>{21, 25, 28, 29}));
}

TEST(EdChara, GiantOfZeroOrLessBecomesOne)
{
    for (int giant : {0, -3}) {
        cEntryFixture f;
        f.fields = DefaultCharaFields();
        f.fields["giant"] = giant;
        cEdChara c;
        ASSERT_TRUE(LoadAt(c, EncodeChara(693, f), 693));
        EXPECT_EQ(c.giant, 1);
        // Put back after the load has corrected it, so the value now has to pass through a save
        // and another load, and must come out as 1.
        c.giant = static_cast<int8_t>(giant);
        const std::vector<uint8_t> bytes = SaveBytes(c);
        cEdChara back;
        ASSERT_TRUE(LoadAt(back, bytes, 693));
        EXPECT_EQ(back.giant, 1);
    }
}

TEST(EdChara, FlowsThatHoldNothingAreRemoved)
{
    cFlowFixture empty;
    const std::vector<uint8_t> nothing = EncodeFlow(693, empty);
    cEntryFixture f;
    f.fields = DefaultCharaFields();
    f.fields["graphicNo"] = 1;
    // Empty flows stand at the front and twice in a row. A removal that steps on after deleting
    // would skip the second of the pair. The flows that stay keep their order.
    f.list = {nothing, MemoFlow("残す"), nothing, nothing, MemoFlow("これも")};
    cEdChara c;
    ASSERT_TRUE(LoadAt(c, EncodeChara(693, f), 693));
    ASSERT_EQ(c.flows.Count(), 2);
    EXPECT_EQ(c.flows[0].memo, "残す");
    EXPECT_EQ(c.flows[1].memo, "これも");
}

TEST(EdChara, DatabaseReferencesOutsideTheirListsAreReset)
{
    cFakeContext fake;
    fake.db.counts[DbCharaExc] = 5;
    fake.db.counts[DbAnimeSet] = 3;
    fake.db.counts[DbCharaEffect] = 4;
    fake.db.counts[DbEffect] = 6;
    // Only sheet 4 is checked against the five entries of DbCharaExc: numbers 5, 7 and -2 are
    // reset to 1 and 4 is kept. On sheet 1 the number 7 stays, although it is beyond that count.
    struct Case {
        int sheet, graphic, wantGraphic;
    } sheets[] = {{4, 7, 1}, {4, 5, 1}, {4, 4, 4}, {1, 7, 7}, {4, -2, 1}};
    for (const Case& s : sheets) {
        cEdChara c;
        c.graphicSheet = static_cast<int8_t>(s.sheet);
        c.graphicNo = static_cast<int16_t>(s.graphic);
        c.Validate(fake.context);
        EXPECT_EQ(c.graphicNo, s.wantGraphic) << s.sheet << " " << s.graphic;
    }
    cEdChara c;
    // Three of these are equal to the count of their list and one is negative. All four fall back
    // to 0, unlike the graphic number, which falls back to 1.
    c.animeSet = 3;
    c.startEffect = 4;
    c.deathEffect = -1;
    c.bodyEffect = 6;
    c.Validate(fake.context);
    EXPECT_EQ(c.animeSet, 0);
    EXPECT_EQ(c.startEffect, 0);
    EXPECT_EQ(c.deathEffect, 0);
    EXPECT_EQ(c.bodyEffect, 0);
    // The highest valid index of each list, which is its count minus one, must be left alone.
    c.animeSet = 2;
    c.startEffect = 3;
    c.deathEffect = 3;
    c.bodyEffect = 5;
    c.Validate(fake.context);
    EXPECT_EQ(c.animeSet, 2);
    EXPECT_EQ(c.startEffect, 3);
    EXPECT_EQ(c.deathEffect, 3);
    EXPECT_EQ(c.bodyEffect, 5);
}

TEST(EdChara, SetDefaultsKeepsFlowsConditionsAndCell)
{
    cEdChara c;
    c.cellX = 4;
    c.flows.resize(3);
    c.conditions.resize(1);
    // The held item is reset together with the fields, whereas the cell, the flows and the
    // conditions are kept.
    c.heldItem = 9;
    c.hp = 1;
    c.SetDefaults();
    EXPECT_EQ(c.flows.Count(), 3);
    EXPECT_EQ(c.conditions.Count(), 1);
    EXPECT_EQ(c.cellX, 4);
    EXPECT_EQ(c.heldItem, 0);
    EXPECT_EQ(c.hp, 10);
}

TEST(EdChara, SamenessForTheFillTool)
{
    cEdChara a;
    a.graphicNo = 2;
    a.flows.resize(1);
    a.flows[0].memo = "a";
    cEdChara b = a;
    // Neither the held item nor the cell counts in the comparison. The content of the flows does,
    // down to a memo.
    b.heldItem = 5;
    b.cellX = 1;
    EXPECT_TRUE(CharasEqual(a, b));
    b.flows[0].memo = "b";
    EXPECT_TRUE(CharasDiffer(a, b));
    cEdChara c = a;
    c.flows.resize(2);
    EXPECT_TRUE(CharasDiffer(a, c));
    cEdChara d = a;
    d.defence = 1;
    EXPECT_TRUE(CharasDiffer(a, d));
    // Neither has a graphic, so both count as empty, and the flows and hit points of emptyB are
    // ignored.
    cEdChara emptyA, emptyB;
    emptyB.flows.resize(2);
    emptyB.hp = 3;
    EXPECT_TRUE(CharasEqual(emptyA, emptyB));
}

TEST(EdChara, DamagedBytesFailTheLoad)
{
    EXPECT_TRUE(EveryPrefixFails<cEdChara>(EncodeChara(693, PopulatedChara()), 693));
    cFieldEncoder e;
    // Writes the fields with an empty name, the two cell coordinates and the held item, so the
    // next values are read as the three counts.
    e.Record(CharaFields(), 693, DefaultCharaFields(), {""}).Num(int16_t(0)).Num(int16_t(0)).I32(0);
    e.I32(0).I32(0).I32(50000);  // flags, conditions, then a flow count beyond the bytes
    cEdChara c;
    EXPECT_FALSE(LoadAt(c, e.bytes, 693));
}
