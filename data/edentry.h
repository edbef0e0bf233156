#pragma once
// The frame that block, character and item entries share: the cell that
// holds the entry, the inheritance source and the inherit flags, the name
// and the appearance conditions. Entries live in the palettes' lists, in the
// cells of a stage, in the project options and, while edited, as copies in
// the entry windows; every copy is a complete, independent value.
//
// Members are grouped by size rather than in file order (the file order is
// the registration order): a stage holds very many entries.
#include "base/datarecord.h"
#include "data/datacontext.h"
#include "data/edcond.h"
#include "data/inheritflags.h"

#include <cstdint>
#include <string>

// Copies the fields of one inherit group from the source and says whether
// any of them differed; told not to copy, it only says so. Plain fields are
// compared exactly and copied only when they differ. Lists of records are
// compared as the stage compares its cells and copied whenever asked, so that
// a copy never keeps what a looser comparison overlooks.
template <class Entry>
using cInheritGroup = bool (*)(Entry& entry, const Entry& source, bool copy);

class cEdEntry : public cDataRecord {
public:
    // Column and row of the stage cell, as a file holds them. The stage
    // writes each cell's own position whatever its record holds: a record
    // may stand for many cells.
    int16_t cellX = 0;
    int16_t cellY = 0;
    int16_t srcIndex = 0;        // index of the source in the list of the same kind; 0 none
    int8_t srcKind = 0;          // ePaletteKind of the source
    int8_t condJudge = 0;        // CondJudgeNames
    int8_t condLatch = 0;        // once the conditions held, the entry is present from then on
    cInheritFlags m_bbInherit;   // one flag per group of the entry kind's copy table
    std::string name;
    cVector<cEdCond> conditions; // appearance conditions

    // Every inherit flag becomes 0; the vector keeps its length.
    void ClearInheritFlags() { m_bbInherit.Fill(0); }

    // Flag vectors and condition lists equal.
    static bool TailsEqual(const cEdEntry& a, const cEdEntry& b);

protected:
    cEdEntry() = default;

    // The fields every entry registers first: source kind and index, the
    // name, condition combination and latch.
    void RegisterFrameFields();

    // The cell position; the load notes where it lies in the stream.
    bool LoadCell(cInStream& stream);
    static void SaveCell(cOutStream& stream, int16_t x, int16_t y);
    // The flag vector and the condition list, each as a count and its items.
    bool LoadFlagsAndConditions(cInStream& stream);
    void SaveFlagsAndConditions(cOutStream& stream);

    // A source outside its palette's list of this kind is dropped (kind and
    // index 0). Indexes compare unsigned, so a negative one is outside.
    void ValidateSource(eEntryKind kind, const cDataContext& context);
    void ValidateConditions();

    // The palette to copy inherited groups from, or null when nothing is to
    // be copied. A source outside its list sets the kind to 0 (the index
    // stays); a palette the context does not know is left unchecked.
    const iPaletteLists* InheritPalette(eEntryKind kind, const cDataContext& context);
    // The same without dropping the source: outside says that InheritPalette
    // would drop it.
    const iPaletteLists* InheritPalette(eEntryKind kind, const cDataContext& context, bool& outside) const;

    // The source's entry in its palette (cEdBlock: &iPaletteLists::BlockAt).
    template <class Entry>
    using SourceAt = const Entry* (iPaletteLists::*)(int index) const;
    // An entry kind's ApplyInherit: copies the flagged groups of table from
    // the source (a source outside its list is dropped); true when anything
    // changed, the source dropped included.
    template <class Entry, size_t N>
    bool ApplyInheritOf(eEntryKind kind, SourceAt<Entry> at, const cInheritGroup<Entry> (&table)[N],
                        const cDataContext& context);
    // An entry kind's InheritChanges: whether ApplyInheritOf would change it.
    template <class Entry, size_t N>
    bool InheritChangesOf(eEntryKind kind, SourceAt<Entry> at, const cInheritGroup<Entry> (&table)[N],
                          const cDataContext& context) const;

    // Exactly count flags, all 0.
    void ResetInheritFlags(int count)
    {
        m_bbInherit.Resize(0);
        m_bbInherit.Resize(count);
    }

