/*
 * Checks the arithmetic behind a palette window and the lookups behind its commands, through plain
 * function calls with no window open. Entries sit eight to a row in cells 32 pixels square, and
 * the expected numbers follow from that: a client area is rows plus bars, and a cursor position
 * turns into an entry and back. The last two tests cover which popup commands are enabled and
 * which ids are passed on to the main window.
 */
#include "editor/stage/palettegeometry.h"

#include "editor/stage/palettecommands.h"

#include <gtest/gtest.h>

#include <map>

TEST(PaletteGeometry, RowsScrollRangeAndMaximumHeightFollowTheEntryCount)
{
    struct sCase {
        int count, rows;
    };
    for (sCase c : {sCase{1, 1}, sCase{8, 1}, sCase{9, 2}, sCase{16, 2}, sCase{17, 3}, sCase{1000, 125}}) {
        EXPECT_EQ(PaletteRows(c.count), c.rows) << c.count;
        // A page is the whole rows that fit: 100 / 32 gives 3 whatever the count. The maximum is
        // the last row's index, so 17 entries give 3 - 1 = 2.
        const sPaletteScroll s = PaletteScroll(c.count, 100);
        EXPECT_EQ(s.minimum, 0);
        EXPECT_EQ(s.maximum, c.rows - 1) << c.count;
        EXPECT_EQ(s.page, 3);
    }
    // A ninth entry raises the maximum by a row; the work area caps it.
    EXPECT_EQ(PaletteMaxClientHeight(8, 28, 20, 700), 32 + 48);
    EXPECT_EQ(PaletteMaxClientHeight(9, 28, 20, 700), 64 + 48);
    EXPECT_EQ(PaletteMaxClientHeight(1000, 28, 20, 700), 700);
}

TEST(PaletteGeometry, EntryUnderTheCursorCountsTheRowsScrolledAway)
{
    EXPECT_EQ(PaletteEntryAt(0, 0, 0), 0);
    EXPECT_EQ(PaletteEntryAt(31, 31, 0), 0);
    EXPECT_EQ(PaletteEntryAt(32, 0, 0), 1);
    EXPECT_EQ(PaletteEntryAt(255, 0, 0), 7);
    EXPECT_EQ(PaletteEntryAt(0, 32, 0), 8);
    // Column 100 / 32 = 3; row 40 / 32 = 1 plus the 2 rows scrolled away = 3, so entry 27.
    EXPECT_EQ(PaletteEntryAt(100, 40, 2), 3 + 3 * 8);
    const sPaletteCell cell = PaletteCellOf(3 + 3 * 8, 2);
    EXPECT_EQ(cell.x, 96);
    EXPECT_EQ(cell.y, 32);
    // Entry 5 is in row 0, one above the top row, so its cell lies above the client area.
    EXPECT_EQ(PaletteCellOf(5, 1).y, -32);
}

TEST(PaletteGeometry, AWindowGrownPastTheLastRowScrollsBack)
{
    // 10 rows with 48 pixels of bars: the tallest client area is 368.
    EXPECT_EQ(PaletteTopRowAfterSize(2, 48 + 5 * 32, 368), 2);
    // Five rows show, so the top row can be at most 10 - 5 = 5; staying at 6 would leave an empty
    // row below.
    EXPECT_EQ(PaletteTopRowAfterSize(6, 48 + 5 * 32, 368), 5);
    EXPECT_EQ(PaletteTopRowAfterSize(6, 368, 368), 0);
    EXPECT_EQ(PaletteTopRowAfterSize(1, 400, 368), 0);
}

TEST(PaletteGeometry, WindowsWithoutASavedPlaceOpenRightOfTheMainWindow)
{
    const sPalettePlace common = PaletteDefaultPlace(0, 50, 60, 656, 300);
    EXPECT_EQ(common.x, 50 + 656 + 8);
    EXPECT_EQ(common.y, 68);
    const sPalettePlace stage = PaletteDefaultPlace(1, 50, 60, 656, 300);
    EXPECT_EQ(stage.x, common.x);
    EXPECT_EQ(stage.y, 60 + 300 + 8);
}

TEST(PaletteCommands, PopupStatesByEntryAndClipboard)
{
    auto states = [](int idx, bool held, bool cut) {
        std::map<int, bool> out;
        for (const sPopupItemState& s : PalettePopupStates(idx, held, cut))
            out[s.id] = s.enabled;
        return out;
    };
    const std::map<int, bool> zero = states(0, false, false);
    for (auto [id, enabled] : zero)
        EXPECT_FALSE(enabled) << id;
    EXPECT_EQ(zero.size(), 8u);
    // zero is const, and operator[] would add a missing id, so count asks whether it is there.
    EXPECT_FALSE(zero.count(PltCmdAppendNew));
    std::map<int, bool> zeroHeld = states(0, true, true);
    EXPECT_TRUE(zeroHeld[PltCmdAppendCopied]);
    zeroHeld.erase(PltCmdAppendCopied);
    for (auto [id, enabled] : zeroHeld)
        EXPECT_FALSE(enabled) << id;

    std::map<int, bool> empty = states(3, false, false);
    EXPECT_FALSE(empty[PltCmdPaste]);
    EXPECT_FALSE(empty[PltCmdInsertCopied]);
    EXPECT_FALSE(empty[PltCmdAppendCopied]);
    for (int id : {PltCmdEdit, PltCmdCut, PltCmdCopy, PltCmdInsertNew, PltCmdDelete})
        EXPECT_TRUE(empty[id]) << id;
    std::map<int, bool> copied = states(3, true, false);
    for (auto [id, enabled] : copied)
        EXPECT_TRUE(enabled) << id;
    std::map<int, bool> cut = states(3, true, true);
    EXPECT_FALSE(cut[PltCmdPaste]);
    EXPECT_TRUE(cut[PltCmdInsertCopied]);
}

TEST(PaletteCommands, ButtonsAndForwardedAccelerators)
{
    EXPECT_EQ(PaletteToolOf(PltCmdToolPen), 0);
    EXPECT_EQ(PaletteToolOf(PltCmdToolEdit), 4);
    EXPECT_EQ(PaletteToolOf(PltCmdRightMenu), -1);
    EXPECT_EQ(PaletteRightClickModeOf(PltCmdRightMenu), 1);
    for (int id : {40003, 40004, 40005, 40006, 40010, 40011, 40133})
        EXPECT_TRUE(PaletteForwardsToMain(id)) << id;
    for (int id : {40001, 40002, 40007, 40008, 40009, 40162, 40163, 40165})
        EXPECT_FALSE(PaletteForwardsToMain(id)) << id;
}
