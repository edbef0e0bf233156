#include "data/condnames.h"

// Entry 0 is empty, so this list cannot end at its first empty string:
// callers index it by kind (1..7), and the terminator follows kind 7.
const char* const CondKindNames[] = {
    "",
    "コモン変数条件",
    "ステージ変数条件",
    "キャラ変数条件",
    "ステータス条件",
    "ステータス条件2",
    "ステータス条件3",
    "距離条件",
    "",
};

const char* const CondJudgeNames[] = {"全ての条件が真なら成立", "1つ以上の条件が真なら成立", ""};

const char* const DistSubjectNames[] = {"主人公", "ターゲット", ""};

const char* const DistShapeNames[] = {"横", "前", "後", "縦", "前Y", "後Y", "円", ""};

const char* const DistSideNames[] = {"以内", "外", ""};

const char* const TruthNames[] = {"なら", "でないなら", ""};
