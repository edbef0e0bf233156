/*
 * Decides from scope, number and name count alone; the caller carries out the step.
 */
#include "editor/shared/renamevariable.h"

eRenameStep RenameVariableStep(int32_t scope, int32_t number, int32_t nameCount)
{
    // Tested before the scope, so 0 beeps in any scope.
    if (number == 0)
        return RenameBeep;
    if (scope != 0 && scope != 1)
        return RenameNothing;
    if (number < 0 || number >= nameCount)
        return RenameBeep;
    return RenameAsk;
}
