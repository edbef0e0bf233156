/*
 * Exercises the model behind entry editing: it takes a record from a map cell, a palette or the
 * default options, lets the caller change a working copy, and stores it on WriteBack. Palette
 * models hold a copy of the whole list, so stepping between entries collects edits there and
 * leaves the palette alone until the write. Storing a palette entry also carries it on to the
 * records that inherit from it. Modified marks, the undo hook and the redraw depend on where the
 * record lives, and a detached model touches none of them.
 */
#include "editor/entries/entryeditmodel.h"

#include "data/datacontext.h"
#include "data/palette.h"
#include "data/prjoption.h"
#include "data/stage.h"
#include "editor/shared/stageedit.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

class EntryEditModelTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_Stage.Reset();
        Fill(m_Stage.m_StgCharaList, "s", 5);
        Fill(m_Common.charas, "c", 4);
        m_DataContext.commonPalette = &m_Common;
        m_Scope = std::make_unique<cDataContextScope>(m_DataContext);
    }
    // Each entry gets one flow, so building a model has no missing flow to add. Entry 0 is named
    // as well, which lets a step that lands on it show up in the name.
    static void Fill(cVector<cEdChara>& list, const char* prefix, int count)
    {
        list.Reset(count);
        for (int i = 0; i < count; ++i) {
            list[i].name = prefix + std::to_string(i);
            list[i].graphicNo = 1;
            list[i].flows.push_back(cEdFlow());
        }
    }
    cEntryEditContext Palette(int stagePalette, int index)
    {
        m_Edit.m_ChosenIndex = index;
        return cEntryEditContext::ForPalette(m_Edit, m_Stage, m_Common, EntryChara, stagePalette, index);
    }
    cEntryEditContext Cell(int cell)
    {
        cEntryEditContext c = cEntryEditContext::ForCell(m_Edit, m_Stage, m_Common, 1, cell);
        // Records the mask and copies the layer at the moment of the call. The copy therefore
        // tells whether the hook ran before or after the cell was written.
        c.pushUndo = [this](int32_t mask) {
            m_Pushed.push_back(mask);
            m_Before = m_Stage.m_CharaLayer;
        };
        return c;
    }
    // A character inheriting its name from an entry of a palette.
    static cEdChara Inheriting(int kind, int index)
    {
        cEdChara c;
        c.graphicNo = 1;
        c.srcKind = static_cast<int8_t>(kind);
        c.srcIndex = static_cast<int16_t>(index);
        // The flags need their size before one is set. Flag 0 covers the group that holds the
        // name, so the tests follow inheritance by comparing names.
        c.m_bbInherit.Resize(CharaInheritCount);
        c.m_bbInherit[0] = 1;
        return c;
    }

    cStageEdit m_Edit;
    cStage m_Stage;
    cPalette m_Common;
    cPrjOption m_Options;
    cDataContext m_DataContext;
    // Members are destroyed in reverse order, so m_Scope goes before the m_DataContext it was
    // built from.
    std::unique_ptr<cDataContextScope> m_Scope;
    std::vector<int32_t> m_Pushed;
    cCellLayer<cEdChara> m_Before;
};

TEST_F(EntryEditModelTest, SteppingWrapsPastTheEndsAndNeverReachesEntryZero)
{
    struct Case {
        int count, from, delta, to;
    };
    // Stepping runs over 1 to count - 1. With 5 entries, going forward from 4 wraps to 1 and back
    // from 1 wraps to 4; a start at 0 goes to either end; with 2 entries the step returns to entry
    // 1.
    const Case cases[] = {
        {5, 4, +1, 1}, {5, 1, -1, 4}, {5, 2, +1, 3}, {5, 0, +1, 1}, {5, 0, -1, 4}, {2, 1, +1, 1}, {2, 1, -1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " " << c.from << " " << c.delta);
        Fill(m_Stage.m_StgCharaList, "s", c.count);
        cEntryEditModel<cEdChara> model(Palette(1, c.from));
        cEdChara working = model.Edited();
        ASSERT_TRUE(model.StepEntry(working, c.delta));
        EXPECT_EQ(model.Index(), c.to);
        EXPECT_EQ(working.name, "s" + std::to_string(c.to));
        EXPECT_EQ(m_Edit.m_ChosenIndex, c.to);
        // The editor's pointer must follow each step and lead into the model's list copy, not into
        // the stage palette.
        EXPECT_EQ(m_Edit.m_pEditChara, &model.ListCopy()[c.to]);
    }
}

