#include "editor/project/mapchippalettegeometry.h"

#include <gtest/gtest.h>

TEST(MapChipPalette, ClickNamesTheChipUnderItEvenPastTheList)
{
    EXPECT_EQ(ChipPaletteIndexAt(0, 0, 0), 0);
    EXPECT_EQ(ChipPaletteIndexAt(159, 31, 0), 4);
    EXPECT_EQ(ChipPaletteIndexAt(64, 40, 0), 7);
    EXPECT_EQ(ChipPaletteIndexAt(64, 40, 3), 22);
}

// The range lets the last rows of the list fill the canvas and no further.
// A row the canvas shows only in part is not shown: the last row scrolls
// into full view.
TEST(MapChipPalette, ScrollStopsWhenTheLastRowsShow)
{
    struct Case {
        int32_t chips, canvasHeight, lastTop;
    } cases[] = {
        {0, 64, 0}, {10, 64, 0}, {11, 64, 1}, {23, 64, 3}, {23, 32, 4}, {5, 32, 0}, {6, 16, 1},
        {23, 48, 4}, {23, 63, 4}, {11, 33, 2}, {10, 40, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChipPaletteLastTopRow(c.chips, c.canvasHeight), c.lastTop) << c.chips << " " << c.canvasHeight;
}

TEST(MapChipPalette, StatusNamesOnlyAChip)
{
    cVector<cWorldMapChip> chips;
    chips.Reset(3);
    chips[2].m_sName = "森";
    EXPECT_EQ(ChipPaletteStatus(2, chips), "2 : 森");
    EXPECT_EQ(ChipPaletteStatus(3, chips), "");
    EXPECT_EQ(ChipPaletteStatus(-1, chips), "");
}
