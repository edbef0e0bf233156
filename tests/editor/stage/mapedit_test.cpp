/*
 * Sends mouse messages and selection keys to the map's mouse handler and checks what they leave in
 * a small in-memory stage. A test first sets up the held pattern, layer and tool, then presses,
 * drags and releases; the handler passes these on to the editing code, which writes cells into the
 * stage's block, character and item layers. The rig plays the surrounding editor: it logs undo
 * snapshots, redraws and opened windows as strings in `calls`, so tests can also check their
 * order. The same edit state carries tool, mode, drag flag and held pattern, so whatever one
 * gesture leaves there affects the next.
 */
#include "editor/stage/mapedit.h"
#include "editor/stage/mappreview.h"

#include "tests/support/maptoolrig.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The fixture is itself the rig and passes itself to the mouse handler, so requests made by the
// handler end up in this object's `calls`. Base classes are constructed before members, so `stage`
// and `edit` already exist when `mouse` is built from them.
class MapEditTest : public testing::Test, public cMapToolRig {
protected:
    cMapMouse mouse{stage, edit, *this};
    cMapEdit& map = mouse.Edit();

    // The last two arguments of `At` tell which buttons are held, left then right. A release
    // passes neither, because the button is already up when that message comes.
    void Press(int32_t x, int32_t y) { mouse.OnMouse(MapLeftDown, At(x, y, true)); }
    void Drag(int32_t x, int32_t y) { mouse.OnMouse(MapMouseMove, At(x, y, true)); }
    void Release(int32_t x, int32_t y) { mouse.OnMouse(MapLeftUp, At(x, y)); }
    // Leaves the selection open with the right button down. The test must end it itself, with a
    // MapRightUp, a key or a lost drag.
    void RightDrag(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY)
    {
        mouse.OnMouse(MapRightDown, At(fromX, fromY, false, true));
        mouse.OnMouse(MapMouseMove, At(toX, toY, false, true));
    }
};

TEST_F(MapEditTest, PenAtTheBottomRightCellWritesOnlyEntryZero)
{
    // Entries are numbered row by row from the last argument, so this 2 x 2 pattern holds 10, 11
    // in its top row and 12, 13 below. The map is 20 x 15: pressed at (19, 14), entries 11 to 13
    // would land in column 20 or row 15 and must be dropped, not wrapped into another row.
    HoldPattern(2, 2, 10);
    Press(19, 14);
    EXPECT_EQ(Block(19, 14), 10);
    EXPECT_EQ(CountBlocks(), 1);
}

TEST_F(MapEditTest, PenTakesASnapshotOfAllLayersOnEveryPressAndUndoesTheStroke)
{
    HoldPattern(1, 1, 5);
    Press(1, 1);
    Drag(2, 1);
    Release(2, 1);
    Press(4, 4);
    Release(4, 4);
    // The number after "undo" is a bit mask of the saved layers: 1 block, 2 character, 4 item, so
    // 7 is all three. The drag to (2, 1) adds a redraw but no snapshot, which makes press and drag
    // one undo step.
    EXPECT_EQ(calls, (std::vector<std::string>{"undo 7", "redraw", "redraw", "undo 7", "redraw"}));
    EXPECT_EQ(edit.UndoSteps(), 2);
    edit.Undo();
    EXPECT_EQ(Block(4, 4), 0);
    EXPECT_EQ(BlockRow(1, 1, 2), (std::vector<int>{5, 5}));
    edit.Undo();
    EXPECT_EQ(CountBlocks(), 0);
}

TEST_F(MapEditTest, PenMovesWithoutTheLeftButtonWriteNothing)
{
    // The move reports no held button, so the pen must look at the button state and not just at
    // the position.
    HoldPattern(1, 1, 5);
    mouse.OnMouse(MapMouseMove, At(3, 3));
    EXPECT_EQ(CountBlocks(), 0);
}

TEST_F(MapEditTest, PenWithShiftWritesEveryLayerThatHoldsTheEntry)
{
    HoldPattern(2, 1, 20, LayerMaskBlock | LayerMaskItem);
    // Cuts the character list to one entry by hand while the pattern stays two columns wide. Each
    // layer then has to check its own list's length instead of trusting the pattern size.
    edit.m_HeldCharas.Reset(1);
    edit.m_HeldCharas[0].graphicNo = 30;
    shift = true;
    Press(3, 3);
    EXPECT_EQ(BlockRow(3, 3, 4), (std::vector<int>{20, 21}));
    EXPECT_EQ(Item(3, 3), 20);
    EXPECT_EQ(Item(4, 3), 21);
    // The character pattern holds one entry: the second column writes none.
    EXPECT_EQ(Chara(3, 3), 30);
    EXPECT_EQ(Chara(4, 3), 0);
}

