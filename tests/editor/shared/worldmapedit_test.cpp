/*
 * Exercises cWorldMapEdit on a small in-memory map: undo and redo, chip stamps, the two edit
 * layers, event templates, event placing and the geometry of cursor and markers. The fixture's
 * tests share one map and one editor, which SetUp resets to that map before each test. RecordEdit
 * comes before the change it protects, because the snapshot it takes is the state Undo goes back
 * to. The amount of free memory comes from the recorder, so a test can make a snapshot fail by
 * lowering one number. The geometry tests call static functions and need no fixture.
 */
#include "editor/shared/worldmapedit.h"

#include "editor/shared/worldmaplayerview.h"
#include "tests/support/recorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Each callback appends one letter, so comparing the string checks which views were refreshed, how
// often and in what order.
class cLayerViewLog : public iWorldMapLayerView {
public:
    std::string calls;
    void UpdateLayerButtons() override { calls += "B"; }
    void UpdateLayerMenu() override { calls += "M"; }
    void OpenChipPalette() override { calls += "C"; }
    void OpenEventPalette() override { calls += "E"; }
};

// Writes to page 0 without sizing the pages first, so it relies on a new event already having one
// page.
cWorldMapEvent WorldEvent(int32_t x, int32_t y, int32_t number)
{
    cWorldMapEvent e;
    e.m_nX = x;
    e.m_nY = y;
    e.m_Pages[0].m_nType = WorldEventWorld;
    e.m_Pages[0].m_nWorldNumber = number;
    return e;
}

class WorldMapEdit : public testing::Test {
protected:
    void SetUp() override
    {
        // 16 GiB is far above any snapshot here, so recording succeeds until a test lowers the
        // figure.
        Recorder().fakeFreeMemory = 16ull << 30;
        edit->Reset(map);
    }

    cWorldMap map;
    std::unique_ptr<cWorldMapEdit> edit = std::make_unique<cWorldMapEdit>();
};

}  // namespace

TEST_F(WorldMapEdit, PushUndoKeepsThreeAndRefusesWhenMemoryIsShort)
{
    // These stacks are separate from the editor's own, so the four pushes below leave its undo and
    // redo counts alone.
    cWorldMapEdit::ChipSnapshots chips;
    cWorldMapEdit::EventSnapshots events;
    for (int i = 1; i <= 4; ++i) {
        // A different chip before each push marks the snapshots: after pushes of 1, 2, 3 and 4 the
        // stacks hold 2, 3 and 4.
        map.SetChipAt(0, 0, i);
        EXPECT_EQ(edit->PushUndo(chips, events, map), 1);
    }
    ASSERT_EQ(chips.Count(), 3);
    ASSERT_EQ(events.Count(), 3);
    EXPECT_EQ(chips.front()[0], 2);   // the first snapshot was dropped

    map.m_Events.push_back(WorldEvent(1, 1, 1));
    // Three pages make the page part of the estimate show: four bytes for each grid cell, then 76
    // + 16 * 3 = 124 for this single event.
    map.m_Events.back().m_Pages.Reset(3);
    const uint64_t size = cWorldMapEdit::SnapshotSize(map.m_Grid, map.m_Events);
    EXPECT_EQ(size, 4ull * map.m_nPitch * map.m_nHeight + 76 + 16 * 3);
    // Record, undo, record: the undo moves the step over to redo and the second record clears redo
    // again. One undo step is left for the refusal below to remove.
    ASSERT_EQ(edit->RecordEdit(map), 1);
    edit->Undo(map);
    ASSERT_EQ(edit->RedoCount(), 1);
    ASSERT_EQ(edit->RecordEdit(map), 1);
    ASSERT_EQ(edit->RedoCount(), 0);
    // Free memory equal to the estimate is refused, and every snapshot goes.
    Recorder().fakeFreeMemory = size;
    EXPECT_EQ(edit->RecordEdit(map), 0);
    EXPECT_EQ(edit->UndoCount(), 0);
    EXPECT_EQ(edit->RedoCount(), 0);
    // One byte above the estimate is enough, so the comparison is strict: free memory must be
    // greater than the size.
    Recorder().fakeFreeMemory = size + 1;
    EXPECT_EQ(edit->RecordEdit(map), 1);
}

