/*
 * Looks up flow commands by group and number in two constant tables, where the row position is the
 * command number. FindCmdInfo gives the entry for either group, while NormalCmdNumber maps system
 * numbers onto normal ones. The system table copies its rows from the normal table, shifted by
 * SystemCmdOffset.
 */
#include "data/cmdcatalog.h"

// Rows stand in eNormalCmd order, so a new command goes into both at the same place. A missing row
// would still compile and leave a null name in the last entry.
constexpr cCmdInfo NormalCmdTable[NormalCmdCount] = {
    {"", 0},
    {"ウエイト", 0},
    {"直線移動", 0},
    {"地上折り返し移動", 0},
    {"円移動", 0},
    {"突撃移動", 0},
    {"誘導移動", 0},
    {"画面外回避移動", 0},
    {"移動の無効化", 0},
    {"向き変更", 1},
    {"ジャンプ", 5},
    {"ショット", 0},
    {"ソード", 0},
    {"ブロック召喚", 0},
    {"キャラ召喚", 0},
    {"アイテム召喚", 0},
    {"フローの操作", 3},
    {"ステージクリア", 9},
    {"ゲームウエイト", 1},
    {"メッセージ", 17},
    {"ワープ", 0},
    {"ターゲットの設定", 10},
    {"ステータスの操作", 18},
    {"ステータスの操作2", 3},
    {"アイテムの取得", 2},
    {"グラフィックの変更", 3},
    {"基本アニメセットの変更", 1},
    {"アニメの実行", 1},
    {"エフェクトの実行", 8},
    {"キャラエフェクトの実行", 3},
    {"画面エフェクトの実行", 3},
    {"ピクチャーの表示", 14},
    {"画面の色を変更", 8},
    {"背景の変更", 2},
    {"効果音の再生", 1},
    {"BGMの再生", 2},
    {"コードの実行", 0},
};

// Entries from 2 on are the normal entries themselves, so the two groups
// cannot drift apart.
constexpr cCmdInfo SystemCmdTable[SystemCmdCount] = {
    {"", 0},
    {"フローの変更", 2},
    NormalCmdTable[2 + SystemCmdOffset],
    NormalCmdTable[3 + SystemCmdOffset],
    NormalCmdTable[4 + SystemCmdOffset],
    NormalCmdTable[5 + SystemCmdOffset],
    NormalCmdTable[6 + SystemCmdOffset],
    NormalCmdTable[7 + SystemCmdOffset],
    NormalCmdTable[8 + SystemCmdOffset],
    NormalCmdTable[9 + SystemCmdOffset],
    NormalCmdTable[10 + SystemCmdOffset],
    NormalCmdTable[11 + SystemCmdOffset],
    NormalCmdTable[12 + SystemCmdOffset],
    NormalCmdTable[13 + SystemCmdOffset],
    NormalCmdTable[14 + SystemCmdOffset],
    NormalCmdTable[15 + SystemCmdOffset],
    NormalCmdTable[16 + SystemCmdOffset],
    NormalCmdTable[17 + SystemCmdOffset],
    NormalCmdTable[18 + SystemCmdOffset],
    NormalCmdTable[19 + SystemCmdOffset],
    NormalCmdTable[20 + SystemCmdOffset],
    NormalCmdTable[21 + SystemCmdOffset],
};
// With 37 normal commands this reads 21 + 15 = 36. Appending a normal command stops the build
// until the system group grows with it.
static_assert(21 + SystemCmdOffset == NormalCmdCount - 1, "the system group ends with the last normal command");

const cCmdInfo* FindCmdInfo(int group, int number)
{
    if (group == CmdGroupNormal && number >= 0 && number < NormalCmdCount)
        return &NormalCmdTable[number];
    if (group == CmdGroupSystem && number >= 0 && number < SystemCmdCount)
        return &SystemCmdTable[number];
    return nullptr;
}

int NormalCmdNumber(int group, int number)
{
    if (group == CmdGroupNormal && number >= 0 && number < NormalCmdCount)
        return number;
    // Starts at 2 because system 1 has no normal counterpart: 2 gives 17, CmdStageClear, and 21
    // gives 36, CmdRunCode. FindCmdInfo still returns an entry for system 0 and 1.
    if (group == CmdGroupSystem && number >= 2 && number < SystemCmdCount)
        return number + SystemCmdOffset;
    return -1;
}
