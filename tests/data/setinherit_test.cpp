/*
 * Checks how a block, character or item takes values over from a palette entry. ApplyInherit
 * copies the flagged groups of fields from the source, InheritChanges tells beforehand whether
 * that would alter the entry, and the Set...Inherit functions store a source with its flags and
 * then apply it. A test typically builds the palettes, gives a new entry a source kind, an index
 * and flags, and compares the entry afterwards. A flag's number is its position in the group
 * tables, so the order of those tables has to match the flags. Two templates run the same checks
 * for the three entry kinds.
 */
#include "data/palette.h"
#include "base/log.h"
#include "data/setinherit.h"

#include "tests/support/fakecontext.h"
#include "tests/support/recorder.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// A common and a stage palette whose entry 1 differs from a new entry in
// every field, with room for chosen list lengths.
struct cPalettes {
    cFakeDb db{100};
    cPalette common;
    cPalette stage;
    // Holds pointers to the three members above. A copied cPalettes would still point into the
    // original, so each test builds its own and passes the context by reference.
    cDataContext context;

    cPalettes()
    {
        context.database = &db;
        context.commonPalette = &common;
        context.stagePalette = &stage;
        common.blocks.Resize(2);
        common.charas.Resize(2);
        common.items.Resize(2);
        // The copy has to come before the fills. It leaves the stage palette with two default
        // entries, so following stage entry 1 gives what a new entry already has, while common
        // entry 1 brings a change in every group.
        stage = common;
        FillBlock(common.blocks[1]);
        FillChara(common.charas[1]);
        FillItem(common.items[1]);
    }

    // Static, so that tests can also fill entries further along a list, such as stage block 3. A
    // field added to a group needs a value here that a new block does not have, or a copy that
    // misses it goes unnoticed.
    static void FillBlock(cEdBlock& b)
    {
        b.name = "源";
        b.conditions.resize(2);
        b.conditions[1].kind = 3;
        b.condJudge = 1;
        b.condLatch = 1;
        b.graphicSheet = 2;
        b.graphicNo = 9;
        b.graphicFrame = 3;
        b.inFront = 1;
        b.transparent = 1;
        b.markMode = 2;
        b.markNo = 8;
        b.blockType = 2;
        b.noEffectFaction = 4;
        b.action = 5;
        b.actionValue = 77;
        b.itemKind = 1;
        b.itemIndex = 1;
        b.summonLock = 1;
    }

    // A 0 is a chosen value here as much as any other number. For groups of a single field, such
    // as fixedDirection and holdsItem, the flag test only works because a new character holds
    // something other than 0 there.
    static void FillChara(cEdChara& c)
    {
        c.name = "源";
        c.control = 0;
        c.playerNo = 1;
        c.faction = 5;
        c.charaId = 6;
        c.conditions.resize(1);
        c.condJudge = 1;
        c.condLatch = 1;
        c.facingRight = 1;
        c.cloneCount = 7;
        c.offsetX = 8;
        c.cloneStepX = 9;
        c.mirrorX = 1;
        c.offsetY = 10;
        c.cloneStepY = 11;
        c.mirrorY = 1;
        c.graphicSheet = 2;
        c.graphicNo = 12;
        c.graphicOffset = 13;
        c.animeSet = 14;
        c.zOrder = 5;
        c.transparent = 1;
        c.startEffect = 15;
        c.startEffectPlay = 2;
        c.startEffectLoop = 0;
        c.deathEffect = 16;
        c.deathEffectPlay = 1;
        c.markMode = 1;
        c.markNo = 17;
        c.fixedDirection = 0;
        c.flying = 3;
        c.invincible = 2;
        c.invincibleEffect = 9;
        c.asBlock = 1;
        c.giant = 4;
        c.autoScrollSync = 1;
        c.sight = 3;
        c.sightRange = 18;
        c.hp = 19;
        c.sp = 20;
        c.bodyHitRange = 3;
        c.bodyPower = 21;
        c.bodyImpact = 22;
        c.bodyEffect = 23;
        c.defence = 24;
        c.impactResist = 25;
        c.stopEase = 26;
        c.actRange = 3;
        c.actJudge = 2;
        c.groupNo = 27;
        c.hasGroup = 1;
        c.score = 28;
        c.holdsItem = 0;
        // Three flows with text on the last one let a check tell a full copy from one that has the
        // right count but default contents at the end.
        c.flows.resize(3);
        c.flows[2].memo = "三";
    }

