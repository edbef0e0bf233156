/*
 * Checks the rules behind the world event page as plain functions, without opening a window. The
 * event type and the condition variable decide which controls are live and which number is kept,
 * the marker picks a cell of the graphic sheet, and the lists supply the combo and page rows.
 */
#include "editor/project/worldeventrules.h"

#include <gtest/gtest.h>

TEST(WorldEventRules, RoadOrWallHasNoNumberAndNoWorldControls)
{
    struct Case {
        int32_t type;
        bool world;
        int32_t number;
    } cases[] = {
        {WorldEventWorld, true, 7},
        {WorldEventRoad, false, 0},
        {WorldEventWall, false, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WorldPageEnables(1, c.type).world, c.world) << c.type;
        EXPECT_EQ(WorldNumberForType(c.type, 7), c.number) << c.type;
    }
    // Back to a world: live again, with the number the road left.
    EXPECT_EQ(WorldNumberForType(WorldEventWorld, WorldNumberForType(WorldEventRoad, 7)), 0);
}

TEST(WorldEventRules, NoVariableDisablesValueAndComparison)
{
    EXPECT_FALSE(WorldPageEnables(0, WorldEventWorld).condition);
    EXPECT_TRUE(WorldPageEnables(1, WorldEventWorld).condition);
    EXPECT_TRUE(WorldPageEnables(250, WorldEventWall).condition);
}

// The preview follows the marker: column 0 for a numbered world, 1 for number
// 0; nothing without a sheet or past its rows.
TEST(WorldEventRules, PreviewCell)
{
    // Cells are 32 pixels square, so row 2 starts at y = 64. A sheet 128 high has rows 0 to 3,
    // which is why row 4 below shows nothing.
    sWorldEventPreview p = WorldEventPreview(3, 2, 128);
    EXPECT_TRUE(p.shown);
    EXPECT_EQ(p.srcX, 0);
    EXPECT_EQ(p.srcY, 64);
    p = WorldEventPreview(0, 3, 128);
    EXPECT_TRUE(p.shown);
    EXPECT_EQ(p.srcX, 32);
    EXPECT_EQ(p.srcY, 96);
    EXPECT_FALSE(WorldEventPreview(3, 4, 128).shown);
    EXPECT_FALSE(WorldEventPreview(3, 0, 0).shown);
    EXPECT_FALSE(WorldEventPreview(3, -1, 128).shown);
}

TEST(WorldEventRules, ComboAndPageRows)
{
    cVector<std::string> items;
    // 100 pixels hold three whole rows of 32; the 4 left over make no item.
    WorldGraphicItems(items, 100);
    EXPECT_EQ(items, (cVector<std::string>{"1", "2", "3"}));
    WorldGraphicItems(items, 0);
    EXPECT_TRUE(items.empty());

    cGValInfo names;
    names.Reset(3);
    names[2].name = "鍵";
    WorldVariableItems(items, names);
    EXPECT_EQ(items, (cVector<std::string>{"変数条件なし", "001 ", "002 鍵"}));

    cWorldMapEventPage page;
    page.m_nWorldNumber = 12;
    std::string row;
    WorldPageRowText(row, 0, &page);
    EXPECT_EQ(row, "ワールド番号 12");
}
