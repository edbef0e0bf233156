#pragma once
// The button rows of the two command pickers. Row n carries command n of the
// picker's table; rows 1 to 32 are the buttons 1267 to 1298 and rows 33 to 45
// the buttons 1300 to 1312 (there is no 1299). Row 0 has no button.
#include <cstdint>

constexpr int CmdPickerRowCount = 46;

// The button of a row; 0 for row 0 and rows outside the picker.
constexpr uint16_t CmdPickerButtonId(int row)
{
    if (row <= 0 || row >= CmdPickerRowCount)
        return 0;
    return static_cast<uint16_t>(row <= 32 ? 1266 + row : 1267 + row);
}

// The row a picker presses by itself: none (0) for a new command, which the
// author chooses, else the command's number when a row carries that command
// (rowsUsed rows from 1 on do). A damaged number gets no row, so the picker
// shows as for a new command.
int CmdPickerEditRow(int isNew, int number, int rowsUsed);
