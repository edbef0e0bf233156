/*
 * Supplies the display names for shot and summon settings, and the parameter descriptions
 * belonging to each shot pattern and trajectory. Names and parameter rows are tied together by
 * position alone, so an insertion or a move in one table has to be repeated in the other.
 */
#include "data/shotnames.h"

const char* const ShotPatternNames[] = {"直進A", "直進B", "拡散", "落雷", "爆発", "包囲", ""};

const char* const ShotTargetNames[] = {"ターゲット", "主人公", "自分", ""};

const char* const TrajectoryNames[] = {
    "直進",
    "主人公を狙う",
    "近いキャラを狙う",
    "ターゲットを狙う",
    "主人公へ誘導",
    "近いキャラへ誘導（対象死亡時、誘導を無効化）",
    "ターゲットへ誘導",
    "近いキャラへ誘導（対象死亡時、対象を変更）",
    "ウェーブ",
    "落下",
    "",
};

const char* const BlockSummonModeNames[] = {
    "ブロックを召喚", "ブロックを消す", "ブロックがなければ召喚、ブロックがあれば消す", "",
};

const char* const SummonPaletteNames[] = {"コモンパレット", "ステージパレット", ""};

// Keeps the common palette at index 0, as in SummonPaletteNames, so that index names the same
// palette in both lists.
const char* const SummonCommonPaletteNames[] = {"コモンパレット", ""};

const char* const SummonSideNames[] = {"パレットの設定に準ずる", "使用者と同じ", "番号で指定", ""};

namespace {

// Fills the unused places, as each row below has three.
constexpr cCatalogEntry None;
constexpr cCatalogEntry Interval("間隔(hbl)", 0, 40, 0);
constexpr cCatalogEntry Retarget("軌道変更(hbl)", 0, 40, 0);
constexpr cCatalogEntry TargetSide("対象勢力", 0, 7, 0);
constexpr cCatalogEntry HomingStart("誘導開始(hbl)", 0, 40, 0);
constexpr cCatalogEntry HomingEnd("誘導終了(hbl)", 0, 999, 999);

}

// Row n belongs to ShotPatternNames[n]: 落雷 is number 3 in both, and is the one pattern that uses
// all three places.
constexpr cCatalogEntry ShotPatternParams[ShotPatternCount][3] = {
    {Interval, None, None},                                                              // 直進A
    {Interval, None, None},                                                              // 直進B
    {{"角度", 0, 180, 30}, None, None},                                                  // 拡散
    {Interval, {"列の数", 1, 50, 1}, {"列の間隔(hbl)", 0, 40, 0}},                       // 落雷
    {None, None, None},                                                                  // 爆発
    {{"距離(hbl)", 0, 40, 6}, None, None},                                               // 包囲
};

// A place has no fixed meaning across rows. TargetSide is the second parameter for 近いキャラを狙う (row
// 2) but the third for the two 近いキャラへ誘導 rows (5 and 7), so a parameter can be interpreted only
// together with its trajectory.
constexpr cCatalogEntry TrajectoryParams[TrajectoryCount][3] = {
    {None, None, None},                                                                  // 直進
    {Retarget, None, None},                                                              // 主人公を狙う
    {Retarget, TargetSide, None},                                                        // 近いキャラを狙う
    {Retarget, None, None},                                                              // ターゲットを狙う
    {HomingStart, HomingEnd, None},                                                      // 主人公へ誘導
    {HomingStart, HomingEnd, TargetSide},                                                // 近いキャラへ誘導（誘導を無効化）
    {HomingStart, HomingEnd, None},                                                      // ターゲットへ誘導
    {HomingStart, HomingEnd, TargetSide},                                                // 近いキャラへ誘導（対象を変更）
    {{"波の最大(hbl)", 0, 100, 4}, {"波の速度", 0, 100, 4}, {"開始角度", 0, 359, 0}},    // ウェーブ
    {Retarget, None, None},                                                              // 落下
};
