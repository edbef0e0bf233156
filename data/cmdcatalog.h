#pragma once
// The flow-command catalogue: every command a character flow (group 0) or an
// item entry (group 1) can hold, with the number of integer parameters it
// takes. A command record stores only its group and number.
#include <cstdint>

struct cCmdInfo {
    const char* name;
    int32_t paramCount;
};

enum eCmdGroup { CmdGroupNormal = 0, CmdGroupSystem = 1 };

// Numbers of the normal group.
enum eNormalCmd {
    CmdNone = 0,
    CmdWait,
    CmdStraightMove,
    CmdGroundTurnMove,
    CmdCircleMove,
    CmdChargeMove,
    CmdHomingMove,
    CmdDodgeMove,
    CmdStopMove,
    CmdChangeFacing,
    CmdJump,
    CmdShot,
    CmdSword,
    CmdSummonBlock,
    CmdSummonChara,
    CmdSummonItem,
    CmdFlowOp,
    CmdStageClear,
    CmdGameWait,
    CmdMessage,
    CmdWarp,
    CmdSetTarget,
    CmdStatusOp,
    CmdStatusOp2,
    CmdGetItem,
    CmdChangeGraphic,
    CmdChangeAnimeSet,
    CmdPlayAnime,
    CmdPlayEffect,
    CmdCharaEffect,
    CmdScrEffect,
    CmdShowPicture,
    CmdScreenColour,
    CmdChangeBg,
    CmdPlaySound,
    CmdPlayBgm,
    CmdRunCode,
    NormalCmdCount
};

// The system group holds "フローの変更" at 1 and, from 2 on, the normal
// commands from "ステージクリア" on: system k is normal k + SystemCmdOffset.
constexpr int SysCmdFlowChange = 1;
constexpr int SystemCmdOffset = 15;
constexpr int SystemCmdCount = 22;

extern const cCmdInfo NormalCmdTable[NormalCmdCount];
extern const cCmdInfo SystemCmdTable[SystemCmdCount];

// The same table under the name the command editors use.
inline constexpr const cCmdInfo (&FlowCmdCatalogue)[NormalCmdCount] = NormalCmdTable;

// The catalogue entry of a group and number; null when the file names a
// command this catalogue does not have.
const cCmdInfo* FindCmdInfo(int group, int number);

// The normal number of a command: itself in group 0, number + 15 for system
// commands from 2 on; -1 for "フローの変更", the empty system command and
// unknown groups or numbers.
int NormalCmdNumber(int group, int number);