    // showOverHead is set to 0 because it forms a group alone and has to differ from a new item.
    // The two commands stay default, since the item table compares only their number.
    static void FillItem(cEdItem& i)
    {
        i.name = "源";
        i.conditions.resize(1);
        i.condJudge = 1;
        i.condLatch = 1;
        i.offsetX = 5;
        i.offsetY = 6;
        i.graphicSheet = 1;
        i.graphicNo = 7;
        i.graphicFrame = 8;
        i.zOrder = 2;
        i.transparent = 1;
        i.markMode = 1;
        i.markNo = 9;
        i.giant = 3;
        i.takeType = 1;
        i.showOverHead = 0;
        i.sound = 10;
        i.commands.resize(2);
    }
};

// A check takes the entry under test first and the source second. It returns true only when the
// whole group agrees, so one differing field is enough to show that the group was not copied.
template <class Entry>
using cGroupCheck = std::function<bool(const Entry& e, const Entry& s)>;

// Whether each group holds the source's values, in flag order; kept apart
// from the copy table under test.
const std::vector<cGroupCheck<cEdBlock>> BlockGroups = {
    [](auto& e, auto& s) { return e.name == s.name; },
    [](auto& e, auto& s) {
        // The judge and latch values belong to the same flag as the list they go with, so copying
        // the conditions without them counts as a failed copy.
        return CondListsEqual(e.conditions, s.conditions) && e.condJudge == s.condJudge && e.condLatch == s.condLatch;
    },
    [](auto& e, auto& s) {
        return e.graphicSheet == s.graphicSheet && e.graphicNo == s.graphicNo && e.graphicFrame == s.graphicFrame;
    },
    [](auto& e, auto& s) { return e.inFront == s.inFront; },
    [](auto& e, auto& s) { return e.transparent == s.transparent; },
    [](auto& e, auto& s) { return e.markMode == s.markMode && e.markNo == s.markNo; },
    [](auto& e, auto& s) { return e.blockType == s.blockType; },
    [](auto& e, auto& s) { return e.noEffectFaction == s.noEffectFaction; },
    [](auto& e, auto& s) { return e.action == s.action && e.actionValue == s.actionValue; },
    [](auto& e, auto& s) { return e.itemKind == s.itemKind && e.itemIndex == s.itemIndex; },
    [](auto& e, auto& s) { return e.summonLock == s.summonLock; },
};

