#pragma once
// What a command list hands to a picker and the picker to a parameter
// dialog: the command being edited (not owned) and whether the picker has
// just created it, and the entry window whose list it is.
#include <cstdint>

class cEdCommand;
class cEntryEditContext;

struct sCmdEditContext {
    cEdCommand* command = nullptr;
    int32_t isNew = 0;
    // The open windows, the edit source and the nested flow edit; null when
    // the list belongs to no entry window.
    cEntryEditContext* entry = nullptr;
};