TEST_F(EntryEditModelTest, EveryEntryReachedBySteppingIsCommittedByOneWriteBackAndOnlyThen)
{
    cEntryEditModel<cEdChara> model(Palette(1, 3));
    cEdChara working = model.Edited();
    // Each step stores the working copy under the old index and loads the new entry. From 3 the
    // edits give s3*, then s4*, then s1*, and the last step returns to 4 and finds s4* in the list
    // copy.
    for (int step : {+1, +1, -1}) {
        working.name += "*";
        model.StepEntry(working, step);
    }
    // Stepped 3 → 4 → 1 → 4: nothing has reached the stage palette yet.
    EXPECT_EQ(m_Stage.m_StgCharaList[3].name, "s3");
    EXPECT_FALSE(m_Edit.m_StageModified);
    working.name += "!";
    model.WriteBack(working);
    EXPECT_EQ(m_Stage.m_StgCharaList[3].name, "s3*");
    EXPECT_EQ(m_Stage.m_StgCharaList[4].name, "s4*!");
    EXPECT_EQ(m_Stage.m_StgCharaList[1].name, "s1*");
    EXPECT_EQ(m_Stage.m_StgCharaList[2].name, "s2");
    EXPECT_TRUE(m_Edit.m_StageModified);
    EXPECT_FALSE(m_Edit.m_CommonPaletteModified);
}

TEST_F(EntryEditModelTest, MapCellsAndDefaultEntriesDoNotStep)
{
    cEntryEditModel<cEdChara> cell(Cell(3));
    cEdChara working;
    // A cell has no neighbouring entries to step to, so the step is refused; a default entry
    // likewise stands alone.
    EXPECT_FALSE(cell.StepEntry(working, 1));
    cEntryEditModel<cEdChara> def(cEntryEditContext::ForDefault(m_Edit, m_Stage, m_Common, EntryChara, m_Options));
    EXPECT_FALSE(def.StepEntry(working, 1));
}

TEST_F(EntryEditModelTest, ACellIsWrittenAfterItsUndoSnapshotWhichKeepsTheOldRecord)
{
    cEdChara placed;
    placed.graphicNo = 7;
    placed.name = "old";
    m_Stage.m_CharaLayer.Set(3, placed);
    cEntryEditModel<cEdChara> model(Cell(3));
    cEdChara working = model.Edited();
    working.name = "new";
    model.WriteBack(working);
    // One call, with the mask of the character layer alone. Pushing after the write would put the
    // new record into the undo step, and undoing would not bring the old one back.
    ASSERT_EQ(m_Pushed, std::vector<int32_t>{LayerMaskChara});
    EXPECT_EQ(m_Before[3].name, "old");
    EXPECT_EQ(m_Stage.m_CharaLayer[3].name, "new");
    EXPECT_TRUE(m_Edit.m_StageModified);
}

TEST_F(EntryEditModelTest, ACharacterWithoutFlowsGetsAnEmptyFlowInItsOwnRecord)
{
    // A cell that shares its record with a snapshot gets the flow in a
    // record of its own.
    cEdChara placed;
    placed.graphicNo = 7;
    m_Stage.m_CharaLayer.Set(3, placed);
    const cCellLayer<cEdChara> snapshot = m_Stage.m_CharaLayer;
    cEntryEditModel<cEdChara> cell(Cell(3));
    // Building the model is enough to add the flow: no WriteBack follows, yet the stage record and
    // the working copy both have one.
    EXPECT_EQ(m_Stage.m_CharaLayer[3].flows.Count(), 1);
    EXPECT_EQ(snapshot[3].flows.Count(), 0);
    EXPECT_EQ(cell.Edited().flows.Count(), 1);

    m_Stage.m_StgCharaList[2].flows.clear();
    cEntryEditModel<cEdChara> palette(Palette(1, 2));
    EXPECT_EQ(m_Stage.m_StgCharaList[2].flows.Count(), 1);
    EXPECT_EQ(palette.Edited().flows.Count(), 1);

    m_Options.defChara.flows.clear();
    cEntryEditModel<cEdChara> def(cEntryEditContext::ForDefault(m_Edit, m_Stage, m_Common, EntryChara, m_Options));
    EXPECT_EQ(m_Options.defChara.flows.Count(), 1);

    // Blocks have no flows: their list copy is the palette's as it stands.
    m_Stage.m_StgBlockList.Reset(3);
    m_Stage.m_StgBlockList[2].name = "b2";
    m_Stage.m_StgBlockList[2].graphicNo = 9;
    cEntryEditModel<cEdBlock> block(cEntryEditContext::ForPalette(m_Edit, m_Stage, m_Common, EntryBlock, 1, 2));
    ASSERT_EQ(block.ListCopy().Count(), 3);
    EXPECT_EQ(block.Edited().name, "b2");
    EXPECT_EQ(block.Edited().graphicNo, 9);
    EXPECT_TRUE(block.Edited().conditions.empty());
}

