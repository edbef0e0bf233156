/*
 * Runs the palette commands on short lists of named entries and checks what each leaves in the
 * lists, the clipboard, the chosen entry and the modified marks. The fixture's tests go through
 * Ops, which builds a new cPaletteOps over the same objects, so whatever one command hands to the
 * next lives in the cStageEdit and the lists. The usual order is to choose an entry, cut or copy
 * it, choose a target, then insert, append or paste. The data move is tested on plain integers
 * first, then on a palette with a placed cell that follows it.
 */
#include "editor/stage/paletteops.h"

#include "data/palette.h"
#include "data/prjoption.h"
#include "data/stage.h"
#include "editor/stage/moveentries.h"
#include "editor/shared/stageedit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class cTestHost : public iStageEditHost {
public:
    explicit cTestHost(cStage& s) : stage(s) {}
    cStage& EditedStage() override { return stage; }
    cStage& stage;
};

// Ten named entries in every list of both palettes: "c0".."c9" in the
// common palette, "s0".."s9" in the stage palette (entry 0 the empty one).
class PaletteOpsTest : public testing::Test {
protected:
    void SetUp() override
    {
        Fill(common.blocks, "c", 10);
        Fill(common.charas, "c", 10);
        Fill(common.items, "c", 10);
        Fill(stage.m_StgBlockList, "s", 10);
        Fill(stage.m_StgCharaList, "s", 10);
        Fill(stage.m_StgItemList, "s", 10);
    }

    template <class T>
    static void Fill(cVector<T>& list, const char* prefix, int count)
    {
        // Starting at 1 leaves entry 0 with an empty name. The graphic number equals the index, so
        // a test can tell by either which entry it looks at after a move.
        list.Reset(count);
        for (int i = 1; i < count; ++i) {
            list[i].name = prefix + std::to_string(i);
            list[i].graphicNo = static_cast<int16_t>(i);
        }
    }
    template <class T>
    static std::vector<std::string> Names(const cVector<T>& list)
    {
        std::vector<std::string> out;
        for (const T& e : list)
            out.push_back(e.name);
        return out;
    }
    // An order of {0, 1, 5} with prefix "c" becomes "", "c1", "c5": number 0 stands for the
    // unnamed first entry.
    static std::vector<std::string> Expect(const char* prefix, std::initializer_list<int> order)
    {
        std::vector<std::string> out;
        for (int i : order)
            out.push_back(i ? prefix + std::to_string(i) : std::string());
        return out;
    }
    // stageFlag 0 works on the common palette and 1 on the stage palette. The object is built anew
    // for each call, so the chosen entry and the clipboard carry over only through edit.
    cPaletteOps Ops(int stageFlag, int kind = EntryBlock) { return cPaletteOps(edit, stage, common, options, stageFlag, kind); }
    // What the popup does first: the entry under the cursor is chosen.
    void Choose(int stageFlag, int index) { ASSERT_TRUE(Ops(stageFlag).Choose(index)); }

    cStage stage;
    cPalette common;
    cPrjOption options;
    cTestHost host{stage};
    // Members are built in the order declared: host needs stage, and edit needs the address of
    // host.
    cStageEdit edit{&host};
};

}

