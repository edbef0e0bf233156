#pragma once
// One word of a flattened code expression as the checker reads it: an
// operand (constant, variable, character status, system value) or an
// operator. Results of operations are constants too.
#include <cstdint>

enum eExprTokenKind : int32_t {
    ExprConstant = 0,
    ExprVariable = 1,
    ExprStatus = 2,
    ExprSystemValue = 3,
    ExprOperator = 4,
};

// The range the game keeps a variable in; constants and results carry it too.
constexpr int32_t ExprVariableLowest = -999999;
constexpr int32_t ExprVariableHighest = 999999;
constexpr int32_t ExprStatusLowest = 0;
constexpr int32_t ExprStatusHighest = 2147483647;

struct cExprToken {
    int32_t kind = ExprConstant;
    int32_t value = 0;
    // Where "=" writes; only variables, statuses and system values have one.
    int32_t* target = nullptr;
    int32_t width = 4;
    int32_t op = 0;
    int32_t lower = ExprVariableLowest;
    int32_t upper = ExprVariableHighest;
    int32_t status = 0;
    int32_t systemValue = 0;
    int32_t object = 0;
};