// Positions matter to other tests: 1 is control with playerNo, 23 is hp and 36, the last, is the
// flows. The flows check compares the counts before it calls back(), and the source used here has
// three flows, so back() is not reached on an empty list.
const std::vector<cGroupCheck<cEdChara>> CharaGroups = {
    [](auto& e, auto& s) { return e.name == s.name; },
    [](auto& e, auto& s) { return e.control == s.control && e.playerNo == s.playerNo; },
    [](auto& e, auto& s) { return e.faction == s.faction; },
    [](auto& e, auto& s) { return e.charaId == s.charaId; },
    [](auto& e, auto& s) {
        return CondListsEqual(e.conditions, s.conditions) && e.condJudge == s.condJudge && e.condLatch == s.condLatch;
    },
    [](auto& e, auto& s) { return e.facingRight == s.facingRight; },
    [](auto& e, auto& s) { return e.cloneCount == s.cloneCount; },
    [](auto& e, auto& s) { return e.offsetX == s.offsetX && e.cloneStepX == s.cloneStepX && e.mirrorX == s.mirrorX; },
    [](auto& e, auto& s) { return e.offsetY == s.offsetY && e.cloneStepY == s.cloneStepY && e.mirrorY == s.mirrorY; },
    [](auto& e, auto& s) {
        return e.graphicSheet == s.graphicSheet && e.graphicNo == s.graphicNo && e.graphicOffset == s.graphicOffset;
    },
    [](auto& e, auto& s) { return e.animeSet == s.animeSet; },
    [](auto& e, auto& s) { return e.zOrder == s.zOrder; },
    [](auto& e, auto& s) { return e.transparent == s.transparent; },
    [](auto& e, auto& s) {
        return e.startEffect == s.startEffect && e.startEffectPlay == s.startEffectPlay &&
            e.startEffectLoop == s.startEffectLoop;
    },
    [](auto& e, auto& s) { return e.deathEffect == s.deathEffect && e.deathEffectPlay == s.deathEffectPlay; },
    [](auto& e, auto& s) { return e.markMode == s.markMode && e.markNo == s.markNo; },
    [](auto& e, auto& s) { return e.fixedDirection == s.fixedDirection; },
    [](auto& e, auto& s) { return e.flying == s.flying; },
    [](auto& e, auto& s) { return e.invincible == s.invincible && e.invincibleEffect == s.invincibleEffect; },
    [](auto& e, auto& s) { return e.asBlock == s.asBlock; },
    [](auto& e, auto& s) { return e.giant == s.giant; },
    [](auto& e, auto& s) { return e.autoScrollSync == s.autoScrollSync; },
    [](auto& e, auto& s) { return e.sight == s.sight && e.sightRange == s.sightRange; },
    [](auto& e, auto& s) { return e.hp == s.hp; },
    [](auto& e, auto& s) { return e.sp == s.sp; },
    [](auto& e, auto& s) { return e.bodyHitRange == s.bodyHitRange; },
    [](auto& e, auto& s) { return e.bodyPower == s.bodyPower; },
    [](auto& e, auto& s) { return e.bodyImpact == s.bodyImpact; },
    [](auto& e, auto& s) { return e.bodyEffect == s.bodyEffect; },
    [](auto& e, auto& s) { return e.defence == s.defence; },
    [](auto& e, auto& s) { return e.impactResist == s.impactResist; },
    [](auto& e, auto& s) { return e.stopEase == s.stopEase; },
    [](auto& e, auto& s) { return e.actRange == s.actRange && e.actJudge == s.actJudge; },
    [](auto& e, auto& s) { return e.groupNo == s.groupNo && e.hasGroup == s.hasGroup; },
    [](auto& e, auto& s) { return e.score == s.score; },
    [](auto& e, auto& s) { return e.holdsItem == s.holdsItem; },
    [](auto& e, auto& s) { return e.flows.Count() == s.flows.Count() && e.flows.back().memo == s.flows.back().memo; },
};

// Thirteen groups, with the name at 0, offsetX at 2, offsetY at 3, sound at 11 and the commands at
// 12. The test of short flag vectors depends on offsetX and offsetY being separate neighbours:
// three flags reach the first and stop before the second.
const std::vector<cGroupCheck<cEdItem>> ItemGroups = {
    [](auto& e, auto& s) { return e.name == s.name; },
    [](auto& e, auto& s) {
        return CondListsEqual(e.conditions, s.conditions) && e.condJudge == s.condJudge && e.condLatch == s.condLatch;
    },
    [](auto& e, auto& s) { return e.offsetX == s.offsetX; },
    [](auto& e, auto& s) { return e.offsetY == s.offsetY; },
    [](auto& e, auto& s) {
        return e.graphicSheet == s.graphicSheet && e.graphicNo == s.graphicNo && e.graphicFrame == s.graphicFrame;
    },
    [](auto& e, auto& s) { return e.zOrder == s.zOrder; },
    [](auto& e, auto& s) { return e.transparent == s.transparent; },
    [](auto& e, auto& s) { return e.markMode == s.markMode && e.markNo == s.markNo; },
    [](auto& e, auto& s) { return e.giant == s.giant; },
    [](auto& e, auto& s) { return e.takeType == s.takeType; },
    [](auto& e, auto& s) { return e.showOverHead == s.showOverHead; },
    [](auto& e, auto& s) { return e.sound == s.sound; },
    [](auto& e, auto& s) { return e.commands.Count() == s.commands.Count(); },
};

