/*
 * Defines the option texts for moving, warping, turning and jumping. Each array closes with the
 * empty string at which NameCount stops, and a choice is known by its position, so the order of
 * the texts is part of the data's meaning.
 */
#include "data/movenames.h"

const char* const MoveAimNames[] = {"方向で指定", "目標座標で指定", ""};

const char* const WarpAimNames[] = {"方向と距離で指定", "ターゲットからの方向と距離で指定", "目標座標で指定", ""};

const char* const DirectionNames[] = {
    "前", "後", "左", "右", "前Y", "後Y", "上", "下", "左上", "左下", "右上", "右下", "入力方向", "",
};

const char* const TargetCoordNames[] = {"配置位置からの相対座標", "相対座標", "絶対座標", "画面座標", ""};

// Lacks the first text of TargetCoordNames, so the same choice sits one position lower: "絶対座標" is
// 1 here and 2 there.
const char* const WarpCoordNames[] = {"相対座標", "絶対座標", "画面座標", ""};

const char* const RotationNames[] = {
    "右回り",
    "左回り",
    "左向きなら右回り、右向きなら左回り",
    "左向きなら左回り、右向きなら右回り",
    "",
};

const char* const FacingChangeNames[] = {
    "左を向く",
    "右を向く",
    "ターゲットがいる方を向く",
    "ターゲットがいる方の逆を向く",
    "最後にブロックが当たった方を向く",
    "最後にブロックが当たった方の逆を向く",
    "",
};

const char* const SpeedModeNames[] = {"時間と速度を指定", "時間と距離を指定", "速度と距離を指定", ""};

const char* const CircleSpeedModeNames[] = {"時間を指定", "速度を指定", ""};

const char* const JumpHeightNames[] = {
    "高さがキーで調節できない",
    "高さがキーで調節できる(主人公のみ有効)",
    "慣性移動速度に応じて高さを決定(主人公のみ有効)",
    "",
};

const char* const DistanceUnitNames[] = {"(hbl)で指定", "(dot)で指定", ""};