TEST_F(MapEditTest, CellsWrittenFromOneEntryShareOneRecord)
{
    HoldPattern(1, 1, 5);
    edit.m_Tool = 2;
    edit.SetTool(2);
    Press(0, 0);
    Drag(9, 9);
    Release(9, 9);
    // Asks whether both corners of the 10 x 10 rectangle use the same record, not merely equal
    // ones. Comparing graphic numbers would still pass if each cell had been given its own copy.
    EXPECT_TRUE(stage.m_BlockLayer.SharesRecord(Cell(0, 0), stage.m_BlockLayer, Cell(9, 9)));
}

TEST_F(MapEditTest, LineWritesPatternColumnsInTurnFromEndToEnd)
{
    HoldPattern(3, 1, 10);
    edit.SetTool(1);
    // Only the press and the release are sent. The line is drawn at the release, from the pressed
    // cell to the released one, so no move in between is needed.
    Press(0, 0);
    Release(5, 2);
    EXPECT_EQ(edit.m_Drag, 0);
    EXPECT_EQ(Block(0, 0), 10);
    EXPECT_EQ(Block(5, 2), 12);
    // One cell per column, its pattern column the distance from the start.
    for (int32_t x = 0; x <= 5; ++x) {
        std::vector<int> column;
        for (int32_t y = 0; y < stage.m_nHeight; ++y)
            if (Block(x, y))
                column.push_back(Block(x, y));
        // Column 5, for example, must hold exactly one cell with 10 + 5 % 3 = 12.
        EXPECT_EQ(column, std::vector<int>{10 + x % 3}) << "column " << x;
    }
    EXPECT_EQ(CountBlocks(), 6);
    EXPECT_EQ(calls.front(), "undo 1");
    EXPECT_EQ(busy, 0);
}

TEST_F(MapEditTest, LineStopsAfterTwoHundredCells)
{
    // The map must be wider than the line, or its edge would end the line before the step limit
    // does. With a limit of 200, a line from column 0 fills columns 0 to 199 and leaves 200 empty.
    Resize(512, 4);
    HoldPattern(1, 1, 7);
    edit.SetTool(1);
    Press(0, 1);
    Release(400, 1);
    EXPECT_EQ(CountBlocks(), LineStepLimit);
    EXPECT_EQ(Block(LineStepLimit - 1, 1), 7);
    EXPECT_EQ(Block(LineStepLimit, 1), 0);
}

TEST_F(MapEditTest, LineColumnsBeyondAShortHeldVectorWriteNothing)
{
    HoldPattern(2, 1, 10);
    // The pattern width stays 2 but only entry 0 exists. Columns 1 and 3 of the line ask for entry
    // 1, which lies past the end of the list, and must be skipped without a read.
    edit.m_HeldBlocks.Reset(1);
    edit.m_HeldBlocks[0].graphicNo = 10;
    edit.SetTool(1);
    Press(0, 0);
    Release(4, 0);
    EXPECT_EQ(BlockRow(0, 0, 4), (std::vector<int>{10, 0, 10, 0, 10}));
}

TEST_F(MapEditTest, RectangleTilesFromItsTopLeftCornerWhicheverWayItIsDragged)
{
    const struct {
        int32_t fromX, fromY, toX, toY;
    } drags[] = {{2, 1, 6, 4}, {6, 4, 2, 1}, {6, 1, 2, 4}};
    for (const auto& d : drags) {
        // A new rig for each drag, since blocks left by the previous one would hide cells that
        // this one failed to write.
        cMapToolRig rig;
        cMapMouse m(rig.stage, rig.edit, rig);
        rig.HoldPattern(2, 2, 10);
        rig.edit.SetTool(2);
        m.OnMouse(MapLeftDown, At(d.fromX, d.fromY, true));
        m.OnMouse(MapMouseMove, At(d.toX, d.toY, true));
        m.OnMouse(MapLeftUp, At(d.toX, d.toY));
        EXPECT_EQ(rig.edit.m_RectX, 2);
        EXPECT_EQ(rig.edit.m_RectY, 1);
        EXPECT_EQ(rig.CountBlocks(), 20);
        for (int32_t i = 0; i < 4; ++i)
            for (int32_t j = 0; j < 5; ++j)
                EXPECT_EQ(rig.Block(2 + j, 1 + i), 10 + (i % 2) * 2 + j % 2)
                    << "drag from " << d.fromX << "," << d.fromY << " cell " << j << "," << i;
    }
}

