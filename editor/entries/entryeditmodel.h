#pragma once
// The editing state an entry window shares between its pages: the copy of
// the palette list that the ←/→ buttons step through, the working copies of
// the pages, and the write-back of the edited record by its source. Every
// page of every entry window runs these steps; the pages only bind
// controls to their working copy.
//
// A map cell is reached through its layer each time: a pointer into the
// layer would write into a record that the undo snapshots share.
#include "base/containers.h"
#include "base/strutil.h"
#include "data/entrynames.h"
#include "editor/shared/entryeditcontext.h"
#include "editor/entries/entrykind.h"
#include "ui/dialoghelpers.h"

#include <algorithm>
#include <string>

template <class Entry>
class cEntryEditModel {
public:
    using Kind = sEntryKindOf<Entry>;

    // Copies the palette list of a palette entry. A character without flows
    // gets one empty flow first, in its own record (so also when the window
    // is cancelled).
    explicit cEntryEditModel(const cEntryEditContext& context) : m_Context(context)
    {
        if (m_Context.detached)
            return;
        if constexpr (requires(Entry e) { e.flows; })
            GiveEmptyFlow();
        if (m_Context.IsPaletteEntry()) {
            if (cVector<Entry>* list = PaletteList())
                m_List = *list;
        }
    }
    // The record under edit never points into the list copy once it is gone.
    ~cEntryEditModel()
    {
        if (m_Context.edit && m_List.Count() > 0) {
            Entry*& under = Kind::UnderEdit(*m_Context.edit);
            if (under >= &m_List[0] && under <= &m_List[m_List.Count() - 1])
                under = LiveEntry();
        }
    }
    cEntryEditModel(const cEntryEditModel&) = delete;
    cEntryEditModel& operator=(const cEntryEditModel&) = delete;

    cEntryEditContext& Context() { return m_Context; }
    const cEntryEditContext& Context() const { return m_Context; }
    cVector<Entry>& ListCopy() { return m_List; }
    int32_t Index() const { return m_Context.paletteIndex; }

    // The record the window edits now: the placed record, the list copy's
    // entry at the index, or the default entry.
    Entry Edited() const
    {
        if (m_Context.detached)
            return Entry();
        switch (m_Context.source) {
        case EntrySourceMapCell: {
            const auto& layer = Kind::Layer(*m_Context.stage);
            return layer.IsIndex(m_Context.cellIndex) ? layer[m_Context.cellIndex] : Entry();
        }
        case EntrySourceStagePalette:
        case EntrySourceCommonPalette:
            return m_List.IsIndex(Index()) ? m_List[Index()] : Entry();
        default:
            return m_Context.options ? Kind::Default(*m_Context.options) : Entry();
        }
    }

    // Each page's working copy, in page order; SyncPages copies into them.
    void AddWorkingCopy(Entry* copy) { m_Copies.push_back(copy); }
    void RemoveWorkingCopy(Entry* copy)
    {
        for (int i = 0; i < m_Copies.Count(); ++i)
            if (m_Copies[i] == copy)
                m_Copies[i] = nullptr;
    }
    // Every page but the one at except gets the entry.
    void SyncPages(const Entry& entry, int except)
    {
        for (int i = 0; i < m_Copies.Count(); ++i)
            if (i != except && m_Copies[i] && m_Copies[i] != &entry)
                *m_Copies[i] = entry;
    }

    // The ←/→ buttons: the working copy goes into the list copy, the index
    // moves by delta within 1 .. count - 1 (wrapping), and the working copy
    // becomes the entry there. The palette windows' chosen index follows, so
    // their drawing pattern is rebuilt from the last entry shown. False (and
    // nothing changes) for a record that is not a palette entry.
    bool StepEntry(Entry& working, int delta)
    {
        if (m_Context.detached || !m_Context.IsPaletteEntry() || !m_List.IsIndex(Index()))
            return false;
        m_List[Index()] = working;
        int index = Index();
        AddWrap(&index, delta, 1, m_List.Count() - 1);
        m_Context.paletteIndex = index;
        working = m_List[index];
        if (m_Context.edit) {
            m_Context.edit->m_ChosenIndex = index;
            Kind::UnderEdit(*m_Context.edit) = &m_List[index];
        }
        return true;
    }

    // OK and 適用: the record goes back where it came from. A map cell takes
    // an undo snapshot of its layer first; a palette entry replaces the
    // whole list (every entry stepped to is committed) and the entries that
    // follow that palette inherit again.
    void WriteBack(const Entry& working)
    {
        cEntryEditContext& c = m_Context;
        if (c.detached)
            return;
        switch (c.source) {
        case EntrySourceMapCell: {
            auto& layer = Kind::Layer(*c.stage);
            if (!layer.IsIndex(c.cellIndex))
                return;
            if (c.pushUndo)
                c.pushUndo(c.LayerMask());
            else if (c.edit)
                c.edit->PushSnapshot(c.LayerMask());
            layer.Set(c.cellIndex, working);
            if (c.edit)
                c.edit->m_StageModified = 1;
            if (c.redraw)
                c.redraw();
            break;
        }
        case EntrySourceStagePalette:
        case EntrySourceCommonPalette: {
            if (!m_List.IsIndex(Index()))
                return;
            m_List[Index()] = working;
            *PaletteList() = m_List;
            if (c.source == EntrySourceStagePalette)
                Kind::ReinheritFromStage(*c.stage);
            else
                Kind::ReinheritFromCommon(*c.stage);
            if (c.edit) {
                (c.source == EntrySourceStagePalette ? c.edit->m_StageModified : c.edit->m_CommonPaletteModified) = 1;
                Kind::UnderEdit(*c.edit) = LiveEntry();
            }
            if (c.redraw)
                c.redraw();
            break;
        }
        default:
            if (c.options)
                Kind::Default(*c.options) = working;
            break;
        }
    }

