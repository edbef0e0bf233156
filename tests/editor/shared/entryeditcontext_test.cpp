/*
 * Checks the object that tells the entry editing windows what to offer for the entry being edited.
 * A context is built for a map cell, a palette entry or a default entry, or from what the edit
 * state says was opened last. Its answers then depend on that source and the entry kind, on the
 * page and picker state set on it afterwards, and on the edit layer. It also looks up variable
 * names, giving an empty string where there is none.
 */
#include "editor/shared/entryeditcontext.h"

#include "data/gvalinfo.h"
#include "data/palette.h"
#include "data/prjoption.h"
#include "data/stage.h"
#include "editor/shared/stageedit.h"

#include <gtest/gtest.h>

namespace {

// A context keeps pointing at these objects instead of copying them, so they have to outlive the
// contexts a test builds, and a change made to them later shows in the answers.
class EntryEditContextTest : public testing::Test {
protected:
    cStageEdit m_Edit;
    cStage m_Stage;
    cPalette m_Common;
    cPrjOption m_Options;
};

// Each question the pages, the lines and the chooser ask, for each window
// and state they ask it in.
TEST_F(EntryEditContextTest, AnswersByWindowPageAndEditLayer)
{
    struct Case {
        const char* what;
        eEntryKind kind;
        eEntrySource source;
        int page;
        bool picker;
        int layer;
        eSubjectWording wording;
        eCondListPlace place;
        // Expected when DistanceCondOffered is passed false, which gives true just in the rows
        // with edit layer 1; passed true, it has to hold in each row.
        bool distanceOnBlockList;
        eFlowPageMode flowMode;
        // Follows the source: 3 for a map cell, 2 for the stage palette, 1 for the common palette
        // or a default. The combos are enabled just when there is more than one choice.
        int choices;
        bool stepping;
        bool controlType;
        int mask;
    };
    // Rows differ in few values so that a failure points at its cause. Item page 2 and the item
    // picker both land in the nested flow list, but the open picker turns the wording from the
    // hero to the subject itself.
    const Case cases[] = {
        {"block cell", EntryBlock, EntrySourceMapCell, 0, false, 0, SubjectHero, CondListBlock, false,
         FlowPageNested, 3, false, false, LayerMaskBlock},
        {"block on chara layer", EntryBlock, EntrySourceStagePalette, 0, false, 1, SubjectHero, CondListBlock, true,
         FlowPageNested, 2, true, true, LayerMaskBlock},
        {"chara page 1", EntryChara, EntrySourceCommonPalette, 0, false, 1, SubjectSelf, CondListCharaAppear, true,
         FlowPageChara, 1, true, true, LayerMaskChara},
        {"chara page 4", EntryChara, EntrySourceMapCell, 3, false, 1, SubjectSelf, CondListCharaFlow, true,
         FlowPageChara, 3, false, false, LayerMaskChara},
        {"default chara", EntryChara, EntrySourceDefault, 0, false, 0, SubjectSelf, CondListCharaAppear, false,
         FlowPageChara, 1, false, false, LayerMaskChara},
        {"item page 1", EntryItem, EntrySourceStagePalette, 0, false, 2, SubjectHero, CondListItemAppear, false,
         FlowPageNested, 2, true, true, LayerMaskItem},
        {"item page 2", EntryItem, EntrySourceStagePalette, 1, false, 2, SubjectHero, CondListItemNestedFlow, false,
         FlowPageNested, 2, true, true, LayerMaskItem},
        {"item picker", EntryItem, EntrySourceDefault, 1, true, 2, SubjectSelf, CondListItemNestedFlow, false,
         FlowPageNested, 1, false, false, LayerMaskItem},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cEntryEditContext x;
        switch (c.source) {
        case EntrySourceMapCell:
            // The kind is passed as the layer number, and the kind check below confirms that the
            // context derives it back from the layer; 5 is the cell index.
            x = cEntryEditContext::ForCell(m_Edit, m_Stage, m_Common, static_cast<int>(c.kind), 5);
            break;
        case EntrySourceDefault:
            x = cEntryEditContext::ForDefault(m_Edit, m_Stage, m_Common, c.kind, m_Options);
            break;
        default:
            x = cEntryEditContext::ForPalette(m_Edit, m_Stage, m_Common, c.kind,
                                              c.source == EntrySourceStagePalette, 1);
            break;
        }
        // A wrong source or kind would make each answer below meaningless, so these stop the test
        // at once.
        ASSERT_EQ(x.source, c.source);
        ASSERT_EQ(x.kind, c.kind);
        x.currentPage = c.page;
        x.itemPickerOpen = c.picker;
        // Set after the context is built: the distance answer must come from the edit state's
        // present layer, not from one remembered at construction.
        m_Edit.m_EditLayer = c.layer;
        EXPECT_EQ(x.SubjectWording(), c.wording);
        EXPECT_EQ(x.CondListPlace(), c.place);
        EXPECT_EQ(x.DistanceCondOffered(false), c.distanceOnBlockList);
        EXPECT_TRUE(x.DistanceCondOffered(true));
        EXPECT_EQ(x.FlowPageMode(), c.flowMode);
        EXPECT_EQ(x.SourceChoiceCount(), c.choices);
        EXPECT_EQ(x.SourceCombosEnabled(), c.choices > 1);
        EXPECT_EQ(x.ShowsStepping(), c.stepping);
        EXPECT_EQ(x.ControlTypeEditable(), c.controlType);
        EXPECT_EQ(x.LayerMask(), c.mask);
    }
}

TEST_F(EntryEditContextTest, TheEditStateNamesWhatWasOpenedLast)
{
    m_Edit.m_EditSource = EditSourceMapCell;
    m_Edit.m_EditCell = {2, 41};
    cEntryEditContext cell = cEntryEditContext::FromEditState(m_Edit, m_Stage, m_Common, EntryItem, m_Options);
    EXPECT_EQ(cell.source, EntrySourceMapCell);
    EXPECT_EQ(cell.kind, EntryItem);
    EXPECT_EQ(cell.cellLayer, 2);
    EXPECT_EQ(cell.cellIndex, 41);

    // The cell set above stays in the edit state; with this source the index has to come from
    // m_ChosenIndex instead.
    m_Edit.m_EditSource = EditSourceCommonPalette;
    m_Edit.m_ChosenIndex = 4;
    cEntryEditContext common = cEntryEditContext::FromEditState(m_Edit, m_Stage, m_Common, EntryChara, m_Options);
    EXPECT_EQ(common.source, EntrySourceCommonPalette);
    EXPECT_EQ(common.stagePalette, 0);
    EXPECT_EQ(common.paletteIndex, 4);

    m_Edit.m_EditSource = EditSourceDefaultEntry;
    cEntryEditContext def = cEntryEditContext::FromEditState(m_Edit, m_Stage, m_Common, EntryBlock, m_Options);
    EXPECT_EQ(def.options, &m_Options);
}

TEST_F(EntryEditContextTest, TheFlowOperationNoteShowsInCharacterFlowsAndNestedItemFlows)
{
    // The 0 picks the common palette, the 1 its entry.
    cEntryEditContext chara = cEntryEditContext::ForPalette(m_Edit, m_Stage, m_Common, EntryChara, 0, 1);
    cEntryEditContext item = cEntryEditContext::ForPalette(m_Edit, m_Stage, m_Common, EntryItem, 0, 1);
    cEntryEditContext block = cEntryEditContext::ForPalette(m_Edit, m_Stage, m_Common, EntryBlock, 0, 1);
    EXPECT_TRUE(chara.ShowsFlowOperationNote());
    EXPECT_FALSE(item.ShowsFlowOperationNote());
    EXPECT_FALSE(block.ShowsFlowOperationNote());
    cVector<cEdFlow> flows;
    // The list is empty: pointing at a nested flow list is enough to bring up the note, whatever
    // it holds.
    item.nested.flows = &flows;
    EXPECT_TRUE(item.ShowsFlowOperationNote());
}

TEST_F(EntryEditContextTest, VariableNamesAreLookedUpByNumberWithinTheirLists)
{
    cGValInfo vars;
    // Three entries make 0 to 2 the valid numbers, so 3 and -1 below fall just outside and must
    // give an empty string, not read past the list.
    vars.Resize(3);
    vars[2].name = "宝";
    m_Stage.m_VarNameList[254].name = "最後";
    cEntryEditContext c = cEntryEditContext::ForPalette(m_Edit, m_Stage, m_Common, EntryBlock, 1, 1);
    EXPECT_STREQ(c.CommonVarName(2), "");   // no common names given
    c.commonVarNames = &vars;
    EXPECT_STREQ(c.CommonVarName(2), "宝");
    EXPECT_STREQ(c.CommonVarName(3), "");
    EXPECT_STREQ(c.CommonVarName(-1), "");
    EXPECT_STREQ(c.StageVarName(254), "最後");
    EXPECT_STREQ(c.StageVarName(255), "");
    EXPECT_STREQ(c.StageVarName(0), "");
}

}
