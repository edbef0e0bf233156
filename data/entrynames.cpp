/*
 * Defines the option texts offered for block, character and item entries. The arrays are declared
 * elsewhere without a length, so code walking one finds its end only by the closing empty string,
 * which must stay last. As a stored value is a position, a text put in or moved shifts the meaning
 * of values already saved.
 */
#include "data/entrynames.h"

const char* const OffOnNames[] = {"OFF", "ON", ""};

const char* const SrcKindNamesPlaced[] = {"継承しない", "コモンパレット", "ステージパレット", ""};
const char* const SrcKindNamesStage[] = {"継承しない", "コモンパレット", ""};
// Without the common palette, the stage palette is at position 1 here but at position 2 of
// SrcKindNamesPlaced, so positions of the two lists are not interchangeable.
const char* const SrcKindNamesStageOnly[] = {"継承しない", "ステージパレット", ""};
const char* const SrcKindNamesNone[] = {"継承しない", ""};

const char* const GraphicSheetNames[] = {"ブロック", "キャラ", "アイテム", "ショット", "専用bmp", ""};
const char* const MarkModeNames[] = {"表示しない", "表示する", "エディターでのみ表示", ""};

const char* const BlockTypeNames[] = {"当たらない", "当たる", "主人公が当たると即死", ""};
// With the offset of -1 the stored value equals the number shown: "2" is at position 3 and stores
// 2.
const char* const FactionNames[] = {"なし", "0", "1", "2", "3", "4", "5", "6", "7", ""};
const char* const BlockActionNames[] = {
    "なし", "ジャンプ X=高さ(hbl)", "ジャンプ禁止", "移動速度変更 X=％", "左移動 X=移動速度", "右移動 X=移動速度", "",
};
const char* const ItemPalNamesAll[] = {"なし", "コモンパレット", "ステージパレット", ""};
const char* const ItemPalNamesCommon[] = {"なし", "コモンパレット", ""};

const char* const ControlNames[] = {"プレイヤー", "コンピューター", ""};
const char* const PlayerNoNames[] = {"1", ""};
const char* const FlyingNames[] = {
    "OFF", "ON (ブロックをすり抜ける)", "ON (ブロックに当たる)", "ON (ブロックに当たると即死)", "",
};
const char* const InvincibleNames[] = {"OFF", "ON (ショットが当たる)", "ON (ショットがすり抜ける)", ""};
const char* const BlockSwitchNames[] = {"OFF", "ON", ""};
// The stored value squared is the factor shown: "×9" is at position 2, stores 3, and 3 * 3 = 9.
const char* const GiantNames[] = {"しない", "×4", "×9", "×16", "×25", "×36", "×49", "×64", "×81", "×100", ""};
const char* const GiantFactorNames[] = {"×4", "×9", "×16", "×25", "×36", "×49", "×64", "×81", "×100", ""};
const char* const SightNames[] = {
    "画面内全て", "キャラを中心とした円形", "キャラの前方に円形", "キャラを中心とした正方形", "キャラの前方に正方形", "",
};
const char* const BodyHitRangeNames[] = {
    "キャラ対キャラの当たり判定範囲（推奨）", "キャラ対ショットの当たり判定範囲", "ショット対キャラの当たり判定範囲", "32×32", "",
};
const char* const ActRangeNames[] = {"画面内", "X座標のみ画面内", "Y座標のみ画面内", "全範囲", ""};
const char* const ActJudgeNames[] = {
    "範囲かグループが真なら成立", "一度範囲かグループが真になると、以後無条件で成立", "範囲とグループが偽なら成立", "",
};

const char* const TakeTypeNames[] = {"1回だけ取れる", "何回でも取れる", "取れない", ""};
