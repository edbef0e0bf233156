// Which button a picker row has, and which row a picker presses by itself.
#include "editor/flows/cmdpickerrows.h"

#include <gtest/gtest.h>

TEST(CmdPickerRows, ButtonsSkip1299)
{
    EXPECT_EQ(CmdPickerButtonId(0), 0);
    EXPECT_EQ(CmdPickerButtonId(1), 1267);
    EXPECT_EQ(CmdPickerButtonId(32), 1298);
    EXPECT_EQ(CmdPickerButtonId(33), 1300);
    EXPECT_EQ(CmdPickerButtonId(45), 1312);
    EXPECT_EQ(CmdPickerButtonId(46), 0);
    EXPECT_EQ(CmdPickerButtonId(-1), 0);
}

TEST(CmdPickerRows, OnlyAnExistingCommandWithARowIsPressed)
{
    struct sCase {
        int isNew, number, rowsUsed, row;
    } cases[] = {
        {1, 5, 36, 0},    // a new command: the author chooses
        {0, 5, 36, 5},
        {0, 36, 36, 36},
        {0, 0, 36, 0},    // no command
        {0, 22, 21, 0},   // beyond the item picker's commands
        {0, 40, 36, 0},   // a row without a command
        {0, -3, 36, 0},
        {0, 120, 200, 0}, // beyond the rows
    };
    for (const sCase& c : cases)
        EXPECT_EQ(CmdPickerEditRow(c.isNew, c.number, c.rowsUsed), c.row) << c.number;
}
