#pragma once
// What the "_" button beside a variable list does for the variable it shows.
#include <cstdint>

enum eRenameStep {
    RenameBeep,      // no variable to rename
    RenameNothing,   // a scope that has no names
    RenameAsk,       // ask for the new name
};

// scope 0 common, 1 stage; nameCount the names of that scope (variable 0
// among them). Number 0 is the combo without a selection.
eRenameStep RenameVariableStep(int32_t scope, int32_t number, int32_t nameCount);

// The most characters of a variable name, a double-byte one counting as one.
constexpr int VariableNameLength = 12;