// Four edits, three undos back to the state after the first; a fourth undo
// does nothing.
TEST_F(WorldMapEdit, UndoRedoOverTheStatesStacks)
{
    cWorldMap after[5];
    // after[n] is the map following edit n, and after[0] is the untouched map.
    after[0] = map;
    for (int n = 1; n <= 4; ++n) {
        // Records the state before edit n. The four calls save states 0 to 3, and with room for
        // three snapshots state 0 falls out.
        ASSERT_EQ(edit->RecordEdit(map), 1);
        map.SetChipAt(n, 0, n);
        map.PutEvent(WorldEvent(n, 1, n), n, 1);
        after[n] = map;
    }
    EXPECT_EQ(edit->UndoCount(), 3);
    for (int i = 0; i < 3; ++i)
        edit->Undo(map);
    // The three undos restore states 3, 2 and 1 in turn, each putting the state it leaves on the
    // redo stack.
    EXPECT_EQ(map.m_Grid, after[1].m_Grid);
    EXPECT_EQ(map.m_Events.size(), after[1].m_Events.size());
    EXPECT_EQ(edit->RedoCount(), 3);
    // The undo stack is empty now, so the map must stay at state 1; state 0 can no longer be
    // reached.
    edit->Undo(map);
    EXPECT_EQ(map.m_Grid, after[1].m_Grid);

    // Redo saves the current state 1 for undo before it restores state 2, so undo holds one step
    // again.
    edit->Redo(map);
    EXPECT_EQ(map.m_Grid, after[2].m_Grid);
    EXPECT_EQ(map.m_Events.size(), 2u);

    // A new edit empties redo.
    ASSERT_EQ(edit->RecordEdit(map), 1);
    EXPECT_EQ(edit->RedoCount(), 0);
    // State 1 was saved by the redo and state 2 by the record just made.
    EXPECT_EQ(edit->UndoCount(), 2);
}

// Undo first has to save the current map for redo. When that push is refused both stacks are
// emptied, yet the snapshot about to be restored must survive the clearing and still reach the
// map.
TEST_F(WorldMapEdit, UndoWhosePushIsRefusedStillRestoresAndOnlyLosesHistory)
{
    ASSERT_EQ(edit->RecordEdit(map), 1);
    const cWorldMap before = map;
    map.SetChipAt(3, 3, 7);
    ASSERT_EQ(edit->RecordEdit(map), 1);
    map.SetChipAt(4, 4, 8);
    Recorder().fakeFreeMemory = 1;
    edit->Undo(map);
    EXPECT_EQ(map.ChipIndexAt(4, 4), 0);
    EXPECT_EQ(map.ChipIndexAt(3, 3), 7);
    EXPECT_EQ(edit->UndoCount(), 0);
    EXPECT_EQ(edit->RedoCount(), 0);
    // The snapshot from before the first edit went with the rest of the history, so this undo
    // changes nothing and chip 7 stays.
    edit->Undo(map);
    EXPECT_EQ(map.ChipIndexAt(3, 3), 7);
}

// With its origin two cells from the right and bottom edges, only the top left 2 by 2 part of the
// 3 by 3 stamp lies on the map. One of those four cells holds an invalid chip, so three are
// written: 2, 4 and 5.
TEST_F(WorldMapEdit, StampAtTheCornerIsClippedAndSkipsValuesPastTheChips)
{
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            edit->m_Stamp[j][i] = 1 + i + 3 * j;
    // Valid chip indexes run from 0 to 9, so 10 is the first one past the end.
    edit->m_Stamp[0][0] = 10;   // no such chip (ten definitions)
    edit->m_StampWidth = edit->m_StampHeight = 3;
    const cWorldMap before = map;
    const int32_t written = edit->StampChips(map, map.m_nWidth - 2, map.m_nHeight - 2);
    EXPECT_EQ(written, 3);
    for (int y = 0; y < map.m_nHeight; ++y)
        for (int x = 0; x < map.m_nWidth; ++x) {
            // Turns the map cell into a stamp column and row; negative values lie left of or above
            // the stamp. The skipped cell at (0, 0) keeps its old chip 0.
            const int i = x - (map.m_nWidth - 2), j = y - (map.m_nHeight - 2);
            const int expected = i >= 0 && j >= 0 && !(i == 0 && j == 0) ? 1 + i + 3 * j : 0;
            EXPECT_EQ(map.ChipIndexAt(x, y), expected) << x << "," << y;
        }
    EXPECT_EQ(map.m_Grid.size(), before.m_Grid.size());
}