// The character flow page on an item command's flows keeps the item's
// context, whose cell or entry names an item: nothing of the characters
// there may be read, given a flow or written.
TEST_F(EntryEditModelTest, ADetachedModelReadsAndWritesNoRecord)
{
    cEdChara placed;
    placed.graphicNo = 7;
    placed.name = "cell";
    m_Stage.m_CharaLayer.Set(3, placed);
    // Without flows, these records would gain one from an attached model, so a detached model that
    // still touched them would be noticed at the end.
    m_Stage.m_StgCharaList[2].flows.clear();
    m_Options.defChara.flows.clear();
    const cEntryEditContext contexts[] = {
        Cell(3), Palette(1, 2), cEntryEditContext::ForDefault(m_Edit, m_Stage, m_Common, EntryChara, m_Options)};
    for (cEntryEditContext context : contexts) {
        context.kind = EntryItem;
        context.detached = true;
        cEntryEditModel<cEdChara> model(context);
        cEdChara working = model.Edited();
        EXPECT_TRUE(working.name.empty()) << context.source;
        EXPECT_TRUE(working.flows.empty()) << context.source;
        working.name = "nested";
        // Refused even for the palette context, which could step if it were attached.
        EXPECT_FALSE(model.StepEntry(working, 1));
        model.WriteBack(working);
        EXPECT_EQ(model.Context().source, context.source);
    }
    EXPECT_EQ(m_Stage.m_CharaLayer[3].name, "cell");
    EXPECT_TRUE(m_Stage.m_CharaLayer[3].flows.empty());
    EXPECT_TRUE(m_Stage.m_StgCharaList[2].flows.empty());
    EXPECT_EQ(m_Stage.m_StgCharaList[2].name, "s2");
    EXPECT_TRUE(m_Options.defChara.flows.empty());
    EXPECT_TRUE(m_Pushed.empty());
    EXPECT_FALSE(m_Edit.m_StageModified);
}

TEST_F(EntryEditModelTest, ACommonEntryWrittenBackReachesTheStageEntriesAndCellsThatInheritIt)
{
    // Two routes lead from common entry 2 to the map: cell 1 inherits it directly, cell 0 through
    // stage entry 1. The stage entry has to be refreshed before the cells, or cell 0 would copy
    // the old name.
    m_Stage.m_StgCharaList[1] = Inheriting(PaletteCommon, 2);
    m_Stage.m_CharaLayer.Set(0, Inheriting(PaletteStage, 1));
    m_Stage.m_CharaLayer.Set(1, Inheriting(PaletteCommon, 2));
    cEntryEditModel<cEdChara> model(Palette(0, 2));
    cEdChara working = model.Edited();
    working.name = "renamed";
    model.WriteBack(working);
    EXPECT_EQ(m_Common.charas[2].name, "renamed");
    EXPECT_EQ(m_Stage.m_StgCharaList[1].name, "renamed");
    EXPECT_EQ(m_Stage.m_CharaLayer[0].name, "renamed");
    EXPECT_EQ(m_Stage.m_CharaLayer[1].name, "renamed");
    EXPECT_TRUE(m_Edit.m_CommonPaletteModified);
    // The mark follows the palette that was edited, even though stage records changed through
    // inheritance.
    EXPECT_FALSE(m_Edit.m_StageModified);
}

TEST_F(EntryEditModelTest, AStageEntryWrittenBackReachesTheCellsThatInheritIt)
{
    m_Stage.m_CharaLayer.Set(5, Inheriting(PaletteStage, 3));
    cEntryEditModel<cEdChara> model(Palette(1, 3));
    cEdChara working = model.Edited();
    working.name = "x";
    model.WriteBack(working);
    EXPECT_EQ(m_Stage.m_CharaLayer[5].name, "x");
}

TEST_F(EntryEditModelTest, ADefaultEntryIsReplacedWithoutAMark)
{
    cEntryEditModel<cEdChara> model(cEntryEditContext::ForDefault(m_Edit, m_Stage, m_Common, EntryChara, m_Options));
    cEdChara working = model.Edited();
    working.hp = 77;
    model.WriteBack(working);
    EXPECT_EQ(m_Options.defChara.hp, 77);
    EXPECT_FALSE(m_Edit.m_StageModified);
    EXPECT_FALSE(m_Edit.m_CommonPaletteModified);
}

