// The shot, sword, jump, summon and flow-operation dialogs' portable half:
// new-command values, the formation and movement-type parameter state, and
// the combo rows.
#include "editor/flows/cmdnewvalues.h"
#include "editor/flows/cmdrowlists.h"
#include "editor/flows/paramlabelstate.h"

#include "data/cmdcatalog.h"
#include "data/database.h"
#include "data/edcommand.h"
#include "data/palette.h"
#include "data/shotnames.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

TEST(ShotNewValues, ShotAndSwordRecords)
{
    cEdCommand shot;
    SetNewShotCmd(shot);
    ASSERT_TRUE(shot.shot);
    // Bound only after the ASSERT above, since the reference needs an existing shot record.
    const cEdShot& s = *shot.shot;
    EXPECT_EQ(s.graphic, 1);
    EXPECT_EQ(shot.time, 1);
    EXPECT_EQ(s.shotSpeed, 20);
    EXPECT_EQ(s.power, 1);
    EXPECT_EQ(s.pierceBlock, 1);
    EXPECT_EQ(s.pierceChara, 0);
    EXPECT_EQ(s.zOrder, 3);
    EXPECT_EQ(shot.anime, 1);
    EXPECT_EQ(shot.sound, 1);
    EXPECT_EQ(s.effect, 1);
    EXPECT_EQ(s.count, 0);   // raised to 1 by the edit

    // The sword shares the shot record type but differs in its values: it pierces characters as
    // well, has power 10 instead of 1, and is not removed by shots.
    cEdCommand sword;
    SetNewSwordCmd(sword);
    ASSERT_TRUE(sword.shot);
    EXPECT_EQ(sword.shot->pierceBlock, 1);
    EXPECT_EQ(sword.shot->pierceChara, 1);
    EXPECT_EQ(sword.shot->vanishOnShot, 0);
    EXPECT_EQ(sword.shot->power, 10);
    EXPECT_EQ(sword.shot->zOrder, 3);
    EXPECT_EQ(sword.shot->effect, 1);
    EXPECT_EQ(sword.anime, 1);
    EXPECT_EQ(sword.sound, 1);
}

TEST(ShotNewValues, JumpAndTurnSlots)
{
    cEdCommand jump;
    SetNewJumpCmd(jump);
    // FitParams is not called here, so the five slots must be present after SetNewJumpCmd alone.
    // Stopping on a wrong count keeps the loop below from reading past the end.
    ASSERT_EQ(jump.params.Count(), 5);
    const int32_t expected[] = {0, 100, 7, 0, 4};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(jump.params[i], expected[i]) << i;
    EXPECT_EQ(jump.time, 1);
    EXPECT_EQ(jump.parallel, 1);

    cEdCommand turn;
    SetNewTurnCmd(turn);
    EXPECT_EQ(turn.params[0], 5);
    EXPECT_EQ(turn.time, 1);
}

namespace {

// One value a new command is given, read and written as an int.
struct sNewValue {
    // Used only to name the field in a failure message.
    const char* field;
    // Plain function pointers are enough because the lambdas that fill them capture nothing; the
    // member or slot reaches them as a template argument.
    int (*get)(const cEdCommand&);
    void (*set)(cEdCommand&, int);
    int value;
};

// The member pointer is a template argument so that the lambdas can use it without capturing it,
// which a conversion to a function pointer forbids. In the setter, decltype(c.*Member) is a
// reference, so remove_cvref_t strips it to the field's own type before the int is cast back.
template <auto Member>
sNewValue OfCommand(const char* field, int value)
{
    return {field, [](const cEdCommand& c) { return static_cast<int>(c.*Member); },
            [](cEdCommand& c, int v) { c.*Member = static_cast<std::remove_cvref_t<decltype(c.*Member)>>(v); },
            value};
}

// Works like OfCommand but reaches through the shot record without testing it. The record must
// exist before get or set is called; the test below makes sure of that on both commands.
template <auto Member>
sNewValue OfShot(const char* field, int value)
{
    return {field, [](const cEdCommand& c) { return static_cast<int>((*c.shot).*Member); },
            [](cEdCommand& c, int v) {
                (*c.shot).*Member = static_cast<std::remove_cvref_t<decltype((*c.shot).*Member)>>(v);
            },
            value};
}

// The slot number is fixed at compile time, but the parameter list is sized at run time, so the
// command must already have that slot.
template <int Slot>
sNewValue OfSlot(const char* field, int value)
{
    return {field, [](const cEdCommand& c) { return static_cast<int>(c.params[Slot]); },
            [](cEdCommand& c, int v) { c.params[Slot] = v; }, value};
}

}

