/*
 * Converts between list indexes, grid rows and pixels with integer arithmetic; the functions keep
 * no state.
 */
#include "editor/stage/palettegeometry.h"

int PaletteRows(int count)
{
    // Rounds up: 8 entries give 7 / 8 + 1 = 1 row, 9 give 2, and 0 gives 1 because -1 / 8
    // truncates to 0.
    return (count - 1) / PaletteColumns + 1;
}

int PaletteMaxClientHeight(int count, int toolbarHeight, int statusHeight, int workAreaBottom)
{
    const int height = PaletteRows(count) * PaletteCellPixels + toolbarHeight + statusHeight;
    return height > workAreaBottom ? workAreaBottom : height;
}

int PaletteEntryAt(int x, int y, int topRow)
{
    return x / PaletteCellPixels + (y / PaletteCellPixels + topRow) * PaletteColumns;
}

sPaletteCell PaletteCellOf(int index, int topRow)
{
    return {index % PaletteColumns * PaletteCellPixels, (index / PaletteColumns - topRow) * PaletteCellPixels};
}

int PaletteTopRowAfterSize(int topRow, int clientHeight, int maxClientHeight)
{
    if (topRow * PaletteCellPixels + clientHeight < maxClientHeight)
        return topRow;
    // With a top row of 5, a height of 200 and a limit of 300, 160 + 200 passes the limit, so the
    // top becomes 100 / 32 = 3.
    const int top = (maxClientHeight - clientHeight) / PaletteCellPixels;
    return top > 0 ? top : 0;
}

sPaletteScroll PaletteScroll(int count, int canvasHeight)
{
    return {0, PaletteRows(count) - 1, canvasHeight / PaletteCellPixels};
}

sPalettePlace PaletteDefaultPlace(int stage, int mainX, int mainY, int mainClientWidth, int commonHeight)
{
    const int x = mainX + mainClientWidth + PaletteWindowGap;
    return {x, stage ? mainY + commonHeight + PaletteWindowGap : mainY + PaletteWindowGap};
}
