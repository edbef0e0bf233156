/*
 * Loads, saves and repairs the three entry lists of a palette. A load reads the lists, resets
 * entry 0 of each, clears the inherit flags and then normalises; a save normalises before it
 * writes. Normalising brings short lists up to two entries and validates everything, taking its
 * defaults and the targets of references from a data context.
 */
#include "data/palette.h"

#include "data/projectfolder.h"
#include "data/entrylist.h"
#include "data/prjoption.h"

namespace {

// Entry 0 is the empty entry whatever the file held; its cell and lists stay.
template <class T>
void ResetEmptyEntry(cVector<T>& list)
{
    if (!list.empty())
        list[0].SetDefaults();
}

// Position 0 is kept for the empty entry, so the project's default goes to position 1. Lists that
// already hold two or more entries are left alone.
template <class T>
void FillToTwo(cVector<T>& list, const T& defaultEntry)
{
    if (list.Count() >= 2)
        return;
    list.Resize(2);
    list[1] = defaultEntry;
}

}

const char* cPalette::FilePath()
{
    return ProjectPath(PathCommonPalette);
}

void cPalette::SetDefaults()
{
    Clear();
    blocks.Reset(1);
    charas.Reset(1);
    items.Reset(1);
}

bool cPalette::ReadLists(cInStream& stream)
{
    // The order must match WriteLists. Reading stops at the first list that fails, and the lists
    // read before it keep their new content.
    return LoadEntryList(stream, blocks) && LoadEntryList(stream, charas) && LoadEntryList(stream, items);
}

void cPalette::WriteLists(cOutStream& stream)
{
    SaveRecordVec(stream, blocks);
    SaveRecordVec(stream, charas);
    SaveRecordVec(stream, items);
}

bool cPalette::Load(cInStream& stream)
{
    if (!LoadFields(stream) || !ReadLists(stream))
        return false;
    ResetEmptyEntry(blocks);
    ResetEmptyEntry(charas);
    ResetEmptyEntry(items);
    // Entries of this palette never follow anything once loaded.
    ClearInheritFlags();
    // Last, so that references are checked when all three lists are loaded and entry 0 of each has
    // been reset.
    Normalize(CurrentDataContext());
    return true;
}

bool cPalette::Save(cOutStream& stream)
{
    // Saving can therefore change the palette in memory too, not just the file.
    Normalize(CurrentDataContext());
    SaveFields(stream);
    WriteLists(stream);
    return true;
}

void cPalette::Normalize(const cDataContext& context)
{
    // A context without project options still yields default entries, from the built-in options.
    const cPrjOption& options = context.options ? *context.options : BuiltInPrjOption();
    FillToTwo(blocks, options.defBlock);
    FillToTwo(charas, options.defChara);
    FillToTwo(items, options.defItem);
    // After the filling, so that added entries are validated as well.
    Validate(1, context);
}

void cPalette::Validate(int checkRefs, const cDataContext& context)
{
    // Each entry is validated, then (when asked) its references into the
    // other lists are checked, before the next entry.
    for (auto& block : blocks) {
        // A block's item reference is checked before the items themselves have been validated in
        // this pass.
        block.Validate(context);
        if (checkRefs)
            block.CheckItemRef(context);
    }
    for (auto& chara : charas) {
        chara.Validate(context);
        if (checkRefs)
            chara.CheckRefs(context);
    }
    for (auto& item : items) {
        item.Validate(context);
        if (checkRefs)
            item.CheckRefs(context);
    }
}

void cPalette::ClearInheritFlags()
{
    for (auto& block : blocks)
        block.ClearInheritFlags();
    for (auto& chara : charas)
        chara.ClearInheritFlags();
    for (auto& item : items)
        item.ClearInheritFlags();
}

int cPalette::EntryCount(eEntryKind kind) const
{
    switch (kind) {
    case EntryBlock:
        return blocks.Count();
    case EntryChara:
        return charas.Count();
    case EntryItem:
        return items.Count();
    default:
        return 0;
    }
}

// The pointer leads into the list itself, so do not hold it across an edit that resizes or reloads
// the list. An index outside the list gives null.
const cEdBlock* cPalette::BlockAt(int index) const
{
    return EntryAt(blocks, index);
}

const cEdChara* cPalette::CharaAt(int index) const
{
    return EntryAt(charas, index);
}

const cEdItem* cPalette::ItemAt(int index) const
{
    return EntryAt(items, index);
}
