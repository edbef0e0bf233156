/*
 * Checks the commands of a flow: their layout, the catalogue that sizes their parameters, the
 * upgrades from older versions, and the repair of references. Fixture describes a command as file
 * data, which LoadCommand encodes and loads, while Command builds one in memory for saves and
 * direct checks. A load sizes the parameters by the catalogue, applies the upgrades of its version
 * and validates against the context in scope. Commands own optional move and shot records and may
 * hold nested flows, so copying, comparing, checking and loading also have to work through those.
 */
#include "data/cmdcatalog.h"
#include "data/edcommand.h"
#include "data/edflow.h"

#include "tests/support/fakecontext.h"
#include "tests/support/fieldencoder.h"
#include "tests/support/fieldtable.h"
#include "tests/support/recordio.h"
#include "tests/support/recorder.h"

#include <gtest/gtest.h>

namespace {

using Params = std::vector<int32_t>;

// Copies the parameters into a plain vector, so they can be compared with a list and printed when
// a test fails.
std::vector<int32_t> ParamsOf(const cEdCommand& c)
{
    return std::vector<int32_t>(c.params.begin(), c.params.end());
}

cCommandFixture Fixture(int group, int number, Params params)
{
    cCommandFixture f;
    // A new command has muteOffScreen on, so the fixture sets it too. Otherwise the bytes saved
    // from Command would not match the encoded ones.
    f.fields = {{"cmdGroup", group}, {"cmdNumber", number}, {"muteOffScreen", 1}};
    f.params = std::move(params);
    return f;
}

// A failed load is reported with its version, but the command is still returned: the fatal ASSERT
// macros can't be used in a function that returns a value.
cEdCommand LoadCommand(uint32_t version, const cCommandFixture& f)
{
    cEdCommand c;
    EXPECT_TRUE(LoadAt(c, EncodeCommand(version, f), static_cast<int32_t>(version))) << version;
    return c;
}

// Nothing is sized or checked here. The parameters stay as given until a save, Validate or
// CheckRefs handles the command.
cEdCommand Command(int group, int number, Params params = {})
{
    cEdCommand c;
    c.cmdGroup = static_cast<int8_t>(group);
    c.cmdNumber = static_cast<int8_t>(number);
    c.params.assign(params.begin(), params.end());
    return c;
}

// Every field of a command with a value of its own, within its range, in
// file order: "BGMの再生" of the system group.
const cFieldTable<cEdCommand>& CommandTable()
{
    using C = cEdCommand;
    // A system command has the number of its normal twin less SystemCmdOffset, which is why the
    // row for cmdNumber subtracts it. The catalogue gives this command two parameters, so tests
    // that compare its saved bytes must supply two.
    static const cFieldTable<C> t = {
        FIELD_ROW(C, cmdGroup, 1), FIELD_ROW(C, cmdNumber, CmdPlayBgm - SystemCmdOffset), FIELD_ROW(C, time, 30),
        FIELD_ROW(C, timeClone, -500), FIELD_SWITCH(C, parallel, 1), FIELD_ROW(C, sound, 2),
        FIELD_SWITCH(C, muteOffScreen, 0), FIELD_ROW(C, anime, 4),
    };
    return t;
}

// Consecutive numbers, so every parameter has a value of its own and an insertion or a shift shows
// in the result.
Params Range(int from, int count)
{
    Params p;
    for (int i = 0; i < count; ++i)
        p.push_back(from + i);
    return p;
}

}

TEST(EdCommand, NewCommandSavesTheGoldenBytes)
{
    cEdCommand c;
    EXPECT_EQ(c.muteOffScreen, 1);
    EXPECT_FALSE(c.move);
    EXPECT_FALSE(c.shot);
    std::vector<uint8_t> bytes = SaveBytes(c);
    // Field count, 12 value bytes, string count, empty text, two absent
    // records, no nested flows, no parameters.
    ASSERT_EQ(bytes.size(), 40u);
    EXPECT_EQ(bytes, EncodeCommand(693, Fixture(0, 0, {})));
    EXPECT_EQ(bytes[0], 8);
    // Four bytes of field count and nine value bytes come before it.
    EXPECT_EQ(bytes[4 + 9], 1);  // muteOffScreen after group, number, time, clone, parallel, sound
}

