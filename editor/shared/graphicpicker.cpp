/*
 * Maps a graphic kind to its sheet and converts between canvas points and cell numbers.
 */
#include "editor/shared/graphicpicker.h"

int PickerSheetForKind(int kind)
{
    switch (kind) {
    case GraphicKindChara:
    case GraphicKindItem:
    case GraphicKindShot:
        return kind;
    case GraphicKindSpecial:
        return -1;
    default:
        return 0;
    }
}

int PickerCellAt(int x, int y)
{
    // Point (70, 40) lies in column 2, row 1: 2 * 15 + 1 = cell 31.
    return (x / PickerCellSize) * PickerRows + y / PickerCellSize;
}

void PickerCellOrigin(int cell, int& x, int& y)
{
    x = (cell / PickerRows) * PickerCellSize;
    y = (cell % PickerRows) * PickerCellSize;
}
