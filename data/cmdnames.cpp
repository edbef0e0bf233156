/*
 * Holds the texts for stored flow, key and command values as constant arrays. The header declares
 * them without a size, so the closing empty string is what tells other code where a list ends.
 * Since a value is a position, inserting or reordering entries changes the meaning of data already
 * saved, and an empty text in the middle would cut the list short.
 */
#include "data/cmdnames.h"

const char* const FlowIdNames[] = {"-", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                   "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", ""};

const char* const FlowGroupNames[] = {"-", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
                                      "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z", ""};

// Position 19, the last before the terminator, is the flow without a timing of its own, which runs
// only through the flow operation command.
const char* const FlowTimingNames[] = {
    "常時",
    "ダメージを受けた時",
    "衝撃を受けた時",
    "死亡した時",
    "キャラに当たった時",
    "ブロックキャラに当たった時",
    "ブロックキャラに乗っている時",
    "ショットに当たった時",
    "アイテムに当たった時",
    "ブロックに当たった時",
    "自分の左右にブロックが当たった時",
    "自分の左にブロックが当たった時",
    "自分の右にブロックが当たった時",
    "自分の上下にブロックが当たった時",
    "自分の上にブロックが当たった時",
    "自分の下にブロックが当たった時",
    "主人公に乗られている時",
    "キャラに乗られている時",
    "ステージ開始前",
    "なし（フローの操作コマンドで実行）",
    "",
};

const char* const FlowOpNames[] = {"開始", "終了", "一時停止", "再開", "削除", "永久停止", ""};

const char* const FlowOpTargetNames[] = {"このフロー", "このフロー以外全て", "IDで指定", ""};

const char* const FlowChangeOpNames[] = {"追加", "変更", "削除", ""};

// Letters keep the positions they have in FlowIdNames, A at 1 to Z at 26; only position 0 differs,
// meaning all flows instead of "-".
const char* const FlowDeleteIdNames[] = {"全て削除", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                         "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", ""};

const char* const SelfTargetNames[] = {"自分", "ターゲット", ""};

// Extends SelfTargetNames at the end, so 0 and 1 mean the same in both lists.
const char* const SelfTargetSystemNames[] = {"自分", "ターゲット", "システム", ""};

const char* const HeroTargetNames[] = {"主人公", "ターゲット", ""};

const char* const HeroTargetSystemNames[] = {"主人公", "ターゲット", "システム", ""};

const char* const StatusOrVarNames[] = {"ステータス", "変数", ""};

// Status and variable are 2 and 3 here but 0 and 1 in StatusOrVarNames, so values of the two lists
// cannot be exchanged.
const char* const OperandKindNames[] = {"定数", "乱数", "ステータス", "変数", ""};

const char* const VarScopeNames[] = {"コモン変数", "ステージ変数", ""};

const char* const CalcModeNames[] = {"通常の計算", "最大値に対する％で指定", "現在値に対する％で指定", ""};

const char* const OnNames[] = {"ON", ""};

const char* const CharaStateNames[] = {"左向き", "右向き", "ブロックに乗っている(ブロックキャラも含む)", "画面内にいる", ""};

const char* const KeyJudgeNames[] = {"全てのキーが真なら成立", "1つ以上のキーが真なら成立", "1つだけキーが真なら成立", ""};

const char* const KeyStateNames[] = {"--", "押", "離", ""};

// Must keep KeyStateCount entries before the terminator: the directions are 0 to 9, the action
// keys 10 to 18.
const char* const KeyNames[] = {
    "方向キーニュートラル",
    "←",
    "→",
    "↑",
    "↓",
    "←↑",
    "←↓",
    "→↑",
    "→↓",
    "方向キーのいずれか",
    "アクションキーニュートラル",
    "Z",
    "X",
    "C",
    "V",
    "A",
    "S",
    "D",
    "F",
    "",
};

const char* const StageClearNames[] = {"次のステージへ", "番号で指定", "ワールドクリア", ""};

const char* const ClearFacingNames[] = {"左向き", "右向き", "ステージクリア時の向きと同じ", ""};

const char* const MessagePosNames[] = {
    "画面中央に表示",
    "自分の上に表示",
    "自分の下に表示",
    "自分の中心に表示",
    "主人公の上に表示",
    "主人公の下に表示",
    "主人公の中心に表示",
    "画面座標で指定",
    "ステージ座標で指定",
    "",
};

const char* const MessageTimeNames[] = {"進行キーが押されるまで表示", "ステージ終了まで表示", "時間で指定", ""};

const char* const TargetKindNames[] = {"主人公", "自分", "最も近いキャラ", "キャラ(キャラIDで指定)", ""};

const char* const TargetRangeNames[] = {"全範囲（画面内のキャラ優先）", "全範囲", "画面内のみ", ""};

// The common palette is position 0 here but 1 in ePaletteKind, so a position in this list is not a
// palette kind.
const char* const PaletteNames[] = {"コモンパレット", "ステージパレット", ""};

const char* const CommonPaletteNames[] = {"コモンパレット", ""};

// Screen and stage coordinates are 3 and 4 here, but 7 and 8 in MessagePosNames.
const char* const PicturePosNames[] = {
    "画面中央に表示", "キャラの中心に表示", "主人公の中心に表示", "画面座標で指定", "ステージ座標で指定", "",
};

const char* const PictureTimeNames[] = {"進行キーが押されるまで表示", "ステージ終了まで表示", "時間で指定", ""};

const char* const AnimePlayNames[] = {"通常実行", "反転実行", "往復実行", ""};

const char* const ShowHideNames[] = {"表示", "非表示", "反転(表示⇔非表示)", ""};