// Setting one flag copies that group and no other; the cell, the source and
// the flags never follow. The source differs in every group, so each copy is
// a change, seen beforehand without changing the entry, and a second copy
// changes nothing.
template <class Entry>
void EachFlagCopiesItsGroupOnly(const Entry& source, const std::vector<cGroupCheck<Entry>>& groups, int flagCount,
                                const cDataContext& context)
{
    // Has to be fatal, because the loops index groups with numbers up to flagCount - 1. It also
    // catches a new inheritance flag that was given no check in the table. ASSERT leaves only this
    // function, which is enough since the calling tests do nothing after it.
    ASSERT_EQ(static_cast<int>(groups.size()), flagCount);
    for (int flag = 0; flag < flagCount; ++flag) {
        Entry e;
        e.cellX = 40;
        e.cellY = 41;
        e.srcKind = PaletteCommon;
        e.srcIndex = 1;
        // The other flags keep the 0 of a new entry, so this is the one group that may move.
        e.m_bbInherit[flag] = 1;
        EXPECT_TRUE(e.InheritChanges(context)) << "flag " << flag;
        // Every group must still differ after the question was asked. This proves that
        // InheritChanges did not write to the entry, and also that the source really differs in
        // each group, without which the check after the copy would mean little.
        for (int group = 0; group < flagCount; ++group)
            EXPECT_FALSE(groups[group](e, source)) << "looking changed flag " << flag << " group " << group;
        EXPECT_TRUE(e.ApplyInherit(context)) << "flag " << flag;
        // Once copied, the entry equals its source in the flagged group, so both calls must return
        // false. Callers can then use the result to decide whether anything has to be stored.
        EXPECT_FALSE(e.InheritChanges(context)) << "flag " << flag;
        EXPECT_FALSE(e.ApplyInherit(context)) << "flag " << flag;
        // Works in both directions: with flag 2 set on a block, check 2 must be true and the other
        // ten false. A flag wired to the wrong group fails twice, once for the group it missed and
        // once for the group it hit.
        for (int group = 0; group < flagCount; ++group)
            EXPECT_EQ(groups[group](e, source), group == flag) << "flag " << flag << " group " << group;
        EXPECT_EQ(e.cellX, 40);
        EXPECT_EQ(e.cellY, 41);
        EXPECT_EQ(e.srcKind, PaletteCommon);
        EXPECT_EQ(e.srcIndex, 1);
        // The number of flags is the entry's own and must not be taken from the source.
        EXPECT_EQ(e.m_bbInherit.Count(), flagCount);
    }
}

}

TEST(Inherit, EachBlockFlagCopiesItsGroup)
{
    cPalettes p;
    EachFlagCopiesItsGroupOnly(p.common.blocks[1], BlockGroups, BlockInheritCount, p.context);
}

TEST(Inherit, EachCharacterFlagCopiesItsGroup)
{
    cPalettes p;
    EachFlagCopiesItsGroupOnly(p.common.charas[1], CharaGroups, CharaInheritCount, p.context);
}

TEST(Inherit, EachItemFlagCopiesItsGroup)
{
    cPalettes p;
    EachFlagCopiesItsGroupOnly(p.common.items[1], ItemGroups, ItemInheritCount, p.context);
}

TEST(Inherit, BlockWithEveryFlagCopiesAllButCellSourceAndFlags)
{
    cPalettes p;
    // Four entries make index 3 the last valid one, so the upper edge of the range is covered as
    // well.
    p.stage.blocks.Resize(4);
    cPalettes::FillBlock(p.stage.blocks[3]);
    cEdBlock b;
    b.cellX = 1;
    b.cellY = 2;
    b.srcKind = PaletteStage;
    b.srcIndex = 3;
    b.m_bbInherit.Fill(1);
    b.ApplyInherit(p.context);
    // Starts from the whole source and puts back just what must not follow: the cell, the source
    // and the flags. Any other field that ApplyInherit leaves out then shows up as a difference,
    // even one that the group table does not know.
    cEdBlock expected = p.stage.blocks[3];
    expected.cellX = 1;
    expected.cellY = 2;
    expected.srcKind = PaletteStage;
    expected.srcIndex = 3;
    expected.m_bbInherit.Fill(1);
    EXPECT_TRUE(BlocksEqual(b, expected));
    EXPECT_EQ(cDataRecord::Equals(b, expected), 1);
}