TEST(EdCommand, ParametersAreSizedByTheCatalogue)
{
    // "向き変更" takes one parameter: three stored, one saved.
    cEdCommand c = LoadCommand(693, Fixture(0, CmdChangeFacing, {2, 3, 4}));
    EXPECT_EQ(ParamsOf(c), Params{2});
    // Set in memory and never loaded, so here it is the save that cuts the three parameters down
    // to one.
    cEdCommand three = Command(0, CmdChangeFacing, {2, 3, 4});
    EXPECT_EQ(SaveBytes(three), EncodeCommand(693, Fixture(0, CmdChangeFacing, {2})));
    // None stored: the full count of zeros.
    EXPECT_EQ(ParamsOf(LoadCommand(693, Fixture(0, CmdMessage, {}))), Params(17, 0));
    EXPECT_EQ(ParamsOf(LoadCommand(693, Fixture(1, SysCmdFlowChange, {}))), Params(2, 0));
}

TEST(EdCommand, UnknownCommandKeepsItsParameters)
{
    // Each pair lies outside the catalogue: the first number past the end of either group, a
    // negative number, or a group other than 0 and 1. With no known count there is nothing to size
    // by, so a load followed by a save must not lose parameters.
    const std::pair<int, int> unknown[] = {{0, NormalCmdCount}, {0, -1}, {1, SystemCmdCount}, {1, 127}, {2, 3}, {-1, 0}};
    for (auto [group, number] : unknown) {
        cEdCommand c = LoadCommand(693, Fixture(group, number, {5, 6, 7}));
        EXPECT_EQ(ParamsOf(c), (Params{5, 6, 7})) << group << " " << number;
        EXPECT_EQ(SaveBytes(c), EncodeCommand(693, Fixture(group, number, {5, 6, 7})));
    }
}

// What a file of the given version stores, and what the command holds once the upgrades and the
// sizing by the catalogue are done.
struct UpgradeCase {
    uint32_t version;
    int number;  // normal number; the system twin is tested too when it has one
    Params stored;
    Params expected;
};