TEST_F(WorldMapEdit, RightDragCopiesTheRectangleFromEitherCorner)
{
    for (int y = 0; y < map.m_nHeight; ++y)
        for (int x = 0; x < map.m_nWidth; ++x)
            map.SetChipAt(x, y, (x + y) % 10);
    // The drag starts at the lower right corner. Starting a copy also drops the palette selection,
    // because the stamp will no longer be one palette chip.
    edit->BeginCopy(5, 5);
    EXPECT_EQ(edit->m_Selection, -1);
    EXPECT_EQ(edit->m_RightDrag, 1);
    // The corners are put in order first: columns 2 to 5 and rows 3 to 5 give 4 by 3, and stamp
    // cell (0, 0) comes from map cell (2, 3).
    edit->EndCopy(map, 2, 3);
    EXPECT_EQ(edit->m_StampWidth, 4);
    EXPECT_EQ(edit->m_StampHeight, 3);
    EXPECT_EQ(edit->m_RightDrag, 0);
    EXPECT_EQ(edit->m_Dragging, 0);
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(edit->m_Stamp[j][i], (2 + i + 3 + j) % 10);

    // Past the map's corner the copy keeps to the map.
    edit->BeginCopy(18, 13);
    // The map is 20 by 15 here, so from (18, 13) only columns 18 and 19 and rows 13 and 14 are
    // left.
    edit->EndCopy(map, 25, 20);
    EXPECT_EQ(edit->m_StampWidth, 2);
    EXPECT_EQ(edit->m_StampHeight, 2);

    // A map wider than the stamp: the copy is cut to the stamp.
    ASSERT_TRUE(map.SetSize(300, 200));
    edit->BeginCopy(0, 0);
    // The full map would be 300 by 200 cells; without the cut the copy would write past the stamp
    // array.
    edit->EndCopy(map, 299, 199);
    EXPECT_EQ(edit->m_StampWidth, WorldStampColumns);
    EXPECT_EQ(edit->m_StampHeight, WorldStampRows);
}

TEST_F(WorldMapEdit, LayerRoundTripKeepsTheChipStampAndSelection)
{
    cLayerViewLog view;
    edit->SelectChip(4);
    // The copy replaces the selection of chip 4 with -1, and that -1 is what must come back with
    // the chip layer.
    edit->BeginCopy(0, 0);
    edit->EndCopy(map, 1, 1);
    const int32_t stamp11 = edit->m_Stamp[1][1];
    edit->SetLayer(1, &view);
    // Buttons, menu and palette are refreshed once each, in this order; the last letter tells
    // which layer's palette was opened.
    EXPECT_EQ(view.calls, "BME");
    EXPECT_EQ(edit->m_StampWidth, 1);   // the default template is selected
    EXPECT_EQ(edit->m_Selection, 0);
    edit->m_TemplateRow = 0;
    edit->ToggleLayer(&view);
    EXPECT_EQ(view.calls, "BMEBMC");
    EXPECT_EQ(edit->m_EditLayer, 0);
    // The 2 by 2 size comes back although the event layer worked with a stamp of 1 by 1 in
    // between.
    EXPECT_EQ(edit->m_StampWidth, 2);
    EXPECT_EQ(edit->m_StampHeight, 2);
    EXPECT_EQ(edit->m_Selection, -1);
    EXPECT_EQ(edit->m_Stamp[1][1], stamp11);
    // Layers 0 and 1 are used above; 2 is refused without a change of layer or a call to the view.
    edit->SetLayer(2, &view);
    EXPECT_EQ(edit->m_EditLayer, 0);
    EXPECT_EQ(view.calls, "BMEBMC");
}