TEST(Inherit, SourcesThatCopyNothing)
{
    cPalettes p;
    // Valid indices are 0 to 6, which makes 7 the first one outside.
    p.stage.charas.Resize(7);
    struct Case {
        int kind, index, wantKind;
    } cases[] = {
        {PaletteCommon, 0, PaletteCommon},  // index 0 names no entry
        {PaletteNone, 1, PaletteNone},
        {PaletteStage, 7, PaletteNone},     // one past the stage list: the kind is dropped
        {PaletteStage, -1, PaletteNone},    // negative compares as huge
        {3, 1, 3},                          // no such palette
    };
    for (const Case& c : cases) {
        cEdChara e;
        e.srcKind = static_cast<int8_t>(c.kind);
        e.srcIndex = static_cast<int16_t>(c.index);
        // With every flag set, anything that still stays unchanged does so because of the source,
        // not for want of a flag.
        e.m_bbInherit.Fill(1);
        // Only a dropped source is a change, and it is seen beforehand.
        const bool drops = c.wantKind != c.kind;
        EXPECT_EQ(e.InheritChanges(p.context), drops) << c.kind << " " << c.index;
        EXPECT_EQ(e.srcKind, c.kind);
        EXPECT_EQ(e.ApplyInherit(p.context), drops) << c.kind << " " << c.index;
        EXPECT_EQ(e.srcKind, c.wantKind) << c.kind << " " << c.index;
        // ApplyInherit drops the kind alone. The index stays as it was, unlike in SetBlockInherit,
        // which sets it to 0 as well.
        EXPECT_EQ(e.srcIndex, c.index);
        // Compares against a new character that has the same source and flags, so a stray write to
        // any other field is found. The kind is read after the call and thus includes a dropped
        // one.
        cEdChara fresh;
        fresh.srcKind = e.srcKind;
        fresh.srcIndex = e.srcIndex;
        fresh.m_bbInherit.Fill(1);
        EXPECT_EQ(cDataRecord::Equals(e, fresh), 1) << c.kind << " " << c.index;
        // The rule that inherited flows hold at least one element applies to a real copy; a source
        // that gives nothing must not add a flow.
        EXPECT_TRUE(e.flows.empty());
    }
}

TEST(Inherit, InheritedFlowsAreNeverEmpty)
{
    cPalettes p;
    cEdChara e;
    e.srcKind = PaletteStage;
    e.srcIndex = 1;  // the stage palette's entry 1 has no flows
    // 36 is the flows group, the last one in CharaGroups.
    e.m_bbInherit[36] = 1;
    EXPECT_TRUE(e.InheritChanges(p.context));
    EXPECT_TRUE(e.ApplyInherit(p.context));
    // An empty source list becomes one default flow. The comparison in InheritChanges has to allow
    // for this: if it set one flow against the source's none, it would report a change after each
    // copy.
    ASSERT_EQ(e.flows.Count(), 1);
    EXPECT_TRUE(cEdFlow::Equals(e.flows[0], cEdFlow()));
    EXPECT_FALSE(e.InheritChanges(p.context)) << "the one empty flow is what the source gives";

    // Only the kind changes, so the index still names entry 1, now in the common palette. The
    // single default flow must be replaced by the three, not kept in front of them.
    e.srcKind = PaletteCommon;  // three flows
    e.ApplyInherit(p.context);
    EXPECT_EQ(e.flows.Count(), 3);
    EXPECT_EQ(e.flows[2].memo, "三");
}

TEST(Inherit, ShortOrLongFlagVectorsApplyTheGroupsTheyHave)
{
    cPalettes p;
    cEdItem e;
    e.srcKind = PaletteCommon;
    e.srcIndex = 1;
    // Three flags cover groups 0 to 2, that is name, conditions and offsetX. Group 3, offsetY, has
    // no flag and must count as not set rather than be read past the end.
    e.m_bbInherit.Resize(3);
    e.m_bbInherit.Fill(1);
    e.ApplyInherit(p.context);
    const cEdItem& s = p.common.items[1];
    EXPECT_EQ(e.name, s.name);
    EXPECT_EQ(e.offsetX, s.offsetX);
    EXPECT_NE(e.offsetY, s.offsetY);
    EXPECT_NE(e.sound, s.sound);

    cEdItem longer;
    longer.srcKind = PaletteCommon;
    longer.srcIndex = 1;
    // Items have 13 groups, so flags 13 to 59 match nothing and must be ignored. The last real
    // groups, sound and commands, still have to be copied.
    longer.m_bbInherit.Resize(60);
    longer.m_bbInherit.Fill(1);
    longer.ApplyInherit(p.context);
    EXPECT_EQ(longer.sound, s.sound);
    EXPECT_EQ(longer.commands.Count(), 2);
}