TEST(EdCommand, ParameterUpgradesOnBothSidesOfEachThreshold)
{
    // Elements 4 and 13 hold numbers that two steps move up. At 167 both steps apply and 10
    // becomes 12; at 168 one is left and gives 11. At 202 that step still turns 5 into 6 but
    // leaves 4 alone, and at 203 nothing moves.
    Params status(18, 0);
    status[4] = 10;
    status[6] = 2;
    status[13] = 10;
    auto statusWith = [&](int p4, int p13) {
        Params p = status;
        p[4] = p4;
        p[13] = p13;
        return p;
    };
    Params statusSystemLeft = status;
    // With 2 in elements 3 and 12, the numbers in 4 and 13 are left alone, even at version 167
    // where they would otherwise move twice.
    statusSystemLeft[3] = 2;
    statusSystemLeft[12] = 2;

    Params picture = Range(1, 13);
    // Up to 193 a 1 is inserted at index 6, which pushes the stored 7 to index 7 and the stored 11
    // to index 11. The steps for 544 and 546 then clear indices 11 to 13, so 11, 12 and 13 are
    // lost. At 194 nothing is inserted, and only the last three places are cleared.
    Params pictureShifted = {1, 2, 3, 4, 5, 6, 1, 7, 8, 9, 10, 0, 0, 0};
    Params pictureKept = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0, 0, 0};

    // Stored: p[11..15] all 2. Reset: no update, no ID, window shown, no erasing.
    enum { Stored, Reset };
    auto message = [](int p0, int p10, int ids, int p16) {
        Params p(17, 0);
        p[0] = p0;
        p[10] = p10;
        // Stored keeps the 2 that the file has in all five places. Reset gives 0 in each of them
        // but 14, which becomes 1.
        for (int i = 11; i <= 15; ++i)
            p[i] = ids == Stored ? 2 : (i == 14 ? 1 : 0);
        p[16] = p16;
        return p;
    };

    // Upgrades add up, and the catalogue's count still applies. At 188 a 0 goes in at index 2 of
    // the ten stored target values, and the 9 pushed past the tenth place is cut; at 189 the nine
    // stored values stay put and a 0 fills the end. Music up to 165 gets 1 as its second
    // parameter, even over a stored 0. A message up to 545 gets element 10 from element 0: 0 and 7
    // give 1, while 3 gives 0.
    const UpgradeCase cases[] = {
        {144, CmdStageClear, {1, 2}, {1, 2, 0, 0, 0, 0, 0, 0, 0}},
        {150, CmdPlayBgm, {3}, {3, 1}},
        {165, CmdPlayBgm, {3, 0}, {3, 1}},
        {166, CmdPlayBgm, {3}, {3, 0}},
        {167, CmdStatusOp, status, statusWith(12, 12)},
        {168, CmdStatusOp, status, statusWith(11, 11)},
        {202, CmdStatusOp, statusWith(5, 5), statusWith(6, 6)},
        {202, CmdStatusOp, statusWith(4, 4), statusWith(4, 4)},
        {203, CmdStatusOp, statusWith(5, 5), statusWith(5, 5)},
        {167, CmdStatusOp, statusSystemLeft, statusSystemLeft},
        {180, CmdSetTarget, Range(0, 9), {0, 1, 0, 2, 3, 4, 5, 6, 7, 8}},
        {188, CmdSetTarget, Range(0, 10), {0, 1, 0, 2, 3, 4, 5, 6, 7, 8}},
        {189, CmdSetTarget, Range(0, 9), {0, 1, 2, 3, 4, 5, 6, 7, 8, 0}},
        {193, CmdShowPicture, picture, pictureShifted},
        {194, CmdShowPicture, picture, pictureKept},
        {194, CmdCharaEffect, {5, 1}, {5, 0, 1}},
        {194, CmdScrEffect, {5, 1}, {5, 0, 1}},
        {195, CmdCharaEffect, {5, 1}, {5, 1, 0}},
        {202, CmdSummonChara, {1, 2}, {}},
        {202, CmdFlowOp, {1, 2, 3, 4}, {1, 2, 3}},
        {209, CmdStatusOp2, {1, 6, 0}, {1, 7, 0}},
        {209, CmdStatusOp2, {1, 5, 0}, {1, 5, 0}},
        {209, CmdStatusOp2, {2, 6, 0}, {2, 6, 0}},
        {210, CmdStatusOp2, {1, 6, 0}, {1, 6, 0}},
        {218, CmdChangeGraphic, {3, 5, 9}, {3, 6, 9}},
        {218, CmdChangeGraphic, {3, 119, 0}, {3, 119, 0}},
        {218, CmdChangeGraphic, {3, 200, 0}, {3, 119, 0}},
        {218, CmdChangeGraphic, {2, 5, 0}, {2, 5, 0}},
        {219, CmdChangeGraphic, {3, 5, 0}, {3, 5, 0}},
        // Messages: following the screen, IDs and window, update interval.
        {500, CmdMessage, {7}, message(7, 1, Reset, 1)},
        {500, CmdMessage, {0}, message(0, 1, Reset, 1)},
        {500, CmdMessage, {3}, message(3, 0, Reset, 1)},
        {544, CmdMessage, message(3, 1, Stored, 0), message(3, 0, Reset, 1)},
        {545, CmdMessage, message(3, 1, Stored, 0), message(3, 0, Reset, 1)},
        {545, CmdMessage, message(7, 0, Stored, 0), message(7, 1, Reset, 1)},
        {546, CmdMessage, message(3, 1, Stored, 0), message(3, 1, Reset, 1)},
        {547, CmdMessage, message(3, 1, Stored, 0), message(3, 1, Stored, 1)},
        {555, CmdMessage, message(3, 1, Stored, 0), message(3, 1, Stored, 1)},
        {556, CmdMessage, message(3, 1, Stored, 0), message(3, 1, Stored, 0)},
        // Pictures: screen following off up to 544, no picture ID before 547.
        {544, CmdShowPicture, Params(14, 5), {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 0, 0, 0}},
        {545, CmdShowPicture, Params(14, 5), {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 0, 0}},
        {546, CmdShowPicture, Params(14, 5), {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 0, 0}},
        {547, CmdShowPicture, Params(14, 5), Params(14, 5)},
    };
    for (const auto& c : cases) {
        cEdCommand normal = LoadCommand(c.version, Fixture(0, c.number, c.stored));
        EXPECT_EQ(ParamsOf(normal), c.expected) << "version " << c.version << " normal " << c.number;
        // System numbers 0 and 1 have no normal twin, so twins start at 2. The same stored
        // parameters must be upgraded in the same way in both groups.
        if (c.number >= 2 + SystemCmdOffset) {
            cEdCommand system = LoadCommand(c.version, Fixture(1, c.number - SystemCmdOffset, c.stored));
            EXPECT_EQ(ParamsOf(system), c.expected) << "version " << c.version << " system " << c.number - SystemCmdOffset;
        }
    }
}

