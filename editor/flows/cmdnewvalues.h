#pragma once
// What a command holds when the picker has just created it, for the
// movement, shot, sword, direction, jump, summon and flow-operation
// commands. The movement, shot, sword and summon commands get a fresh
// record first; every field not set here keeps the record's default.
class cEdCommand;

// The seven movement commands, by catalogue number; other numbers change nothing.
void SetNewMoveCmd(cEdCommand& command, int cmdNumber);
void SetNewShotCmd(cEdCommand& command);
void SetNewSwordCmd(cEdCommand& command);
void SetNewTurnCmd(cEdCommand& command);
void SetNewJumpCmd(cEdCommand& command);
void SetNewBlockSummonCmd(cEdCommand& command);
void SetNewCharaSummonCmd(cEdCommand& command);
void SetNewItemSummonCmd(cEdCommand& command);
void SetNewFlowOpCmd(cEdCommand& command);

// The run time a sword command takes from its sword type's total: the time
// edit's range, 1 to 9999.
int SwordCmdTime(int swordTypeTime);
