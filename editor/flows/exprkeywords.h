#pragma once
// The words the code command understands. Each table ends with an empty
// string; lookups compare exactly, case included.
#include <string>

enum eExprOperator : int {
    ExprAssign = 0,
    ExprAdd = 1,
    ExprSubtract = 2,
    ExprMultiply = 3,
    ExprDivide = 4,
    ExprRemainder = 5,
};

constexpr int ExprLevelCount = 3;   // 0 "* / %", 1 "+ -", 2 "="

extern const char* const ExprFunctionNames[];
extern const char* const ExprOperatorTexts[];
extern const int ExprOperatorLevels[];   // by operator index
extern const char* const ExprObjectNames[];
extern const char* const ExprVariablePrefixes[];
extern const char* const ExprStatusNames[];
extern const char* const ExprSystemValueNames[];

// The index of word in a table, or -1.
int FindExprKeyword(const char* const* table, const std::string& word);