TEST(EdCommand, ShotGraphicMovesUpBefore220)
{
    // The limit for the shot record is 220, one later than the 219 of the command that changes the
    // graphic. The number goes up by one and stops at 119, so 5 becomes 6 and 120 becomes 119. The
    // step applies only to CmdShot in group 0; a sword's record and the same number in group 1 are
    // left alone.
    const std::tuple<uint32_t, int, int, int, int> cases[] = {
        // version, group, number, stored graphic, loaded graphic
        {219, 0, CmdShot, 5, 6},
        {219, 0, CmdShot, 119, 119},
        {219, 0, CmdShot, 120, 119},
        {220, 0, CmdShot, 5, 5},
        {219, 0, CmdSword, 5, 5},
        {219, 1, CmdShot, 5, 5},
    };
    for (auto [version, group, number, stored, expected] : cases) {
        cCommandFixture f = Fixture(group, number, {});
        f.shot = EncodeShot(version, {{"graphic", stored}, {"enlarge", 1}});
        cEdCommand c = LoadCommand(version, f);
        ASSERT_TRUE(c.shot);
        EXPECT_EQ(c.shot->graphic, expected) << version << " " << group << " " << number;
    }
    // Without a shot record the step has nothing to change.
    cEdCommand none = LoadCommand(219, Fixture(0, CmdShot, {}));
    EXPECT_FALSE(none.shot);
}

TEST(EdCommand, ChargeMoveAngleIsResetBefore514)
{
    for (uint32_t version : {513u, 514u}) {
        cCommandFixture f = Fixture(0, CmdChargeMove, {});
        // Each value differs from what the upgrade sets, so at 513 all three changes show: angle
        // 45 to 0, clone angle 2 to 0 and mirroring 0 to 1. The speed must pass through untouched.
        f.move = EncodeMove(version, {{"angle", 45}, {"angleClone", 2}, {"mirrorRotation", 0}, {"speed", 7}});
        cEdCommand c = LoadCommand(version, f);
        ASSERT_TRUE(c.move);
        const bool upgraded = version < 514;
        EXPECT_EQ(c.move->angle, upgraded ? 0 : 45);
        EXPECT_EQ(c.move->angleClone, upgraded ? 0 : 2);
        EXPECT_EQ(c.move->mirrorRotation, upgraded ? 1 : 0);
        EXPECT_EQ(c.move->speed, 7);
    }
    // The reset depends on the command and not on the move record alone: a straight move of
    // version 513 keeps its angle.
    cCommandFixture straight = Fixture(0, CmdStraightMove, {});
    straight.move = EncodeMove(513, {{"angle", 45}});
    EXPECT_EQ(LoadCommand(513, straight).move->angle, 45);
}

TEST(EdCommand, SystemCommandsShareTheCatalogueOfTheirNormalTwins)
{
    EXPECT_STREQ(SystemCmdTable[SysCmdFlowChange].name, "フローの変更");
    EXPECT_EQ(SystemCmdTable[SysCmdFlowChange].paramCount, 2);
    EXPECT_STREQ(SystemCmdTable[0].name, "");
    // Starts at 2 because the flow change has an entry of its own in the system table. From 2 on,
    // name and parameter count must agree with the normal entry SystemCmdOffset further along.
    for (int k = 2; k < SystemCmdCount; ++k) {
        EXPECT_STREQ(SystemCmdTable[k].name, NormalCmdTable[k + SystemCmdOffset].name) << k;
        EXPECT_EQ(SystemCmdTable[k].paramCount, NormalCmdTable[k + SystemCmdOffset].paramCount) << k;
        EXPECT_EQ(NormalCmdNumber(1, k), k + SystemCmdOffset);
    }
    EXPECT_EQ(SystemCmdTable[5].paramCount, 0);
    EXPECT_STREQ(SystemCmdTable[5].name, "ワープ");
    // NormalCmdNumber answers -1 when there is no normal twin, which goes for system numbers 0 and
    // 1 and for an unknown group.
    EXPECT_EQ(NormalCmdNumber(1, 1), -1);
    EXPECT_EQ(NormalCmdNumber(1, 0), -1);
    EXPECT_EQ(NormalCmdNumber(2, 5), -1);
    // The count itself is the first invalid number. The lookup returns a null pointer there, so
    // callers have to test the result before using it.
    EXPECT_EQ(FindCmdInfo(0, NormalCmdCount), nullptr);
    EXPECT_EQ(FindCmdInfo(1, SystemCmdCount), nullptr);
    EXPECT_EQ(FindCmdInfo(0, -1), nullptr);
}