TEST(Inherit, PaletteOfCountsOnlyIsCheckedButCopiesNothing)
{
    cFakeContext fake;
    cEdBlock b;
    b.srcKind = PaletteCommon;
    // The palette of the fake context reports ten entries here: 10 is the first index outside and
    // drops the source, while 9 below is the last one accepted.
    b.srcIndex = 10;
    b.m_bbInherit.Fill(1);
    b.ApplyInherit(fake.context);
    EXPECT_EQ(b.srcKind, PaletteNone);
    b.srcKind = PaletteCommon;
    b.srcIndex = 9;
    b.ApplyInherit(fake.context);
    EXPECT_EQ(b.srcKind, PaletteCommon);
    // The source was accepted, but there are no entry values to copy, so the block keeps its
    // default graphic.
    EXPECT_EQ(b.graphicNo, 0);
    // Without any palette nothing is checked.
    cDataContext none;
    // 500 would be far outside the list above. With no palette in the context there is no count to
    // compare with, and the source is kept.
    b.srcIndex = 500;
    b.ApplyInherit(none);
    EXPECT_EQ(b.srcKind, PaletteCommon);
}

TEST(SetInherit, PlacingFromThePaletteFollowsTheChosenEntry)
{
    cPalettes p;
    p.common.charas.Resize(13);
    cPalettes::FillChara(p.common.charas[12]);
    cInheritFlags all(CharaInheritCount);
    all.Fill(1);
    // Stands for an entry picked from the palette and then edited. Since hp is flagged, setting
    // the source must bring back 19 in place of the edited 1.
    cEdChara held = p.common.charas[12];
    held.hp = 1;
    SetCharaInherit(held, EntryChara, PaletteCommon, 12, all, p.context);
    EXPECT_EQ(held.srcKind, PaletteCommon);
    EXPECT_EQ(held.srcIndex, 12);
    EXPECT_EQ(held.m_bbInherit, all);
    EXPECT_EQ(held.hp, 19);  // inheritance was applied
}

TEST(SetInherit, SourceOutsideTheListDropsSourceAndFlags)
{
    cPalettes p;
    cInheritFlags all(BlockInheritCount);
    all.Fill(1);
    struct Case {
        int entryKind, palette, index;
    } cases[] = {
        {EntryBlock, PaletteCommon, 2}, {EntryBlock, PaletteStage, 2}, {EntryBlock, PaletteCommon, -1},
        {EntryBlock, PaletteCommon, 65535}, {7, PaletteCommon, 1},
    };
    for (const Case& c : cases) {
        cEdBlock b;
        // Starts with a valid source and set flags, so the test sees them being cleared and not
        // just left at their defaults.
        b.srcKind = PaletteStage;
        b.srcIndex = 1;
        // Twelve differs from the length of the flags passed in, which is BlockInheritCount. The
        // result shows that on a refusal the entry keeps its own number of flags and sets them to
        // 0, while the given flags are not taken over.
        b.m_bbInherit.Resize(12);
        b.m_bbInherit.Fill(1);
        SetBlockInherit(b, c.entryKind, c.palette, c.index, all, p.context);
        EXPECT_EQ(b.srcKind, PaletteNone) << c.palette << " " << c.index;
        EXPECT_EQ(b.srcIndex, 0);
        EXPECT_EQ(b.m_bbInherit.Count(), 12);
        EXPECT_EQ(b.m_bbInherit, cInheritFlags(12));
    }
}

TEST(SetInherit, OtherPaletteKindsAreStoredUnchecked)
{
    cPalettes p;
    cInheritFlags flags(ItemInheritCount);
    flags.Fill(1);
    cEdItem item;
    // The item list has two entries, yet index 5 is stored: the range is checked for the common
    // and the stage palette, not for other kinds.
    SetItemInherit(item, EntryItem, PaletteNone, 5, flags, p.context);
    EXPECT_EQ(item.srcKind, PaletteNone);
    EXPECT_EQ(item.srcIndex, 5);
    EXPECT_EQ(item.m_bbInherit, flags);
    EXPECT_EQ(item.name, "");  // nothing follows
    SetItemInherit(item, EntryItem, 9, 300, flags, p.context);
    EXPECT_EQ(item.srcKind, 9);
    EXPECT_EQ(item.srcIndex, 300);
}

TEST(SetInherit, IndexIsTakenAsSixteenBitsAndFlagsTakeTheGivenLength)
{
    cPalettes p;
    cInheritFlags five(5);
    five[0] = 1;
    cEdItem item;
    // 65537 cut to sixteen bits is 1, a valid entry. The range check has to work on the cut value,
    // as the full number would be refused.
    SetItemInherit(item, EntryItem, PaletteCommon, 65536 + 1, five, p.context);
    EXPECT_EQ(item.srcKind, PaletteCommon);
    EXPECT_EQ(item.srcIndex, 1);
    // The entry's flags are replaced as a whole, length included. Flag 0 is set, so the name
    // follows even though the vector is shorter than the number of groups.
    EXPECT_EQ(item.m_bbInherit.Count(), 5);
    EXPECT_EQ(item.name, "源");
}

