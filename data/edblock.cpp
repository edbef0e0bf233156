/*
 * Gives block entries their stored form, their clean-up and their inheritance from a source entry.
 * Load takes the registered fields, then the cell, then flags and conditions, and SaveAt writes
 * these parts in the same order. Save validates and then hands over to SaveAt. ApplyInherit and
 * InheritChanges run on one shared table of copy functions, so a group added there serves both the
 * copying and the test for changes.
 */
#include "data/edblock.h"

namespace {

// One group per inherit flag, in flag order.
const cInheritGroup<cEdBlock> BlockInheritTable[BlockInheritCount] = {
    InheritNameGroup<cEdBlock>,
    InheritConditionGroup<cEdBlock>,
    [](cEdBlock& e, const cEdBlock& s, bool copy) -> bool {
        // Index 2 of the table, the position BlockGraphicInheritFlag names. The three calls are
        // arguments of AnyTaken, so all of them run even when the first reports a change; joining
        // them with || would stop the copying early.
        return AnyTaken(TakeInherited(e.graphicSheet, s.graphicSheet, copy),
                        TakeInherited(e.graphicNo, s.graphicNo, copy),
                        TakeInherited(e.graphicFrame, s.graphicFrame, copy));
    },
    [](cEdBlock& e, const cEdBlock& s, bool copy) -> bool { return TakeInherited(e.inFront, s.inFront, copy); },
    [](cEdBlock& e, const cEdBlock& s, bool copy) -> bool { return TakeInherited(e.transparent, s.transparent, copy); },
    [](cEdBlock& e, const cEdBlock& s, bool copy) -> bool {
        return AnyTaken(TakeInherited(e.markMode, s.markMode, copy),
                        TakeInherited(e.markNo, s.markNo, copy));
    },
    [](cEdBlock& e, const cEdBlock& s, bool copy) -> bool { return TakeInherited(e.blockType, s.blockType, copy); },
    [](cEdBlock& e, const cEdBlock& s, bool copy) -> bool { return TakeInherited(e.noEffectFaction, s.noEffectFaction, copy); },
    [](cEdBlock& e, const cEdBlock& s, bool copy) -> bool {
        return AnyTaken(TakeInherited(e.action, s.action, copy),
                        TakeInherited(e.actionValue, s.actionValue, copy));
    },
    [](cEdBlock& e, const cEdBlock& s, bool copy) -> bool {
        return AnyTaken(TakeInherited(e.itemKind, s.itemKind, copy),
                        TakeInherited(e.itemIndex, s.itemIndex, copy));
    },
    [](cEdBlock& e, const cEdBlock& s, bool copy) -> bool { return TakeInherited(e.summonLock, s.summonLock, copy); },
};

}

void cEdBlock::RegisterFields(uint32_t version)
{
    // None of the fields listed here depends on the version.
    ClearFields();
    RegisterFrameFields();
    RegisterShortField(&graphicNo);
    RegisterByteField(&graphicSheet);
    RegisterShortField(&graphicFrame);
    RegisterByteField(&inFront);
    RegisterByteField(&transparent);
    RegisterByteField(&markMode);
    RegisterShortField(&markNo);
    RegisterByteField(&blockType);
    RegisterByteField(&noEffectFaction);
    RegisterByteField(&action);
    RegisterIntField(&actionValue);
    RegisterByteField(&itemKind);
    RegisterShortField(&itemIndex);
    RegisterByteField(&summonLock);
}

void cEdBlock::SetDefaults()
{
    Clear();
    blockType = 1;          // "当たる"
    noEffectFaction = -1;   // "なし"
    graphicNo = 0;
    ResetInheritFlags(BlockInheritCount);
}

bool cEdBlock::Load(cInStream& stream)
{
    if (!LoadFields(stream) || !LoadCell(stream) || !LoadFlagsAndConditions(stream))
        return false;
    return EndLoad(*this);
}

bool cEdBlock::Save(cOutStream& stream)
{
    // Validation works on the entry itself, so saving can change the object in memory as well as
    // the bytes written.
    Validate(CurrentDataContext());
    SaveAt(stream, cellX, cellY);
    return true;
}

void cEdBlock::SaveAt(cOutStream& stream, int16_t x, int16_t y)
{
    SaveFields(stream);
    SaveCell(stream, x, y);
    SaveFlagsAndConditions(stream);
}

void cEdBlock::Validate(const cDataContext& context)
{
    ValidateSource(EntryBlock, context);
    ValidateConditions();
    // An entry fresh from SetDefaults has blockType 1 and graphicNo 0, so validating it before a
    // graphic is set turns blockType to 0.
    if (graphicNo == 0) {
        blockType = 0;
        summonLock = 0;
    }
}

void cEdBlock::CheckItemRef(const cDataContext& context)
{
    // Kind and index form one reference and are reset together, so that no old index is left
    // beside PaletteNone.
    if (context.OutsidePalette(itemKind, EntryItem, itemIndex)) {
        itemKind = PaletteNone;
        itemIndex = 0;
    }
}

bool cEdBlock::ApplyInherit(const cDataContext& context)
{
    return ApplyInheritOf(EntryBlock, &iPaletteLists::BlockAt, BlockInheritTable, context);
}

bool cEdBlock::InheritChanges(const cDataContext& context) const
{
    return InheritChangesOf(EntryBlock, &iPaletteLists::BlockAt, BlockInheritTable, context);
}

bool BlocksEqual(const cEdBlock& a, const cEdBlock& b)
{
    // Tested first, because two empty blocks may still differ in their other fields.
    if (a.graphicNo == 0 && b.graphicNo == 0)
        return true;
    return cDataRecord::Equals(a, b) && cEdBlock::TailsEqual(a, b);
}