// The new-command values of the summons and フローの操作, one row each. The
// command starts with other values in its time, parallel flag, anime and
// sound, so each value of a row must be written to show. A command gets
// exactly its row; the summons get a fresh shot record first, so every field
// their row does not name keeps the record's default.
TEST(ShotNewValues, SummonsAndFlowOperationGetTheirRowsValuesAndNothingElse)
{
    // freshShot says whether the call must create a shot record. It also decides whether the
    // expected command gets one, so a row with OfShot values needs it to be true.
    struct sCase {
        const char* command;
        int number;
        void (*setNew)(cEdCommand&);
        bool freshShot;
        std::vector<sNewValue> values;
    } const cases[] = {
        {"ブロック召喚", CmdSummonBlock, SetNewBlockSummonCmd, true,
         {OfCommand<&cEdCommand::time>("time", 1), OfCommand<&cEdCommand::anime>("anime", 1),
          OfCommand<&cEdCommand::sound>("sound", 1), OfShot<&cEdShot::summonIndex>("summon entry", 1),
          OfShot<&cEdShot::failOnHero>("fail if hero", 0), OfShot<&cEdShot::failOnEnemy>("fail if enemy", 1),
          OfShot<&cEdShot::mirrorOffsetX>("flip X", 1)}},
        {"キャラ召喚", CmdSummonChara, SetNewCharaSummonCmd, true,
         {OfCommand<&cEdCommand::time>("time", 1), OfCommand<&cEdCommand::anime>("anime", 1),
          OfCommand<&cEdCommand::sound>("sound", 1), OfShot<&cEdShot::summonIndex>("summon entry", 1),
          OfShot<&cEdShot::zeroScore>("zero score", 1), OfShot<&cEdShot::useReach>("lifetime on", 1),
          OfShot<&cEdShot::reach>("lifetime", 100)}},
        {"アイテム召喚", CmdSummonItem, SetNewItemSummonCmd, true,
         {OfCommand<&cEdCommand::time>("time", 1), OfCommand<&cEdCommand::anime>("anime", 1),
          OfCommand<&cEdCommand::sound>("sound", 1), OfShot<&cEdShot::summonIndex>("summon entry", 1),
          OfShot<&cEdShot::zeroScore>("zero score", 1), OfShot<&cEdShot::mirrorOffsetX>("flip X", 1),
          OfShot<&cEdShot::useReach>("lifetime on", 1), OfShot<&cEdShot::reach>("lifetime", 100)}},
        {"フローの操作", CmdFlowOp, SetNewFlowOpCmd, false,
         {OfCommand<&cEdCommand::time>("time", 0), OfCommand<&cEdCommand::parallel>("parallel", 1),
          OfSlot<0>("operation", 0), OfSlot<1>("operand", 0), OfSlot<2>("flow ID", 0)}},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.command);
        cEdCommand start;
        start.cmdGroup = CmdGroupNormal;
        start.cmdNumber = static_cast<int8_t>(c.number);
        // Sizes the parameters before the copies are taken, so the slot setters have somewhere to
        // write and both commands start with the same list.
        start.FitParams();
        start.time = 7;
        start.parallel = 0;
        start.anime = 5;
        start.sound = 6;

        cEdCommand made = start;
        c.setNew(made);

        // The expected command is built without the function under test: the same start, a default
        // shot record if the row asks for one, then the row's values. The record has to come
        // before the values, because the OfShot setters write into it and a later reset would
        // discard them.
        cEdCommand expected = start;
        if (c.freshShot)
            expected.shot.reset(new cEdShot);
        for (const sNewValue& v : c.values)
            v.set(expected, v.value);
        // Checked in both directions: a summon must have a record, and the flow operation must not
        // gain one. It ends the test on a mismatch because the getters below would read through an
        // empty pointer.
        ASSERT_EQ(bool(made.shot), c.freshShot);
        for (const sNewValue& v : c.values)
            EXPECT_EQ(v.get(made), v.value) << v.field;
        // A wrong value inside the row fails this comparison too, so look first at the named
        // failures from the loop above; only when there are none does the message point to the
        // right place.
        EXPECT_TRUE(cEdCommand::Equals(made, expected)) << "a field outside the row changed";
    }
}

