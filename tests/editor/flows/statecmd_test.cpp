// The game-state command dialogs' portable half: new-command values, the
// message's parallel rule, the enabling rules and the status and flag lists.
#include "editor/flows/statecmdrules.h"

#include "data/edcommand.h"
#include "data/statustables.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

namespace {

// Calls the portable rules behind the command dialogs with plain values and compares what they
// return, so no window is needed. The first tests run a setup function on a command, sometimes one
// dirtied beforehand, and check its slots, time and parallel value; this helper takes just the
// nonzero slots and expects 0 in the rest. The later tests pass dialog choices to the enabling
// functions and read the flags that come back, and the last ones look up status rows and flag
// lists, including indexes outside the tables.
void ExpectSlots(const cEdCommand& c, int count, std::initializer_list<std::pair<int, int32_t>> set)
{
    // A wrong count ends this helper before the loop can index past the slots; the caller still
    // goes on to its own checks.
    ASSERT_EQ(c.params.Count(), count);
    for (int i = 0; i < count; ++i) {
        int32_t expected = 0;
        // With count 9 and {{1, 1}, {8, 1}}, slots 1 and 8 must hold 1 and the other seven 0. A
        // listed slot must be below count, or it is never compared.
        for (const auto& [slot, value] : set)
            if (slot == i)
                expected = value;
        EXPECT_EQ(c.params[i], expected) << "slot " << i;
    }
}

}

TEST(StateCmdNewValues, SlotsTimeAndParallel)
{
    cEdCommand clear;
    SetNewStageClearCmd(clear);
    ExpectSlots(clear, 9, {{1, 1}, {8, 1}});
    EXPECT_EQ(clear.time, 0);
    EXPECT_EQ(clear.parallel, 0);

    cEdCommand wait;
    // Set beforehand so that the 0 expected below proves a reset and not just an untouched
    // default.
    wait.time = 7;
    SetNewGameWaitCmd(wait);
    ExpectSlots(wait, 1, {{0, 20}});
    EXPECT_EQ(wait.time, 0);
    EXPECT_EQ(wait.parallel, 0);

    cEdCommand message;
    message.text = "x";
    SetNewMessageCmd(message);
    ExpectSlots(message, 17, {{5, 1}, {7, 30}, {8, 1}, {14, 1}, {16, 1}});
    EXPECT_EQ(message.text, "");
    EXPECT_EQ(message.parallel, 0);

    // From here on the new commands start with parallel 1; the three above start with 0.
    cEdCommand target;
    SetNewTargetCmd(target);
    ExpectSlots(target, 10, {{4, 1}, {6, 1}});
    EXPECT_EQ(target.parallel, 1);

    cEdCommand status;
    SetNewStatusCmd(status);
    ExpectSlots(status, 18, {{2, 1}, {11, 1}, {16, 1}});
    EXPECT_EQ(status.parallel, 1);

    cEdCommand status2;
    SetNewStatus2Cmd(status2);
    // An empty list still checks the count and asks for 0 in all three slots.
    ExpectSlots(status2, 3, {});
    EXPECT_EQ(status2.parallel, 1);

    cEdCommand itemGet;
    SetNewItemGetCmd(itemGet);
    ExpectSlots(itemGet, 2, {{1, 1}});
    EXPECT_EQ(itemGet.time, 0);
    EXPECT_EQ(itemGet.parallel, 1);
}

TEST(StateCmdNewValues, WarpGetsAFreshMovementRecord)
{
    cEdCommand warp;
    warp.time = 5;
    // Dirties two fields of an existing movement record; both would survive if the setup kept that
    // record's values.
    NewMove(warp.move).mirrorX = 1;
    warp.move->aimMode = 2;
    SetNewWarpCmd(warp);
    // Stops the test here if there is no record, since the next lines dereference it.
    ASSERT_TRUE(warp.move);
    EXPECT_EQ(warp.move->distance, 2);
    EXPECT_EQ(warp.move->mirrorX, 0);
    EXPECT_EQ(warp.move->aimMode, 0);
    EXPECT_EQ(warp.time, 0);
    EXPECT_EQ(warp.parallel, 1);
}