    // ---- inheritance ----

    void ApplyInherit(Entry& working) const { working.ApplyInherit(m_Context.DataContext()); }

    // An inheritance box was clicked: a ticked box brings the source's
    // values at once (true: show the data again); unticking keeps them.
    bool InheritBoxClicked(Entry& working, bool ticked) const
    {
        if (ticked)
            ApplyInherit(working);
        return ticked;
    }

    // The source palette was chosen: "継承しない" clears every inherit flag
    // of the record, the pages' groups too; then the record inherits.
    void SourceKindChosen(Entry& working) const
    {
        if (working.srcKind == PaletteNone)
            working.ClearInheritFlags();
        ApplyInherit(working);
    }

    // The author chose a source palette (kindBefore: what the record had).
    // A palette's list that does not hold the record's source entry gives
    // it the first entry it may inherit from, so that the choice sticks and
    // the author picks the entry next; the loading rule would otherwise
    // drop the source at once. False, with the source as it was, when the
    // palette holds no entry to inherit from.
    bool SourcePaletteChosen(Entry& working, int8_t kindBefore) const
    {
        if (working.srcKind != PaletteNone && !IsSourceEntry(working.srcKind, working.srcIndex)) {
            const int first = FirstSourceEntry(working.srcKind);
            if (first == 0) {
                working.srcKind = kindBefore;
                return false;
            }
            working.srcIndex = static_cast<int16_t>(first);
        }
        SourceKindChosen(working);
        return true;
    }

    // Whether the record may inherit from an entry of a palette: entry 0 is
    // the empty one, and an entry never follows itself.
    bool IsSourceEntry(int srcKind, int index) const
    {
        const cVector<Entry>* list = SourceList(srcKind);
        if (!list || index < 1 || index >= list->Count())
            return false;
        return !IsOwnPalette(srcKind) || index != Index();
    }
    // The first entry of a palette the record may inherit from; 0 for none.
    int FirstSourceEntry(int srcKind) const
    {
        const cVector<Entry>* list = SourceList(srcKind);
        for (int i = 1; list && i < list->Count(); ++i)
            if (IsSourceEntry(srcKind, i))
                return i;
        return 0;
    }
    // What the author is told when a palette holds nothing to inherit from.
    static std::string NoSourceEntryText(int srcKind)
    {
        std::string text;
        FormatString(text, "%sには継承できるデータがありません！\nパレットにデータを作成してから選んでください。",
                     SrcKindNamesPlaced[srcKind == PaletteStage ? PaletteStage : PaletteCommon]);
        return text;
    }

    // The source palettes the record may choose from.
    const char* const* SourceChoices() const
    {
        switch (m_Context.SourceChoiceCount()) {
        case 3:
            return SrcKindNamesPlaced;
        case 2:
            return SrcKindNamesStage;
        default:
            return SrcKindNamesNone;
        }
    }

    // The rows of the source entry combo for a palette kind: entries 1 to
    // the last of that palette's list of this kind, "007 name".
    void SourceEntryNames(cVector<std::string>& out, int srcKind) const
    {
        out.clear();
        const cVector<Entry>* list = SourceList(srcKind);
        if (!list)
            return;
        std::string row;
        for (int i = 1; i < list->Count(); ++i) {
            FormatString(row, "%03d %s", i, (*list)[i].name.c_str());
            out.push_back(row);
        }
    }

private:
    // The list of this kind of a source palette, or null.
    const cVector<Entry>* SourceList(int srcKind) const
    {
        if (srcKind == PaletteCommon && m_Context.common)
            return &Kind::CommonList(*m_Context.common);
        if (srcKind == PaletteStage && m_Context.stage)
            return &Kind::StageList(*m_Context.stage);
        return nullptr;
    }
    // The record is an entry of that source palette itself.
    bool IsOwnPalette(int srcKind) const
    {
        return (srcKind == PaletteStage && m_Context.source == EntrySourceStagePalette) ||
               (srcKind == PaletteCommon && m_Context.source == EntrySourceCommonPalette);
    }

    // The palette's own entry at the index.
    Entry* LiveEntry()
    {
        cVector<Entry>* list = PaletteList();
        return list && list->IsIndex(Index()) ? &(*list)[Index()] : nullptr;
    }

    cVector<Entry>* PaletteList()
    {
        if (m_Context.source == EntrySourceStagePalette && m_Context.stage)
            return &Kind::StageList(*m_Context.stage);
        if (m_Context.source == EntrySourceCommonPalette && m_Context.common)
            return &Kind::CommonList(*m_Context.common);
        return nullptr;
    }

    // The live record itself, never a copy.
    void GiveEmptyFlow()
    {
        cEntryEditContext& c = m_Context;
        switch (c.source) {
        case EntrySourceMapCell: {
            auto& layer = Kind::Layer(*c.stage);
            if (layer.IsIndex(c.cellIndex) && layer[c.cellIndex].flows.empty())
                layer.Edit(c.cellIndex).flows.push_back(cEdFlow());
            break;
        }
        case EntrySourceStagePalette:
        case EntrySourceCommonPalette: {
            cVector<Entry>* list = PaletteList();
            if (list && list->IsIndex(Index()) && (*list)[Index()].flows.empty())
                (*list)[Index()].flows.push_back(cEdFlow());
            break;
        }
        default:
            if (c.options && Kind::Default(*c.options).flows.empty())
                Kind::Default(*c.options).flows.push_back(cEdFlow());
            break;
        }
    }

    cEntryEditContext m_Context;
    cVector<Entry> m_List;
    cVector<Entry*> m_Copies;
};
