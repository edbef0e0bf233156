/*
 * Checks a stage: its size and cell layers, the rule that it has one player, and the repair of its
 * settings and palette references. Cells are reached through CellIndex, because rows are stored
 * with a pitch that can exceed the width, and a graphic number of 0 marks an empty cell.
 * Normalize, CheckAll and the reference checks take no context argument, so their tests first make
 * one current with cDataContextScope. Layers share cell records between copies of a stage, and
 * some tests check that unchanged cells stay shared.
 */
#include "data/stage.h"

#include "base/log.h"
#include "tests/support/fakecontext.h"
#include "data/palette.h"
#include "data/prjoption.h"
#include "tests/support/recorder.h"

#include <gtest/gtest.h>

namespace {

// Graphic number and control decide together whether a cell holds the player: the graphic must not
// be 0 and the control must be PlayerControl.
cEdChara Chara(int16_t graphic, int8_t control)
{
    cEdChara c;
    c.graphicNo = graphic;
    c.control = control;
    return c;
}

cEdBlock Block(int16_t graphic)
{
    cEdBlock b;
    b.graphicNo = graphic;
    return b;
}

// Graphic numbers of a row of a layer, 0 for an empty cell.
std::vector<int> BlockRow(const cStage& s, int32_t y)
{
    std::vector<int> row;
    // Stops at the width, not the pitch, so the unused cells at the end of a stored row stay out
    // of the result.
    for (int32_t x = 0; x < s.m_nWidth; ++x)
        row.push_back(s.m_BlockLayer[s.CellIndex(x, y)].graphicNo);
    return row;
}

}

TEST(Stage, ResetGivesTheEmptyDefaultStage)
{
    cStage s;
    // The size, a cell and two lists are changed first, so that the checks below see Reset undo
    // something.
    s.SetSize(100, 40, 0, 0);
    s.m_BlockLayer.Set(5, Block(3));
    s.m_StgBlockList.Resize(7);
    s.m_VarNameList.Resize(3);
    s.Reset();
    EXPECT_EQ(s.m_nWidth, 20);
    EXPECT_EQ(s.m_nHeight, 15);
    // The pitch is the smallest power of two that holds the width: 20 needs 32, which is 1 << 5.
    // The pixel sizes come from the width and height instead, at 32 pixels a cell: 20 * 32 = 640
    // and 15 * 32 = 480.
    EXPECT_EQ(s.m_nPitch, 32);
    EXPECT_EQ(s.m_nPitchShift, 5);
    EXPECT_EQ(s.m_WidthPixels, 640);
    EXPECT_EQ(s.m_HeightPixels, 480);
    EXPECT_EQ(s.m_BlockLayer.Count(), 32 * 15);
    EXPECT_EQ(s.m_CharaLayer.Count(), 32 * 15);
    EXPECT_EQ(s.m_ItemLayer.Count(), 32 * 15);
    EXPECT_TRUE(s.m_BlockLayer.IsSharedEmpty(5));
    EXPECT_EQ(s.m_StgBlockList.Count(), 1);
    EXPECT_EQ(s.m_StgCharaList.Count(), 1);
    EXPECT_EQ(s.m_StgItemList.Count(), 1);
    ASSERT_EQ(s.m_BgList.Count(), 1);
    EXPECT_EQ(s.m_BgList[0].m_ColourOn, 1);
    EXPECT_EQ(s.m_BgList[0].m_ColourNo, 16);
    ASSERT_EQ(s.m_VarNameList.Count(), 255);
    EXPECT_EQ(s.m_VarNameList[254].name, "");
    EXPECT_EQ(s.m_Ranking, cVector<int32_t>({1, 1, 1, 1, 1}));
    EXPECT_EQ(s.m_UndoCount, 1);
    EXPECT_EQ(s.m_HitLevel, 10);
}

TEST(Stage, LayersHoldPitchTimesHeightCells)
{
    // Covers widths on and just past a power of two. For width 33 the pitch is 64, the layer has
    // 64 * 3 = 192 cells, and cell (3, 2) is at 3 + 2 * 64 = 131.
    const std::pair<int32_t, int32_t> cases[] = {{1, 1}, {2, 2}, {20, 32}, {32, 32}, {33, 64}, {512, 512}};
    for (const auto& [width, pitch] : cases) {
        cStage s;
        EXPECT_EQ(s.SetSize(width, 3, 0, 0), 1) << width;
        EXPECT_EQ(s.m_nPitch, pitch) << width;
        EXPECT_EQ(1 << s.m_nPitchShift, pitch) << width;
        EXPECT_EQ(s.m_BlockLayer.Count(), pitch * 3) << width;
        EXPECT_EQ(s.CellIndex(3, 2), 3 + 2 * pitch) << width;
    }
}

