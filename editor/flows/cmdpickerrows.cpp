/*
 * Gives the row of an existing command, or 0 for none.
 */
#include "editor/flows/cmdpickerrows.h"

int CmdPickerEditRow(int isNew, int number, int rowsUsed)
{
    if (isNew || number < 1 || number > rowsUsed || number >= CmdPickerRowCount)
        return 0;
    return number;
}