TEST(EdCommand, ValidationResetsReferencesOutsideTheDatabase)
{
    cFakeContext fake;
    // Five animations allow indices 0 to 4 and four sounds allow 0 to 3. The first pair of values
    // lies just outside and is reset to 0, the second is the last valid entry of each list.
    fake.db.counts[DbAnime] = 5;
    fake.db.counts[DbSound] = 4;
    cEdCommand c = Command(0, CmdWait);
    c.anime = -1;
    c.sound = 4;
    c.Validate(fake.context);
    EXPECT_EQ(c.anime, 0);
    EXPECT_EQ(c.sound, 0);
    c.anime = 4;
    c.sound = 3;
    c.Validate(fake.context);
    EXPECT_EQ(c.anime, 4);
    EXPECT_EQ(c.sound, 3);
    // No database: nothing is known to be outside, so nothing is reset.
    c.anime = 500;
    c.Validate(cDataContext());
    EXPECT_EQ(c.anime, 500);
}

TEST(EdCommand, FirstParameterIsCheckedAgainstItsList)
{
    // Number of the command, the list its first parameter points into, and the value an invalid
    // reference falls back to. That is 0 for the animation set and 1 for all the others.
    const std::tuple<int, eDbList, int> refs[] = {
        {CmdChangeAnimeSet, DbAnimeSet, 0}, {CmdPlayAnime, DbAnime, 1}, {CmdPlayEffect, DbEffect, 1},
        {CmdCharaEffect, DbCharaEffect, 1}, {CmdScrEffect, DbScrEffect, 1}, {CmdShowPicture, DbPicture, 1},
        {CmdPlaySound, DbSound, 1}, {CmdPlayBgm, DbBgm, 1},
    };
    for (auto [number, list, reset] : refs) {
        for (int group : {0, 1}) {
            cFakeContext fake;
            // With six entries, 6 is one past the end, -2 is below the start and 5 is the last
            // that may stay.
            fake.db.counts[list] = 6;
            const int n = group == 0 ? number : number - SystemCmdOffset;
            cEdCommand c = Command(group, n, {6});
            c.Validate(fake.context);
            EXPECT_EQ(c.params[0], reset) << group << " " << n;
            c.params[0] = -2;
            c.Validate(fake.context);
            EXPECT_EQ(c.params[0], reset);
            c.params[0] = 5;
            c.Validate(fake.context);
            EXPECT_EQ(c.params[0], 5);
        }
    }
    // A command that names no list leaves p[0] alone.
    cFakeContext fake;
    // Every list is empty, so a parameter checked against one of them could not keep its 99.
    fake.db = cFakeDb(0);
    cEdCommand facing = Command(0, CmdChangeFacing, {99});
    facing.Validate(fake.context);
    EXPECT_EQ(facing.params[0], 99);
}

TEST(EdCommand, OldMusicCommandLoopsAndChecksItsEntry)
{
    cFakeContext fake;
    // The load takes its database from this scope. Validation runs after the upgrade: both loads
    // gain the 1 for looping, but with three entries the stored 3 is outside and becomes 1.
    cDataContextScope scope(fake.context);
    fake.db.counts[DbBgm] = 4;
    EXPECT_EQ(ParamsOf(LoadCommand(150, Fixture(0, CmdPlayBgm, {3}))), (Params{3, 1}));
    fake.db.counts[DbBgm] = 3;
    EXPECT_EQ(ParamsOf(LoadCommand(150, Fixture(0, CmdPlayBgm, {3}))), (Params{1, 1}));
}

TEST(EdCommand, SwordTimeComesFromItsSwordType)
{
    cFakeContext fake;
    fake.db.counts[DbSwordType] = 3;
    // One time per sword type. The index is corrected before the time is looked up, so a
    // trajectory of 3 becomes 0 and the command takes 11, the time of type 0.
    fake.db.swordTimes = {11, 22, 9999};
    cEdCommand c = Command(0, CmdSword);
    c.time = 5;
    c.Validate(fake.context);
    EXPECT_EQ(c.time, 5) << "no shot record, nothing to derive";
    // For a sword the trajectory of the shot record serves as the index of the sword type.
    NewShot(c.shot).trajectory = 2;
    c.Validate(fake.context);
    EXPECT_EQ(c.time, 9999);
    c.shot->trajectory = 3;
    c.Validate(fake.context);
    EXPECT_EQ(c.shot->trajectory, 0);
    EXPECT_EQ(c.time, 11);
    c.shot->trajectory = -1;
    c.Validate(fake.context);
    EXPECT_EQ(c.shot->trajectory, 0);
    // Without a database the stored time and type stay.
    c.shot->trajectory = 7;
    c.time = 40;
    c.Validate(cDataContext());
    EXPECT_EQ(c.shot->trajectory, 7);
    EXPECT_EQ(c.time, 40);
    // Only the normal "ソード" has a sword type.
    cEdCommand other = Command(1, CmdSword);
    NewShot(other.shot).trajectory = 2;
    other.time = 3;
    other.Validate(fake.context);
    EXPECT_EQ(other.time, 3);
}

