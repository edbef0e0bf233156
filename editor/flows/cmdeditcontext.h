#pragma once
// What a command list hands to a picker and the picker to a parameter
// dialog: the command being edited (not owned) and whether the picker has
// just created it.
#include <cstdint>

class cEdCommand;

struct sCmdEditContext {
    cEdCommand* command = nullptr;
    int32_t isNew = 0;
};
