#include "data/editem.h"

namespace {

using cItemGroupCopy = void (*)(cEdItem& entry, const cEdItem& source);

// One copy per inherit flag, in flag order.
const cItemGroupCopy ItemInheritTable[ItemInheritCount] = {
    [](cEdItem& e, const cEdItem& s) { e.name = s.name; },
    [](cEdItem& e, const cEdItem& s) {
        e.conditions = s.conditions;
        e.condJudge = s.condJudge;
        e.condLatch = s.condLatch;
    },
    [](cEdItem& e, const cEdItem& s) { e.offsetX = s.offsetX; },
    [](cEdItem& e, const cEdItem& s) { e.offsetY = s.offsetY; },
    [](cEdItem& e, const cEdItem& s) {
        e.graphicSheet = s.graphicSheet;
        e.graphicNo = s.graphicNo;
        e.graphicFrame = s.graphicFrame;
    },
    [](cEdItem& e, const cEdItem& s) { e.zOrder = s.zOrder; },
    [](cEdItem& e, const cEdItem& s) { e.transparent = s.transparent; },
    [](cEdItem& e, const cEdItem& s) {
        e.markMode = s.markMode;
        e.markNo = s.markNo;
    },
    [](cEdItem& e, const cEdItem& s) { e.giant = s.giant; },
    [](cEdItem& e, const cEdItem& s) { e.takeType = s.takeType; },
    [](cEdItem& e, const cEdItem& s) { e.showOverHead = s.showOverHead; },
    [](cEdItem& e, const cEdItem& s) { e.sound = s.sound; },
    [](cEdItem& e, const cEdItem& s) { e.commands = s.commands; },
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
    Clear();
    ResetInheritFlags(ItemInheritCount);
    graphicSheet = 2;       // "アイテム"
    graphicNo = 0;
    showOverHead = 1;
    giant = 1;              // "しない"
    zOrder = 6;
}

bool cEdItem::Load(cInStream& stream)
{
    if (!LoadFields(stream) || !LoadCell(stream) || !LoadFlagsAndConditions(stream) ||
        !LoadRecordVec(stream, commands))
        return false;
    const uint32_t version = static_cast<uint32_t>(LoadDataVersion);
    if (version < 219 && graphicSheet == 3)
        graphicNo = ShiftShotGraphic(graphicNo);
    const cDataContext& context = CurrentDataContext();
    ApplyInherit(context);
    Validate(context);
    return true;
}

bool cEdItem::Save(cOutStream& stream)
{
    Validate(CurrentDataContext());
    SaveAt(stream, cellX, cellY);
    return true;
}

void cEdItem::SaveAt(cOutStream& stream, int16_t x, int16_t y)
{
    SaveFields(stream);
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

void cEdItem::ApplyInherit(const cDataContext& context)
{
    const iPaletteLists* palette = InheritPalette(EntryItem, context);
    if (!palette)
        return;
    if (const cEdItem* source = palette->ItemAt(srcIndex))
        CopyInheritedGroups(*this, *source, ItemInheritTable);
}

bool ItemsEqual(const cEdItem& a, const cEdItem& b)
{
    if (a.graphicNo == 0 && b.graphicNo == 0)
        return true;
    if (!cDataRecord::Equals(a, b) || !cEdEntry::TailsEqual(a, b) || a.commands.Count() != b.commands.Count())
        return false;
    for (int i = 0; i < a.commands.Count(); ++i)
        if (!cEdCommand::Equals(a.commands[i], b.commands[i]))
            return false;
    return true;
}