TEST(EdCommand, CopiesCloneTheirRecords)
{
    cEdCommand source = Command(0, CmdStraightMove);
    NewMove(source.move).speed = 20;
    NewShot(source.shot).power = 7;
    cEdCommand copy = source;
    ASSERT_TRUE(copy.move && copy.shot);
    // Each command must own its records. If the copy shared the pointers, the changes made to it
    // below would reach the source as well.
    EXPECT_NE(copy.move.get(), source.move.get());
    EXPECT_NE(copy.shot.get(), source.shot.get());
    EXPECT_TRUE(cEdCommand::Equals(copy, source));
    copy.move->speed = 30;
    copy.shot->power = 8;
    EXPECT_EQ(source.move->speed, 20);
    EXPECT_EQ(source.shot->power, 7);
    EXPECT_FALSE(cEdCommand::Equals(copy, source));

    // Assigning a command without records empties the target's pointers.
    cEdCommand bare = Command(0, CmdWait);
    copy = bare;
    EXPECT_FALSE(copy.move);
    EXPECT_FALSE(copy.shot);
    // Assignment clones too.
    copy = source;
    EXPECT_NE(copy.move.get(), source.move.get());
    EXPECT_EQ(copy.move->speed, 20);
}

TEST(EdCommand, EqualityLooksAtRecordsParametersAndNestedFlows)
{
    cEdCommand a = Command(0, CmdShot), b = Command(0, CmdShot);
    EXPECT_TRUE(cEdCommand::Equals(a, b));
    NewShot(b.shot);
    // A record on just one side makes the commands unequal. Both orders are tried because either
    // side may be the one with the empty pointer.
    EXPECT_FALSE(cEdCommand::Equals(a, b));
    EXPECT_FALSE(cEdCommand::Equals(b, a));
    NewShot(a.shot);
    EXPECT_TRUE(cEdCommand::Equals(a, b));
    b.params.push_back(1);
    EXPECT_FALSE(cEdCommand::Equals(a, b));
    // Each difference is taken back before the next is made, so a later result can't come from an
    // earlier change.
    b.params.clear();
    b.subFlows.resize(1);
    EXPECT_FALSE(cEdCommand::Equals(a, b));
    a.subFlows.resize(1);
    EXPECT_TRUE(cEdCommand::Equals(a, b));
    a.subFlows[0].timing = 3;
    EXPECT_FALSE(cEdCommand::Equals(a, b));
    a.subFlows[0].timing = 0;
    a.text = "x";
    EXPECT_FALSE(cEdCommand::Equals(a, b));
}

TEST(EdCommand, ItemReferencesOutsideThePaletteAreRepaired)
{
    cFakeContext fake;
    // The three counts are blocks, characters and items, so the common palette has six items here
    // and the stage palette nine.
    fake.common = cFakePalette(4, 5, 6);
    fake.stage = cFakePalette(7, 8, 9);
    // The first parameter picks the palette, 0 for common and 1 for stage, and the second is the
    // index, which falls back to 1. Six common items make {0, 6} invalid and {0, 5} the last valid
    // one. With 2 as the palette nothing is checked. A command that holds just {1} has no index,
    // and must be left alone without reading past its parameters.
    struct Case {
        int group, number;
        Params params, expected;
    };
    const Case cases[] = {
        {0, CmdGetItem, {0, 6}, {0, 1}},
        {0, CmdGetItem, {0, 5}, {0, 5}},
        {0, CmdGetItem, {1, 9}, {1, 1}},
        {0, CmdGetItem, {1, 8}, {1, 8}},
        {0, CmdGetItem, {1, -1}, {1, 1}},
        {0, CmdGetItem, {2, 500}, {2, 500}},
        {1, CmdGetItem - SystemCmdOffset, {1, 9}, {1, 1}},
        {1, CmdGetItem - SystemCmdOffset, {2, 9}, {2, 9}},
        {0, CmdGetItem, {1}, {1}},
    };
    for (const auto& c : cases) {
        cEdCommand cmd = Command(c.group, c.number, c.params);
        cmd.CheckRefs(fake.context);
        EXPECT_EQ(ParamsOf(cmd), c.expected) << c.group << " " << c.params[0];
    }
    // No stage palette known: the stage reference stays.
    cDataContext commonOnly;
    commonOnly.commonPalette = &fake.common;
    cEdCommand cmd = Command(0, CmdGetItem, {1, 500});
    cmd.CheckRefs(commonOnly);
    EXPECT_EQ(cmd.params[1], 500);
}

