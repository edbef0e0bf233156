/*
 * Wording tables indexed by code: "以上" at position 2 of CompareNames is the text for comparison
 * code 2.
 */
#include "data/varwording.h"

const char* const CharaVarNames[] = {
    "1 キャラ変数-1", "2 キャラ変数-2", "3 キャラ変数-3", "4 キャラ変数-4",
    "5 キャラ変数-5", "6 キャラ変数-6", "7 キャラ変数-7", "8 キャラ変数-8", "",
};

const char* const OperatorNames[] = {"＝", "＋", "－", "×", "÷", "÷ X の余り", "X ％", ""};

const char* const CompareNames[] = {
    "である", "でない", "以上", "以下", "より上", "より下", "の倍数である", "の倍数でない", "",
};
