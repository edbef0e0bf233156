#pragma once
// Where the documents keep the entries of each kind: the stage palette's
// and the common palette's lists, the stage layer, the default entry of the
// project options, the editing state's record under edit, and the
// inheritance that follows a palette change.
#include "data/palette.h"
#include "data/prjoption.h"
#include "data/stage.h"
#include "editor/shared/stageedit.h"

template <class Entry>
struct sEntryKindOf;

template <>
struct sEntryKindOf<cEdBlock> {
    static constexpr eEntryKind Kind = EntryBlock;
    static cVector<cEdBlock>& StageList(cStage& s) { return s.m_StgBlockList; }
    static cVector<cEdBlock>& CommonList(cPalette& p) { return p.blocks; }
    static cCellLayer<cEdBlock>& Layer(cStage& s) { return s.m_BlockLayer; }
    static cEdBlock& Default(cPrjOption& o) { return o.defBlock; }
    static cEdBlock*& UnderEdit(cStageEdit& e) { return e.m_pEditBlock; }
    static void ReinheritFromStage(cStage& s) { s.ReinheritBlocks(); }
    static void ReinheritFromCommon(cStage& s) { s.CheckBlockRefs(); }
};

template <>
struct sEntryKindOf<cEdChara> {
    static constexpr eEntryKind Kind = EntryChara;
    static cVector<cEdChara>& StageList(cStage& s) { return s.m_StgCharaList; }
    static cVector<cEdChara>& CommonList(cPalette& p) { return p.charas; }
    static cCellLayer<cEdChara>& Layer(cStage& s) { return s.m_CharaLayer; }
    static cEdChara& Default(cPrjOption& o) { return o.defChara; }
    static cEdChara*& UnderEdit(cStageEdit& e) { return e.m_pEditChara; }
    static void ReinheritFromStage(cStage& s) { s.ReinheritCharas(); }
    static void ReinheritFromCommon(cStage& s) { s.CheckCharaRefs(); }
};

template <>
struct sEntryKindOf<cEdItem> {
    static constexpr eEntryKind Kind = EntryItem;
    static cVector<cEdItem>& StageList(cStage& s) { return s.m_StgItemList; }
    static cVector<cEdItem>& CommonList(cPalette& p) { return p.items; }
    static cCellLayer<cEdItem>& Layer(cStage& s) { return s.m_ItemLayer; }
    static cEdItem& Default(cPrjOption& o) { return o.defItem; }
    static cEdItem*& UnderEdit(cStageEdit& e) { return e.m_pEditItem; }
    static void ReinheritFromStage(cStage& s) { s.ReinheritItems(); }
    static void ReinheritFromCommon(cStage& s) { s.CheckItemRefs(); }
};