    // The "ショット" sheet gained a graphic at its start in version 219, and
    // 119 is its last graphic.
    static int16_t ShiftShotGraphic(int16_t graphicNo);

    // The end of every entry kind's load, after its own upgrades: the shot
    // sheet's graphic of a file before version 219 moves up, then the
    // flagged groups are inherited and the entry is checked, against the
    // documents of the load under way. Always true.
    template <class Entry>
    static bool EndLoad(Entry& entry);
};

template <class Entry>
bool cEdEntry::EndLoad(Entry& entry)
{
    if (static_cast<uint32_t>(LoadDataVersion) < 219 && entry.graphicSheet == 3)
        entry.graphicNo = ShiftShotGraphic(entry.graphicNo);
    const cDataContext& context = CurrentDataContext();
    entry.ApplyInherit(context);
    entry.Validate(context);
    return true;
}

template <class T>
bool TakeInherited(T& field, const T& from, bool copy)
{
    if (field == from)
        return false;
    if (copy)
        field = from;
    return true;
}

template <class T, class Equal>
bool TakeInheritedList(cVector<T>& field, const cVector<T>& from, bool copy, Equal&& equal)
{
    bool same = field.Count() == from.Count();
    for (int i = 0; same && i < field.Count(); ++i)
        same = equal(*field.PtrAt(i), from.data()[i]);
    if (copy && &field != &from)
        field = from;
    return !same;
}

inline bool TakeInherited(cVector<cEdCond>& field, const cVector<cEdCond>& from, bool copy)
{
    return TakeInheritedList(field, from, copy, CondsEqual);
}

// Whether any of a group's takes differed. Each take is an argument, so
// every one runs and copies its field before the answer; || would stop at
// the first that differed.
template <class... Taken>
bool AnyTaken(Taken... taken)
{
    return (taken || ...);
}

// Runs the group of every flag that is set, in ascending order (flags beyond
// the table have no group); true when any group differed. Without copy the
// entry is only compared.
template <class Entry, size_t N>
bool InheritGroups(Entry& entry, const Entry& source, const cInheritGroup<Entry> (&table)[N], bool copy)
{
    const int count = entry.m_bbInherit.Count() < static_cast<int>(N) ? entry.m_bbInherit.Count() : static_cast<int>(N);
    const uint8_t* flags = entry.m_bbInherit.data();
    bool changed = false;
    for (int i = 0; i < count; ++i)
        if (flags[i])
            changed |= table[i](entry, source, copy);
    return changed;
}

// The groups that every entry kind's table has: the name, and the appearance
// conditions with their rule and latch.
template <class Entry>
bool InheritNameGroup(Entry& entry, const Entry& source, bool copy)
{
    return TakeInherited(entry.name, source.name, copy);
}

template <class Entry>
bool InheritConditionGroup(Entry& entry, const Entry& source, bool copy)
{
    return AnyTaken(TakeInherited(entry.conditions, source.conditions, copy),
                    TakeInherited(entry.condJudge, source.condJudge, copy),
                    TakeInherited(entry.condLatch, source.condLatch, copy));
}

template <class Entry, size_t N>
bool cEdEntry::ApplyInheritOf(eEntryKind kind, SourceAt<Entry> at, const cInheritGroup<Entry> (&table)[N],
                              const cDataContext& context)
{
    const int8_t kindBefore = srcKind;
    const iPaletteLists* palette = InheritPalette(kind, context);
    const bool dropped = srcKind != kindBefore;
    if (!palette)
        return dropped;
    const Entry* source = (palette->*at)(srcIndex);
    return source && InheritGroups(static_cast<Entry&>(*this), *source, table, true);
}

template <class Entry, size_t N>
bool cEdEntry::InheritChangesOf(eEntryKind kind, SourceAt<Entry> at, const cInheritGroup<Entry> (&table)[N],
                                const cDataContext& context) const
{
    bool outside = false;
    const iPaletteLists* palette = InheritPalette(kind, context, outside);
    if (!palette)
        return outside;
    const Entry* source = (palette->*at)(srcIndex);
    // Compared only, never copied into.
    return source && InheritGroups(const_cast<Entry&>(static_cast<const Entry&>(*this)), *source, table, false);
}
