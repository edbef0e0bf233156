/*
 * Holds the fixed descriptions of the character and screen effects: their names, speed notes and
 * adjustable parameters. Each family has three parallel tables, and the two lookup functions at
 * the end turn an effect kind and a parameter slot into one entry. Kind 0 means no effect and has
 * a row in the parameter tables, but the name and note tables begin with kind 1. A new effect
 * therefore needs an entry in all three tables of its family, at matching places.
 */
#include "data/effectcatalogue.h"

// Every note is two lines: with Direct3D, then without.
#define EFFECT_NOTE(withD3D, withoutD3D) "Direct3D有効時：" withD3D "\nDirect3D無効時：" withoutD3D

namespace {

// Fills the empty slots of the tables and is also the answer to lookups out of range. It has
// static storage, so a reference to it stays valid. The tables hold copies of it, so an unused
// slot can't be recognised by comparing addresses.
constexpr cCatalogEntry Unused;

const cCatalogEntry& ParamOf(const cCatalogEntry* table, int kindCount, int kind, int slot)
{
    // Both indices need their own test. With five slots per kind, slot 5 of kind 1 would give
    // index 10, which lies inside the table but is slot 0 of kind 2.
    if (kind < 0 || kind >= kindCount || slot < 0 || slot >= EffectParamCount)
        return Unused;
    // The table is flat, one row of slots after another: kind 4, slot 3 gives 4 * 5 + 3 = 23, the
    // wave count of the horizontal wave.
    return table[kind * EffectParamCount + slot];
}

}

// The name of a kind stands at its number minus one: index 0 is kind 1, and index 15 is kind 16.
// The empty string at the end belongs to no kind.
const char* const CharaEffectNames[CharaEffectKindCount] = {
    "破裂", "分割（横）", "分割（縦）", "波（横）", "波（縦）", "点滅", "回転A", "回転B",
    "回転（奥）", "円", "拡大", "レンズ", "色変化", "半透明", "モザイク", "ぼかし",
    "",
};

// Shifted by one like the names, so index 5 describes kind 6, the blinking. The macro joins
// neighbouring string literals, so its arguments must be literals; an empty one leaves just the
// heading on its line.
const char* const CharaEffectNotes[CharaEffectKindCount] = {
    EFFECT_NOTE("", ""),
    EFFECT_NOTE("", ""),
    EFFECT_NOTE("", ""),
    EFFECT_NOTE("やや遅い", "やや遅い"),
    EFFECT_NOTE("やや遅い", "やや遅い"),
    EFFECT_NOTE("速い", "速い"),
    EFFECT_NOTE("回転Aと回転Bは同じ", "巨大キャラには実行速度重視"),
    EFFECT_NOTE("回転Aと回転Bは同じ", "やや遅い。巨大キャラには描画精度重視"),
    EFFECT_NOTE("", ""),
    EFFECT_NOTE("やや遅い", "やや遅い"),
    EFFECT_NOTE("", ""),
    EFFECT_NOTE("遅過ぎ", "遅い"),
    EFFECT_NOTE("", "画面が8bit色→精度悪い、16bit色以上→やや遅い"),
    EFFECT_NOTE("", "画面が8bit色→精度悪い、16bit色以上→遅過ぎ"),
    EFFECT_NOTE("遅い", "画面が16bit色以上だと遅い"),
    EFFECT_NOTE("遅い", "画面が16bit色以上でのみ有効。遅い"),
    "",
};

