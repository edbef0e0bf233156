/*
 * Checks that a flow keeps its fields, memo, conditions, key conditions and commands through
 * saving, loading, copying and comparing. Fixtures are encoded from the inside out: nested records
 * become bytes first, and EncodeFlow then places them in the flow's lists. Loading also converts
 * old timing values and checks command references against the current data context, which a test
 * replaces by holding a cDataContextScope while it loads.
 */
#include "data/cmdcatalog.h"
#include "data/edflow.h"

#include "tests/support/fakecontext.h"
#include "tests/support/fieldencoder.h"
#include "tests/support/fieldtable.h"
#include "tests/support/recordio.h"
#include "tests/support/recorder.h"

#include <gtest/gtest.h>

namespace {

cEdFlow LoadFlow(uint32_t version, const cFlowFixture& f)
{
    cEdFlow flow;
    EXPECT_TRUE(LoadAt(flow, EncodeFlow(version, f), static_cast<int32_t>(version))) << version;
    return flow;
}

std::vector<uint8_t> WaitCommand()
{
    cCommandFixture c;
    c.fields = {{"cmdNumber", CmdWait}, {"muteOffScreen", 1}, {"time", 10}};
    return EncodeCommand(693, c);
}

// Every field of a flow with a value of its own, within its range, in file order.
const cFieldTable<cEdFlow>& FlowTable()
{
    using F = cEdFlow;
    static const cFieldTable<F> t = {
        FIELD_ROW(F, flowId, 26), FIELD_ROW(F, group, 25), FIELD_SWITCH(F, testPlayOnly, 1),
        FIELD_SWITCH(F, condJudge, 0), FIELD_SWITCH(F, condLatch, 1), FIELD_ROW(F, timing, 19),
        FIELD_ROW(F, keyTolerance, 15), FIELD_SWITCH(F, keyRepeat, 0),
    };
    return t;
}

// A flow with something in every list, written as the file format lays it out.
cFlowFixture Populated()
{
    // The round trip test relies on the positions used here: key state 12 holds 2, the shot is
    // command 1 and the movement is command 2. The wait command comes first and is given neither a
    // shot nor a movement record.
    cFlowFixture f;
    f.fields = TableValues(FlowTable());
    f.memo = "メモ";
    f.conditions = {EncodeCond(693, {{"kind", 7}, {"value", 4}, {"shape", 6}}), EncodeCond(693, {{"kind", 1}})};
    std::vector<uint8_t> states(19, 0);
    states[12] = 2;
    f.keyConditions = {EncodeKeyCond(693, {{"pressMin", 1}, {"pressMax", 30}}, states)};
    cCommandFixture shot;
    shot.fields = {{"cmdNumber", CmdShot}, {"muteOffScreen", 1}};
    shot.shot = EncodeShot(693, {{"count", 3}, {"enlarge", 1}, {"formParams.1", 2}});
    cCommandFixture move;
    move.fields = {{"cmdNumber", CmdCircleMove}, {"muteOffScreen", 0}};
    move.move = EncodeMove(693, {{"radius", 5}, {"turnSpeedFactor", 1.0}});
    f.commands = {WaitCommand(), EncodeCommand(693, shot), EncodeCommand(693, move)};
    return f;
}

}

TEST(EdFlow, NewFlowSavesTheGoldenBytes)
{
    cEdFlow flow;
    EXPECT_EQ(flow.keyTolerance, 3);
    std::vector<uint8_t> bytes = SaveBytes(flow);
    // Field count, 8 bytes, string count, empty memo, three empty lists.
    ASSERT_EQ(bytes.size(), 4u + 8u + 4u + 4u + 12u);
    // Key tolerance starts at 3, so unlike a new condition, a new flow does not save as all zero
    // values.
    cFlowFixture expected;
    expected.fields = {{"keyTolerance", 3}};
    EXPECT_EQ(bytes, EncodeFlow(693, expected));
}

TEST(EdFlow, PopulatedFlowRoundTripsByteForByte)
{
    std::vector<uint8_t> bytes = EncodeFlow(693, Populated());
    cEdFlow flow;
    ASSERT_TRUE(TableCovers(FlowTable(), LayoutKeys(FlowFields(), 693)));
    ASSERT_TRUE(LoadAt(flow, bytes, 693));
    EXPECT_TRUE(HoldsTable(flow, FlowTable()));
    EXPECT_EQ(flow.memo, "メモ");
    ASSERT_EQ(flow.conditions.Count(), 2);
    EXPECT_EQ(flow.conditions[0].shape, 6);
    ASSERT_EQ(flow.keyConditions.Count(), 1);
    EXPECT_EQ(flow.keyConditions[0].keyStates[12], 2);
    ASSERT_EQ(flow.commands.Count(), 3);
    EXPECT_EQ(flow.commands[1].shot->formParams[1], 2);
    EXPECT_EQ(flow.commands[2].move->radius, 5);
    EXPECT_EQ(SaveBytes(flow), bytes);
    cEdFlow copy = flow;
    EXPECT_TRUE(cEdFlow::Equals(copy, flow));
    EXPECT_EQ(SaveBytes(copy), bytes);

    // Written from the members, each field lands in its own place.
    cEdFlow fresh;
    // A load and save that swapped the same two fields would still reproduce the bytes above.
    // Setting the members directly and comparing with the encoder exposes such a swap.
    SetTable(fresh, FlowTable());
    cFlowFixture written;
    written.fields = TableValues(FlowTable());
    EXPECT_EQ(SaveBytes(fresh), EncodeFlow(693, written));
}

