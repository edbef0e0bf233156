#include "data/edblock.h"

namespace {

using cBlockGroupCopy = void (*)(cEdBlock& entry, const cEdBlock& source);

// One copy per inherit flag, in flag order.
const cBlockGroupCopy BlockInheritTable[BlockInheritCount] = {
    [](cEdBlock& e, const cEdBlock& s) { e.name = s.name; },
    [](cEdBlock& e, const cEdBlock& s) {
        e.conditions = s.conditions;
        e.condJudge = s.condJudge;
        e.condLatch = s.condLatch;
    },
    [](cEdBlock& e, const cEdBlock& s) {
        e.graphicSheet = s.graphicSheet;
        e.graphicNo = s.graphicNo;
        e.graphicFrame = s.graphicFrame;
    },
    [](cEdBlock& e, const cEdBlock& s) { e.inFront = s.inFront; },
    [](cEdBlock& e, const cEdBlock& s) { e.transparent = s.transparent; },
    [](cEdBlock& e, const cEdBlock& s) {
        e.markMode = s.markMode;
        e.markNo = s.markNo;
    },
    [](cEdBlock& e, const cEdBlock& s) { e.blockType = s.blockType; },
    [](cEdBlock& e, const cEdBlock& s) { e.noEffectFaction = s.noEffectFaction; },
    [](cEdBlock& e, const cEdBlock& s) {
        e.action = s.action;
        e.actionValue = s.actionValue;
    },
    [](cEdBlock& e, const cEdBlock& s) {
        e.itemKind = s.itemKind;
        e.itemIndex = s.itemIndex;
    },
    [](cEdBlock& e, const cEdBlock& s) { e.summonLock = s.summonLock; },
};

}

void cEdBlock::RegisterFields(uint32_t version)
{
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
    const uint32_t version = static_cast<uint32_t>(LoadDataVersion);
    if (version < 219 && graphicSheet == 3)
        graphicNo = ShiftShotGraphic(graphicNo);
    const cDataContext& context = CurrentDataContext();
    ApplyInherit(context);
    Validate(context);
    return true;
}

bool cEdBlock::Save(cOutStream& stream)
{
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
    if (graphicNo == 0) {
        blockType = 0;
        summonLock = 0;
    }
}

void cEdBlock::CheckItemRef(const cDataContext& context)
{
    if (context.OutsidePalette(itemKind, EntryItem, itemIndex)) {
        itemKind = PaletteNone;
        itemIndex = 0;
    }
}

void cEdBlock::ApplyInherit(const cDataContext& context)
{
    const iPaletteLists* palette = InheritPalette(EntryBlock, context);
    if (!palette)
        return;
    if (const cEdBlock* source = palette->BlockAt(srcIndex))
        CopyInheritedGroups(*this, *source, BlockInheritTable);
}

bool BlocksEqual(const cEdBlock& a, const cEdBlock& b)
{
    if (a.graphicNo == 0 && b.graphicNo == 0)
        return true;
    return cDataRecord::Equals(a, b) && cEdBlock::TailsEqual(a, b);
}
