// Whether the world map's pen would change the map, which decides whether a
// click marks the map modified.
#include "editor/shared/worldmapedit.h"

#include "tests/support/recorder.h"

#include <gtest/gtest.h>

#include <memory>

TEST(WorldMapStamp, OnlyAStampThatPutsAnotherChipChangesTheMap)
{
    Recorder().fakeFreeMemory = 16ull << 30;
    cWorldMap map;
    auto edit = std::make_unique<cWorldMapEdit>();
    edit->Reset(map);
    map.SetChipAt(4, 4, 3);
    map.SetChipAt(map.m_nWidth - 1, map.m_nHeight - 1, 2);
    const struct {
        const char* what;
        int32_t chip, x, y;
        bool changes;
    } cases[] = {
        {"the chip the cell holds", 3, 4, 4, false},
        {"chip 0 over the default map", 0, 1, 1, false},
        {"another chip", 5, 4, 4, true},
        {"a value past the chips", 10, 4, 4, false},
        {"outside the map", 5, -1, 2, false},
        {"the last cell's own chip", 2, map.m_nWidth - 1, map.m_nHeight - 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        edit->SelectChip(c.chip);
        const cWorldMap before = map;
        EXPECT_EQ(edit->StampChanges(map, c.x, c.y), c.changes);
        edit->StampChips(map, c.x, c.y);
        EXPECT_EQ(map.m_Grid != before.m_Grid, c.changes);
        map = before;
    }
    // A larger stamp changes the map when any one of its cells does.
    for (int32_t y : {4, 5})
        for (int32_t x : {4, 5})
            map.SetChipAt(x, y, 3);
    edit->m_StampWidth = edit->m_StampHeight = 2;
    for (auto& row : edit->m_Stamp)
        for (int32_t& chip : row)
            chip = 3;
    EXPECT_FALSE(edit->StampChanges(map, 4, 4));
    EXPECT_TRUE(edit->StampChanges(map, 3, 4));
}