TEST(MessageRules, PauseFollowsDisplayTimeAndDecidesParallel)
{
    // Until a key: pause forced on and disabled, so the message runs serially.
    sMessageEnable untilKey = MessageEnableFor(false, false, false, 0, 0, false);
    EXPECT_TRUE(untilKey.layout);
    EXPECT_FALSE(untilKey.pause);
    EXPECT_EQ(untilKey.pauseForced, 1);
    EXPECT_EQ(MessageParallel(untilKey.pauseForced), 0);

    // Until the stage ends: pause forced off, so OK stores parallel 1.
    sMessageEnable untilEnd = MessageEnableFor(false, false, false, 0, 1, false);
    EXPECT_EQ(untilEnd.pauseForced, 0);
    EXPECT_TRUE(untilEnd.follow);
    EXPECT_FALSE(untilEnd.time);
    EXPECT_EQ(MessageParallel(untilEnd.pauseForced), 1);

    // With 2 as the fifth argument nothing is forced (-1): pause is enabled, so the choice is left
    // to the user, and the time field opens too.
    sMessageEnable timed = MessageEnableFor(false, true, true, 8, 2, false);
    EXPECT_EQ(timed.pauseForced, -1);
    EXPECT_TRUE(timed.pause && timed.time && timed.follow && timed.coords && timed.autoUpdate && timed.interval);
    // These three pass 6 instead of 8 as the fourth argument. Second true with third false leaves
    // interval off, second false with third true leaves autoUpdate off, and both false leave
    // coords off.
    EXPECT_FALSE(MessageEnableFor(false, true, false, 6, 2, false).interval);
    EXPECT_FALSE(MessageEnableFor(false, false, true, 6, 2, false).autoUpdate);
    EXPECT_FALSE(MessageEnableFor(false, false, false, 6, 2, false).coords);
}

TEST(MessageRules, ErasingKeepsOnlyTheMessageId)
{
    for (bool idUsed : {false, true}) {
        // Apart from the erase flag these arguments resemble the timed message above, which
        // enables everything, so erasing must override them. The message id alone follows idUsed.
        sMessageEnable e = MessageEnableFor(true, true, true, 7, 2, idUsed);
        EXPECT_FALSE(e.layout || e.autoUpdate || e.interval || e.coords || e.follow || e.time || e.pause);
        EXPECT_EQ(e.pauseForced, -1);
        EXPECT_EQ(e.messageId, idUsed);
    }
}

TEST(StateCmdRules, StageClearWarpTargetAndFlowChange)
{
    sStageClearEnable clear = StageClearEnableFor(0, false, true);
    EXPECT_FALSE(clear.stageNumber);
    EXPECT_FALSE(clear.startPlace);
    EXPECT_TRUE(clear.mapPlace);
    // This call and the next differ just in the first argument, so the change from 1 to 2 is what
    // disables stageNumber.
    EXPECT_TRUE(StageClearEnableFor(1, true, false).stageNumber);
    EXPECT_FALSE(StageClearEnableFor(2, true, false).stageNumber);

    struct WarpCase {
        int aim, base;
        bool direction, target, flips, untick;
    };
    // Aims 0 and 1 go by direction, aim 2 by target. Flips are enabled for aim 2 with base 0;
    // bases 1 and 2 disable them and also ask for their ticks to be removed, which aims 0 and 1 do
    // not.
    for (const WarpCase& c : {WarpCase{0, 1, true, false, false, false}, WarpCase{1, 0, true, false, false, false},
                              WarpCase{2, 0, false, true, true, false}, WarpCase{2, 1, false, true, false, true},
                              WarpCase{2, 2, false, true, false, true}}) {
        sWarpEnable e = WarpEnableFor(c.aim, c.base);
        // The message prints both numbers without a gap: 21 means aim 2, base 1.
        EXPECT_EQ(e.byDirection, c.direction) << c.aim << c.base;
        EXPECT_EQ(e.byTarget, c.target) << c.aim << c.base;
        EXPECT_EQ(e.flips, c.flips) << c.aim << c.base;
        EXPECT_EQ(e.untickFlips, c.untick) << c.aim << c.base;
    }

    // The third argument is true here and in byId, yet with 0 as the first argument faction and
    // charaId stay disabled.
    sTargetEnable hero = TargetEnableFor(0, false, true);
    EXPECT_FALSE(hero.range || hero.filters || hero.faction || hero.charaId);
    sTargetEnable nearest = TargetEnableFor(2, true, false);
    EXPECT_TRUE(nearest.range && nearest.filters);
    EXPECT_FALSE(nearest.faction || nearest.charaId);
    sTargetEnable byId = TargetEnableFor(3, false, true);
    EXPECT_FALSE(byId.range);
    EXPECT_TRUE(byId.filters && byId.faction && byId.charaId);

    sFlowChangeEnable add = FlowChangeEnableFor(0);
    EXPECT_TRUE(add.known && !add.flowId && add.setFlows);
    sFlowChangeEnable change = FlowChangeEnableFor(1);
    EXPECT_TRUE(change.flowId && change.setFlows);
    sFlowChangeEnable remove = FlowChangeEnableFor(2);
    EXPECT_TRUE(remove.flowId && !remove.setFlows);
    // A kind past the last one is reported through known; the other fields are not checked for it.
    EXPECT_FALSE(FlowChangeEnableFor(3).known);
}