TEST_F(MapEditTest, RectangleIsCutAtTheMapEdge)
{
    HoldPattern(1, 1, 3);
    edit.SetTool(2);
    // Sets the rectangle directly and skips the mouse, so that it can reach past the map. Of its 5
    // x 5 cells only columns 18 and 19 in rows 13 and 14 exist, which makes four.
    edit.m_RectX = 18;
    edit.m_RectY = 13;
    edit.m_RectWidth = 5;
    edit.m_RectHeight = 5;
    map.DrawRect();
    EXPECT_EQ(CountBlocks(), 4);
}

TEST_F(MapEditTest, FillOfAnEmptyFullSizeLayerFillsEveryCell)
{
    // 512 x 512 gives 262144 joined cells, so a fill that recursed once per cell could exhaust the
    // call stack. The whole fill must still cost one snapshot and one redraw.
    Resize(512, 512);
    HoldPattern(1, 1, 4);
    edit.SetTool(3);
    Press(100, 300);
    EXPECT_EQ(CountBlocks(), 512 * 512);
    EXPECT_TRUE(stage.m_BlockLayer.SharesRecord(Cell(0, 0), stage.m_BlockLayer, Cell(511, 511)));
    EXPECT_EQ(calls, (std::vector<std::string>{"undo 1", "redraw"}));
}

TEST_F(MapEditTest, FillChangesOnlyCellsJoinedToTheClickedCellThroughEqualCells)
{
    // A wall at column 5 parts the map; a lone cell like the clicked one
    // sits inside a ring of other blocks.
    for (int32_t y = 0; y < stage.m_nHeight; ++y)
        PutBlock(5, y, 9);
    PutBlock(1, 1, 2);
    PutBlock(8, 8, 2);
    PutBlock(7, 8, 9);
    PutBlock(9, 8, 9);
    PutBlock(8, 7, 9);
    PutBlock(8, 9, 9);
    PutBlock(12, 2, 2);
    HoldPattern(1, 1, 4);
    edit.SetTool(3);
    // The clicked 2 has only empty neighbours, so it alone changes. The other two 2s are equal to
    // it but not joined to it.
    Press(12, 2);
    EXPECT_EQ(Block(12, 2), 4);
    EXPECT_EQ(Block(8, 8), 2);
    EXPECT_EQ(Block(1, 1), 2);
    for (int32_t y = 0; y < stage.m_nHeight; ++y) {
        EXPECT_EQ(Block(5, y), 9);
        EXPECT_EQ(Block(0, y), 0);
    }
    // Clicking an empty cell: the empty cells right of the wall and outside
    // the ring take the pattern, nothing else changes.
    Press(19, 14);
    for (int32_t y = 0; y < stage.m_nHeight; ++y)
        for (int32_t x = 6; x < stage.m_nWidth; ++x) {
            // The four ring cells (7, 8), (9, 8), (8, 7) and (8, 9) keep 9 and the cell they
            // enclose keeps 2. Cell (12, 2) needs no exception: it already holds 4 from the first
            // click.
            const bool wall = (x == 7 || x == 9) && y == 8 ? true : x == 8 && (y == 7 || y == 9);
            const int expected = wall ? 9 : x == 8 && y == 8 ? 2 : 4;
            EXPECT_EQ(Block(x, y), expected) << x << "," << y;
        }
    EXPECT_EQ(Block(1, 1), 2);
    EXPECT_EQ(Block(0, 0), 0);
}

TEST_F(MapEditTest, FillFollowsAWindingPassageBackAndForth)
{
    // Walls from the top and from the bottom in turn: the empty cells form
    // one passage that winds left and right, up and down.
    const int32_t bottom = stage.m_nHeight - 1;
    // Columns 2, 6, 10 and so on are open only at the bottom row, columns 4, 8, 12 and so on only
    // at the top. From the top right the fill must go down column 19, pass under the wall at 18,
    // climb to pass over the one at 16, and so on to column 0. A single sweep in one direction
    // would miss parts of it.
    auto wall = [&](int32_t x, int32_t y) {
        return (x % 4 == 2 && y < bottom) || (x % 4 == 0 && x > 0 && y > 0);
    };
    for (int32_t y = 0; y < stage.m_nHeight; ++y)
        for (int32_t x = 0; x < stage.m_nWidth; ++x)
            if (wall(x, y))
                PutBlock(x, y, 9);
    HoldPattern(1, 1, 4);
    edit.SetTool(3);
    Press(stage.m_nWidth - 1, 0);
    for (int32_t y = 0; y < stage.m_nHeight; ++y)
        for (int32_t x = 0; x < stage.m_nWidth; ++x)
            EXPECT_EQ(Block(x, y), wall(x, y) ? 9 : 4) << x << "," << y;
    EXPECT_EQ(Block(0, 0), 4);
    EXPECT_EQ(Block(3, stage.m_nHeight - 1), 4);
}