// The map shows placed cells and the palette windows the palettes' entries
// (and, through inheritance, the cells); a default entry is drawn nowhere.
// The redraw comes once the record is where it is drawn from.
TEST_F(EntryEditModelTest, AWriteBackAsksForARedrawWhereTheStageShowsTheRecord)
{
    // Cell 3 needs a character to edit. PaletteNone gives it no source, so no inherited name
    // competes with the one being written.
    m_Stage.m_CharaLayer.Set(3, Inheriting(PaletteNone, 0));
    const cEntryEditContext def = cEntryEditContext::ForDefault(m_Edit, m_Stage, m_Common, EntryChara, m_Options);
    struct sCase {
        const char* what;
        cEntryEditContext context;
        bool detached;
        std::function<std::string()> drawnFrom;   // empty: drawn nowhere
    } const cases[] = {
        {"a map cell", Cell(3), false, [this] { return m_Stage.m_CharaLayer[3].name; }},
        {"a stage palette entry", Palette(1, 2), false, [this] { return m_Stage.m_StgCharaList[2].name; }},
        {"a common palette entry", Palette(0, 2), false, [this] { return m_Common.charas[2].name; }},
        {"a default entry", def, false, {}},
        {"an item command's flows", Cell(3), true, {}},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> drawn;
        cEntryEditContext context = c.context;
        context.detached = c.detached;
        // Reads the stored record at the time of the redraw. A redraw sent before the store would
        // note the old name, and a second one would make the list longer than expected.
        context.redraw = [&] { drawn.push_back(c.drawnFrom ? c.drawnFrom() : "?"); };
        cEntryEditModel<cEdChara> model(context);
        cEdChara working = model.Edited();
        // A different name per case keeps a value left by an earlier case from passing.
        working.name = std::string("written as ") + c.what;
        model.WriteBack(working);
        if (c.drawnFrom)
            EXPECT_EQ(drawn, std::vector<std::string>{working.name});
        else
            EXPECT_TRUE(drawn.empty());
    }
}

TEST_F(EntryEditModelTest, NoInheritanceClearsEveryFlagAndATickedBoxBringsTheSourceValues)
{
    cEntryEditModel<cEdChara> model(Palette(1, 1));
    cEdChara working = Inheriting(PaletteCommon, 3);
    working.m_bbInherit.Fill(1);
    working.name = "own";
    // Clearing a box keeps the current values and returns false; ticking one copies the flagged
    // groups from common entry 3 and returns true.
    EXPECT_FALSE(model.InheritBoxClicked(working, false));
    EXPECT_EQ(working.name, "own");
    EXPECT_TRUE(model.InheritBoxClicked(working, true));
    EXPECT_EQ(working.name, "c3");

    working.srcKind = PaletteNone;
    working.name = "own";
    model.SourceKindChosen(working);
    ASSERT_EQ(working.m_bbInherit.Count(), CharaInheritCount);
    for (int i = 0; i < CharaInheritCount; ++i)
        EXPECT_EQ(working.m_bbInherit[i], 0) << i;
    EXPECT_EQ(working.name, "own");
}

TEST_F(EntryEditModelTest, SourceChoicesAndEntryRowsFollowTheEditSource)
{
    cEntryEditModel<cEdChara> stage(Palette(1, 1));
    // A stage entry may inherit from the common palette, a cell from either palette and a common
    // entry from none; a choice that is not offered is an empty string.
    EXPECT_STREQ(stage.SourceChoices()[1], "コモンパレット");
    EXPECT_STREQ(stage.SourceChoices()[2], "");
    cEntryEditModel<cEdChara> cell(Cell(0));
    EXPECT_STREQ(cell.SourceChoices()[2], "ステージパレット");
    cEntryEditModel<cEdChara> common(Palette(0, 1));
    EXPECT_STREQ(common.SourceChoices()[1], "");

    cVector<std::string> rows;
    cell.SourceEntryNames(rows, PaletteCommon);
    // Entry 0 is left out, so four common entries give three rows and row i names entry i + 1.
    ASSERT_EQ(rows.Count(), 3);
    EXPECT_EQ(rows[0], "001 c1");
    cell.SourceEntryNames(rows, PaletteStage);
    ASSERT_EQ(rows.Count(), 4);
    EXPECT_EQ(rows[3], "004 s4");
    cell.SourceEntryNames(rows, PaletteNone);
    EXPECT_TRUE(rows.empty());
}

