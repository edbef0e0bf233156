/*
 * Supplies the option texts for stage settings as arrays that carry no count: a reader walks to
 * the empty string, and an entry's position gives the stored number, so reordering or inserting
 * entries changes what saved values mean.
 */
#include "data/stageoptionnames.h"

const char* const ScrollModeNames[] = {"主人公の位置に合わせてスクロール", "オートスクロール", ""};

// Position 1 adds or removes columns on the left, so the right edge is the one held.
const char* const WidthChangeNames[] = {"右方向へ拡張（または右を削除）", "左方向へ拡張（または左を削除）", ""};

const char* const HeightChangeNames[] = {"下方向へ拡張（または下を削除）", "上方向へ拡張（または上を削除）", ""};

// The numbers are ten times the speed limit the level gives.
const char* const HitLevelNames[] = {
    "レベル1 (速度制限=60)",
    "レベル2 (速度制限=120)",
    "レベル3 (速度制限=180)",
    "レベル4 (速度制限=240)",
    "レベル5 (速度制限=300)",
    "レベル6 (速度制限=360)",
    "レベル7 (速度制限=420)",
    "レベル8 (速度制限=480)",
    "レベル9 (速度制限=540)",
    "レベル10 (速度制限=600)",
    "レベル1 (速度制限=600)",
    "レベル2 (速度制限=600)",
    "レベル3 (速度制限=600)",
    "レベル4 (速度制限=600)",
    "レベル5 (速度制限=600)",
    "レベル6 (速度制限=600)",
    "レベル7 (速度制限=600)",
    "レベル8 (速度制限=600)",
    "レベル9 (速度制限=600)",
    "",
};

// Position 0 follows the hit-check level, which makes each later label's leading number its stored
// value: "3" is stored as 3.
const char* const ShotHitPrecisionNames[] = {
    "最大 (当たり判定レベルと同じ)",
    "1 (対応速度=60)",
    "2 (対応速度=最大120)",
    "3 (対応速度=最大180)",
    "4 (対応速度=最大240)",
    "5 (対応速度=最大300)",
    "",
};

const char* const HitRangePosNames[] = {"中央", "下", ""};

// Must keep the order of HitRangePosNames, as both describe the same stored value.
const char* const HitRangePosShortNames[] = {"中", "下", ""};

const char* const HitRangeShowNames[] = {"表示しない", "表示する", "枠のみ表示", ""};

const char* const HitRangeColourNames[] = {"赤", "緑", "青", "黄", "赤紫", "青紫", "黒", "虹", ""};

const char* const WheelDirectionNames[] = {"水平方向", "垂直方向", ""};

const char* const NewStagePaletteNames[] = {
    "上記ステージのパレットをそのまま使用",
    "データなし",
    "コモンパレットをコピー",
    "ステージパレットファイルからコピー",
    "",
};