TEST_F(MapEditTest, FillAnchorsThePatternAtTheClickedCell)
{
    // Pattern positions count from the clicked cell (3, 3) and also wrap to its left and above it.
    // Cell (0, 0) is at distance -3 both ways, which must become column 1 and row 1, entry 10 + 2
    // + 1 = 13. A plain -3 % 2 is -1 in C++ and would give a wrong index.
    HoldPattern(2, 2, 10);
    edit.SetTool(3);
    Press(3, 3);
    EXPECT_EQ(Block(3, 3), 10);
    EXPECT_EQ(Block(2, 3), 11);
    EXPECT_EQ(Block(4, 3), 11);
    EXPECT_EQ(Block(3, 2), 12);
    EXPECT_EQ(Block(2, 2), 13);
    EXPECT_EQ(Block(0, 0), 13);   // three columns and rows away
}

TEST_F(MapEditTest, FillWithAnEntryEqualToTheClickedCellEnds)
{
    PutBlock(0, 0, 4);
    // The written cell still equals the clicked one. A fill that told finished cells only by their
    // changed content would visit it again without end.
    HoldPattern(1, 1, 4);
    edit.SetTool(3);
    Press(0, 0);
    EXPECT_EQ(CountBlocks(), 1);
}

TEST_F(MapEditTest, FillWorksOnTheEditLayerAloneAlsoWithShift)
{
    HoldPattern(1, 1, 4, LayerMaskAll);
    shift = true;
    // Layer 2 is the item layer, whose mask bit is 1 << 2 = 4, hence "undo 4" below. The pattern
    // holds entries for all layers and Shift is down, yet the other two layers must stay empty.
    edit.SetLayer(2);
    edit.SetTool(3);
    Press(0, 0);
    EXPECT_EQ(Item(7, 7), 4);
    EXPECT_EQ(CountBlocks(), 0);
    EXPECT_EQ(Chara(7, 7), 0);
    EXPECT_EQ(calls.front(), "undo 4");
}

TEST_F(MapEditTest, FillingCharactersWithAPlayerLeavesOnePlayer)
{
    HoldPattern(1, 1, 6, LayerMaskChara);
    // Marks the held character as the player, of which a stage may have only one, while the fill
    // writes it to many cells.
    edit.m_HeldCharas[0].control = PlayerControl;
    edit.SetLayer(1);
    edit.SetTool(3);
    Press(4, 4);
    EXPECT_EQ(CountPlayers(), 1);
    int32_t x, y;
    ASSERT_TRUE(stage.FindPlayer(x, y));
    // The player ends in the bottom right cell although the click was at (4, 4). This ties the
    // test to the order in which the fill writes its cells, so a change of that order moves the
    // player.
    EXPECT_EQ(x, stage.m_nWidth - 1);
    EXPECT_EQ(y, stage.m_nHeight - 1);
}

TEST_F(MapEditTest, PenKeepsOnePlayer)
{
    // An earlier player far from the pressed cell. Writing the new one has to take the player role
    // from it, or the count would be 2.
    PutChara(0, 0, 3, PlayerControl);
    HoldPattern(1, 1, 6, LayerMaskChara);
    edit.m_HeldCharas[0].control = PlayerControl;
    edit.SetLayer(1);
    Press(5, 5);
    EXPECT_EQ(CountPlayers(), 1);
    EXPECT_EQ(Chara(5, 5), 6);
}