TEST(Stage, SizesOutsideTheRangeAreRefused)
{
    for (auto [w, h] : {std::pair{0, 15}, {20, 0}, {-1, 15}, {513, 15}, {20, 513}}) {
        cStage s;
        // A marked cell shows that a refused size leaves the layers alone as well as the width.
        s.m_BlockLayer.Set(3, Block(1));
        EXPECT_EQ(s.SetSize(w, h, 0, 0), 0) << w << "x" << h;
        EXPECT_EQ(s.m_nWidth, 20);
        EXPECT_EQ(s.m_BlockLayer[3].graphicNo, 1);
    }
    cStage s;
    // Both ends of the range, 1 and 512, are still accepted.
    EXPECT_EQ(s.SetSize(512, 512, 1, 1), 1);
    EXPECT_EQ(s.SetSize(1, 1, 0, 0), 1);
}

TEST(Stage, AZeroSideIsReportedInTheDebugBoxWhileTheSwitchIsOn)
{
    cStage s;
    EXPECT_EQ(s.SetSize(0, 15, 0, 0), 0);
    EXPECT_TRUE(Recorder().messages.empty());
    // The call before this was refused without a word. With the switch on, the refusal is the
    // same, and one message is added.
    SetDebugLog(1, (TestDir() + "EC_Editor.txt").c_str());
    EXPECT_EQ(s.SetSize(20, 0, 0, 0), 0);
    EXPECT_EQ(Recorder().messages, (std::vector<std::string>{"エラー: SetSize()で 0 を指定しました！"}));
}