TEST(StatusCmdRules, PercentAndRangeFromTheCharacterRow)
{
    // percentEnable has three values: 0 turns the percentage tick off, 1 turns it on and -1 leaves
    // it as it is.
    sStatusCmdPercent hp = StatusCmdPercentFor(0, 0, 1);
    EXPECT_EQ(hp.percentEnable, 0);
    EXPECT_TRUE(hp.mode && hp.bar);

    sStatusCmdPercent charaId = StatusCmdPercentFor(0, 1, 5);
    EXPECT_EQ(charaId.operandMin, -99);
    EXPECT_EQ(charaId.operandMax, 99);
    EXPECT_EQ(charaId.percentEnable, 0);
    EXPECT_FALSE(charaId.mode || charaId.bar);

    // The system's second status is a scroll speed, but the range and the
    // permission still come from the character row of that index.
    sStatusCmdPercent system = StatusCmdPercentFor(0, 2, 1);
    EXPECT_EQ(system.percentEnable, 1);
    EXPECT_FALSE(system.mode || system.bar);
    EXPECT_EQ(system.operandMin, -999999);
    // Index 6 of the character row gives the limit 8 even though the object is the system.
    EXPECT_EQ(StatusCmdPercentFor(0, 2, 6).operandMax, 8);

    sStatusCmdPercent variable = StatusCmdPercentFor(1, 0, 5);
    EXPECT_FALSE(variable.applyRange);
    EXPECT_EQ(variable.percentEnable, -1);
    EXPECT_FALSE(variable.mode || variable.bar);

    // One index below the table, the first one past its end and one far outside: none may be used
    // to read a row, so the widest range and no percentage come back.
    for (int32_t damaged : {-1, CharaStatusCount, 1000}) {
        sStatusCmdPercent p = StatusCmdPercentFor(0, 0, damaged);
        EXPECT_EQ(p.operandMin, -999999);
        EXPECT_EQ(p.operandMax, 999999);
        EXPECT_EQ(p.percentEnable, 0);
    }

    EXPECT_TRUE(StatusCmdInvincibleEnabled(0, 1));
    EXPECT_FALSE(StatusCmdInvincibleEnabled(0, 2));
    EXPECT_FALSE(StatusCmdInvincibleEnabled(1, 0));
}

TEST(StatusCmdRules, FlagListsOffsetsAndPalettes)
{
    cVector<std::string> names;
    Status2FlagNames(names, 0);
    ASSERT_EQ(names.Count(), CharaStatus2Count);
    EXPECT_EQ(names[0], "消滅");
    EXPECT_EQ(names[5], "巨大化");
    // The list is reused on purpose: the count matches only if the names are replaced, not
    // appended.
    Status2FlagNames(names, 2);
    ASSERT_EQ(names.Count(), ScrollStatusCount);
    EXPECT_EQ(names[0], "横スクロール");

    const cStateInfo* enlarge = Status2Flag(0, 5);
    ASSERT_NE(enlarge, nullptr);
    EXPECT_EQ(enlarge->firstValue, 1);   // "しない" stores 1
    EXPECT_STREQ(enlarge->options[0], "しない");
    EXPECT_EQ(Status2Flag(1, 0)->firstValue, 0);
    EXPECT_EQ(Status2Flag(2, 5), nullptr);
    EXPECT_EQ(Status2Flag(3, 0), nullptr);
    Status2FlagNames(names, 3);
    EXPECT_TRUE(names.empty());

    int32_t lowest = -1;
    Status2ValueNames(names, lowest, enlarge);
    // Row 0 stands for the value 1, so row 9, the last of the ten, stands for 1 + 9 = 10.
    ASSERT_EQ(names.Count(), 10);
    EXPECT_EQ(lowest, 1);
    EXPECT_EQ(names[9], "×100");
    // A null flag must clear what the previous call left, both the ten names and the lowest value
    // 1.
    Status2ValueNames(names, lowest, nullptr);
    EXPECT_TRUE(names.empty());
    EXPECT_EQ(lowest, 0);
    EXPECT_EQ(Status2Flag(0, -1), nullptr);
    EXPECT_EQ(Status2Flag(0, CharaStatus2Count), nullptr);

    EXPECT_EQ(ItemGetPaletteCount(2), 1);
    EXPECT_EQ(ItemGetPaletteCount(0), 2);
    EXPECT_EQ(ItemGetPaletteCount(1), 2);
}
