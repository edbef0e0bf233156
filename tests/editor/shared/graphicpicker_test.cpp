/*
 * Checks the graphic picker's mapping between pixels and cell numbers in both directions, and its
 * choice of sheet for an entry kind.
 */
#include "editor/shared/graphicpicker.h"

#include <gtest/gtest.h>

TEST(GraphicPicker, CellsAreNumberedDownTheColumns)
{
    // Cells are 32 pixels wide and high, 15 to a column: (40, 70) lies in column 1, row 2, so its
    // cell is 1 * 15 + 2 = 17.
    struct sCase {
        int x, y, cell;
    } cases[] = {
        { 0, 0, 0 },       { 31, 31, 0 },     { 0, 32, 1 },       { 0, 479, 14 },
        { 32, 0, 15 },     { 40, 70, 17 },    { 63, 95, 17 },     { 255, 479, 119 },
    };
    for (const sCase& c : cases)
        EXPECT_EQ(PickerCellAt(c.x, c.y), c.cell) << c.x << "," << c.y;
}

// Both the first and the last pixel of a cell must lead back to its number.
TEST(GraphicPicker, FrameOfEveryCellIsWhereItsNumberPointsBack)
{
    for (int cell = 0; cell < PickerCellCount; ++cell) {
        int x = -1, y = -1;
        PickerCellOrigin(cell, x, y);
        EXPECT_EQ(x % PickerCellSize, 0);
        EXPECT_EQ(y % PickerCellSize, 0);
        EXPECT_LT(x, PickerCanvasWidth);
        EXPECT_LT(y, PickerCanvasHeight);
        EXPECT_EQ(PickerCellAt(x, y), cell);
        EXPECT_EQ(PickerCellAt(x + PickerCellSize - 1, y + PickerCellSize - 1), cell);
    }
}

TEST(GraphicPicker, KindsOpenTheirSheetAndUnknownKindsTheBlocks)
{
    // Kind 4 has no sheet and gives -1, while other numbers outside 0 to 3 fall back to sheet 0.
    struct sCase {
        int kind, sheet;
    } cases[] = { { 0, 0 }, { 1, 1 }, { 2, 2 }, { 3, 3 }, { 4, -1 }, { 5, 0 }, { -1, 0 }, { 100, 0 } };
    for (const sCase& c : cases)
        EXPECT_EQ(PickerSheetForKind(c.kind), c.sheet) << c.kind;
}