TEST_F(EntryEditModelTest, SyncPagesCopiesTheEntryIntoEveryOtherPage)
{
    cEntryEditModel<cEdChara> model(Palette(1, 1));
    cEdChara pages[4];
    // The model is handed the addresses of these pages, and SyncPages writes straight into them.
    for (cEdChara& p : pages)
        model.AddWorkingCopy(&p);
    pages[2].name = "from page 3";
    model.SyncPages(pages[2], 2);
    for (const cEdChara& p : pages)
        EXPECT_EQ(p.name, "from page 3");
    // Page 0 is no longer registered and keeps its earlier name, while page 3 still follows.
    model.RemoveWorkingCopy(&pages[0]);
    pages[1].name = "again";
    model.SyncPages(pages[1], 1);
    EXPECT_EQ(pages[0].name, "from page 3");
    EXPECT_EQ(pages[3].name, "again");
}

}

namespace {

// The author picks a palette for a record whose source entry is not one of
// that palette's: the first entry it may inherit from becomes its source
// and brings the flagged groups; a palette with none refuses the choice.
TEST_F(EntryEditModelTest, AChosenPaletteGivesItsFirstInheritableEntryOrIsRefused)
{
    struct Case {
        const char* what;
        int stagePalette;   // -1 a map cell, else the palette of the entry (1 stage)
        int index;          // the entry's own number
        int commonCount, stageCount;
        int before, chosen, srcIndex;
        bool taken;
        int wantIndex;      // the source number afterwards
        const char* name;   // the inherited name, or the record's own
    };
    const Case cases[] = {
        {"past the common list's end", 1, 6, 4, 7, PaletteNone, PaletteCommon, 6, true, 1, "c1"},
        {"at the common list's count", 1, 4, 4, 5, PaletteNone, PaletteCommon, 4, true, 1, "c1"},
        {"inside the list: kept", 1, 3, 4, 5, PaletteNone, PaletteCommon, 2, true, 2, "c2"},
        {"entry 0 is the empty one", -1, 0, 4, 5, PaletteNone, PaletteCommon, 0, true, 1, "c1"},
        {"a negative number", -1, 0, 4, 5, PaletteNone, PaletteCommon, -3, true, 1, "c1"},
        {"a cell to the stage palette", -1, 0, 4, 5, PaletteCommon, PaletteStage, 9, true, 1, "s1"},
        {"never itself", 1, 1, 4, 5, PaletteNone, PaletteStage, 1, true, 2, "s2"},
        {"nothing but entry 0", -1, 0, 1, 5, PaletteNone, PaletteCommon, 3, false, 3, "own"},
        {"an empty list", -1, 0, 0, 5, PaletteStage, PaletteCommon, 3, false, 3, "own"},
        {"nothing but itself", 1, 1, 4, 2, PaletteNone, PaletteStage, 5, false, 5, "own"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both lists are refilled first, since their counts decide which sources exist; a common
        // count of 1 leaves entry 0 alone, which cannot be inherited from.
        Fill(m_Common.charas, "c", c.commonCount);
        Fill(m_Stage.m_StgCharaList, "s", c.stageCount);
        const cEntryEditContext context = c.stagePalette < 0 ? Cell(0) : Palette(c.stagePalette, c.index);
        cEntryEditModel<cEdChara> model(context);
        // The record already carries the chosen kind when the model is asked. The old kind is
        // passed separately so that a refusal can restore it.
        cEdChara working = Inheriting(c.chosen, c.srcIndex);
        working.name = "own";
        EXPECT_EQ(model.SourcePaletteChosen(working, static_cast<int8_t>(c.before)), c.taken);
        EXPECT_EQ(working.srcKind, c.taken ? c.chosen : c.before);
        // A number past the end, 0, a negative one and the entry's own all lead to the first valid
        // entry: for stage entry 1 asking for itself that is 2. A valid number such as 2 stays,
        // and a refusal leaves the number as it was.
        EXPECT_EQ(working.srcIndex, c.wantIndex);
        EXPECT_EQ(working.name, c.name);
        EXPECT_EQ(working.m_bbInherit[0], 1) << "the flags stay";
    }
}

TEST_F(EntryEditModelTest, ChoosingNoPaletteClearsTheFlagsWhateverTheSourceNumber)
{
    cEntryEditModel<cEdChara> model(Palette(1, 1));
    // Number 40 is beyond both lists, but without a palette it does not matter, so the choice is
    // accepted.
    cEdChara working = Inheriting(PaletteNone, 40);
    working.m_bbInherit.Fill(1);
    EXPECT_TRUE(model.SourcePaletteChosen(working, PaletteCommon));
    EXPECT_EQ(working.srcKind, PaletteNone);
    for (int i = 0; i < CharaInheritCount; ++i)
        EXPECT_EQ(working.m_bbInherit[i], 0) << i;
}

}