TEST_F(MapEditTest, RightDragMakesTheSelectionTheHeldPattern)
{
    for (int32_t x = 1; x <= 3; ++x) {
        PutBlock(x, 1, static_cast<int16_t>(x));
        PutBlock(x, 2, static_cast<int16_t>(10 + x));
        PutItem(x, 2, 7);
    }
    // Dragged from the bottom right to the top left, so the corners must be put in order before
    // copying. The entries are still expected row by row from the top left: 1, 2, 3, then 11, 12,
    // 13.
    RightDrag(3, 2, 1, 1);
    EXPECT_EQ(edit.m_Mode, 5);
    mouse.OnMouse(MapRightUp, At(1, 1));
    EXPECT_EQ(edit.m_Mode, 0);
    EXPECT_EQ(edit.m_Drag, 0);
    EXPECT_EQ(edit.m_ChosenIndex, -1);
    EXPECT_EQ(edit.m_PatternWidth, 3);
    EXPECT_EQ(edit.m_PatternHeight, 2);
    ASSERT_EQ(edit.m_HeldBlocks.Count(), 6);
    const int expected[6] = {1, 2, 3, 11, 12, 13};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(edit.m_HeldBlocks[i].graphicNo, expected[i]);
    // Without Shift only the edit layer is copied. The other lists shrink to a single entry, so
    // they no longer match the 3 x 2 pattern size.
    EXPECT_EQ(edit.m_HeldCharas.Count(), 1);
    EXPECT_EQ(edit.m_HeldItems.Count(), 1);

    shift = true;
    RightDrag(1, 1, 3, 2);
    mouse.OnMouse(MapRightUp, At(3, 2));
    EXPECT_EQ(edit.m_HeldBlocks.Count(), 6);
    EXPECT_EQ(edit.m_HeldCharas.Count(), 6);
    ASSERT_EQ(edit.m_HeldItems.Count(), 6);
    // Entry 4 is row 1, column 1 of a pattern three wide, so cell (2, 2), which holds an item.
    // Entry 1 is cell (2, 1), which has none and is copied as empty.
    EXPECT_EQ(edit.m_HeldItems[4].graphicNo, 7);
    EXPECT_EQ(edit.m_HeldItems[1].graphicNo, 0);
}

TEST_F(MapEditTest, ToolsGetNothingWhileASelectionIsDragged)
{
    HoldPattern(1, 1, 5);
    RightDrag(2, 2, 3, 3);
    // The left press arrives while the right button's selection is still open. The held pattern
    // must not be written, and neither a snapshot nor a redraw may be requested.
    Press(8, 8);
    EXPECT_EQ(Block(8, 8), 0);
    EXPECT_EQ(edit.m_StageModified, 1) << "a press marks the stage before the tools are asked";
    EXPECT_TRUE(calls.empty());
}

TEST_F(MapEditTest, CutCellsStampElsewhere)
{
    PutBlock(1, 1, 3);
    PutBlock(2, 1, 4);
    PutChara(1, 1, 8);
    RightDrag(1, 1, 2, 1);
    // D copies the selected cells into the held pattern, empties them and ends the selection at
    // once, although the right button is still down.
    ASSERT_TRUE(mouse.OnKey('D', At(2, 1, false, true)));
    EXPECT_EQ(edit.m_StageModified, 1);
    EXPECT_EQ(edit.m_Mode, 0);
    EXPECT_EQ(edit.m_Drag, 0);
    EXPECT_EQ(BlockRow(1, 1, 2), (std::vector<int>{0, 0}));
    EXPECT_EQ(Chara(1, 1), 8);   // without Shift only the edit layer
    // The release that belongs to the ended selection. If it copied the selection again, the held
    // pattern would become two empty cells and the press below would have nothing to stamp.
    mouse.OnMouse(MapRightUp, At(2, 1));
    Press(5, 6);
    EXPECT_EQ(BlockRow(6, 5, 6), (std::vector<int>{3, 4}));
    // The cut is one undo step of the block layer.
    edit.Undo();
    edit.Undo();
    EXPECT_EQ(BlockRow(1, 1, 2), (std::vector<int>{3, 4}));
}

TEST_F(MapEditTest, DeleteEmptiesTheSelectionOfEveryLayerWithShift)
{
    PutBlock(4, 4, 3);
    PutChara(4, 4, 8);
    PutItem(5, 4, 2);
    PutItem(6, 4, 2);
    RightDrag(4, 4, 5, 4);
    shift = true;
    // Q empties the cells but, unlike D, leaves the selection open, so the mode is still 5
    // afterwards.
    ASSERT_TRUE(mouse.OnKey('Q', At(5, 4, false, true)));
    EXPECT_EQ(Block(4, 4), 0);
    EXPECT_EQ(Chara(4, 4), 0);
    EXPECT_EQ(Item(5, 4), 0);
    EXPECT_EQ(Item(6, 4), 2);
    // An emptied cell must go back to the one shared empty record, not keep a blank record of its
    // own.
    EXPECT_TRUE(stage.m_CharaLayer.IsSharedEmpty(Cell(4, 4)));
    EXPECT_EQ(edit.m_Mode, 5);
    EXPECT_EQ(calls.front(), "undo 7");
}