TEST(SetInherit, FlagsOfAnotherLengthAreReportedInTheDebugBoxWhileTheSwitchIsOn)
{
    cPalettes p;
    const std::string report = "エラー: lpData->m_bbInherit.size() != DefInheritCheck.size()\nデフォルトの継承設定がおかしい？";
    cInheritFlags five(5);
    cInheritFlags full(ItemInheritCount);
    cEdItem item;
    // The lengths differ here as well, but the switch is still off, so nothing is reported. The
    // call leaves the item with five flags, which makes the full set in the next call the
    // mismatch.
    SetItemInherit(item, EntryItem, PaletteCommon, 1, five, p.context);
    EXPECT_TRUE(Recorder().messages.empty());
    SetDebugLog(1, (TestDir() + "EC_Editor.txt").c_str());
    // Five flags on the item against a full set given: one message. The full set is stored
    // nevertheless, so the same call afterwards finds equal lengths.
    SetItemInherit(item, EntryItem, PaletteCommon, 1, full, p.context);
    EXPECT_EQ(Recorder().messages, std::vector<std::string>{report});
    // Flags of the entry's own length say nothing.
    SetItemInherit(item, EntryItem, PaletteCommon, 1, full, p.context);
    EXPECT_EQ(Recorder().messages.size(), 1u);
}

namespace {

// What ApplyInherit says and does, and what InheritChanges foretells without
// touching the entry, for one entry kind whose stage palette has two entries.
template <class Entry>
void ApplyAndForetell(cVector<Entry> cPalette::*list)
{
    cPalettes p;
    const struct {
        int kind, index;
        bool flagged;
        bool changes;
        int kindAfter;
    } cases[] = {
        {PaletteCommon, 1, true, true, PaletteCommon},   // the name differs
        {PaletteStage, 1, true, false, PaletteStage},    // the same as the source already
        {PaletteCommon, 1, false, false, PaletteCommon}, // no flag, nothing to copy
        {PaletteStage, 2, true, true, PaletteNone},      // outside the list: the source is dropped
        {PaletteStage, 2, false, true, PaletteNone},     // dropped with no flag as well
        {PaletteNone, 1, true, false, PaletteNone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.index) + " " + std::to_string(c.flagged));
        Entry e;
        e.srcKind = static_cast<int8_t>(c.kind);
        e.srcIndex = static_cast<int16_t>(c.index);
        e.m_bbInherit[0] = c.flagged ? 1 : 0;
        const Entry before = e;
        EXPECT_EQ(e.InheritChanges(p.context), c.changes);
        // Compares the complete record with the copy taken before, so a question that changed any
        // field would fail here.
        EXPECT_EQ(cDataRecord::Equals(e, before), 1);
        EXPECT_EQ(e.ApplyInherit(p.context), c.changes);
        EXPECT_EQ(e.srcKind, c.kindAfter);
        const cPalette& source = c.kind == PaletteCommon ? p.common : p.stage;
        // A dropped source or PaletteNone has no entry to compare with. In the other flagged cases
        // the index is 1, which is why entry 1 can be read directly.
        if (c.flagged && c.kindAfter != PaletteNone) {
            EXPECT_EQ(e.name, (source.*list)[1].name);
        }
        // Each case must come to rest after one call. That includes the dropped source, whose kind
        // is now PaletteNone and gives no further change.
        EXPECT_FALSE(e.InheritChanges(p.context));
        EXPECT_FALSE(e.ApplyInherit(p.context));
    }
}

}

TEST(Inherit, ApplyInheritSaysWhatInheritChangesForetold)
{
    {
        // Each trace sits in its own block so that its label ends before the next entry kind
        // starts.
        SCOPED_TRACE("block");
        ApplyAndForetell(&cPalette::blocks);
    }
    {
        SCOPED_TRACE("character");
        ApplyAndForetell(&cPalette::charas);
    }
    {
        SCOPED_TRACE("item");
        ApplyAndForetell(&cPalette::items);
    }
}