TEST_F(WorldMapEdit, ResetWithoutTemplatesSelectsNothingOnTheEventLayer)
{
    // Reset reads the templates from the map, so it has to run again after the list is changed.
    map.m_PaletteEvents.clear();
    edit->Reset(map);
    // A null view is allowed: the layer changes and no refresh is sent.
    edit->SetLayer(1, nullptr);
    EXPECT_EQ(edit->m_Selection, -1);
    EXPECT_EQ(edit->m_TemplateRow, -1);
    EXPECT_EQ(edit->m_StampWidth, 0);
    EXPECT_EQ(edit->m_StampHeight, 0);
    EXPECT_EQ(edit->EventPlacing(map, 1, 1, false, false), eWorldEventPlacing::Nothing);

    map.m_PaletteEvents.Reset(2);
    map.m_PaletteEvents[0].m_sName = "最初";
    // Reset goes back to the chip layer, loads the first template into the edit buffer and empties
    // the history.
    edit->Reset(map);
    EXPECT_EQ(edit->m_EditLayer, 0);
    EXPECT_EQ(edit->m_EditBuffer.m_sName, "最初");
    EXPECT_EQ(edit->UndoCount(), 0);
}

// The palette's append row (or no row) selects nothing, so the pen places
// nothing; a data row selects its template.
TEST_F(WorldMapEdit, TemplateRowSelectsItsEventOrNothing)
{
    map.m_PaletteEvents.Reset(2);
    map.m_PaletteEvents[1].m_sName = "二番";
    edit->SetLayer(1, nullptr);
    // The second argument is the palette row, the third the template index, with -1 for a row
    // without a template.
    edit->SelectTemplate(map.m_PaletteEvents, 1, 1);
    EXPECT_EQ(edit->m_Selection, 1);
    EXPECT_EQ(edit->m_TemplateRow, 1);
    EXPECT_EQ(edit->m_EditBuffer.m_sName, "二番");
    EXPECT_EQ(edit->m_StampWidth, 1);
    EXPECT_EQ(edit->EventPlacing(map, 1, 1, false, false), eWorldEventPlacing::PlaceAtOnce);

    // Row 2 follows the two data rows. The row is remembered, but the selection and the stamp size
    // are cleared.
    edit->SelectTemplate(map.m_PaletteEvents, 2, -1);
    EXPECT_EQ(edit->m_Selection, -1);
    EXPECT_EQ(edit->m_TemplateRow, 2);
    EXPECT_EQ(edit->m_StampWidth, 0);
    EXPECT_EQ(edit->m_StampHeight, 0);
    // The edit buffer keeps the last template, so its content alone does not tell whether one is
    // selected.
    EXPECT_EQ(edit->m_EditBuffer.m_sName, "二番");
    EXPECT_EQ(edit->EventPlacing(map, 1, 1, false, false), eWorldEventPlacing::Nothing);
}

