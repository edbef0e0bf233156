/*
 * Points an entry at a palette entry to inherit from, or detaches it when the index lies outside
 * that palette's list. The three public functions share one template, which checks the source,
 * sets the source fields and flags together, and then applies the inheritance.
 */
#include "data/setinherit.h"

#include "base/messagebox.h"
#include "data/edblock.h"
#include "data/edchara.h"
#include "data/editem.h"

namespace {

bool SourceOutside(int32_t entryKind, int32_t paletteKind, int16_t index, const cDataContext& context)
{
    if (paletteKind != PaletteCommon && paletteKind != PaletteStage)
        return false;
    const iPaletteLists* palette = context.Palette(paletteKind);
    // Without a palette there is no count to check against, so the source is accepted as given.
    if (!palette)
        return false;
    // An entry kind that names no list has no entries to inherit from.
    const int count = entryKind >= EntryBlock && entryKind <= EntryItem
        ? palette->EntryCount(static_cast<eEntryKind>(entryKind))
        : 0;
    return IndexOutside(index, count);
}

template <class Entry>
void SetInherit(Entry& entry, int32_t entryKind, int32_t paletteKind, int32_t index, const cInheritFlags& flags,
                const cDataContext& context)
{
    // Narrowed before the check, so the value tested is the value stored: 65537 becomes 1 in both
    // places.
    const int16_t sourceIndex = static_cast<int16_t>(index);
    if (SourceOutside(entryKind, paletteKind, sourceIndex, context)) {
        entry.srcKind = PaletteNone;
        entry.srcIndex = 0;
        entry.ClearInheritFlags();
    } else {
        entry.srcKind = static_cast<int8_t>(paletteKind);
        entry.srcIndex = sourceIndex;
        // A length mismatch is only reported; the assignment below still replaces the entry's
        // flags.
        if (entry.m_bbInherit.size() != flags.size())
            ShowDebugBox("lpData->m_bbInherit.size() != DefInheritCheck.size()\nデフォルトの継承設定がおかしい？");
        entry.m_bbInherit = flags;
    }
    // Runs for a dropped source too, and must come last because it works from the fields set
    // above.
    entry.ApplyInherit(context);
}

}

void SetBlockInherit(cEdBlock& entry, int32_t entryKind, int32_t paletteKind, int32_t index,
                     const cInheritFlags& flags, const cDataContext& context)
{
    SetInherit(entry, entryKind, paletteKind, index, flags, context);
}

void SetCharaInherit(cEdChara& entry, int32_t entryKind, int32_t paletteKind, int32_t index,
                     const cInheritFlags& flags, const cDataContext& context)
{
    SetInherit(entry, entryKind, paletteKind, index, flags, context);
}

void SetItemInherit(cEdItem& entry, int32_t entryKind, int32_t paletteKind, int32_t index,
                    const cInheritFlags& flags, const cDataContext& context)
{
    SetInherit(entry, entryKind, paletteKind, index, flags, context);
}