TEST(EdCommand, ShotAndSummonReferencesOutsideThePaletteAreRepaired)
{
    cFakeContext fake;
    fake.common = cFakePalette(4, 5, 6);
    fake.stage = cFakePalette(7, 8, 9);
    // Obtained items of shots and swords: 1 common, 2 stage, 0 none.
    for (int number : {int(CmdShot), int(CmdSword)}) {
        cEdCommand c = Command(0, number);
        // An obtained item that lies outside is dropped by clearing palette and index to 0. A
        // summon keeps its palette and falls back to index 1 instead.
        NewShot(c.shot).itemPalette = 1;
        c.shot->itemIndex = 6;
        c.CheckRefs(fake.context);
        EXPECT_EQ(c.shot->itemPalette, 0);
        EXPECT_EQ(c.shot->itemIndex, 0);
        c.shot->itemPalette = 2;
        c.shot->itemIndex = 8;
        c.CheckRefs(fake.context);
        EXPECT_EQ(c.shot->itemPalette, 2);
        EXPECT_EQ(c.shot->itemIndex, 8);
        c.shot->itemPalette = 0;
        c.shot->itemIndex = 300;
        c.CheckRefs(fake.context);
        EXPECT_EQ(c.shot->itemIndex, 300);
    }
    // Summons: 0 common, 1 stage; the list is the one of the summoned kind.
    const std::tuple<int, int, int, int> summons[] = {
        // number, palette, index, result
        {CmdSummonBlock, 0, 4, 1}, {CmdSummonBlock, 0, 3, 3}, {CmdSummonBlock, 1, 6, 6},
        {CmdSummonChara, 0, 5, 1}, {CmdSummonChara, 1, 7, 7}, {CmdSummonChara, 1, 8, 1},
        {CmdSummonItem, 0, 6, 1}, {CmdSummonItem, 1, 8, 8}, {CmdSummonItem, 2, 99, 99},
    };
    // Index 8 on the stage shows that the list follows the kind: it is past the eight characters
    // and becomes 1, but is the last of the nine items and stays.
    for (auto [number, palette, index, result] : summons) {
        cEdCommand c = Command(0, number);
        NewShot(c.shot).summonPalette = static_cast<int8_t>(palette);
        c.shot->summonIndex = static_cast<int16_t>(index);
        c.CheckRefs(fake.context);
        EXPECT_EQ(c.shot->summonIndex, result) << number << " " << palette << " " << index;
    }
    // Without a shot record there is nothing to check.
    cEdCommand bare = Command(0, CmdSummonItem);
    bare.CheckRefs(fake.context);
    EXPECT_FALSE(bare.shot);
}

TEST(EdCommand, FlowChangeChecksItsNestedFlows)
{
    cFakeContext fake;
    fake.stage = cFakePalette(1, 1, 3);
    fake.db.counts[DbAnime] = 2;
    cEdCommand change = Command(1, SysCmdFlowChange);
    change.subFlows.resize(1);
    change.subFlows[0].commands.push_back(Command(0, CmdGetItem, {1, 5}));
    // The nested command carries one bad reference for each check: item 5 of three stage items for
    // CheckRefs, and animation 2 of two for Validate. Both calls are made on the outer command and
    // have to go down into its flows by themselves.
    change.subFlows[0].commands[0].anime = 2;
    change.CheckRefs(fake.context);
    EXPECT_EQ(change.subFlows[0].commands[0].params[1], 1);
    change.Validate(fake.context);
    EXPECT_EQ(change.subFlows[0].commands[0].anime, 0);
}

TEST(EdCommand, GetAccessorsNeverReachThroughAnEmptyPointer)
{
    cEdCommand c;
    EXPECT_EQ(CmdMoveGet(c).speed, 10);
    EXPECT_EQ(CmdShotGet(c).enlarge, 1);
    // The accessor returns a reference that can be written through, and the next call must find
    // the new value.
    CmdShotGet(c).power = 3;
    EXPECT_EQ(CmdShotGet(c).power, 3);
}