TEST_F(MapEditTest, TurningAroundSkipsInheritedFacings)
{
    PutChara(1, 1, 8);
    PutChara(2, 1, 8);
    cEdChara& inherited = stage.m_CharaLayer.Edit(Cell(2, 1));
    inherited.m_bbInherit.Resize(CharaInheritCount);
    // Flag 5 marks the facing as inherited from a palette entry. Such a character keeps its facing
    // when the selection is turned.
    inherited.m_bbInherit[5] = 1;
    edit.SetLayer(1);
    RightDrag(1, 1, 3, 1);
    ASSERT_TRUE(mouse.OnKey('R', At(3, 1, false, true)));
    EXPECT_EQ(stage.m_CharaLayer[Cell(1, 1)].facingRight, 1);
    EXPECT_EQ(stage.m_CharaLayer[Cell(2, 1)].facingRight, 0);
    // The selection also covers cell (3, 1), which has no character. Turning must pass over it
    // without creating a record there.
    EXPECT_TRUE(stage.m_CharaLayer.IsSharedEmpty(Cell(3, 1)));
    // The selection is still open after the first R, so a second one turns the character back.
    ASSERT_TRUE(mouse.OnKey('R', At(3, 1, false, true)));
    EXPECT_EQ(stage.m_CharaLayer[Cell(1, 1)].facingRight, 0);
}

TEST_F(MapEditTest, TurningAroundOnTheBlockLayerNeedsShift)
{
    PutChara(1, 1, 8);
    RightDrag(1, 1, 1, 1);
    // The block layer is the edit layer here and has no facing. Only Shift brings the character
    // layer into reach.
    mouse.OnKey('R', At(1, 1, false, true));
    EXPECT_EQ(stage.m_CharaLayer[Cell(1, 1)].facingRight, 0);
    shift = true;
    mouse.OnKey('R', At(1, 1, false, true));
    EXPECT_EQ(stage.m_CharaLayer[Cell(1, 1)].facingRight, 1);
}

TEST_F(MapEditTest, SelectionKeysActOnlyInSelectionMode)
{
    PutBlock(1, 1, 3);
    // A false result means the key was not used. The cut, delete and turn keys have no selection
    // to work on yet.
    for (int key : {'D', 'Q', 'R'})
        EXPECT_FALSE(mouse.OnKey(key, At(1, 1)));
    RightDrag(1, 1, 1, 1);
    EXPECT_FALSE(mouse.OnKey('X', At(1, 1)));
    EXPECT_EQ(Block(1, 1), 3);
    EXPECT_EQ(edit.m_StageModified, 0);
    EXPECT_TRUE(calls.empty());
}

TEST_F(MapEditTest, WithoutAStageTheMouseChangesNothing)
{
    // With no stage open, even the modified mark, which a left press otherwise sets before any
    // tool acts, must stay 0.
    edit.m_StageOpen = 0;
    HoldPattern(1, 1, 5);
    Press(1, 1);
    mouse.OnMouse(MapRightDown, At(1, 1, false, true));
    EXPECT_EQ(edit.m_StageModified, 0);
    EXPECT_EQ(edit.m_Mode, 0);
    EXPECT_EQ(CountBlocks(), 0);
    EXPECT_TRUE(calls.empty());
}

TEST_F(MapEditTest, EveryLeftPressMarksTheStageChangedWhateverTheTool)
{
    // The cell already holds the held block, so no tool changes it; the edit
    // tool opens the cell's window.
    PutBlock(0, 0, 5);
    HoldPattern(1, 1, 5);
    for (int32_t tool = 0; tool < 5; ++tool) {
        SCOPED_TRACE(tool);
        edit.SetTool(tool);
        // Cleared for each tool, or the mark set by the first one would satisfy the check for the
        // rest.
        edit.m_StageModified = 0;
        Press(0, 0);
        Release(0, 0);
        EXPECT_EQ(Block(0, 0), 5);
        EXPECT_EQ(edit.m_StageModified, 1);
    }
    // A selection alone changes nothing.
    edit.m_StageModified = 0;
    RightDrag(0, 0, 1, 1);
    mouse.OnMouse(MapRightUp, At(1, 1));
    EXPECT_EQ(edit.m_StageModified, 0);
}

