#pragma once
// The game-state command dialogs' rules that need no window: what a new
// command holds, which controls the shown states enable, the parallel flag a
// message derives, and the rows and offsets of the status and flag lists.
// No stored index is looked up outside its table.
#include "base/containers.h"

#include <cstdint>
#include <string>

class cEdCommand;
struct cStateInfo;

// New-command values; the parameters are already sized by the dialog base
// (the functions size them too, for callers that have not).
void SetNewStageClearCmd(cEdCommand& command);
void SetNewGameWaitCmd(cEdCommand& command);
void SetNewMessageCmd(cEdCommand& command);
// A new movement record: distance 2, no flip.
void SetNewWarpCmd(cEdCommand& command);
void SetNewTargetCmd(cEdCommand& command);
void SetNewStatusCmd(cEdCommand& command);
void SetNewStatus2Cmd(cEdCommand& command);
void SetNewItemGetCmd(cEdCommand& command);

// A message that pauses the game runs serially; every other in parallel.
int8_t MessageParallel(int32_t pause);

struct sStageClearEnable {
    bool stageNumber;   // 1314
    bool startPlace;    // 1320, 1322, 1324
    bool mapPlace;      // 1316, 1318
};
sStageClearEnable StageClearEnableFor(int32_t transition, bool forceStart, bool moveMap);

struct sMessageEnable {
    bool layout;        // 1002, 1235, 1238, 1232, 1040, 1048, 1234, 1233
    bool autoUpdate;    // 1236
    bool interval;      // 1115
    bool coords;        // 1206, 1210
    bool follow;        // 1456
    bool time;          // 1113
    bool pause;         // 1231
    int pauseForced;    // -1 leave the box, 0 untick, 1 tick
    bool messageId;     // 1458
};
sMessageEnable MessageEnableFor(bool erase, bool showVars, bool autoUpdate, int32_t position, int32_t displayTime,
                                bool idUsed);

struct sWarpEnable {
    bool byDirection;   // 1128, 1122, 11240
    bool byTarget;      // 1129, 1135, 1137, 1388, 1390
    bool flips;         // 1144, 1145
    bool untickFlips;
};
sWarpEnable WarpEnableFor(int32_t aimMode, int32_t coordBase);

struct sTargetEnable {
    bool range;         // 1391
    bool filters;       // 1397, 1395, 1392, 1393, 1396, 1394
    bool faction;       // 1261
    bool charaId;       // 1263
};
sTargetEnable TargetEnableFor(int32_t target, bool allFactions, bool useCharaId);

// The status command's left status: the operand range of its character
// status row (whatever the object, as the game reads it) and the enabling
// of ％で指定 (1175), the percentage mode (11180) and the bar (1398).
struct sStatusCmdPercent {
    bool applyRange = false;   // a variable on the left keeps the ranges
    int32_t operandMin = -999999;
    int32_t operandMax = 999999;
    int percentEnable = -1;   // 1175: -1 leave as it is, else the state
    bool mode = false;       // 11180
    bool bar = false;        // 1398
};
sStatusCmdPercent StatusCmdPercentFor(int32_t leftKind, int32_t object, int32_t status);

// 1399: the left character's invincibility matters only for a character.
bool StatusCmdInvincibleEnabled(int32_t leftKind, int32_t object);

// The flags an object of ステータスの操作2 offers (every character flag,
// or the scroll flags for the system; none for an object outside the
// list), and the chosen flag; null outside.
void Status2FlagNames(cVector<std::string>& names, int32_t object);
const cStateInfo* Status2Flag(int32_t object, int32_t flag);
// The value names of a flag and its lowest value (the value list's offset);
// no names for no flag.
void Status2ValueNames(cVector<std::string>& names, int32_t& lowest, const cStateInfo* flag);

// アイテムの取得: the palettes offered; an entry of the common palette
// (edit source 2) can only give common items.
int ItemGetPaletteCount(int editSource);

// フローの変更: the ID combo serves change and delete, the flow button add
// and change; an operation outside the list changes nothing.
struct sFlowChangeEnable {
    bool known;
    bool flowId;        // 1096
    bool setFlows;      // 1179
};
sFlowChangeEnable FlowChangeEnableFor(int32_t operation);