TEST(SwordTime, CapsAtTheTimeRangeAndStoresAtLeastOne)
{
    cDatabase db;
    // Two types: type 0 stays without frames and type 1 gets three of 4000 each, 12000 in all,
    // which is beyond the limit of 9999.
    db.m_SwordTypes.Reset(2);
    db.m_SwordTypes[1].m_Frames.Reset(3);
    for (auto& frame : db.m_SwordTypes[1].m_Frames)
        frame.m_Time = 4000;
    EXPECT_EQ(SwordCmdTime(db.SwordTime(1)), 9999);
    EXPECT_EQ(SwordCmdTime(db.SwordTime(0)), 1);    // no frames
    EXPECT_EQ(SwordCmdTime(db.SwordTime(7)), 1);    // no such type
    // A time already between the two limits passes through unchanged.
    EXPECT_EQ(SwordCmdTime(42), 42);
}

TEST(ParamLabelState, FirstUpdateKeepsStoredValuesAndARealChangeLoadsDefaults)
{
    // The state remembers the row of its last update. The first update has nothing to compare with
    // and so counts as no change, which keeps a stored command's values from being overwritten
    // when its dialog opens.
    cParamLabelState state;
    sParamUpdate u = state.Update(3, ShotPatternParams, ShotPatternCount);   // 落雷 as stored
    EXPECT_FALSE(u.setDefaults);
    EXPECT_TRUE(u.setRanges);
    EXPECT_STREQ(u.slots[1].label, "列の数");
    EXPECT_EQ(u.slots[1].minimum, 1);
    EXPECT_EQ(u.slots[1].maximum, 50);
    EXPECT_TRUE(u.slots[0].enabled && u.slots[1].enabled && u.slots[2].enabled);

    u = state.Update(3, ShotPatternParams, ShotPatternCount);   // re-selected
    EXPECT_FALSE(u.setDefaults);

    // A different row asks for defaults. Row 4 uses none of the three parameters, so each is
    // disabled, loses its label and returns to 0, leaving nothing behind from row 3.
    u = state.Update(4, ShotPatternParams, ShotPatternCount);   // 爆発
    EXPECT_TRUE(u.setDefaults);
    for (int k = 0; k < 3; ++k) {
        EXPECT_FALSE(u.slots[k].enabled);
        EXPECT_STREQ(u.slots[k].label, "");
        EXPECT_EQ(u.defaults[k], 0);
    }
    // Another change, this time to a row with a used parameter: slot 0 starts at 30 and may go up
    // to 180.
    u = state.Update(2, ShotPatternParams, ShotPatternCount);   // 拡散
    EXPECT_EQ(u.defaults[0], 30);
    EXPECT_EQ(u.slots[0].maximum, 180);

    // A separate state and table: row 8 differs from the last row above, yet this is the first
    // update of its own state, so the stored values stay.
    cParamLabelState moves;
    u = moves.Update(8, TrajectoryParams, TrajectoryCount);
    EXPECT_STREQ(u.slots[2].label, "開始角度");
    EXPECT_FALSE(u.setDefaults);
}

