// The movement dialogs' portable half: the ratio check, new-command values
// and the enabling rules.
#include "editor/flows/cmdnewvalues.h"
#include "editor/flows/movecmdrules.h"
#include "editor/flows/moveratio.h"

#include "data/cmdcatalog.h"
#include "data/edcommand.h"

#include <gtest/gtest.h>

TEST(MoveRatio, AcceptsOnlyRatiosAtOrBeyondATenth)
{
    struct sCase {
        int16_t distance, speed;
        int8_t unit;
        bool valid;
    };
    // Unit 0 counts in steps of 16 dots and unit 1 in single dots: 1 * 16 / 160 is exactly 0.10,
    // and 16 / 161 falls just short. The size of the ratio decides, not its sign, so -64 * 16 /
    // 200 = -5.12 is valid.
    const sCase cases[] = {
        {1, 10, 1, true},      // exactly 0.10
        {1, 11, 1, false},     // 0.09
        {1, 160, 0, true},     // one half block at 160: 0.10
        {1, 161, 0, false},
        {1, 0, 1, false},      // no speed: ratio 0
        {1, -10, 1, true},     // -0.10
        {1, -11, 1, false},
        {-64, 200, 0, true},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(IsMoveRatioValid(c.distance, c.speed, c.unit), c.valid)
            << c.distance << " / " << c.speed << " unit " << int(c.unit);
    // Speed 0 gives a ratio of exactly 0 instead of a division, which is also why such a move is
    // refused.
    EXPECT_EQ(MoveRatio(3, 0, 0), 0.0);
    // 2 * 16 / 4 = 8.
    EXPECT_DOUBLE_EQ(MoveRatio(2, 4, 0), 8.0);
    EXPECT_EQ(MoveRatioText(1, 11, 1), "距離(dot)÷速度　＝　0.09 (※分身は無視)");
    EXPECT_EQ(MoveRatioText(1, 0, 1), "距離(dot)÷速度　＝　0.00 (※分身は無視)");
}

TEST(MoveNewValues, EachMovementCommandGetsAFreshRecordWithItsValues)
{
    for (int number : {CmdStraightMove, CmdGroundTurnMove, CmdChargeMove, CmdDodgeMove, CmdHomingMove}) {
        cEdCommand c;
        SetNewMoveCmd(c, number);
        // The lines below read through the record, so a missing one has to end the test here.
        ASSERT_TRUE(c.move) << number;
        EXPECT_EQ(c.time, 1);
        EXPECT_EQ(c.move->maxSpeed, 200) << number;
        EXPECT_EQ(c.move->radius, 0);
        EXPECT_EQ(c.move->speed, 10);              // record default
        EXPECT_EQ(c.move->turnSpeedFactor, 1.0);   // record default
    }
    cEdCommand circle;
    SetNewMoveCmd(circle, CmdCircleMove);
    ASSERT_TRUE(circle.move);
    EXPECT_EQ(circle.time, 1);
    EXPECT_EQ(circle.move->speedMode, 1);
    EXPECT_EQ(circle.move->speed, 20);
    EXPECT_EQ(circle.move->angle, 0);
    EXPECT_EQ(circle.move->distance, 360);
    EXPECT_EQ(circle.move->radius, 6);
    EXPECT_EQ(circle.move->maxSpeed, 0);

    // Stopping gets a record like the other moves, but its maximum speed is 0 instead of 200.
    cEdCommand off;
    SetNewMoveCmd(off, CmdStopMove);
    ASSERT_TRUE(off.move);
    EXPECT_EQ(off.move->maxSpeed, 0);

    // Waiting is no movement: it receives neither a record nor the time of 1.
    cEdCommand wait;
    SetNewMoveCmd(wait, CmdWait);
    EXPECT_FALSE(wait.move);
    EXPECT_EQ(wait.time, 0);
}

TEST(MoveRules, TimingEnablesItsPairAndShowsTheRatioOnlyBySpeedAndDistance)
{
    // Of time, speed and distance, each timing opens two and closes the third. The ratio needs
    // speed and distance both entered, so it appears only for timing 2.
    const sTimingRule t0 = TimingRule(0), t1 = TimingRule(1), t2 = TimingRule(2);
    EXPECT_TRUE(t0.time && t0.speed && !t0.distance && !t0.ratio);
    EXPECT_TRUE(t1.time && !t1.speed && t1.distance && !t1.ratio);
    EXPECT_TRUE(!t2.time && t2.speed && t2.distance && t2.ratio);
    const sTimingRule c0 = CircleTimingRule(0), c1 = CircleTimingRule(1);
    EXPECT_TRUE(c0.time && !c0.speed);
    EXPECT_TRUE(!c1.time && c1.speed);
}

TEST(MoveRules, StraightMoveDirectionGroup)
{
    // The first value chooses between a direction (0) and a target (1), and the controls of the
    // other choice stay off.
    sLineDirRule r = LineDirRule({0, 3, 0, true, true});
    EXPECT_TRUE(r.direction && r.mirror);
    EXPECT_FALSE(r.target || r.targetX || r.targetY || r.flipX || r.flipY || r.untickFlips);
    EXPECT_FALSE(LineDirRule({0, DirectionInput, 0, true, true}).mirror);

    // With a target, DirectionInput no longer turns the mirror off. The last two values open X and
    // Y separately, each with its flip.
    r = LineDirRule({1, DirectionInput, 0, true, false});
    EXPECT_TRUE(r.target && r.targetX && r.flipX && r.mirror);
    EXPECT_FALSE(r.direction || r.targetY || r.flipY || r.untickFlips);

    // Absolute settings 2 and 3 keep both target fields open but disable the flips and ask for
    // them to be unticked.
    for (int absolute : {2, 3}) {
        r = LineDirRule({1, 0, absolute, true, true});
        EXPECT_TRUE(r.untickFlips && r.targetX && r.targetY);
        EXPECT_FALSE(r.flipX || r.flipY);
    }
}
