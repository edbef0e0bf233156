/*
 * Converts between chip numbers, rows and canvas pixels for the palette.
 */
#include "editor/project/mapchippalettegeometry.h"

#include "base/strutil.h"

#include <algorithm>

int32_t ChipPaletteRows(int32_t chipCount)
{
    // Rounds up: 11 chips give (11 + 4) / 5 = 3 rows.
    return chipCount <= 0 ? 0 : (chipCount + ChipPaletteColumns - 1) / ChipPaletteColumns;
}

int32_t ChipPaletteIndexAt(int32_t x, int32_t y, int32_t topRow)
{
    // With top row 2, pixel (70, 40) gives (2 + 1) * 5 + 2 = 17.
    return (topRow + y / 32) * ChipPaletteColumns + x / 32;
}

int32_t ChipPaletteLastTopRow(int32_t chipCount, int32_t canvasHeight)
{
    // 23 chips on 64 pixels give 5 - 2 = 3; a canvas under 32 pixels counts as one row.
    return std::max(ChipPaletteRows(chipCount) - std::max(canvasHeight / 32, 1), 0);
}

std::string ChipPaletteStatus(int32_t selection, const cVector<cWorldMapChip>& chips)
{
    if (selection < 0 || selection >= chips.Count())
        return std::string();
    return Format("%d : %s", selection, chips[selection].m_sName.c_str());
}
