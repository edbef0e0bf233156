/*
 * Builds the context of an entry window and answers the window's questions from it. The three For
 * functions fill a common base and add what locates the record, while FromEditState picks one of
 * them from the editing state. The answers are worked out at each call from source, kind,
 * currentPage and the nested flows, so a change to those fields shows in the next answer.
 */
#include "editor/shared/entryeditcontext.h"

#include "data/gvalinfo.h"
#include "data/palette.h"
#include "data/prjoption.h"
#include "data/stage.h"
#include "editor/shared/stageedit.h"

namespace {

// Stores addresses only, so edit, stage and common must outlive the context. Fields not set here
// keep their defaults, such as -1 for the cell.
cEntryEditContext Base(cStageEdit& edit, cStage& stage, cPalette& common, eEntryKind kind, eEntrySource source)
{
    cEntryEditContext c;
    c.edit = &edit;
    c.stage = &stage;
    c.common = &common;
    c.kind = kind;
    c.source = source;
    return c;
}

const char* NameIn(const cVector<cVarName>* names, int32_t number)
{
    // Record 0 is never a variable.
    if (!names || number <= 0 || number >= names->Count())
        return "";
    // Points into the list's own string, so the result holds only until that name or the list
    // changes.
    return (*names)[number].name.c_str();
}

}

cEntryEditContext cEntryEditContext::ForCell(cStageEdit& edit, cStage& stage, cPalette& common, int32_t layer,
                                             int32_t cell)
{
    // The layer alone decides the kind: 1 is a character, 2 an item, and any other value counts as
    // a block.
    const eEntryKind kind = layer == 1 ? EntryChara : layer == 2 ? EntryItem : EntryBlock;
    cEntryEditContext c = Base(edit, stage, common, kind, EntrySourceMapCell);
    c.cellLayer = layer;
    c.cellIndex = cell;
    return c;
}

cEntryEditContext cEntryEditContext::ForPalette(cStageEdit& edit, cStage& stage, cPalette& common,
                                                eEntryKind kind, int32_t stagePalette, int32_t index)
{
    // Any non-zero stagePalette means the stage palette and is stored as 1.
    cEntryEditContext c = Base(edit, stage, common, kind,
                               stagePalette ? EntrySourceStagePalette : EntrySourceCommonPalette);
    c.stagePalette = stagePalette ? 1 : 0;
    c.paletteIndex = index;
    return c;
}

cEntryEditContext cEntryEditContext::ForDefault(cStageEdit& edit, cStage& stage, cPalette& common,
                                                eEntryKind kind, cPrjOption& options)
{
    cEntryEditContext c = Base(edit, stage, common, kind, EntrySourceDefault);
    c.options = &options;
    return c;
}

cEntryEditContext cEntryEditContext::FromEditState(cStageEdit& edit, cStage& stage, cPalette& common,
                                                   eEntryKind kind, cPrjOption& options)
{
    // For a map cell the kind argument is ignored: with m_EditCell.layer 2 the context is an
    // item's even if kind says EntryChara. A source not listed here opens the default entry.
    switch (edit.m_EditSource) {
    case EditSourceMapCell:
        return ForCell(edit, stage, common, edit.m_EditCell.layer, edit.m_EditCell.index);
    case EditSourceStagePalette:
    case EditSourceCommonPalette:
        return ForPalette(edit, stage, common, kind, edit.m_EditSource == EditSourceStagePalette ? 1 : 0,
                          edit.m_ChosenIndex);
    default:
        return ForDefault(edit, stage, common, kind, options);
    }
}

int cEntryEditContext::SourceChoiceCount() const
{
    // A count of 1 also locks the source combos, through SourceCombosEnabled().
    switch (source) {
    case EntrySourceMapCell:
        return 3;
    case EntrySourceStagePalette:
        return 2;
    default:
        return 1;
    }
}

int32_t cEntryEditContext::LayerMask() const
{
    switch (kind) {
    case EntryChara:
        return LayerMaskChara;
    case EntryItem:
        return LayerMaskItem;
    default:
        return LayerMaskBlock;
    }
}

int32_t cEntryEditContext::EditLayer() const
{
    return edit ? edit->m_EditLayer : 0;
}

eSubjectWording cEntryEditContext::SubjectWording() const
{
    switch (kind) {
    case EntryChara:
        return SubjectSelf;
    case EntryItem:
        // The conditions of an item's flow-change flows belong to the
        // character that took the item.
        return currentPage == 1 && itemPickerOpen ? SubjectSelf : SubjectHero;
    default:
        return SubjectHero;
    }
}

eCondListPlace cEntryEditContext::CondListPlace() const
{
    switch (kind) {
    case EntryBlock:
        return CondListBlock;
    case EntryChara:
        // Every character page but the first counts as a flow page, so the answer is right only
        // while the window keeps currentPage up to date.
        return currentPage == 0 ? CondListCharaAppear : CondListCharaFlow;
    case EntryItem:
        return currentPage == 0 ? CondListItemAppear : CondListItemNestedFlow;
    default:
        return CondListNone;
    }
}

bool cEntryEditContext::DistanceCondOffered(bool listAllowsDistance) const
{
    // Tests the map's edit layer, not this window's kind: an item window open while layer 1 is
    // edited offers the condition too.
    return listAllowsDistance || EditLayer() == 1;
}

eFlowPageMode cEntryEditContext::FlowPageMode() const
{
    if (kind == EntryChara)
        return FlowPageChara;
    return FlowPageNested;
}

bool cEntryEditContext::ShowsFlowOperationNote() const
{
    // nested.flows doubles as the sign that an item's flow page is running.
    return kind == EntryChara || (kind == EntryItem && nested.flows != nullptr);
}

const char* cEntryEditContext::CommonVarName(int32_t number) const
{
    return NameIn(commonVarNames, number);
}

const char* cEntryEditContext::StageVarName(int32_t number) const
{
    // Without a stage the null list gives an empty name.
    return NameIn(stage ? &stage->m_VarNameList : nullptr, number);
}

cDataContext cEntryEditContext::DataContext() const
{
    // The stage's context comes first and the palette is set over it, so this window's common
    // palette wins over the one the stage supplied.
    cDataContext c = stage ? stage->Context() : CurrentDataContext();
    if (common)
        c.commonPalette = common;
    return c;
}
