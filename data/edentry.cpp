/*
 * Handles the part of a record that entry kinds share: its registered fields, its stream data
 * outside them, and the lookup of the palette it inherits from. Cell position, flags and
 * conditions bypass field registration, so each load helper must read in the order its save twin
 * writes. Both lookups share one const search, and only the non-const overload changes the entry.
 */
#include "data/edentry.h"

void cEdEntry::RegisterFrameFields()
{
    // Registration order is file order, so reordering these calls would misread existing files.
    RegisterByteField(&srcKind);
    RegisterShortField(&srcIndex);
    RegisterStringField(&name);
    RegisterByteField(&condJudge);
    RegisterByteField(&condLatch);
}

bool cEdEntry::LoadCell(cInStream& stream)
{
    stream.Note();
    return stream.ReadValue(cellX) && stream.ReadValue(cellY);
}

void cEdEntry::SaveCell(cOutStream& stream, int16_t x, int16_t y)
{
    stream.WriteValue(x);
    stream.WriteValue(y);
}

bool cEdEntry::LoadFlagsAndConditions(cInStream& stream)
{
    return m_bbInherit.Load(stream) && LoadRecordVec(stream, conditions);
}

void cEdEntry::SaveFlagsAndConditions(cOutStream& stream)
{
    m_bbInherit.Save(stream);
    SaveRecordVec(stream, conditions);
}

void cEdEntry::ValidateSource(eEntryKind kind, const cDataContext& context)
{
    if (context.OutsidePalette(srcKind, kind, srcIndex)) {
        srcKind = PaletteNone;
        srcIndex = 0;
    }
}

void cEdEntry::ValidateConditions()
{
    for (auto& cond : conditions)
        cond.Validate();
}

const iPaletteLists* cEdEntry::InheritPalette(eEntryKind kind, const cDataContext& context)
{
    bool outside = false;
    const iPaletteLists* palette = InheritPalette(kind, context, outside);
    // ApplyInheritOf detects the drop by comparing srcKind before and after, so this change makes
    // it report true.
    if (outside)
        srcKind = PaletteNone;
    return palette;
}

const iPaletteLists* cEdEntry::InheritPalette(eEntryKind kind, const cDataContext& context, bool& outside) const
{
    outside = false;
    if (srcIndex == 0 || srcKind == PaletteNone)
        return nullptr;
    const iPaletteLists* palette = context.Palette(srcKind);
    if (!palette)
        return nullptr;
    if (IndexOutside(srcIndex, palette->EntryCount(kind))) {
        outside = true;
        return nullptr;
    }
    return palette;
}

bool cEdEntry::TailsEqual(const cEdEntry& a, const cEdEntry& b)
{
    return a.m_bbInherit == b.m_bbInherit && CondListsEqual(a.conditions, b.conditions);
}

int16_t cEdEntry::ShiftShotGraphic(int16_t graphicNo)
{
    // The sum is an int, so 32767 becomes 32768 and is capped instead of wrapping; 118 and 119
    // both give 119.
    const int shifted = graphicNo + 1;
    return static_cast<int16_t>(shifted > 119 ? 119 : shifted);
}