TEST(EdFlow, MemoIsStoredFromVersion676)
{
    cFlowFixture f;
    f.memo = "note";
    cEdFlow old = LoadFlow(675, f);
    // Version 675 has no place for the memo, so the text given to the fixture is lost. Saving uses
    // the current layout, where the string count follows the four-byte field count and eight value
    // bytes, at offset 12.
    EXPECT_EQ(old.memo, "");
    // Saved again, the flow carries its memo string.
    std::vector<uint8_t> saved = SaveBytes(old);
    EXPECT_EQ(saved, EncodeFlow(693, cFlowFixture{}));
    EXPECT_EQ(saved[4 + 8], 1);  // one string
    EXPECT_EQ(LoadFlow(676, f).memo, "note");
}

TEST(EdFlow, TimingUpgradesOnBothSidesOfEachThreshold)
{
    struct Case {
        uint32_t version;
        int timing, group;
        int expectedTiming, expectedGroup;
    };
    // Two timing shifts run in order: before 132, values from 11 go up by one, then before 164,
    // values from 5 go up by two. Timing 11 at version 131 therefore becomes 12 and then 14, while
    // 10 skips the first shift and ends at 12; in the reverse order it would reach 13. Separately,
    // before 163 a nonzero timing clears the group, so timing 4 at version 162 turns group 3 into
    // 0, and timing 0 keeps it.
    const Case cases[] = {
        {131, 11, 3, 14, 0},
        {131, 10, 3, 12, 0},
        {132, 11, 3, 13, 0},
        {100, 0, 3, 0, 3},
        {162, 4, 3, 4, 0},
        {162, 0, 3, 0, 3},
        {163, 5, 3, 7, 3},
        {163, 4, 3, 4, 3},
        {164, 5, 3, 5, 3},
        {164, 11, 3, 11, 3},
    };
    for (const auto& c : cases) {
        cFlowFixture f;
        f.fields = {{"timing", c.timing}, {"group", c.group}};
        cEdFlow flow = LoadFlow(c.version, f);
        EXPECT_EQ(flow.timing, c.expectedTiming) << "version " << c.version << " timing " << c.timing;
        EXPECT_EQ(flow.group, c.expectedGroup) << "version " << c.version << " timing " << c.timing;
    }
}

TEST(EdFlow, CopyingGivesIndependentMovementAndShotRecords)
{
    cEdFlow source;
    cEdCommand shot;
    shot.cmdNumber = CmdShot;
    NewShot(shot.shot).power = 5;
    cEdCommand move;
    move.cmdNumber = CmdStraightMove;
    NewMove(move.move).speed = 40;
    source.commands.push_back(shot);
    source.commands.push_back(move);

    // Shot and movement records are reached through pointers, so a copy that shared them would let
    // these writes change the source. Assignment is tried separately below because it is a
    // different operation from copy construction.
    cEdFlow copy = source;
    copy.commands[0].shot->power = 6;
    copy.commands[1].move->speed = 41;
    EXPECT_EQ(source.commands[0].shot->power, 5);
    EXPECT_EQ(source.commands[1].move->speed, 40);
    EXPECT_FALSE(cEdFlow::Equals(copy, source));

    cEdFlow assigned;
    assigned = source;
    assigned.commands[0].shot->power = 7;
    EXPECT_EQ(source.commands[0].shot->power, 5);

    // Flows nested in a "フローの変更" command are cloned with it.
    cEdCommand change;
    change.cmdGroup = CmdGroupSystem;
    change.cmdNumber = SysCmdFlowChange;
    change.subFlows.push_back(source);
    cEdCommand changeCopy = change;
    changeCopy.subFlows[0].commands[0].shot->power = 9;
    EXPECT_EQ(change.subFlows[0].commands[0].shot->power, 5);
}

TEST(EdFlow, EqualityLooksAtEveryList)
{
    cEdFlow a, b;
    a.keyConditions.resize(1);
    b.keyConditions.resize(1);
    EXPECT_TRUE(cEdFlow::Equals(a, b));
    // Index 18 is the last of the 19 key states, so a comparison that stops early is caught.
    // Resetting b from a before each later change leaves one difference at a time.
    b.keyConditions[0].keyStates[18] = 1;
    EXPECT_FALSE(cEdFlow::Equals(a, b));
    b = a;
    b.conditions.resize(1);
    EXPECT_FALSE(cEdFlow::Equals(a, b));
    b = a;
    b.commands.resize(1);
    EXPECT_FALSE(cEdFlow::Equals(a, b));
    b = a;
    b.memo = "m";
    EXPECT_FALSE(cEdFlow::Equals(a, b));
}