TEST_F(MapEditTest, CellEntryOpensOnTheFirstOccupiedLayer)
{
    const struct {
        int32_t editLayer;
        bool block, chara, item;
        // The cases agree with one search order: the edit layer first, then characters, items and
        // last blocks. With edit layer 1 empty and both a block and an item in the cell, the item
        // wins; from layer 2, the character wins over the block.
        int32_t opened;   // -1 none
    } cases[] = {
        {0, true, true, true, 0},   {0, false, true, true, 1},  {0, false, false, true, 2},
        {1, true, false, true, 2},  {1, true, false, false, 0}, {2, true, true, false, 1},
        {2, true, false, false, 0}, {1, false, false, false, -1},
    };
    for (const auto& c : cases) {
        cMapToolRig rig;
        cMapMouse m(rig.stage, rig.edit, rig);
        rig.edit.SetLayer(c.editLayer);
        if (c.block)
            rig.PutBlock(3, 4, 1);
        if (c.chara)
            rig.PutChara(3, 4, 1);
        if (c.item)
            rig.PutItem(3, 4, 1);
        m.OnMouse(MapRightDouble, At(3, 4));
        // When nothing is found the edit layer stays as it was. Otherwise it switches to the
        // opened layer, while `m_PrevLayer` keeps the one to return to.
        const int32_t expectLayer = c.opened < 0 ? c.editLayer : c.opened;
        EXPECT_EQ(rig.edit.m_EditLayer, expectLayer);
        EXPECT_EQ(rig.edit.m_PrevLayer, c.editLayer);
        if (c.opened < 0) {
            EXPECT_TRUE(rig.calls.empty());
            continue;
        }
        EXPECT_EQ(rig.calls, std::vector<std::string>{Format("open %d", c.opened)});
        EXPECT_EQ(rig.edit.m_EditSource, EditSourceMapCell);
        EXPECT_EQ(rig.edit.m_EditCell.layer, c.opened);
        EXPECT_EQ(rig.edit.m_EditCell.index, rig.Cell(3, 4));
    }
}

TEST_F(MapEditTest, EditToolOpensTheCellOnALeftPress)
{
    PutItem(2, 2, 1);
    edit.SetLayer(2);
    edit.SetTool(4);
    // The log must hold the opened window alone: this tool takes no undo snapshot on its press.
    Press(2, 2);
    EXPECT_EQ(calls, std::vector<std::string>{"open 2"});
}

// Off the canvas the view can scroll between the last move and the release,
// so the release comes at another cell: the selection reaches to that cell.
TEST_F(MapEditTest, ASelectionIsCopiedUpToTheCellOfItsRelease)
{
    PutBlock(1, 1, 6);
    PutBlock(4, 3, 8);
    // The last move stops at (2, 2), but the release comes at (1, 1). The pattern must therefore
    // span columns 1 to 4 and rows 1 to 3, 4 x 3 = 12 entries, with the two blocks in its first
    // and last places.
    RightDrag(4, 3, 2, 2);
    mouse.OnMouse(MapRightUp, At(1, 1));
    EXPECT_EQ(edit.m_PatternWidth, 4);
    EXPECT_EQ(edit.m_PatternHeight, 3);
    ASSERT_EQ(edit.m_HeldBlocks.Count(), 12);
    EXPECT_EQ(edit.m_HeldBlocks[0].graphicNo, 6);
    EXPECT_EQ(edit.m_HeldBlocks[11].graphicNo, 8);
}

