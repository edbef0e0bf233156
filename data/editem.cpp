/*
 * Loads, saves, checks and compares item entries, and lets an item take over groups of values from
 * a source entry. The inheritance is driven by a table with one function per flag; ApplyInherit
 * and InheritChanges pass the same table to the shared entry code, so both judge the same groups.
 * In the stream an item is its fields, its cell, its flags and conditions, and then its commands.
 * Loading and SaveAt must keep to that order.
 */
#include "data/editem.h"

namespace {

// One group per inherit flag, in flag order.
const cInheritGroup<cEdItem> ItemInheritTable[ItemInheritCount] = {
    InheritNameGroup<cEdItem>,
    InheritConditionGroup<cEdItem>,
    [](cEdItem& e, const cEdItem& s, bool copy) -> bool { return TakeInherited(e.offsetX, s.offsetX, copy); },
    [](cEdItem& e, const cEdItem& s, bool copy) -> bool { return TakeInherited(e.offsetY, s.offsetY, copy); },
    [](cEdItem& e, const cEdItem& s, bool copy) -> bool {
        // Sheet, number and frame share one flag, since a number means little without its sheet.
        // They are passed as arguments so that all three are taken; joining the calls with ||
        // would stop at the first one that changed. The group stands at index 4, counting from 0,
        // which ItemGraphicInheritFlag relies on.
        return AnyTaken(TakeInherited(e.graphicSheet, s.graphicSheet, copy),
                        TakeInherited(e.graphicNo, s.graphicNo, copy),
                        TakeInherited(e.graphicFrame, s.graphicFrame, copy));
    },
    [](cEdItem& e, const cEdItem& s, bool copy) -> bool { return TakeInherited(e.zOrder, s.zOrder, copy); },
    [](cEdItem& e, const cEdItem& s, bool copy) -> bool { return TakeInherited(e.transparent, s.transparent, copy); },
    [](cEdItem& e, const cEdItem& s, bool copy) -> bool {
        return AnyTaken(TakeInherited(e.markMode, s.markMode, copy),
                        TakeInherited(e.markNo, s.markNo, copy));
    },
    [](cEdItem& e, const cEdItem& s, bool copy) -> bool { return TakeInherited(e.giant, s.giant, copy); },
    [](cEdItem& e, const cEdItem& s, bool copy) -> bool { return TakeInherited(e.takeType, s.takeType, copy); },
    [](cEdItem& e, const cEdItem& s, bool copy) -> bool { return TakeInherited(e.showOverHead, s.showOverHead, copy); },
    [](cEdItem& e, const cEdItem& s, bool copy) -> bool { return TakeInherited(e.sound, s.sound, copy); },
    [](cEdItem& e, const cEdItem& s, bool copy) -> bool { return TakeInheritedList(e.commands, s.commands, copy, cEdCommand::Equals); },
};

}

void cEdItem::RegisterFields(uint32_t version)
{
    ClearFields();
    RegisterFrameFields();
    RegisterShortField(&offsetX);
    RegisterShortField(&offsetY);
    RegisterShortField(&graphicNo);
    RegisterByteField(&graphicSheet);
    RegisterShortField(&graphicFrame);
    RegisterByteField(&zOrder);
    RegisterByteField(&transparent);
    RegisterByteField(&markMode);
    RegisterShortField(&markNo);
    // Written before the take type, though the window shows it after.
    RegisterByteField(&showOverHead);
    RegisterByteField(&takeType);
    RegisterByteField(&giant);
    RegisterShortField(&sound);
}

void cEdItem::SetDefaults()
{
    // Clear runs first, because the non-zero defaults below would otherwise be lost.
    Clear();
    ResetInheritFlags(ItemInheritCount);
    graphicSheet = 2;       // "アイテム"
    // A new item therefore counts as empty until it is given a graphic number, although its sheet
    // is already chosen.
    graphicNo = 0;
    showOverHead = 1;
    // The value is the name index plus one, so 1 is the lowest valid setting; Validate raises 0
    // and negative values to it.
    giant = 1;              // "しない"
    zOrder = 6;
}

bool cEdItem::Load(cInStream& stream)
{
    if (!LoadFields(stream) || !LoadCell(stream) || !LoadFlagsAndConditions(stream) ||
        !LoadRecordVec(stream, commands))
        return false;
    return EndLoad(*this);
}

bool cEdItem::Save(cOutStream& stream)
{
    // Validation can change the record itself, not just the bytes written, for example by
    // resetting a sound outside the database to 0.
    Validate(CurrentDataContext());
    SaveAt(stream, cellX, cellY);
    return true;
}

void cEdItem::SaveAt(cOutStream& stream, int16_t x, int16_t y)
{
    SaveFields(stream);
    // The position comes from the parameters and the record's own cell stays untouched, so a
    // caller can write one record for several cells.
    SaveCell(stream, x, y);
    SaveFlagsAndConditions(stream);
    SaveRecordVec(stream, commands);
}

void cEdItem::Validate(const cDataContext& context)
{
    ValidateSource(EntryItem, context);
    if (giant <= 0)
        giant = 1;
    if (context.OutsideDb(DbSound, sound))
        sound = 0;
    ValidateConditions();
    for (auto& command : commands)
        command.Validate(context);
}

void cEdItem::CheckRefs(const cDataContext& context)
{
    for (auto& command : commands)
        command.CheckRefs(context);
}

bool cEdItem::ApplyInherit(const cDataContext& context)
{
    return ApplyInheritOf(EntryItem, &iPaletteLists::ItemAt, ItemInheritTable, context);
}

bool cEdItem::InheritChanges(const cDataContext& context) const
{
    return InheritChangesOf(EntryItem, &iPaletteLists::ItemAt, ItemInheritTable, context);
}

bool ItemsEqual(const cEdItem& a, const cEdItem& b)
{
    // Two empty items match here even if their sounds or commands differ. When just one is empty
    // this test fails, and the differing graphic numbers then make the field comparison report a
    // difference.
    if (a.graphicNo == 0 && b.graphicNo == 0)
        return true;
    if (!cDataRecord::Equals(a, b) || !cEdEntry::TailsEqual(a, b) || a.commands.Count() != b.commands.Count())
        return false;
    // Commands are compared position by position, so the same commands in another order make the
    // items differ.
    for (int i = 0; i < a.commands.Count(); ++i)
        if (!cEdCommand::Equals(a.commands[i], b.commands[i]))
            return false;
    return true;
}
