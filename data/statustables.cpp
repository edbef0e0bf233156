/*
 * Holds the constant tables that describe the statuses and states: ranges, percentage rights,
 * first stored values and option names. The header has to be included here, because its extern
 * declarations make the arrays visible to other files; a constexpr array is otherwise private to
 * its own.
 */
#include "data/statustables.h"

#include "data/cmdnames.h"
#include "data/entrynames.h"
#include "data/stageoptionnames.h"

// Only HP and SP may be compared as a percentage. The operand range goes below zero even where the
// status cannot.
constexpr cStatusInfo CharaStatusTable[CharaStatusCount] = {
    {"キャラ変数", -999999, 999999, -999999, 999999, 0, 1},
    {"HP", 0, 999999, -999999, 999999, 1, 1},
    {"SP", 0, 999999, -999999, 999999, 1, 1},
    {"最大HP", 0, 999999, -999999, 999999, 0, 1},
    {"最大SP", 0, 999999, -999999, 999999, 0, 1},
    {"キャラID", 0, 99, -99, 99, 0, 0},
    {"Z座標", 0, 8, -8, 8, 0, 0},
    // -121, not -119: the operand range the dialogs have always offered.
    {"マーク番号", 0, 119, -121, 119, 0, 0},
    {"視界範囲(hbl)", 0, 40, -40, 40, 0, 1},
    {"体当たりの威力", -999999, 999999, -999999, 999999, 0, 1},
    {"体当たりの衝撃", -20, 20, -20, 20, 0, 1},
    {"防御力", 0, 999999, -999999, 999999, 0, 1},
    {"衝撃耐性", 0, 20, -20, 20, 0, 1},
    {"止まりやすさ", 0, 200, -200, 200, 0, 1},
    {"倒したら獲得するスコア", -999999, 999999, -999999, 999999, 0, 1},
};

constexpr cStatusInfo SystemStatusTable[SystemStatusCount] = {
    {"時間", 0, 999, -999, 999, 0, 0},
    {"横スクロール速度", -480, 480, -480, 480, 0, 0},
    {"縦スクロール速度", -480, 480, -480, 480, 0, 0},
    {"スコア", 0, 999999, -999999, 999999, 0, 0},
    {"残り人数", 0, 99, -99, 99, 0, 0},
};

// Row 5 has to stay 巨大化, since CharaStateEnlarge addresses it by number; its option position 0
// stores 1.
constexpr cStateInfo CharaStatus2Table[CharaStatus2Count] = {
    {"消滅", 0, OnNames},
    {"透明", 0, OffOnNames},
    {"向き固定", 0, OffOnNames},
    {"飛行", 0, FlyingNames},
    {"無敵", 0, InvincibleNames},
    {"巨大化", 1, GiantNames},
    {"オートスクロールとシンクロ", 0, OffOnNames},
};

constexpr cStateInfo ScrollStatusTable[ScrollStatusCount] = {
    {"横スクロール", 0, ScrollModeNames},
    {"縦スクロール", 0, ScrollModeNames},
};