// An entry gives the label, the lowest and highest value and a starting value between them. Units
// differ within a row: by default kind 6 runs for 10 tenths of a second and blinks every 2
// sixtieths. Kind 14 starts with an interval of 9999 sixtieths, about 167 seconds, far longer than
// its default run of one second. Rows must keep five entries each, padded with Unused, or all
// later kinds shift.
const cCatalogEntry CharaEffectParams[CharaEffectKindCount * EffectParamCount] = {
    // 0: no effect
    Unused, Unused, Unused, Unused, Unused,
    // 1 破裂
    {"実行時間(1/10s)", 1, 9999, 5}, {"開始位置(dot)", 0, 999, 0}, {"終了位置(dot)", 0, 999, 32}, Unused, Unused,
    // 2 分割（横）
    {"実行時間(1/10s)", 1, 9999, 5}, {"開始位置(dot)", 0, 999, 0}, {"終了位置(dot)", 0, 999, 32}, {"分割数", 2, 16, 4}, Unused,
    // 3 分割（縦）
    {"実行時間(1/10s)", 1, 9999, 5}, {"開始位置(dot)", 0, 999, 0}, {"終了位置(dot)", 0, 999, 32}, {"分割数", 2, 16, 4}, Unused,
    // 4 波（横）
    {"実行時間(1/10s)", 1, 9999, 5}, {"開始幅(dot)", 0, 999, 0}, {"終了幅(dot)", 0, 999, 32}, {"波の数", 2, 16, 2},
    {"波の粗さ(dot)", 1, 4, 2},
    // 5 波（縦）
    {"実行時間(1/10s)", 1, 9999, 5}, {"開始幅(dot)", 0, 999, 0}, {"終了幅(dot)", 0, 999, 32}, {"波の数", 2, 16, 2},
    {"波の粗さ(dot)", 1, 4, 2},
    // 6 点滅
    {"実行時間(1/10s)", 1, 9999, 10}, {"点滅間隔(1/60s)", 1, 9999, 2}, Unused, Unused, Unused,
    // 7 回転A
    {"実行時間(1/10s)", 1, 9999, 10}, {"開始角度", 0, 9999, 0}, {"終了角度", 0, 9999, 1440}, Unused, Unused,
    // 8 回転B
    {"実行時間(1/10s)", 1, 9999, 10}, {"開始角度", 0, 9999, 0}, {"終了角度", 0, 9999, 1440}, Unused, Unused,
    // 9 回転（奥）
    {"実行時間(1/10s)", 1, 9999, 10}, {"開始位置(dot)", 0, 9999, 0}, {"終了位置(dot)", 0, 9999, 256}, Unused, Unused,
    // 10 円
    {"実行時間(1/10s)", 1, 9999, 5}, {"開始半径(dot)", 0, 32, 32}, {"終了半径(dot)", 0, 32, 0}, {"円の粗さ(dot)", 1, 4, 2},
    Unused,
    // 11 拡大
    {"実行時間(1/10s)", 1, 9999, 10}, {"開始幅(dot)", 0, 320, 32}, {"終了幅(dot)", 0, 320, 64}, Unused, Unused,
    // 12 レンズ
    {"実行時間(1/10s)", 1, 9999, 10}, {"開始距離", 0, 100, 100}, {"終了距離", 0, 100, 5}, {"ズレX(dot)", -16, 16, 0},
    {"ズレY(dot)", -16, 16, 0},
    // 13 色変化: slot 3 is a palette index
    {"実行時間(1/10s)", 1, 9999, 10}, {"開始合成度", 1, 4, 1}, {"終了合成度", 1, 4, 1}, {"色", 16, 207, 16}, Unused,
    // 14 半透明
    {"実行時間(1/10s)", 1, 9999, 10}, {"点滅間隔(1/60s)", 1, 9999, 9999}, Unused, Unused, Unused,
    // 15 モザイク
    {"実行時間(1/10s)", 1, 9999, 10}, {"開始強度", 1, 16, 1}, {"終了強度", 1, 16, 8}, Unused, Unused,
    // 16 ぼかし
    {"実行時間(1/10s)", 1, 9999, 10}, {"開始強度", 1, 1, 1}, {"終了強度", 1, 4, 4}, Unused, Unused,
};

// The numbering is separate from that of the characters: blinking is kind 8 here but kind 6 there,
// so a kind can't be passed from one family to the other.
const char* const ScrEffectNames[ScrEffectKindCount] = {
    "移動", "振動（横）", "振動（縦）", "分割（横）", "分割（縦）", "波（横）", "波（縦）",
    "点滅", "回転", "円", "拡大", "レンズ", "モザイク",
    "",
};

// Follows the order of the screen names, again with kind 1 at index 0 and an empty entry at the
// end.
const char* const ScrEffectNotes[ScrEffectKindCount] = {
    EFFECT_NOTE("", ""),
    EFFECT_NOTE("", ""),
    EFFECT_NOTE("", ""),
    EFFECT_NOTE("", ""),
    EFFECT_NOTE("", ""),
    EFFECT_NOTE("やや遅い", "やや遅い"),
    EFFECT_NOTE("やや遅い", "やや遅い"),
    EFFECT_NOTE("速い", "速い"),
    EFFECT_NOTE("", "遅い"),
    EFFECT_NOTE("やや遅い", "やや遅い"),
    EFFECT_NOTE("", "やや遅い"),
    EFFECT_NOTE("遅過ぎ", "遅過ぎ"),
    EFFECT_NOTE("遅過ぎ", "画面が16bit色以上だと遅過ぎ"),
    "",
};