TEST_F(PaletteOpsTest, ACutEntryInsertedEarlierInItsPaletteMovesThereAndTheClipboardEmpties)
{
    Choose(0, 5);
    // A cut only marks the entry; the list stays whole until the entry is inserted somewhere.
    EXPECT_TRUE(Ops(0).Cut());
    EXPECT_EQ(Names(common.blocks), Expect("c", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    Choose(0, 2);
    EXPECT_TRUE(Ops(0).InsertCopiedBeforeChosen());
    EXPECT_EQ(Names(common.blocks), Expect("c", {0, 1, 5, 2, 3, 4, 6, 7, 8, 9}));
    EXPECT_EQ(edit.m_ClipHeld, 0);
    EXPECT_EQ(edit.m_ClipCut, 0);
    EXPECT_FALSE(Ops(0).AppendCopied());
    // The moved entry is the chosen one and the held pattern.
    EXPECT_EQ(edit.m_ChosenIndex, 2);
    EXPECT_EQ(edit.m_HeldBlocks[0].name, "c5");
}

TEST_F(PaletteOpsTest, ACutEntryInsertedLaterLandsJustBeforeTheEntryItWasInsertedBefore)
{
    Choose(1, 2);
    Ops(1).Cut();
    Choose(1, 5);
    Ops(1).InsertCopiedBeforeChosen();
    // Target 5 becomes 4 once s2 is taken out ahead of it, so s2 lands at 4, between s4 and s5.
    // Using 5 unchanged would put it after s5.
    EXPECT_EQ(Names(stage.m_StgBlockList), Expect("s", {0, 1, 3, 4, 2, 5, 6, 7, 8, 9}));
    EXPECT_EQ(edit.m_ChosenIndex, 4);
    EXPECT_EQ(edit.m_HeldBlocks[0].name, "s2");
}

TEST_F(PaletteOpsTest, ACommonEntryMovedIntoTheStagePaletteKeepsOnlyACommonSource)
{
    struct sCase {
        int8_t before, after;
    };
    for (sCase c : {sCase{PaletteNone, PaletteNone}, sCase{PaletteCommon, PaletteCommon},
                    sCase{PaletteStage, PaletteNone}}) {
        // The lists are refilled because the previous pass moved c4 out of the common palette and
        // into the stage palette.
        SetUp();
        common.blocks[4].srcKind = c.before;
        common.blocks[4].srcIndex = 3;
        Choose(0, 4);
        Ops(0).Cut();
        Choose(1, 2);
        Ops(1).InsertCopiedBeforeChosen();
        EXPECT_EQ(Names(common.blocks), Expect("c", {0, 1, 2, 3, 5, 6, 7, 8, 9})) << int(c.before);
        ASSERT_EQ(stage.m_StgBlockList.Count(), 11);
        EXPECT_EQ(stage.m_StgBlockList[2].name, "c4");
        EXPECT_EQ(stage.m_StgBlockList[2].srcKind, c.after) << int(c.before);
        EXPECT_EQ(edit.m_ClipHeld, 0);
    }
}

TEST_F(PaletteOpsTest, PastingDropsTheSourcesAPaletteCannotKeep)
{
    // A stage entry that follows its own palette, pasted into the stage palette.
    stage.m_StgBlockList[3].srcKind = PaletteStage;
    stage.m_StgBlockList[3].srcIndex = 1;
    Choose(1, 3);
    Ops(1).Copy();
    Choose(1, 6);
    EXPECT_TRUE(Ops(1).PasteOverChosen());
    EXPECT_EQ(stage.m_StgBlockList[6].name, "s3");
    // s3 followed entry 1 of the list it is now pasted into; the name is copied, the link is not.
    EXPECT_EQ(stage.m_StgBlockList[6].srcKind, PaletteNone);
    EXPECT_EQ(stage.m_StgBlockList.Count(), 10);
    // The copy stays held after a paste.
    EXPECT_EQ(edit.m_ClipHeld, 1);

    // A stage entry that follows the common palette, pasted into the common palette.
    stage.m_StgBlockList[5].srcKind = PaletteCommon;
    stage.m_StgBlockList[5].srcIndex = 2;
    Choose(1, 5);
    Ops(1).Copy();
    Choose(0, 7);
    Ops(0).PasteOverChosen();
    EXPECT_EQ(common.blocks[7].srcKind, PaletteNone);
}

TEST_F(PaletteOpsTest, APendingCutIsNotPastedOverAnotherEntry)
{
    Choose(0, 3);
    Ops(0).Cut();
    Choose(0, 6);
    EXPECT_FALSE(Ops(0).PasteOverChosen());
    EXPECT_EQ(common.blocks[6].name, "c6");
}

TEST_F(PaletteOpsTest, DeletingMovesTheChosenEntryAndTheClipboardSourceWithTheList)
{
    Choose(0, 7);
    Ops(0).Copy();
    Ops(0).DeleteAt(3);
    // Entry 3 lies below 7, so removing it shifts both the chosen index and the clipboard source
    // from 7 to 6, while the held pattern stays c7.
    EXPECT_EQ(edit.m_ChosenIndex, 6);
    EXPECT_EQ(edit.m_HeldBlocks[0].name, "c7");
    EXPECT_EQ(edit.m_ClipIndex, 6);
    EXPECT_EQ(edit.m_ClipHeld, 1);

    // Deleting the chosen entry chooses entry 0; deleting the copied source
    // empties the clipboard.
    EXPECT_TRUE(Ops(0).DeleteChosen());
    EXPECT_EQ(edit.m_ChosenIndex, 0);
    EXPECT_EQ(edit.m_HeldBlocks[0].name, "");
    EXPECT_EQ(edit.m_ClipHeld, 0);
    EXPECT_EQ(Names(common.blocks), Expect("c", {0, 1, 2, 4, 5, 6, 8, 9}));

    // Past the end nothing happens.
    Ops(0).DeleteAt(8);
    EXPECT_EQ(common.blocks.Count(), 8);
}

TEST_F(PaletteOpsTest, EntryZeroIsNeverCutDeletedOrInsertedBefore)
{
    Choose(0, 0);
    // Entry 0 can be chosen, but these commands return false for it and leave both list and
    // clipboard alone.
    EXPECT_FALSE(Ops(0).Cut());
    EXPECT_FALSE(Ops(0).DeleteChosen());
    EXPECT_FALSE(Ops(0).InsertNewBeforeChosen());
    EXPECT_EQ(common.blocks.Count(), 10);
    EXPECT_EQ(edit.m_ClipHeld, 0);
}

TEST_F(PaletteOpsTest, InsertingBeforeTheClipboardSourceMovesTheSourceUp)
{
    Choose(1, 4);
    Ops(1).Copy();
    Choose(1, 4);
    Ops(1).InsertNewBeforeChosen();
    // The clipboard remembers its source by index. The new entry takes number 4 and pushes the
    // copied s4 to 5, so the index has to follow to keep naming s4.
    EXPECT_EQ(edit.m_ClipIndex, 5);
    // The new entry is the chosen one.
    EXPECT_EQ(stage.m_StgBlockList[4].graphicNo, options.defBlock.graphicNo);
    EXPECT_EQ(edit.m_ChosenIndex, 4);
    // An insert into the other palette leaves it alone.
    Choose(0, 2);
    Ops(0).InsertNewBeforeChosen();
    EXPECT_EQ(edit.m_ClipIndex, 5);
}

TEST_F(PaletteOpsTest, ANewStageEntryInheritsFromItsOwnNumberByTheStageDefaults)
{
    const int slot = cPrjOption::Slot(SituationStageEntry, EntryBlock);
    options.defSrcKind[slot] = PaletteCommon;
    options.DefInheritCheck[slot] = cInheritFlags(BlockInheritCount);
    // With every flag set, the new entry takes the inheritable properties from its source, the
    // name among them.
    options.DefInheritCheck[slot].Fill(1);
    Choose(1, 3);
    Ops(1).InsertNewBeforeChosen();
    EXPECT_EQ(stage.m_StgBlockList[3].srcKind, PaletteCommon);
    // The source index is the entry's own position, so the entry inserted at 3 follows common
    // entry 3 and reads c3 rather than s3.
    EXPECT_EQ(stage.m_StgBlockList[3].srcIndex, 3);
    EXPECT_EQ(stage.m_StgBlockList[3].name, "c3");
    // A new common entry inherits nothing.
    Choose(0, 3);
    Ops(0).InsertNewBeforeChosen();
    EXPECT_EQ(common.blocks[3].srcKind, PaletteNone);
}

TEST_F(PaletteOpsTest, AppendsGoToTheEndOfAListOfAnyLength)
{
    // SetCount refuses 1000, which would make 1001 entries, yet an append to a list that long
    // still works: the new entry becomes number 1001.
    Fill(common.blocks, "c", 1001);
    Choose(0, 5);
    Ops(0).Copy();
    EXPECT_TRUE(Ops(0).AppendNew());
    ASSERT_EQ(common.blocks.Count(), 1002);
    EXPECT_EQ(common.blocks[999].name, "c999");
    EXPECT_EQ(common.blocks[1000].name, "c1000");
    EXPECT_EQ(common.blocks[1001].graphicNo, options.defBlock.graphicNo);
    EXPECT_TRUE(Ops(0).AppendCopied());
    EXPECT_EQ(common.blocks[1002].name, "c5");
    EXPECT_EQ(edit.m_ClipIndex, 5);

    // A cut entry appended to the stage palette leaves the common palette.
    Choose(0, 5);
    Ops(0).Cut();
    // The chosen entry is still in the common palette; an append needs none in its own. c5 lands
    // at 10, after s9, and c6 moves down to 5.
    EXPECT_TRUE(Ops(1).AppendCopied());
    EXPECT_EQ(stage.m_StgBlockList[10].name, "c5");
    EXPECT_EQ(common.blocks[5].name, "c6");
    EXPECT_EQ(edit.m_ClipHeld, 0);
}

TEST_F(PaletteOpsTest, TheCountKeepsEntryZeroAndNewStageEntriesTakeTheStageDefaults)
{
    // The count leaves out entry 0: ten items read as 9, and SetCount(1) keeps two entries.
    EXPECT_EQ(Ops(0, EntryItem).CountValue(), 9);
    EXPECT_TRUE(Ops(0, EntryItem).SetCount(1));
    EXPECT_EQ(Names(common.items), Expect("c", {0, 1}));
    EXPECT_EQ(edit.m_CommonPaletteModified, 1);
    EXPECT_FALSE(Ops(0, EntryItem).SetCount(0));
    EXPECT_FALSE(Ops(0, EntryItem).SetCount(1000));

    // Twelve common entries give the new stage entries 10 and 11 something to follow.
    Fill(common.charas, "c", 12);
    const int slot = cPrjOption::Slot(SituationStageEntry, EntryChara);
    options.defSrcKind[slot] = PaletteCommon;
    options.DefInheritCheck[slot] = cInheritFlags(CharaInheritCount);
    options.DefInheritCheck[slot].Fill(1);
    edit.m_ClipHeld = 1;
    EXPECT_TRUE(Ops(1, EntryChara).SetCount(11));
    ASSERT_EQ(stage.m_StgCharaList.Count(), 12);
    for (int i : {10, 11}) {
        EXPECT_EQ(stage.m_StgCharaList[i].srcKind, PaletteCommon) << i;
        EXPECT_EQ(stage.m_StgCharaList[i].srcIndex, i) << i;
        EXPECT_EQ(stage.m_StgCharaList[i].name, "c" + std::to_string(i)) << i;
    }
    EXPECT_EQ(stage.m_StgCharaList[9].srcKind, PaletteNone);
    EXPECT_EQ(edit.m_StageModified, 1);
    EXPECT_EQ(edit.m_ClipHeld, 0);
}

TEST_F(PaletteOpsTest, AChosenEntryCutAwayByTheCountFallsBackToEntryZero)
{
    Choose(1, 8);
    Ops(1).SetCount(3);
    EXPECT_EQ(edit.m_ChosenIndex, 0);
    EXPECT_EQ(edit.m_HeldBlocks[0].name, "");
    // A count change of the other palette leaves the chosen entry alone.
    Choose(1, 3);
    Ops(0).SetCount(2);
    EXPECT_EQ(edit.m_ChosenIndex, 3);
    EXPECT_EQ(edit.m_HeldBlocks[0].name, "s3");
}

TEST_F(PaletteOpsTest, AChosenEntryIsHeldFollowingItsPaletteEntryByThePlacingDefaults)
{
    Fill(common.blocks, "c", 13);
    const int slot = cPrjOption::Slot(SituationCommonPlaced, EntryBlock);
    options.defSrcKind[slot] = PaletteCommon;
    options.DefInheritCheck[slot].Fill(1);
    edit.m_PatternWidth = 3;
    edit.m_PatternHeight = 2;
    ASSERT_TRUE(Ops(0).Choose(12));
    // held refers into the held list and is read only before the next Choose, which changes that
    // list.
    const cEdBlock& held = edit.m_HeldBlocks[0];
    EXPECT_EQ(held.srcKind, PaletteCommon);
    EXPECT_EQ(held.srcIndex, 12);
    ASSERT_EQ(held.m_bbInherit.Count(), BlockInheritCount);
    for (int i = 0; i < BlockInheritCount; ++i)
        EXPECT_EQ(held.m_bbInherit[i], 1) << i;
    EXPECT_EQ(held.name, "c12");
    EXPECT_EQ(edit.m_PatternWidth, 1);
    EXPECT_EQ(edit.m_PatternHeight, 1);
    EXPECT_EQ(edit.m_ChosenPalette, 0);

    // Without a placing source a stage entry keeps its number but follows nothing.
    options.defSrcKind[cPrjOption::Slot(SituationStagePlaced, EntryBlock)] = PaletteNone;
    ASSERT_TRUE(Ops(1).Choose(4));
    EXPECT_EQ(edit.m_HeldBlocks[0].srcKind, PaletteNone);
    EXPECT_EQ(edit.m_HeldBlocks[0].srcIndex, 4);
    EXPECT_EQ(edit.m_ChosenPalette, 1);

    // Below the last entry nothing is chosen.
    EXPECT_FALSE(Ops(1).Choose(10));
    // Number 10 is one past s9; the failed call leaves the earlier choice of 4 in place.
    EXPECT_EQ(edit.m_ChosenIndex, 4);
}

TEST_F(PaletteOpsTest, AMapSelectionKeepsItsPatternWhenAPaletteChanges)
{
    edit.m_ChosenPalette = 1;
    // No palette entry is chosen: -1 together with a 2 by 2 pattern stands for cells picked from
    // the map. Deleting stage entries must not turn this into entry 0, as it does when a chosen
    // entry is deleted.
    edit.m_ChosenIndex = -1;
    edit.m_HeldBlocks.Reset(4);
    edit.m_PatternWidth = 2;
    edit.m_PatternHeight = 2;
    Ops(1).MoveRange(8, 9, 1, DataMoveDelete);
    Ops(1).AfterDataMove();
    EXPECT_EQ(edit.m_ChosenIndex, -1);
    EXPECT_EQ(edit.m_PatternWidth, 2);
}

TEST_F(PaletteOpsTest, PreparingAnEntryEditNamesThePaletteAndTheEntryWithoutItsInheritance)
{
    EXPECT_FALSE(Ops(0, EntryItem).PrepareEntryEdit(10));
    EXPECT_FALSE(Ops(0, EntryItem).PrepareEntryEdit(-1));
    common.items[6].srcKind = PaletteStage;
    ASSERT_TRUE(Ops(0, EntryItem).PrepareEntryEdit(6));
    EXPECT_EQ(edit.m_EditSource, EditSourceCommonPalette);
    // The edit works on the palette's own entry: the pointer is the element's address in the list,
    // not that of a copy.
    EXPECT_EQ(edit.m_pEditItem, &common.items[6]);
    EXPECT_EQ(edit.m_HeldItems[0].srcKind, PaletteStage);
    EXPECT_EQ(edit.m_ChosenIndex, 6);
    ASSERT_TRUE(Ops(1, EntryChara).PrepareEntryEdit(2));
    EXPECT_EQ(edit.m_EditSource, EditSourceStagePalette);
    EXPECT_EQ(edit.m_pEditChara, &stage.m_StgCharaList[2]);
}

// ---- Data move ----

namespace {

// Each value equals its starting index, so a result shows directly where an entry went.
cVector<int> Ten()
{
    cVector<int> list;
    for (int i = 0; i < 10; ++i)
        list.push_back(i);
    return list;
}

// Takes the list by value and changes that copy, so each case starts from a fresh list. first and
// last are both included; dest is the number the range is put before.
std::vector<int> Moved(int first, int last, int dest, int op, cVector<int> list = Ten())
{
    MoveEntries(list, first, last, dest, op);
    return std::vector<int>(list.begin(), list.end());
}

}

TEST(MoveEntries, RangesOfTenEntries)
{
    struct sCase {
        int first, last, dest, op;
        std::vector<int> want;
    };
    const std::vector<int> same = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // A destination is counted in the list before the move. Moving 2..3 before 7 takes two entries
    // out ahead of it, so they land at 5 and 6. A destination inside the range or just behind it,
    // as 3, 4 and 5 are for 2..4, changes nothing, and 10 means the end of the list. A delete of
    // 1..9 leaves only entry 0, although its destination 5 lies inside the range.
    const sCase cases[] = {
        {2, 3, 7, DataMoveMove, {0, 1, 4, 5, 6, 2, 3, 7, 8, 9}},
        {6, 7, 2, DataMoveMove, {0, 1, 6, 7, 2, 3, 4, 5, 8, 9}},
        {2, 4, 3, DataMoveMove, same},
        {2, 4, 4, DataMoveMove, same},
        {2, 4, 5, DataMoveMove, same},
        {8, 9, 10, DataMoveMove, same},
        {2, 3, 10, DataMoveMove, {0, 1, 4, 5, 6, 7, 8, 9, 2, 3}},
        {1, 2, 10, DataMoveCopy, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2}},
        {3, 4, 1, DataMoveCopy, {0, 3, 4, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {1, 9, 5, DataMoveDelete, {0}},
        {4, 3, 1, DataMoveMove, same},
        // Nothing is read or written past the list, and entry 0 stays.
        {8, 10, 2, DataMoveCopy, same},
        {0, 2, 5, DataMoveMove, same},
        {2, 3, 11, DataMoveCopy, same},
        {2, 3, 0, DataMoveMove, same},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(Moved(c.first, c.last, c.dest, c.op), c.want) << c.first << ".." << c.last << " to " << c.dest
                                                                << " op " << c.op;
    // A list of entry 0 alone: its ranges run 1 to 0 and change nothing.
    for (int op : {DataMoveMove, DataMoveCopy, DataMoveDelete})
        EXPECT_EQ(Moved(1, 1, 1, op, cVector<int>{0}), std::vector<int>{0}) << op;
}

TEST_F(PaletteOpsTest, AConfirmedMoveReinheritsByNumberEmptiesTheClipboardAndMarksThePalette)
{
    cEdBlock cell;
    cell.graphicNo = 3;
    cell.srcKind = PaletteStage;
    cell.srcIndex = 3;
    cell.m_bbInherit = cInheritFlags(BlockInheritCount);
    // The cell follows stage entry 3 with all flags set, so its graphic shows which entry holds
    // that number.
    cell.m_bbInherit.Fill(1);
    stage.m_BlockLayer.Set(stage.CellIndex(2, 2), cell);
    Choose(1, 9);
    Ops(1).Copy();
    // s6 goes in front of number 2, which pushes s2 to 3. The cell keeps source number 3 and so
    // changes from graphic 3 to 2. This is checked before AfterDataMove is called, so MoveRange
    // itself renews the cell.
    Ops(1).MoveRange(6, 6, 2, DataMoveMove);
    EXPECT_EQ(Names(stage.m_StgBlockList), Expect("s", {0, 1, 6, 2, 3, 4, 5, 7, 8, 9}));
    // The cell follows whatever entry now holds number 3.
    EXPECT_EQ(stage.m_BlockLayer[stage.CellIndex(2, 2)].graphicNo, 2);
    EXPECT_EQ(edit.m_ClipHeld, 0);
    EXPECT_EQ(edit.m_StageModified, 1);
    EXPECT_EQ(edit.m_CommonPaletteModified, 0);

    Ops(1).MoveRange(1, 9, 1, DataMoveDelete);
    EXPECT_EQ(stage.m_StgBlockList.Count(), 1);
    EXPECT_EQ(edit.m_ChosenIndex, 0);
    Ops(1).AfterDataMove();
    // The cell's source is gone with the entries.
    EXPECT_EQ(stage.m_BlockLayer[stage.CellIndex(2, 2)].srcKind, PaletteNone);

    Ops(0, EntryItem).MoveRange(1, 2, 5, DataMoveCopy);
    EXPECT_EQ(common.items.Count(), 12);
    EXPECT_EQ(edit.m_CommonPaletteModified, 1);
}

// Whatever opened it, a menu command that changes a list marks its palette,
// and a cut entry inserted into the other palette marks the one it left;
// cut and copy change nothing.
TEST_F(PaletteOpsTest, EveryChangeOfAListMarksThePalettesItChanged)
{
    struct sCase {
        const char* name;
        int cutFrom;          // -1: nothing held; else the palette a cut takes entry 4 from
        // Lambdas without captures convert to this pointer type, so each row of the table can
        // carry its command.
        bool (*command)(cPaletteOps&);
        int32_t stageMarked, commonMarked;
    } const cases[] = {
        {"paste", -1, [](cPaletteOps& o) { return o.PasteOverChosen(); }, 1, 0},
        {"insert new", -1, [](cPaletteOps& o) { return o.InsertNewBeforeChosen(); }, 1, 0},
        {"delete", -1, [](cPaletteOps& o) { return o.DeleteChosen(); }, 1, 0},
        {"append new", -1, [](cPaletteOps& o) { return o.AppendNew(); }, 1, 0},
        {"insert copied", -1, [](cPaletteOps& o) { return o.InsertCopiedBeforeChosen(); }, 1, 0},
        {"append copied", -1, [](cPaletteOps& o) { return o.AppendCopied(); }, 1, 0},
        {"insert cut here", 1, [](cPaletteOps& o) { return o.InsertCopiedBeforeChosen(); }, 1, 0},
        {"insert cut from common", 0, [](cPaletteOps& o) { return o.InsertCopiedBeforeChosen(); }, 1, 1},
        {"append cut from common", 0, [](cPaletteOps& o) { return o.AppendCopied(); }, 1, 1},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp refills the lists but does not touch edit, so the clipboard of the previous row is
        // cleared separately.
        SetUp();
        edit.ClearClipboard();
        // Rows with -1 copy entry 4 of the stage palette, which gives paste and the copied inserts
        // something to use without a cut.
        const int from = c.cutFrom < 0 ? 1 : c.cutFrom;
        Choose(from, 4);
        ASSERT_TRUE(c.cutFrom < 0 ? Ops(from).Copy() : Ops(from).Cut());
        Choose(1, 2);
        // Zeroed after the preparation, so that only the command under test can set a mark.
        edit.m_StageModified = edit.m_CommonPaletteModified = 0;
        // The command takes a non-const reference, which the temporary returned by Ops cannot bind
        // to.
        cPaletteOps stageOps = Ops(1);
        ASSERT_TRUE(c.command(stageOps));
        EXPECT_EQ(edit.m_StageModified, c.stageMarked);
        EXPECT_EQ(edit.m_CommonPaletteModified, c.commonMarked);
    }
    // The same in the common palette, with the cut from the stage palette.
    SetUp();
    edit.ClearClipboard();
    Choose(1, 4);
    ASSERT_TRUE(Ops(1).Cut());
    edit.m_StageModified = edit.m_CommonPaletteModified = 0;
    // The chosen entry is in the stage palette; the append to the common palette still finishes
    // the cut, so both lists change.
    ASSERT_TRUE(Ops(0, EntryBlock).AppendCopied());
    EXPECT_EQ(edit.m_CommonPaletteModified, 1);
    EXPECT_EQ(edit.m_StageModified, 1) << "the stage palette lost the cut entry";

    edit.m_StageModified = edit.m_CommonPaletteModified = 0;
    Choose(0, 3);
    ASSERT_TRUE(Ops(0).Copy());
    ASSERT_TRUE(Ops(0).Cut());
    EXPECT_EQ(edit.m_StageModified + edit.m_CommonPaletteModified, 0) << "a cut or a copy changes nothing";
}