TEST(ParamLabelState, ARowOutsideTheTableGivesEmptyLabelsAndDisabledParameters)
{
    // The same state goes through the three bad rows. Moving from one to the next changes the row
    // each time but must not ask for defaults, because there is no table entry to take them from.
    cParamLabelState state;
    for (int bad : {-1, 6, 200}) {
        const sParamUpdate u = state.Update(bad, ShotPatternParams, ShotPatternCount);
        EXPECT_FALSE(u.setRanges);
        EXPECT_FALSE(u.setDefaults);
        for (const sParamSlotState& slot : u.slots) {
            EXPECT_FALSE(slot.enabled);
            EXPECT_STREQ(slot.label, "");
        }
    }
    // Leaving the damaged row for a real one is a change.
    EXPECT_TRUE(state.Update(0, ShotPatternParams, ShotPatternCount).setDefaults);
}

// These rules depend on the formation alone and keep no state, unlike the label state above.
TEST(FormationRules, AimLaunchShiftAndTarget)
{
    struct sCase {
        int formation;
        bool aimEnabled;
        // -1 leaves the aim setting to the author; 0 or 1 is the value imposed while the control
        // is disabled.
        int forced;
        bool shift, target;
    };
    // Formations 0 to 2 leave aiming open. Formations 3 and 5 impose 1 and are also the two that
    // open the target, while 4 imposes 0 and opens neither target nor shift. The shift is open for
    // 0 and 2 only.
    const sCase cases[] = {
        {0, true, -1, true, false}, {1, true, -1, false, false}, {2, true, -1, true, false},
        {3, false, 1, false, true}, {4, false, 0, false, false}, {5, false, 1, false, true},
    };
    for (const sCase& c : cases) {
        const sFormationAim aim = FormationAimRule(c.formation);
        EXPECT_EQ(aim.enabled, c.aimEnabled) << c.formation;
        EXPECT_EQ(aim.forced, c.forced) << c.formation;
        EXPECT_EQ(FormationLaunchShiftEnabled(c.formation), c.shift) << c.formation;
        EXPECT_EQ(FormationTargetEnabled(c.formation), c.target) << c.formation;
    }
}

TEST(CmdRowLists, DatabaseAndPaletteRows)
{
    cDatabase db;
    db.m_Animes.Reset(3);
    db.m_Animes[1].m_Name = "歩く";
    db.m_Animes[2].m_Name = "走る";
    cVector<std::string> rows;
    // The last argument makes row 0 read "なし" instead of the name of entry 0. The row index equals
    // the entry number, so a chosen row can be stored directly.
    MakeDbRows(rows, db.m_Animes, true);
    ASSERT_EQ(rows.Count(), 3);
    EXPECT_EQ(rows[0], "なし");
    EXPECT_EQ(rows[1], "01 歩く");
    EXPECT_EQ(rows[2], "02 走る");

    db.m_SwordTypes.Reset(2);
    db.m_SwordTypes[0].m_Name = "A";
    // The same vector is filled again: a count of 2 after the earlier 3 shows that old rows are
    // replaced, not added to. Without the "なし" row, entry 0 appears under its own name.
    MakeDbRows(rows, db.m_SwordTypes, false);
    ASSERT_EQ(rows.Count(), 2);
    EXPECT_EQ(rows[0], "00 A");

    cPalette palette;
    palette.items.Reset(3);
    palette.items[1].name = "コイン";
    palette.items[2].name = "鍵";
    // Palette rows leave out entry 0, so row i stands for entry i + 1 and three entries give two
    // rows. The numbers here have three digits, not two.
    MakeEntryRows(rows, palette.items);
    ASSERT_EQ(rows.Count(), 2);
    EXPECT_EQ(rows[0], "001 コイン");
    EXPECT_EQ(rows[1], "002 鍵");
    // With only entry 0 left there is nothing to list, and the two rows from the previous call
    // must be gone as well.
    palette.items.Reset(1);
    MakeEntryRows(rows, palette.items);
    EXPECT_EQ(rows.Count(), 0);
}