TEST(Stage, SizeChangesKeepTheAnchoredEdge)
{
    cStage s;
    // Row 1 holds 1 to 20 from left to right, so a number tells which column a cell came from
    // after a move.
    for (int32_t x = 0; x < 20; ++x)
        s.m_BlockLayer.Set(s.CellIndex(x, 1), Block(static_cast<int16_t>(x + 1)));

    cStage left = s;
    left.SetSize(10, 15, 0, 0);
    EXPECT_EQ(BlockRow(left, 1), std::vector<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(left.m_nPitch, 16);

    cStage right = s;
    // The third argument anchors the right edge. Going from 20 to 10 columns shifts each cell by
    // -10, so old column 10 with its 11 lands in column 0 and the first ten are cut.
    right.SetSize(10, 15, 1, 0);
    EXPECT_EQ(BlockRow(right, 1), std::vector<int>({11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));

    cStage wider = s;
    wider.SetSize(30, 15, 1, 0);
    // Growing by ten at the anchored right edge puts ten empty columns in front of the old ones.
    std::vector<int> expected(10, 0);
    for (int x = 1; x <= 20; ++x)
        expected.push_back(x);
    EXPECT_EQ(BlockRow(wider, 1), expected);

    // Rows: anchored at the bottom, a shorter stage cuts the top rows.
    cStage shorter = s;
    shorter.SetSize(20, 14, 0, 1);
    // One row is lost at the top, so row 1 becomes row 0. In the taller stage two rows are added
    // there, and the same row is found at 3.
    EXPECT_EQ(BlockRow(shorter, 0)[4], 5);
    cStage taller = s;
    taller.SetSize(20, 17, 0, 1);
    EXPECT_EQ(BlockRow(taller, 3)[4], 5);
    EXPECT_EQ(BlockRow(taller, 1)[4], 0);

    // The moved cells share their records with the old stage.
    EXPECT_TRUE(right.m_BlockLayer.SharesRecord(right.CellIndex(0, 1), s.m_BlockLayer, s.CellIndex(10, 1)));
    // Scroll limits come down with the size.
    cStage scrolled;
    scrolled.SetSize(100, 40, 0, 0);
    scrolled.m_ScrollRight = 99;
    scrolled.SetSize(50, 40, 0, 0);
    EXPECT_EQ(scrolled.m_ScrollRight, 49);
}

TEST(Stage, ASizeChangeNeverCutsThePlayerAway)
{
    struct Case {
        const char* what;
        int32_t playerX;
        int32_t anchorRight;
        bool otherAtOrigin;
        int32_t expectX, expectY;
    };
    // The width goes from 30 to 20 with the player in row 3. Anchored left, columns 20 to 29 are
    // cut, so 25 is lost. Anchored right, cells shift by -10: 25 becomes 15, and 5 would become -5
    // and is lost.
    const Case cases[] = {
        {"cut at the right: to the first free cell", 25, 0, false, 0, 0},
        {"cut at the right, origin taken: the next free cell", 25, 0, true, 1, 0},
        {"kept at the left: moves with its cell", 25, 1, false, 15, 3},
        {"cut at the left: to the first free cell", 5, 1, false, 0, 0},
    };
    for (const auto& c : cases) {
        cStage s;
        s.SetSize(30, 15, 0, 0);
        s.m_CharaLayer.Set(s.CellIndex(c.playerX, 3), Chara(9, PlayerControl));
        if (c.otherAtOrigin)
            s.m_CharaLayer.Set(0, Chara(4, 1));
        ASSERT_EQ(s.SetSize(20, 15, c.anchorRight, 0), 1);
        int32_t x, y;
        ASSERT_TRUE(s.FindPlayer(x, y)) << c.what;
        EXPECT_EQ(x, c.expectX) << c.what;
        EXPECT_EQ(y, c.expectY) << c.what;
        EXPECT_EQ(s.m_CharaLayer[s.CellIndex(x, y)].graphicNo, 9) << c.what;
        if (c.otherAtOrigin) {
            EXPECT_EQ(s.m_CharaLayer[0].graphicNo, 4) << c.what;
        }
    }

    // No free cell: the player takes cell 0.
    cStage full;
    // Eight occupied cells, with the player at column 3 of row 0. Halving the width cuts the
    // player off and leaves four occupied cells, so there is no free place and the character in
    // cell 0 gives way.
    full.SetSize(4, 2, 0, 0);
    for (int32_t i = 0; i < 8; ++i)
        full.m_CharaLayer.Set(full.CellIndex(i % 4, i / 4), Chara(2, 1));
    full.m_CharaLayer.Set(full.CellIndex(3, 0), Chara(9, PlayerControl));
    full.SetSize(2, 2, 0, 0);
    EXPECT_EQ(full.m_CharaLayer[0].graphicNo, 9);
    EXPECT_TRUE(full.HasPlayer());
}

TEST(Stage, FindPlayerLooksForAnOccupiedCharacterOfControl0)
{
    cStage s;
    int32_t x, y;
    EXPECT_FALSE(s.FindPlayer(x, y));
    EXPECT_EQ(x, -1);
    EXPECT_EQ(y, -1);
    s.m_CharaLayer.Set(s.CellIndex(1, 1), Chara(0, PlayerControl));  // empty: no player
    s.m_CharaLayer.Set(s.CellIndex(5, 2), Chara(3, 1));
    EXPECT_FALSE(s.HasPlayer());
    s.m_CharaLayer.Set(s.CellIndex(7, 4), Chara(3, PlayerControl));
    s.m_CharaLayer.Set(s.CellIndex(2, 6), Chara(3, PlayerControl));
    // Two players are present. The search goes row by row, so (7, 4) is found before (2, 6),
    // although the latter is further left.
    ASSERT_TRUE(s.FindPlayer(x, y));
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 4);
}

TEST(Stage, PlacingACharacterKeepsOnePlayer)
{
    cStage s;
    s.m_CharaLayer.Set(0, Chara(5, 1));
    const int32_t playerCell = s.CellIndex(4, 4);
    s.m_CharaLayer.Set(playerCell, Chara(9, PlayerControl));

    // A computer character on the player's cell: the player moves to the
    // first free cell in row order.
    cEdChara enemy = Chara(6, 1);
    // Flag 1 stands for the control group. PlaceChara clears it in the caller's character, since
    // inheriting control later could turn that character into a second player; the neighbouring
    // flag 2 stays set.
    enemy.m_bbInherit.Fill(1);
    s.PlaceChara(playerCell, enemy);
    EXPECT_EQ(enemy.m_bbInherit[1], 0);
    EXPECT_EQ(enemy.m_bbInherit[2], 1);
    EXPECT_EQ(s.m_CharaLayer[playerCell].graphicNo, 6);
    // Cell 0 is taken by character 5, so cell 1 is the first free one.
    EXPECT_EQ(s.m_CharaLayer[1].graphicNo, 9);
    EXPECT_EQ(s.m_CharaLayer[0].graphicNo, 5);

    // A new player: the earlier one becomes entry 0 of the stage palette.
    s.m_StgCharaList[0].name = "entry 0";
    cEdChara player = Chara(8, PlayerControl);
    s.PlaceChara(s.CellIndex(10, 10), player);
    EXPECT_EQ(s.m_CharaLayer[1].graphicNo, 0);
    EXPECT_EQ(s.m_CharaLayer[1].name, "entry 0");
    EXPECT_EQ(s.m_CharaLayer[s.CellIndex(10, 10)].graphicNo, 8);

    // A full layer: the replaced player goes to cell 0.
    cStage full;
    full.SetSize(2, 2, 0, 0);
    for (int32_t i : {0, 1, 2, 3})
        full.m_CharaLayer.Set(i, Chara(2, 1));
    full.m_CharaLayer.Set(3, Chara(9, PlayerControl));
    cEdChara other = Chara(7, 1);
    full.PlaceChara(3, other);
    EXPECT_EQ(full.m_CharaLayer[0].graphicNo, 9);
    EXPECT_EQ(full.m_CharaLayer[3].graphicNo, 7);
}

TEST(Stage, KeepOnePlayerEmptiesAllButTheLastPlayer)
{
    cStage s;
    cEdChara player = Chara(9, PlayerControl);
    player.flows.resize(2);
    // The last one in row order, at column 8, is kept.
    for (int32_t x : {2, 5, 8})
        s.m_CharaLayer.Set(s.CellIndex(x, 3), player);
    s.KeepOnePlayer();
    EXPECT_EQ(s.m_CharaLayer[s.CellIndex(2, 3)].graphicNo, 0);
    // The control changes along with the graphic, so the emptied cell is no longer marked as a
    // player's.
    EXPECT_EQ(s.m_CharaLayer[s.CellIndex(2, 3)].control, 1);
    EXPECT_EQ(s.m_CharaLayer[s.CellIndex(2, 3)].flows.Count(), 2);  // defaults keep the flows
    EXPECT_EQ(s.m_CharaLayer[s.CellIndex(5, 3)].graphicNo, 0);
    EXPECT_EQ(s.m_CharaLayer[s.CellIndex(8, 3)].graphicNo, 9);
}

TEST(Stage, NormalizeRepairsSettingsAndFillsThePalette)
{
    cFakeContext fake;
    // Three tracks make 0 to 2 valid. Music 3 is therefore reset to 0 below, and music 2 in the
    // second stage is kept.
    fake.db.counts[DbBgm] = 3;
    cPrjOption options;
    options.defBlock.name = "default block";
    options.defSrcKind[cPrjOption::Slot(SituationStageEntry, EntryBlock)] = PaletteCommon;
    options.DefInheritCheck[cPrjOption::Slot(SituationStageEntry, EntryBlock)].Fill(1);
    fake.context.options = &options;
    cDataContextScope scope(fake.context);

    cStage s;
    s.SetSize(100, 40, 0, 0);
    // Far beyond the stage, so it is brought down to the last column, 100 - 1 = 99, while 50 lies
    // inside and stays.
    s.m_ScrollRight = 600;
    s.m_ScrollLeft = 50;
    s.m_Music = 3;
    s.m_HitLevel = 3;
    s.Normalize();
    EXPECT_EQ(s.m_ScrollRight, 99);
    EXPECT_EQ(s.m_ScrollLeft, 50);
    EXPECT_EQ(s.m_Music, 0);
    EXPECT_DOUBLE_EQ(s.m_SpeedLimit, 18.0);
    // A new stage has just entry 0 in each list. Normalize adds entry 1, for blocks from the
    // options' default block, and gives it the source kind set for this situation with its own
    // position, 1, as the index.
    ASSERT_EQ(s.m_StgBlockList.Count(), 2);
    EXPECT_EQ(s.m_StgBlockList[1].name, "default block");
    EXPECT_EQ(s.m_StgBlockList[1].srcKind, PaletteCommon);
    EXPECT_EQ(s.m_StgBlockList[1].srcIndex, 1);
    EXPECT_EQ(s.m_StgCharaList.Count(), 2);
    EXPECT_EQ(s.m_StgCharaList[1].graphicNo, 1);
    EXPECT_EQ(s.m_StgItemList.Count(), 2);

    // A source beyond the named palette is dropped.
    fake.common.counts[EntryBlock] = 1;
    cStage t;
    t.m_Music = 2;
    t.Normalize();
    EXPECT_EQ(t.m_Music, 2);
    EXPECT_EQ(t.m_StgBlockList[1].srcKind, PaletteNone);
    EXPECT_EQ(t.m_StgBlockList[1].srcIndex, 0);
}

TEST(Stage, ChecksRunOverThePaletteAndEveryCell)
{
    cFakeContext fake;
    cDataContextScope scope(fake.context);
    cStage s;
    // Item indices 0 and 1 exist, so the block's item 5 is outside the list just as its source 9
    // is.
    s.m_StgItemList.Resize(2);
    cEdBlock wrong = Block(4);
    wrong.srcKind = PaletteStage;
    wrong.srcIndex = 9;  // the stage palette holds one block entry
    wrong.itemKind = PaletteStage;
    wrong.itemIndex = 5;
    s.m_BlockLayer.Set(7, wrong);
    s.m_StgBlockList.push_back(wrong);

    // A copy, so that both modes start from the same wrong references. Mode 0 drops bad sources
    // but leaves the item reference; mode 1 clears that too.
    cStage validateOnly = s;
    validateOnly.CheckAll(0);
    EXPECT_EQ(validateOnly.m_BlockLayer[7].srcKind, PaletteNone);
    EXPECT_EQ(validateOnly.m_BlockLayer[7].itemKind, PaletteStage);
    EXPECT_EQ(validateOnly.m_StgBlockList[1].srcKind, PaletteNone);

    s.CheckAll(1);
    EXPECT_EQ(s.m_BlockLayer[7].itemKind, PaletteNone);
    EXPECT_EQ(s.m_BlockLayer[7].itemIndex, 0);
    EXPECT_EQ(s.m_StgBlockList[1].itemKind, PaletteNone);
}

TEST(Stage, InheritanceFollowsTheCommonAndTheStagePalette)
{
    cPalette common;
    common.blocks.Resize(2);
    common.blocks[1] = Block(7);
    common.blocks[1].name = "common";
    cDataContext context;
    context.commonPalette = &common;
    cDataContextScope scope(context);

    // The source is set without applying it, so the name stays empty until one of the stage's
    // checks runs.
    auto follower = [](int8_t kind, int16_t index) {
        cEdBlock b = Block(1);
        b.srcKind = kind;
        b.srcIndex = index;
        b.m_bbInherit[0] = 1;  // the name
        return b;
    };
    // The context names no stage palette. PaletteStage is resolved against the stage's own lists,
    // where entry 1 follows the common palette and entry 2 has a name of its own.
    cStage s;
    s.m_StgBlockList.push_back(follower(PaletteCommon, 1));
    s.m_StgBlockList.push_back(Block(2));
    s.m_StgBlockList[2].name = "stage";
    s.m_BlockLayer.Set(1, follower(PaletteCommon, 1));
    s.m_BlockLayer.Set(2, follower(PaletteStage, 2));
    s.m_BlockLayer.Set(3, follower(PaletteStage, 1));

    cStage stageOnly = s;
    // Updates cells that follow the stage palette and nothing else: cell 1 and palette entry 1,
    // which follow the common palette, keep their empty names.
    stageOnly.ReinheritBlocks();
    EXPECT_EQ(stageOnly.m_BlockLayer[1].name, "");
    EXPECT_EQ(stageOnly.m_BlockLayer[2].name, "stage");
    EXPECT_EQ(stageOnly.m_StgBlockList[1].name, "");

    s.CheckBlockRefs();
    EXPECT_EQ(s.m_StgBlockList[1].name, "common");
    EXPECT_EQ(s.m_BlockLayer[1].name, "common");
    EXPECT_EQ(s.m_BlockLayer[2].name, "stage");
    // The stage palette's entry followed the common palette before the cells followed it.
    EXPECT_EQ(s.m_BlockLayer[3].name, "common");
}

TEST(Stage, ChecksThatChangeNothingKeepTheUndoSnapshotsShared)
{
    cFakeContext fake;
    cDataContextScope scope(fake.context);
    cStage s;
    for (int32_t i = 0; i < 40; ++i)
        s.m_CharaLayer.Set(i, Chara(static_cast<int16_t>(i + 1), 1));
    cEdChara wrong = Chara(3, 1);
    wrong.srcKind = PaletteStage;
    wrong.srcIndex = 50;
    s.m_CharaLayer.Set(41, wrong);
    // Run before the snapshot, so that the bad source in cell 41 is already dropped and the later
    // checks find nothing to repair in cells 0 to 41.
    s.Normalize();
    const cCellLayer<cEdChara> snapshot = s.m_CharaLayer;

    // The one cell that needs a repair after the snapshot. Only its record may split off; writing
    // back unchanged cells would give them records of their own and make each undo step hold more.
    s.m_CharaLayer.Set(42, wrong);
    s.Normalize();
    s.CheckAll(1);
    s.CheckCharaRefs();
    for (int32_t i = 0; i < 42; ++i)
        EXPECT_TRUE(s.m_CharaLayer.SharesRecord(i, snapshot, i)) << i;
    EXPECT_EQ(s.m_CharaLayer[42].srcKind, PaletteNone);
    // The snapshot keeps the empty cell it had, so the repair was not written through a shared
    // record.
    EXPECT_TRUE(snapshot.IsSharedEmpty(42));
}