TEST(EdFlow, EmptyFlowListIsOneZeroCount)
{
    cVector<cEdFlow> flows;
    cOutStream out;
    SaveRecordVec(out, flows);
    EXPECT_EQ(out.Bytes(), (std::vector<uint8_t>{0, 0, 0, 0}));
    // Starts with two elements so that the load has to replace the old contents; appending nothing
    // would leave a count of 2.
    cVector<cEdFlow> back(2);
    cInStream in(out.Bytes());
    ASSERT_TRUE(LoadRecordVec(in, back));
    EXPECT_EQ(back.Count(), 0);
}

TEST(EdFlow, LoadValidatesCommandsAgainstTheContextOnly)
{
    cFlowFixture f;
    cCommandFixture c;
    c.fields = {{"cmdNumber", CmdPlayAnime}, {"anime", 12}, {"sound", 3}};
    c.params = {40};
    f.commands = {EncodeCommand(693, c)};
    // No database at hand: the references survive the load.
    cEdFlow kept = LoadFlow(693, f);
    EXPECT_EQ(kept.commands[0].anime, 12);
    EXPECT_EQ(kept.commands[0].params[0], 40);
    cFakeContext fake;
    fake.db.counts[DbAnime] = 12;
    // References are checked during the load, so the scope must be open before LoadFlow is called.
    // With 12 animations, number 12 is already out of range and becomes 0, and the parameter 40
    // becomes 1. The scope is declared after the fake context and so ends before it.
    cDataContextScope scope(fake.context);
    cEdFlow checked = LoadFlow(693, f);
    EXPECT_EQ(checked.commands[0].anime, 0);
    EXPECT_EQ(checked.commands[0].sound, 3);
    EXPECT_EQ(checked.commands[0].params[0], 1);
}

TEST(EdFlow, ContextScopesNestAndRestore)
{
    cFakeContext outer, inner;
    EXPECT_EQ(&CurrentDataContext(), &ProgramDataContext());
    {
        // Scopes must close in reverse order of opening, as the blocks ensure here: each one puts
        // back the context that was current when it began.
        cDataContextScope a(outer.context);
        EXPECT_EQ(&CurrentDataContext(), &outer.context);
        {
            cDataContextScope b(inner.context);
            EXPECT_EQ(&CurrentDataContext(), &inner.context);
        }
        EXPECT_EQ(&CurrentDataContext(), &outer.context);
    }
    EXPECT_EQ(&CurrentDataContext(), &ProgramDataContext());
    EXPECT_EQ(outer.context.Palette(PaletteNone), nullptr);
    EXPECT_EQ(outer.context.Palette(3), nullptr);
    EXPECT_EQ(outer.context.Palette(PaletteStage), &outer.stage);
}

TEST(EdFlow, CheckRefsReachesEveryCommand)
{
    cFakeContext fake;
    fake.common = cFakePalette(2, 2, 2);
    cEdFlow flow;
    cEdCommand get;
    get.cmdNumber = CmdGetItem;
    get.params = {0, 2};
    flow.commands.push_back(get);
    // The same command is added twice so that a check that stops after the first one is noticed;
    // both must have parameter 2 brought down to 1.
    flow.commands.push_back(get);
    flow.CheckRefs(fake.context);
    EXPECT_EQ(flow.commands[0].params[1], 1);
    EXPECT_EQ(flow.commands[1].params[1], 1);
}

TEST(EdFlow, TruncatedOrHostileFlowFails)
{
    EXPECT_TRUE(EveryPrefixFails<cEdFlow>(EncodeFlow(693, Populated()), 693));
    EXPECT_TRUE(EveryPrefixFails<cEdFlow>(EncodeFlow(600, Populated()), 600));
    // A condition count past the remaining bytes fails before anything is allocated.
    cFieldEncoder e;
    // The first of the three list counts is the largest signed 32-bit value, yet only eight bytes
    // follow it, so the loader has to reject the count itself.
    e.Record(FlowFields(), 693, {}, {""}).I32(0x7FFFFFFF).I32(0).I32(0);
    cEdFlow flow;
    EXPECT_FALSE(LoadAt(flow, e.bytes, 693));
    // A string count the version does not have.
    cFieldEncoder strings;
    // Version 600 is older than 676, where the memo begins, so a record announcing one string must
    // be refused.
    strings.Record(FlowFields(), 600, {}, {"memo"}).I32(0).I32(0).I32(0);
    EXPECT_FALSE(LoadAt(flow, strings.bytes, 600));
}
