#pragma once
// The statuses and states that conditions and the status commands address.
#include <cstdint>

// A numeric status: the range a status takes, the range offered for the
// value it is compared with or changed by, and whether a status condition
// or a status command may give that value as a percentage.
struct cStatusInfo {
    const char* name;
    int32_t valueMin;
    int32_t valueMax;
    int32_t operandMin;
    int32_t operandMax;
    int32_t percentInCond;
    int32_t percentInCmd;
};

// A switch-like state: the value stored for its first option, and the option
// names (ended by an empty string). Option position p stores firstValue + p.
struct cStateInfo {
    const char* name;
    int32_t firstValue;
    const char* const* options;
};

constexpr int CharaStatusCount = 15;
constexpr int SystemStatusCount = 5;
constexpr int CharaStatus2Count = 7;
constexpr int ScrollStatusCount = 2;

// Character statuses (subjects "自分"/"主人公" and "ターゲット"); row 0
// "キャラ変数" takes a character variable number.
extern const cStatusInfo CharaStatusTable[CharaStatusCount];
// System values (subject "システム").
extern const cStatusInfo SystemStatusTable[SystemStatusCount];
// Character states of "ステータスの操作2" and the second status condition.
extern const cStateInfo CharaStatus2Table[CharaStatus2Count];
// The scroll states of the system subject; their options are the stage's
// scroll-mode names.
extern const cStateInfo ScrollStatusTable[ScrollStatusCount];

// The same tables under the names the editors use.
inline constexpr const cStatusInfo (&GameStatusTable)[SystemStatusCount] = SystemStatusTable;
inline constexpr const cStateInfo (&CharaFlagTable)[CharaStatus2Count] = CharaStatus2Table;
inline constexpr const cStateInfo (&ScrollFlagTable)[ScrollStatusCount] = ScrollStatusTable;

// Row of "巨大化" in CharaStatus2Table (its values start at 1).
constexpr int CharaStateEnlarge = 5;