TEST(EdCommand, FullCommandRoundTripsByteForByte)
{
    cFlowFixture inner;
    inner.fields = {{"timing", 19}, {"keyTolerance", 3}};
    inner.commands = {EncodeCommand(693, Fixture(0, CmdWait, {}))};
    ASSERT_TRUE(TableCovers(CommandTable(), LayoutKeys(CommandFields(), 693)));
    cCommandFixture f;
    f.fields = TableValues(CommandTable());
    // Exactly the number the catalogue has for this command. More would be cut and fewer filled
    // up, and the saved bytes would differ.
    f.params = {1, 2};
    f.text = "テキスト";
    f.move = EncodeMove(693, {{"speed", 12}, {"turnSpeedFactor", 0.5}});
    f.shot = EncodeShot(693, {{"enlarge", 2}, {"power", 100}});
    f.subFlows = {EncodeFlow(693, inner)};
    std::vector<uint8_t> bytes = EncodeCommand(693, f);
    cEdCommand c;
    ASSERT_TRUE(LoadAt(c, bytes, 693));
    EXPECT_TRUE(HoldsTable(c, CommandTable()));
    EXPECT_EQ(c.text, "テキスト");
    ASSERT_TRUE(c.move && c.shot);
    // 0.5 has an exact binary form, so comparing for equality is sound here.
    EXPECT_EQ(c.move->turnSpeedFactor, 0.5);
    ASSERT_EQ(c.subFlows.Count(), 1);
    EXPECT_EQ(c.subFlows[0].commands.Count(), 1);
    EXPECT_EQ(SaveBytes(c), bytes);

    // Written from the members, each field lands in its own place.
    cEdCommand fresh;
    SetTable(fresh, CommandTable());
    // The table covers the fields only. Without these the save would write two zeros as
    // parameters, not 1 and 2.
    fresh.params.assign({1, 2});
    cCommandFixture written;
    written.fields = TableValues(CommandTable());
    written.params = {1, 2};
    EXPECT_EQ(SaveBytes(fresh), EncodeCommand(693, written));
}

TEST(EdCommand, TruncatedOrHostileCommandFails)
{
    cCommandFixture f = Fixture(0, CmdMessage, Params(17, 1));
    f.shot = EncodeShot(693, {});
    EXPECT_TRUE(EveryPrefixFails<cEdCommand>(EncodeCommand(693, f), 693));

    // A parameter count far past the bytes that remain, and a negative one.
    for (int32_t count : {0x7FFFFFFF, 0x40000000, -1, 5}) {
        std::vector<uint8_t> bytes = EncodeCommand(693, Fixture(0, CmdMessage, {}));
        // The last four bytes are the parameter count of 0. They are replaced by a false count
        // with just two values after it, so even 5 is too many. Four bytes times 0x40000000 wraps
        // to 0 in 32 bits, so a size computed that way would look as if it fitted.
        bytes.resize(bytes.size() - 4);
        cFieldEncoder tail;
        tail.I32(count).I32(1).I32(2);
        bytes.insert(bytes.end(), tail.bytes.begin(), tail.bytes.end());
        cEdCommand c;
        EXPECT_FALSE(LoadAt(c, bytes, 693)) << count;
    }
}

TEST(EdCommand, NestingBeyondTheLimitFailsTheLoad)
{
    // Each level: a "フローの変更" whose only flow holds the next level.
    auto nested = [](int depth) {
        // Built from the inside out: a plain wait command first, then each round wraps the bytes
        // so far in a flow and that flow in a flow change. A depth of 0 is the wait command alone.
        std::vector<uint8_t> command = EncodeCommand(693, Fixture(0, CmdWait, {}));
        for (int i = 0; i < depth; ++i) {
            cFlowFixture flow;
            flow.commands = {command};
            cCommandFixture f = Fixture(1, SysCmdFlowChange, {0, 0});
            f.subFlows = {EncodeFlow(693, flow)};
            command = EncodeCommand(693, f);
        }
        return command;
    };
    cEdCommand c;
    // The limit itself must still load, and one level more must fail. One command object is used
    // for all the loads, so each has to cope with what the one before left behind.
    EXPECT_TRUE(LoadAt(c, nested(cEdCommand::MaxFlowNesting), 693));
    EXPECT_FALSE(LoadAt(c, nested(cEdCommand::MaxFlowNesting + 1), 693));
    EXPECT_FALSE(LoadAt(c, nested(100), 693));
    // The depth count is back to zero after a failure.
    EXPECT_TRUE(LoadAt(c, nested(1), 693));
}
