/*
 * Holds the expression vocabulary as tables whose order gives each word its index, found by a
 * linear scan.
 */
#include "editor/flows/exprkeywords.h"

const char* const ExprFunctionNames[] = { "rand", "" };
const char* const ExprOperatorTexts[] = { "=", "+", "-", "*", "/", "%", "" };
// Runs parallel to ExprOperatorTexts but has no end mark: "-" is index 2 and has level 1.
const int ExprOperatorLevels[] = { 2, 1, 1, 0, 0, 0 };
const char* const ExprObjectNames[] = { "my", "tg", "pl", "sys", "" };
const char* const ExprVariablePrefixes[] = { "C", "S", "" };
const char* const ExprStatusNames[] = {
    "v1", "v2",  "v3",  "v4",  "v5",  "v6",   "v7",    "v8",    "hp",  "sp",  "mhp", "msp",
    "cid", "z", "mark", "sight", "power", "imp", "def", "impd", "stop", "getsc", "",
};
const char* const ExprSystemValueNames[] = { "time", "scrlx", "scrly", "score", "life", "" };

int FindExprKeyword(const char* const* table, const std::string& word)
{
    for (int i = 0; table[i][0] != '\0'; ++i)
        if (word == table[i])
            return i;
    // An empty word also ends here, since the end mark is never compared.
    return -1;
}