// Column 2 of row 2 holds an event and column 3 is empty. Asking to edit a placed event matters
// only where there is one, so column 3 places at once. Without either flag an occupied cell is
// also placed on at once.
TEST_F(WorldMapEdit, PlacingChoicesAndTheirUndoPoint)
{
    map.PutEvent(WorldEvent(2, 2, 1), 2, 2);
    edit->SetLayer(1, nullptr);
    struct Case {
        int32_t x;
        bool editPlaced, editBefore;
        eWorldEventPlacing placing;
        bool undo;
    } cases[] = {
        {2, true, false, eWorldEventPlacing::EditPlaced, false},
        {3, true, false, eWorldEventPlacing::PlaceAtOnce, true},
        {2, false, true, eWorldEventPlacing::EditBeforePlace, false},
        {2, false, false, eWorldEventPlacing::PlaceAtOnce, true},
        {99, false, false, eWorldEventPlacing::Nothing, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(edit->EventPlacing(map, c.x, 2, c.editPlaced, c.editBefore), c.placing) << c.x;
        // The two choices that lead to editing take no undo point at the pen press. Column 99 is
        // off the map, where nothing is placed and the answer is still true, so one result cannot
        // be derived from the other.
        EXPECT_EQ(edit->PenTakesUndo(map, c.x, 2, c.editPlaced, c.editBefore), c.undo) << c.x;
    }
}

// Numbers 1, 2 and 4 are in use, which leaves 3 as the lowest gap.
TEST_F(WorldMapEdit, NewEventTakesTheLowestFreeNumberNotCountingTheOneItReplaces)
{
    map.PutEvent(WorldEvent(1, 1, 1), 1, 1);
    map.PutEvent(WorldEvent(2, 1, 2), 2, 1);
    map.PutEvent(WorldEvent(3, 1, 4), 3, 1);
    cWorldMapEvent fresh;
    // The event at (2, 1) is about to be replaced, so its number 2 counts as free and is given out
    // again.
    const cWorldMapEvent atTwo = cWorldMapEdit::EventForCell(map, fresh, 2, 1, true);
    EXPECT_EQ(atTwo.m_Pages[0].m_nWorldNumber, 2);
    EXPECT_EQ(atTwo.m_nX, 2);
    const cWorldMapEvent elsewhere = cWorldMapEdit::EventForCell(map, fresh, 5, 5, true);
    EXPECT_EQ(elsewhere.m_Pages[0].m_nWorldNumber, 3);
    // With the last argument false the event keeps the number it brought, here 7.
    const cWorldMapEvent unnumbered = cWorldMapEdit::EventForCell(map, WorldEvent(0, 0, 7), 5, 5, false);
    EXPECT_EQ(unnumbered.m_Pages[0].m_nWorldNumber, 7);
}

TEST(WorldMapEditGeometry, CursorCellClampsToTheCanvas)
{
    struct Case {
        int32_t px, py, x, y, viewX, viewY;
    } cases[] = {{0, 0, 3, 4, 0, 0}, {63, 33, 4, 5, 32, 32}, {-5, 900, 3, 18, 0, 448}, {640, 10, 22, 4, 608, 0}};
    for (const Case& c : cases) {
        // The canvas is 640 by 480 and the view starts at cell (3, 4). A point is held to the
        // canvas, divided by 32 and moved by the view's start: y = 900 becomes 479, row 14 of the
        // view, so map row 18 and view pixel 448.
        const CursorPos pos = cWorldMapEdit::CursorCell(c.px, c.py, 640, 480, 3, 4);
        EXPECT_EQ(pos.x, c.x) << c.px;
        EXPECT_EQ(pos.y, c.y) << c.px;
        EXPECT_EQ(pos.viewX, c.viewX) << c.px;
        EXPECT_EQ(pos.viewY, c.viewY) << c.px;
    }
}

TEST(WorldMapEditGeometry, MarkerPlaceImageAndNumberOffset)
{
    struct Case {
        int32_t type, number, srcX, textDx;
        bool numbered;
    } cases[] = {{0, 7, 0, 4, true}, {0, 42, 0, 0, true}, {0, 999, 0, -8, true}, {0, 0, 32, 4, false},
                 {1, 5, 0, 4, false}};
    for (const Case& c : cases) {
        cWorldMapEvent e = WorldEvent(4, 6, c.number);
        e.m_Pages[0].m_nType = c.type;
        e.m_Pages[0].m_nGraphic = 3;
        // The event at (4, 6) in a view starting at (1, 2) lands in cell (3, 4), and the marker
        // sits 15 pixels right and 1 down inside it. Graphic 3 selects the image row at 3 * 32 =
        // 96. World number 0 uses the second image column and has no text.
        const WorldEventMarker m = cWorldMapEdit::MarkerOf(e, 1, 2);
        EXPECT_TRUE(m.shown);
        EXPECT_EQ(m.x, 3 * 32 + 15);
        EXPECT_EQ(m.y, 4 * 32 + 1);
        EXPECT_EQ(m.srcX, c.srcX) << c.number;
        EXPECT_EQ(m.srcY, 96);
        EXPECT_EQ(m.numbered, c.numbered) << c.number;
        if (c.numbered) {
            // The text moves left as the number gets longer: 4 for one digit, 0 for two and -8 for
            // three.
            EXPECT_EQ(m.textX - m.x, c.textDx) << c.number;
        }
    }
    cWorldMapEvent empty;
    // An event without pages has no type or graphic to read, so it must give a hidden marker and
    // not touch page 0.
    empty.m_Pages.clear();
    EXPECT_FALSE(cWorldMapEdit::MarkerOf(empty, 0, 0).shown);
}
