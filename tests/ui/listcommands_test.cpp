/*
 * Checks which command ids, accelerator table and popup menu belong to a set and group of list
 * commands, and which slot a key picks from such ids. Both id lists share one slot order, and a 0
 * marks a slot without a command. The key lookup works on a filled sListIds, so the same key can
 * pick different slots for different sets.
 */
#include "ui/listcommands.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Turns the plain array into a vector, so that whole id lists compare with == and a failure prints
// their elements.
std::vector<int> Ids(const sListIds& ids)
{
    return std::vector<int>(ids.id, ids.id + ListSlotCount);
}

} // namespace

TEST(ListCommands, GroupsGiveTheIdsOfTheirSet)
{
    // The two sets of a group share the first three slots. Counting from 0, set 0 then fills slot
    // 5 and set 1 fills slots 4 and 6; slot 3 has an accelerator in set 0 but no popup id in
    // either. Table and menu numbers are unique only within their own column: 112 is the menu of
    // 0/1 and the table of 1/4.
    struct sCase {
        int set, group;
        std::vector<int> accel, popup;
        int table, menu;
    };
    const sCase cases[] = {
        {0, 1, {40009, 40001, 40007, 40002, 0, 40008, 0}, {40038, 40039, 40040, 0, 0, 40041, 0}, 105, 112},
        {1, 1, {40009, 40001, 40007, 0, 40033, 0, 40032}, {40038, 40039, 40040, 0, 40042, 0, 40043}, 108, 115},
        {0, 2, {40019, 40012, 40017, 40013, 0, 40018, 0}, {40103, 40104, 40105, 0, 0, 40113, 0}, 106, 113},
        {1, 2, {40019, 40012, 40017, 0, 40034, 0, 40035}, {40103, 40104, 40105, 0, 40106, 0, 40107}, 110, 116},
        {0, 3, {40029, 40022, 40027, 40023, 0, 40028, 0}, {40108, 40109, 40110, 0, 0, 40114, 0}, 107, 114},
        {1, 3, {40029, 40022, 40027, 0, 40036, 0, 40037}, {40108, 40109, 40110, 0, 40111, 0, 40112}, 109, 117},
        {0, 4, {40098, 40091, 40096, 40092, 0, 40097, 0}, {40115, 40116, 40117, 0, 0, 40118, 0}, 111, 176},
        {1, 4, {40098, 40091, 40096, 0, 40101, 0, 40102}, {40115, 40116, 40117, 0, 40119, 0, 40120}, 112, 177},
    };
    for (const sCase& c : cases) {
        sListIds accel, popup;
        // A failed call leaves the ids as they were, so the comparisons below would mean nothing;
        // ASSERT ends the test instead.
        ASSERT_TRUE(ListAccelIds(c.set, c.group, accel));
        ASSERT_TRUE(ListPopupIds(c.set, c.group, popup));
        EXPECT_EQ(Ids(accel), c.accel) << c.set << "/" << c.group;
        EXPECT_EQ(Ids(popup), c.popup) << c.set << "/" << c.group;
        EXPECT_EQ(ListAccelTable(c.set, c.group), c.table);
        EXPECT_EQ(ListPopupMenu(c.set, c.group), c.menu);
    }
}

TEST(ListCommands, UnknownSetOrGroupLeavesTheIdsAlone)
{
    // One step outside each limit: sets run from 0 to 1, groups from 1 to 4.
    const int bad[][2] = {{2, 1}, {-1, 1}, {0, 0}, {1, 5}};
    for (const auto& b : bad) {
        // Starts from filled ids, so a failing call that cleared or overwrote them would show.
        sListIds ids = ListDefaultAccelIds();
        EXPECT_FALSE(ListAccelIds(b[0], b[1], ids));
        EXPECT_EQ(Ids(ids), Ids(ListDefaultAccelIds()));
        EXPECT_FALSE(ListPopupIds(b[0], b[1], ids));
        EXPECT_EQ(ListAccelTable(b[0], b[1]), 0);
        EXPECT_EQ(ListPopupMenu(b[0], b[1]), 0);
    }
}

TEST(ListCommands, ConstructorIdsHoldBothSets)
{
    // Group 1 of both sets laid over each other: 40002 and 40008 come from set 0, 40033 and 40032
    // from set 1.
    EXPECT_EQ(Ids(ListDefaultAccelIds()), (std::vector<int>{40009, 40001, 40007, 40002, 40033, 40008, 40032}));
    EXPECT_EQ(Ids(ListDefaultPopupIds()), (std::vector<int>{40038, 40039, 40040, 0, 40042, 40041, 40043}));
}

TEST(ListCommands, EachKeyRunsOneSlot)
{
    sListIds fixed, variable;
    ListAccelIds(ListSetFixed, 1, fixed);
    ListAccelIds(ListSetVariable, 1, variable);
    const sListIds both = ListDefaultAccelIds();
    sListIds noInsert = variable;
    noInsert.id[ListSlotInsert] = 0;

    struct sCase {
        const sListIds* ids;
        int key;
        bool ctrl;
        int slot;
    };
    // Letters need Ctrl, while Delete works with or without it. Where both candidates have an id,
    // Insert goes before Append and Delete before Clear.
    const sCase cases[] = {
        {&fixed, 'X', true, ListSlotCut},       {&fixed, 'X', false, -1},
        {&fixed, 'C', true, ListSlotCopy},      {&fixed, 'V', true, ListSlotPaste},
        {&fixed, 'I', true, ListSlotAppend},    {&fixed, ListKeyDelete, false, ListSlotClear},
        {&fixed, ListKeyDelete, true, ListSlotClear},
        {&variable, 'I', true, ListSlotInsert}, {&variable, ListKeyDelete, false, ListSlotDelete},
        // Both sets at once: Ctrl+I adds one record, Delete removes.
        {&both, 'I', true, ListSlotInsert},     {&both, ListKeyDelete, false, ListSlotDelete},
        {&noInsert, 'I', true, -1},             {&fixed, 'Q', true, -1},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(ListSlotForKey(*c.ids, c.key, c.ctrl), c.slot) << c.key << " ctrl " << c.ctrl;
}