// Limits are those of an area of 640 by 480 dots, where the character table works with far smaller
// sizes. The move accepts negative coordinates, so it can go either way on both axes; its defaults
// slide from 0 to 640 horizontally within one second. The default enlargement goes from 640 to
// 1280, double the width, just as 32 to 64 does for characters.
const cCatalogEntry ScrEffectParams[ScrEffectKindCount * EffectParamCount] = {
    // 0: no effect
    Unused, Unused, Unused, Unused, Unused,
    // 1 移動
    {"実行時間(1/10s)", 1, 9999, 10}, {"開始座標X(dot)", -640, 640, 0}, {"開始座標Y(dot)", -480, 480, 0},
    {"終了座標X(dot)", -640, 640, 640}, {"終了座標Y(dot)", -480, 480, 0},
    // 2 振動（横）
    {"実行時間(1/10s)", 1, 9999, 10}, {"振動幅(dot)", 1, 640, 4}, {"振動回数", 1, 9999, 4}, Unused, Unused,
    // 3 振動（縦）
    {"実行時間(1/10s)", 1, 9999, 10}, {"振動幅(dot)", 1, 480, 4}, {"振動回数", 1, 9999, 4}, Unused, Unused,
    // 4 分割（横）
    {"実行時間(1/10s)", 1, 9999, 10}, {"開始位置(dot)", 0, 640, 0}, {"終了位置(dot)", 0, 640, 640}, {"分割数", 2, 240, 15},
    Unused,
    // 5 分割（縦）
    {"実行時間(1/10s)", 1, 9999, 10}, {"開始位置(dot)", 0, 480, 0}, {"終了位置(dot)", 0, 480, 480}, {"分割数", 2, 320, 20},
    Unused,
    // 6 波（横）
    {"実行時間(1/10s)", 1, 9999, 10}, {"開始幅(dot)", 0, 640, 0}, {"終了幅(dot)", 0, 640, 640}, {"波の数", 2, 240, 4},
    {"波の粗さ(dot)", 1, 48, 8},
    // 7 波（縦）
    {"実行時間(1/10s)", 1, 9999, 10}, {"開始幅(dot)", 0, 480, 0}, {"終了幅(dot)", 0, 480, 480}, {"波の数", 2, 320, 4},
    {"波の粗さ(dot)", 1, 64, 10},
    // 8 点滅
    {"実行時間(1/10s)", 1, 9999, 10}, {"点滅間隔(1/60s)", 1, 9999, 10}, Unused, Unused, Unused,
    // 9 回転
    {"実行時間(1/10s)", 1, 9999, 10}, {"開始角度", 0, 9999, 0}, {"終了角度", 0, 9999, 1440}, Unused, Unused,
    // 10 円
    {"実行時間(1/10s)", 1, 9999, 10}, {"開始半径(dot)", 0, 640, 640}, {"終了半径(dot)", 0, 640, 0}, {"円の粗さ(dot)", 1, 48, 8},
    Unused,
    // 11 拡大
    {"実行時間(1/10s)", 1, 9999, 10}, {"開始幅(dot)", 0, 6400, 640}, {"終了幅(dot)", 0, 6400, 1280}, Unused, Unused,
    // 12 レンズ
    {"実行時間(1/10s)", 1, 9999, 10}, {"開始距離", 0, 1500, 1500}, {"終了距離", 0, 1500, 5}, {"ズレX(dot)", -320, 320, 0},
    {"ズレY(dot)", -240, 240, 0},
    // 13 モザイク
    {"実行時間(1/10s)", 1, 9999, 10}, {"開始強度", 1, 240, 1}, {"終了強度", 1, 240, 60}, Unused, Unused,
};

// Kind 0 and anything out of range both yield an unused entry, so callers need no range test of
// their own.
const cCatalogEntry& CharaEffectParam(int kind, int slot)
{
    return ParamOf(CharaEffectParams, CharaEffectKindCount, kind, slot);
}

const cCatalogEntry& ScrEffectParam(int kind, int slot)
{
    // The kind count has to be the one of this table: kind 14 is valid for characters but lies
    // past the last screen effect, 13, and so gives Unused.
    return ParamOf(ScrEffectParams, ScrEffectKindCount, kind, slot);
}