// The messages of a drag that come with the pointer outside the canvas
// (the window holds the mouse from the press to the release), the cursor
// clamped: moves follow with the dragging button held and ask the view to
// scroll; the dragging button's release ends the drag exactly once, as on
// the canvas; anything else does nothing out there.
TEST_F(MapEditTest, ADragOutsideTheCanvasFollowsItsMovesAndEndsAtItsRelease)
{
    struct sCase {
        const char* name;
        int32_t tool;
        bool right;   // the selection's right-button drag
    } const cases[] = {{"line", 1, false}, {"rectangle", 2, false}, {"selection", 0, true}};
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        cMapToolRig rig;
        rig.HoldPattern(1, 1, 5);
        // Sits on the cell where the drag ends. A line or rectangle must overwrite it with 5, and
        // a selection must copy it as its last entry.
        rig.PutBlock(3, 2, 6);
        rig.edit.SetTool(c.tool);
        cMapMouse m(rig.stage, rig.edit, rig);
        const eMapMouse down = c.right ? MapRightDown : MapLeftDown;
        const eMapMouse up = c.right ? MapRightUp : MapLeftUp;
        m.OnMouse(down, At(1, 1, !c.right, c.right));
        // Counted after the press. Lines and rectangles take their snapshot at the release, which
        // adds one step; a selection adds none.
        const int32_t steps = rig.edit.UndoSteps();

        // Presses, the other button and moves without the button held.
        for (eMapMouse other : {MapLeftDown, MapRightDown, MapRightDouble, c.right ? MapLeftUp : MapRightUp})
            EXPECT_FALSE(m.OnDragOutside(other, At(3, 2, !c.right, c.right))) << other;
        EXPECT_FALSE(m.OnDragOutside(MapMouseMove, At(3, 2)));
        EXPECT_EQ(rig.edit.m_Drag, 1);
        EXPECT_EQ(rig.CountBlocks(), 1);

        EXPECT_TRUE(m.OnDragOutside(MapMouseMove, At(3, 2, !c.right, c.right)));
        EXPECT_EQ(rig.CountBlocks(), 1) << "nothing drawn before the release";
        if (c.right) {
            EXPECT_EQ(rig.edit.m_Mode, 5);
        }

        EXPECT_FALSE(m.OnDragOutside(up, At(3, 2)));
        EXPECT_EQ(rig.edit.m_Drag, 0);
        if (c.right) {
            EXPECT_EQ(rig.edit.m_Mode, 0);
            EXPECT_EQ(rig.edit.m_PatternWidth, 3);
            EXPECT_EQ(rig.edit.m_PatternHeight, 2);
            ASSERT_EQ(rig.edit.m_HeldBlocks.Count(), 6);
            EXPECT_EQ(rig.edit.m_HeldBlocks[5].graphicNo, 6);
            EXPECT_EQ(rig.edit.UndoSteps(), steps);
        } else {
            EXPECT_EQ(rig.Block(1, 1), 5);
            EXPECT_EQ(rig.Block(3, 2), 5);
            // The rectangle from (1, 1) to (3, 2) covers 3 x 2 = 6 cells, the line one cell in
            // each of columns 1 to 3. The block placed beforehand lies under both and adds nothing
            // to the count.
            EXPECT_EQ(rig.CountBlocks(), c.tool == 2 ? 6 : 3);
            EXPECT_EQ(rig.edit.UndoSteps(), steps + 1);
        }
        // Ended once: a second release and later moves do nothing.
        const int blocks = rig.CountBlocks();
        EXPECT_FALSE(m.OnDragOutside(up, At(5, 5)));
        // Both buttons are reported as held, so only the cleared drag flag can stop this move from
        // being followed.
        EXPECT_FALSE(m.OnDragOutside(MapMouseMove, At(5, 5, true, true)));
        EXPECT_EQ(rig.CountBlocks(), blocks);
        EXPECT_EQ(rig.edit.UndoSteps(), c.right ? steps : steps + 1);
    }
}

TEST_F(MapEditTest, OutsideTheCanvasThePenAndTheFillDoNothing)
{
    HoldPattern(1, 1, 5);
    for (int32_t tool : {0, 3}) {
        edit.SetTool(tool);
        // The left button counts as held in each message, so it is the tool itself that makes
        // these calls return false.
        for (eMapMouse event : {MapLeftDown, MapMouseMove, MapLeftUp})
            EXPECT_FALSE(mouse.OnDragOutside(event, At(2, 2, true)));
    }
    EXPECT_EQ(CountBlocks(), 0);
    EXPECT_TRUE(calls.empty());
}

// A drag whose mouse another window took before the release.
TEST_F(MapEditTest, ADragThatLostTheMouseEndsAtOnce)
{
    HoldPattern(1, 1, 5);
    for (int32_t tool : {1, 2}) {
        SCOPED_TRACE(tool);
        edit.SetTool(tool);
        Press(1, 1);
        mouse.EndLostDrag(At(4, 4, true));
        EXPECT_EQ(edit.m_Drag, 0);
        EXPECT_EQ(CountBlocks(), 0) << "a line or rectangle is dropped";
        EXPECT_EQ(edit.UndoSteps(), 0);
        // The button's release may still arrive after the mouse was lost. With the drag already
        // ended, it must not draw the dropped line or rectangle.
        Release(4, 4);
        EXPECT_EQ(CountBlocks(), 0);
    }

    PutBlock(2, 2, 6);
    edit.SetTool(2);
    RightDrag(1, 1, 2, 2);
    ASSERT_EQ(edit.m_Mode, 5);
    // A selection is not dropped like a line or rectangle: it is copied up to the given cell, just
    // as at a normal release.
    mouse.EndLostDrag(At(2, 2, false, true));
    EXPECT_EQ(edit.m_Drag, 0);
    EXPECT_EQ(edit.m_Mode, 2) << "the rectangle tool's mode again";
    ASSERT_EQ(edit.m_HeldBlocks.Count(), 4);
    EXPECT_EQ(edit.m_HeldBlocks[3].graphicNo, 6);
    // Nothing to end any more.
    mouse.EndLostDrag(At(5, 5));
    EXPECT_EQ(edit.m_HeldBlocks.Count(), 4);
}

}
