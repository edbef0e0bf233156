/*
 * Writes the starting values of new commands. The movement, shot, sword and summon setters create
 * a record through NewMove or NewShot before they fill in fields, while those for turning, jumping
 * and flow operations use the integer slots and call EnsureParams first. The setters share no
 * state beyond the command passed in.
 */
#include "editor/flows/cmdnewvalues.h"

#include "data/cmdcatalog.h"
#include "data/edcommand.h"

namespace {

// The integer slots a command's dialog binds, even when the caller has not
// sized the vector yet.
void EnsureParams(cEdCommand& command, int count)
{
    // Only grows: a vector that is already long enough is left alone, and added slots start at 0.
    if (command.params.Count() < count)
        command.params.Resize(count, 0);
}

// The part common to the three summons; the new record is returned so that each setter can add its
// own fields.
cEdShot& NewSummon(cEdCommand& command)
{
    cEdShot& shot = NewShot(command.shot);
    command.time = 1;
    command.anime = 1;
    command.sound = 1;
    shot.summonIndex = 1;
    return shot;
}

}

void SetNewMoveCmd(cEdCommand& command, int cmdNumber)
{
    // A range test, so it relies on the movement commands being numbered in one run from
    // CmdStraightMove to CmdStopMove.
    if (cmdNumber < CmdStraightMove || cmdNumber > CmdStopMove)
        return;
    cEdMove& move = NewMove(command.move);
    command.time = 1;
    switch (cmdNumber) {
    case CmdCircleMove:
        move.speedMode = 1;
        move.speed = 20;
        move.angle = 0;
        move.distance = 360;
        move.radius = 6;
        break;
    case CmdHomingMove:
        move.radius = 0;
        move.maxSpeed = 200;
        break;
    // Listed only to keep it out of the default case, which would set maxSpeed.
    case CmdStopMove:
        break;
    default:
        move.maxSpeed = 200;
        break;
    }
}

void SetNewShotCmd(cEdCommand& command)
{
    cEdShot& shot = NewShot(command.shot);
    shot.graphic = 1;
    command.time = 1;
    shot.shotSpeed = 20;
    shot.power = 1;
    shot.pierceBlock = 1;
    shot.zOrder = 3;
    command.anime = 1;
    command.sound = 1;
    shot.effect = 1;
}

void SetNewSwordCmd(cEdCommand& command)
{
    // The time is not set here, as a sword command takes it from its sword type through
    // SwordCmdTime.
    cEdShot& shot = NewShot(command.shot);
    shot.pierceBlock = 1;
    shot.pierceChara = 1;
    shot.vanishOnShot = 0;
    shot.power = 10;
    shot.zOrder = 3;
    command.anime = 1;
    command.sound = 1;
    shot.effect = 1;
}

void SetNewTurnCmd(cEdCommand& command)
{
    EnsureParams(command, 1);
    command.time = 1;
    command.params[0] = 5;
}

void SetNewJumpCmd(cEdCommand& command)
{
    EnsureParams(command, 5);
    command.time = 1;
    command.parallel = 1;
    // Slot 0 is not written: it is 0 if EnsureParams had to add it and otherwise keeps what it
    // held.
    command.params[1] = 100;
    command.params[2] = 7;
    command.params[3] = 0;
    command.params[4] = 4;
}

void SetNewBlockSummonCmd(cEdCommand& command)
{
    cEdShot& shot = NewSummon(command);
    shot.failOnHero = 0;
    shot.failOnEnemy = 1;
    shot.mirrorOffsetX = 1;
}

void SetNewCharaSummonCmd(cEdCommand& command)
{
    cEdShot& shot = NewSummon(command);
    shot.zeroScore = 1;
    shot.useReach = 1;
    shot.reach = 100;
}

void SetNewItemSummonCmd(cEdCommand& command)
{
    cEdShot& shot = NewSummon(command);
    shot.zeroScore = 1;
    shot.mirrorOffsetX = 1;
    shot.useReach = 1;
    shot.reach = 100;
}

void SetNewFlowOpCmd(cEdCommand& command)
{
    EnsureParams(command, 3);
    command.time = 0;
    command.parallel = 1;
}

int SwordCmdTime(int swordTypeTime)
{
    // So 0 gives 1, 350 stays 350 and 12000 gives 9999.
    return swordTypeTime < 1 ? 1 : (swordTypeTime > 9999 ? 9999 : swordTypeTime);
}
