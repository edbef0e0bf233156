/*
 * Carries out the edits of one palette window on its list, which is the common or the stage
 * palette's list of one entry kind. Visit picks that list and its traits from the kind and the
 * stage flag, so an operation is written once for the three kinds. The chosen entry and the
 * clipboard live in the shared cStageEdit, so an insert or delete must also keep the indexes
 * stored there in step. The popup commands check the choice or the clipboard, change the list,
 * then call Refresh and, where the held copy may be out of date, TakeChosenEntry.
 */
#include "editor/stage/paletteops.h"

#include "data/palette.h"
#include "data/prjoption.h"
#include "data/setinherit.h"
#include "data/stage.h"
#include "editor/stage/moveentries.h"
#include "editor/shared/stageedit.h"

namespace {

// What differs between the three kinds of entry: their lists, the editing
// state's slots for them and the stage's re-application of inheritance.
template <class Entry>
struct sKind;

template <>
struct sKind<cEdBlock> {
    using Entry = cEdBlock;
    static constexpr eEntryKind kind = EntryBlock;
    static cVector<Entry>& CommonList(cPalette& p) { return p.blocks; }
    static cVector<Entry>& StageList(cStage& s) { return s.m_StgBlockList; }
    static cVector<Entry>& Held(cStageEdit& e) { return e.m_HeldBlocks; }
    static boost::shared_ptr<Entry>& Clip(cStageEdit& e) { return e.m_ClipBlock; }
    static Entry*& UnderEdit(cStageEdit& e) { return e.m_pEditBlock; }
    static const Entry& Default(const cPrjOption& o) { return o.defBlock; }
    // Passes no context of its own, so the calls in this class are made while a cOpsContext is in
    // force.
    static void SetInherit(Entry& e, int32_t palette, int32_t index, const cInheritFlags& flags)
    {
        SetBlockInherit(e, kind, palette, index, flags);
    }
    static void CheckRefs(cStage& s) { s.CheckBlockRefs(); }
    static void Reinherit(cStage& s) { s.ReinheritBlocks(); }
};

template <>
struct sKind<cEdChara> {
    using Entry = cEdChara;
    static constexpr eEntryKind kind = EntryChara;
    static cVector<Entry>& CommonList(cPalette& p) { return p.charas; }
    static cVector<Entry>& StageList(cStage& s) { return s.m_StgCharaList; }
    static cVector<Entry>& Held(cStageEdit& e) { return e.m_HeldCharas; }
    static boost::shared_ptr<Entry>& Clip(cStageEdit& e) { return e.m_ClipChara; }
    static Entry*& UnderEdit(cStageEdit& e) { return e.m_pEditChara; }
    static const Entry& Default(const cPrjOption& o) { return o.defChara; }
    static void SetInherit(Entry& e, int32_t palette, int32_t index, const cInheritFlags& flags)
    {
        SetCharaInherit(e, kind, palette, index, flags);
    }
    static void CheckRefs(cStage& s) { s.CheckCharaRefs(); }
    static void Reinherit(cStage& s) { s.ReinheritCharas(); }
};

template <>
struct sKind<cEdItem> {
    using Entry = cEdItem;
    static constexpr eEntryKind kind = EntryItem;
    static cVector<Entry>& CommonList(cPalette& p) { return p.items; }
    static cVector<Entry>& StageList(cStage& s) { return s.m_StgItemList; }
    static cVector<Entry>& Held(cStageEdit& e) { return e.m_HeldItems; }
    static boost::shared_ptr<Entry>& Clip(cStageEdit& e) { return e.m_ClipItem; }
    static Entry*& UnderEdit(cStageEdit& e) { return e.m_pEditItem; }
    static const Entry& Default(const cPrjOption& o) { return o.defItem; }
    static void SetInherit(Entry& e, int32_t palette, int32_t index, const cInheritFlags& flags)
    {
        SetItemInherit(e, kind, palette, index, flags);
    }
    static void CheckRefs(cStage& s) { s.CheckItemRefs(); }
    static void Reinherit(cStage& s) { s.ReinheritItems(); }
};

// Inheritance and reference checks of the operations see these palettes,
// whatever the thread's context names.
class cOpsContext {
public:
    cOpsContext(const cPalette& common, const cStage& stage, const cPrjOption& options)
        : m_Context(Make(common, stage, options)), m_Scope(m_Context)
    {
    }

private:
    static cDataContext Make(const cPalette& common, const cStage& stage, const cPrjOption& options)
    {
        // Starts from the thread's current context and replaces three fields; the others carry
        // over.
        cDataContext c = CurrentDataContext();
        c.commonPalette = &common;
        c.stagePalette = &stage;
        c.options = &options;
        return c;
    }

    cDataContext m_Context;
    // Has to stay below m_Context: members are built in declaration order, and the scope takes the
    // finished context.
    cDataContextScope m_Scope;
};

}

// Reduces the flag to 0 or 1 because it is later compared for equality with m_ChosenPalette and
// m_ClipPalette.
cPaletteOps::cPaletteOps(cStageEdit& edit, cStage& stage, cPalette& common, const cPrjOption& options,
                         int32_t stageFlag, int32_t kind)
    : m_Edit(edit), m_Stage(stage), m_Common(common), m_Options(options), m_StageFlag(stageFlag ? 1 : 0),
      m_Kind(kind)
{
}

// Calls f with the kind's traits and the list this window shows; nothing
// (a default result) for a kind outside 0..2.
template <class F>
auto cPaletteOps::Visit(F&& f) const
{
    using Result = decltype(f(sKind<cEdBlock>(), m_Common.blocks));
    // The block branch fixes the result type, so f must return the same type for the three kinds.
    // For an unknown kind EntryCount is therefore 0, and the index checks in Choose and
    // PrepareEntryEdit fail.
    switch (m_Kind) {
    case EntryBlock:
        return f(sKind<cEdBlock>(), m_StageFlag ? m_Stage.m_StgBlockList : m_Common.blocks);
    case EntryChara:
        return f(sKind<cEdChara>(), m_StageFlag ? m_Stage.m_StgCharaList : m_Common.charas);
    case EntryItem:
        return f(sKind<cEdItem>(), m_StageFlag ? m_Stage.m_StgItemList : m_Common.items);
    default:
        return Result();
    }
}

cPaletteOps cPaletteOps::Counterpart() const
{
    return cPaletteOps(m_Edit, m_Stage, m_Common, m_Options, !m_StageFlag, m_Kind);
}

cVector<cEdBlock>* cPaletteOps::BlockList() const
{
    if (m_Kind != EntryBlock)
        return nullptr;
    return m_StageFlag ? &m_Stage.m_StgBlockList : &m_Common.blocks;
}

cVector<cEdChara>* cPaletteOps::CharaList() const
{
    if (m_Kind != EntryChara)
        return nullptr;
    return m_StageFlag ? &m_Stage.m_StgCharaList : &m_Common.charas;
}

cVector<cEdItem>* cPaletteOps::ItemList() const
{
    if (m_Kind != EntryItem)
        return nullptr;
    return m_StageFlag ? &m_Stage.m_StgItemList : &m_Common.items;
}

int cPaletteOps::EntryCount() const
{
    return Visit([](auto, auto& list) { return list.Count(); });
}

std::string cPaletteOps::EntryName(int index) const
{
    return Visit([&](auto, auto& list) { return list.IsIndex(index) ? list[index].name : std::string(); });
}

bool cPaletteOps::HoldsChosen() const
{
    return m_Edit.m_ChosenPalette == m_StageFlag && m_Edit.m_ChosenIndex != -1;
}

bool cPaletteOps::Choose(int index)
{
    if (IndexOutside(index, EntryCount()))
        return false;
    m_Edit.m_ChosenPalette = m_StageFlag;
    m_Edit.m_ChosenIndex = index;
    TakeChosenEntry();
    return true;
}

void cPaletteOps::TakeChosenEntry()
{
    // Another palette's chosen entry is not this list's to hand over.
    if (!HoldsChosen())
        return;
    cOpsContext context(m_Common, m_Stage, m_Options);
    Visit([&](auto k, auto& list) {
        using K = decltype(k);
        auto& held = K::Held(m_Edit);
        if (held.empty())
            held.Resize(1);
        if (list.empty())
            return;
        // An index past the end, as after the list shrank, falls back to entry 0, which is held as
        // it is, without SetInherit.
        if (IndexOutside(m_Edit.m_ChosenIndex, list.Count())) {
            m_Edit.m_ChosenIndex = 0;
            held[0] = list[0];
        } else {
            const int i = m_Edit.m_ChosenIndex;
            const int situation = m_Edit.m_ChosenPalette ? SituationStagePlaced : SituationCommonPlaced;
            held[0] = list[i];
            // The copy is told to inherit from the entry it came from, index i, under the options'
            // rule for placed entries; the list entry stays unchanged.
            K::SetInherit(held[0], m_Options.SrcKind(situation, K::kind), i,
                          m_Options.InheritCheck(situation, K::kind));
        }
        m_Edit.m_PatternWidth = 1;
        m_Edit.m_PatternHeight = 1;
    });
}

bool cPaletteOps::PrepareEntryEdit(int index)
{
    if (IndexOutside(index, EntryCount()))
        return false;
    m_Edit.m_ChosenPalette = m_StageFlag;
    m_Edit.m_ChosenIndex = index;
    m_Edit.m_PatternWidth = 1;
    m_Edit.m_PatternHeight = 1;
    m_Edit.m_EditSource = m_StageFlag ? EditSourceStagePalette : EditSourceCommonPalette;
    Visit([&](auto k, auto& list) {
        using K = decltype(k);
        auto& held = K::Held(m_Edit);
        if (held.empty())
            held.Resize(1);
        held[0] = list[index];
        // Points at the list element itself, not at the held copy, so it holds only while the list
        // keeps its elements in place.
        K::UnderEdit(m_Edit) = &list[index];
    });
    return true;
}

void cPaletteOps::MarkChanged()
{
    if (m_StageFlag)
        m_Edit.m_StageModified = 1;
    else
        m_Edit.m_CommonPaletteModified = 1;
}

// ---- Clipboard ----

bool cPaletteOps::ClipboardHolds() const
{
    // m_ClipHeld is one flag for the three kinds, so this kind's slot has to be filled as well.
    return m_Edit.m_ClipHeld && Visit([&](auto k, auto&) { return decltype(k)::Clip(m_Edit) != nullptr; });
}

bool cPaletteOps::CopyToClipboard(int index)
{
    return Visit([&](auto k, auto& list) {
        using K = decltype(k);
        if (!list.IsIndex(index))
            return false;
        // A new object of its own, so the clipboard outlasts the removal of the list entry.
        K::Clip(m_Edit) = boost::shared_ptr<typename K::Entry>(new typename K::Entry(list[index]));
        return true;
    });
}

void cPaletteOps::PasteAt(int index)
{
    const bool pasted = Visit([&](auto k, auto& list) {
        using K = decltype(k);
        const auto& clip = K::Clip(m_Edit);
        if (!clip || list.empty())
            return false;
        const int i = IndexOutside(index, list.Count()) ? list.Count() - 1 : index;
        list[i] = *clip;
        // A common entry never inherits; a stage entry may follow the common
        // palette but not its own.
        if (!m_StageFlag || list[i].srcKind == PaletteStage)
            list[i].srcKind = PaletteNone;
        return true;
    });
    if (pasted)
        MarkChanged();
}

void cPaletteOps::InsertNewAt(int index)
{
    cOpsContext context(m_Common, m_Stage, m_Options);
    Visit([&](auto k, auto& list) {
        using K = decltype(k);
        list.InsertAt(index, K::Default(m_Options));
        if (m_StageFlag) {
            // An index outside the list is taken as the last entry, so that the new entry inherits
            // under its own number.
            const int i = IndexOutside(index, list.Count()) ? list.Count() - 1 : index;
            K::SetInherit(list[i], m_Options.SrcKind(SituationStageEntry, K::kind), i,
                          m_Options.InheritCheck(SituationStageEntry, K::kind));
            index = i;
        }
    });
    // Keeps the clipboard's source index on the same entry: a source at 4 becomes 5 after an
    // insert at 4, but stays 4 after one at 6.
    if (m_Edit.m_ClipHeld && m_Edit.m_ClipPalette == m_StageFlag && m_Edit.m_ClipIndex >= index)
        ++m_Edit.m_ClipIndex;
    MarkChanged();
}

void cPaletteOps::InsertCopiedAt(int index)
{
    InsertNewAt(index);
    PasteAt(index);
    // A cut becomes a move here. Within one palette, cutting 5 and inserting at 3 first shifts the
    // source to 6, so entry 6 is deleted; cutting 2 and inserting at 5 leaves the source at 2, and
    // its deletion moves the new entry from 5 to 4.
    if (m_Edit.m_ClipCut) {
        const int source = m_Edit.m_ClipIndex;
        if (m_Edit.m_ClipPalette == m_StageFlag)
            DeleteAt(source);
        else
            Counterpart().DeleteAt(source);
        m_Edit.m_ClipCut = 0;
        m_Edit.m_ClipHeld = 0;
    }
}

void cPaletteOps::DeleteAt(int index)
{
    const bool erased = Visit([&](auto, auto& list) { return list.EraseAt(index) != 0; });
    if (!erased)
        return;
    // A cut entry inserted into the other palette leaves this one here.
    MarkChanged();
    // Deleting the source ends the hold, while a source further down moves up one: 5 becomes 4
    // when 3 is deleted.
    if (m_Edit.m_ClipHeld && m_Edit.m_ClipPalette == m_StageFlag) {
        if (m_Edit.m_ClipIndex == index) {
            m_Edit.m_ClipHeld = 0;
            m_Edit.m_ClipCut = 0;
        } else if (m_Edit.m_ClipIndex > index) {
            --m_Edit.m_ClipIndex;
        }
    }
    // The choice follows in the same way, except that deleting the chosen entry selects entry 0.
    if (m_Edit.m_ChosenIndex >= 1 && m_Edit.m_ChosenPalette == m_StageFlag) {
        if (m_Edit.m_ChosenIndex == index) {
            m_Edit.m_ChosenIndex = 0;
            TakeChosenEntry();
        } else if (m_Edit.m_ChosenIndex > index) {
            --m_Edit.m_ChosenIndex;
            TakeChosenEntry();
        }
    }
}

// ---- Popup commands ----

bool cPaletteOps::ChosenHere() const
{
    // Entry 0 can be chosen but is refused here, which keeps the commands on the chosen entry away
    // from it.
    return HoldsChosen() && m_Edit.m_ChosenIndex >= 1 && m_Edit.m_ChosenIndex < EntryCount();
}

bool cPaletteOps::Cut()
{
    if (!Copy())
        return false;
    // Set after Copy, which clears it. The entry stays in the list until InsertCopiedAt has put
    // the copy in place.
    m_Edit.m_ClipCut = 1;
    return true;
}

bool cPaletteOps::Copy()
{
    if (!ChosenHere() || !CopyToClipboard(m_Edit.m_ChosenIndex))
        return false;
    m_Edit.m_ClipHeld = 1;
    m_Edit.m_ClipCut = 0;
    m_Edit.m_ClipIndex = m_Edit.m_ChosenIndex;
    m_Edit.m_ClipPalette = m_Edit.m_ChosenPalette;
    return true;
}

bool cPaletteOps::PasteOverChosen()
{
    // PasteAt does not delete a source, so a cut is left to the insert commands.
    if (!ChosenHere() || !ClipboardHolds() || m_Edit.m_ClipCut)
        return false;
    PasteAt(m_Edit.m_ChosenIndex);
    Refresh();
    TakeChosenEntry();
    return true;
}

bool cPaletteOps::InsertCopiedBeforeChosen()
{
    if (!ChosenHere() || !ClipboardHolds())
        return false;
    InsertCopiedAt(m_Edit.m_ChosenIndex);
    Refresh();
    // The inserted entry is now the chosen one: it took over the chosen index, and if a cut source
    // before it in the same list was deleted, DeleteAt has already lowered the index to match.
    TakeChosenEntry();
    return true;
}

bool cPaletteOps::InsertNewBeforeChosen()
{
    if (!ChosenHere())
        return false;
    InsertNewAt(m_Edit.m_ChosenIndex);
    Refresh();
    TakeChosenEntry();
    return true;
}

bool cPaletteOps::DeleteChosen()
{
    if (!ChosenHere())
        return false;
    DeleteAt(m_Edit.m_ChosenIndex);
    Refresh();
    TakeChosenEntry();
    return true;
}

bool cPaletteOps::AppendCopied()
{
    if (!ClipboardHolds())
        return false;
    // An index equal to the count appends. The insert moves no existing entry, and DeleteAt renews
    // the choice itself when a cut source goes.
    InsertCopiedAt(EntryCount());
    Refresh();
    return true;
}

bool cPaletteOps::AppendNew()
{
    InsertNewAt(EntryCount());
    Refresh();
    return true;
}

void cPaletteOps::AfterEntryEdit()
{
    ValidateRefs();
    m_Edit.ClearClipboard();
}

// ---- Count and range ----

bool cPaletteOps::SetCount(int32_t value)
{
    if (value < PaletteCountMin || value > PaletteCountMax || m_Kind < EntryBlock || m_Kind > EntryItem)
        return false;
    cOpsContext context(m_Common, m_Stage, m_Options);
    Visit([&](auto k, auto& list) {
        using K = decltype(k);
        const int before = list.Count();
        // Entry 0 comes on top of the count, so a value of 10 gives entries 0 to 10.
        list.Resize(value + 1, K::Default(m_Options));
        if (!m_StageFlag) {
            K::CheckRefs(m_Stage);
            m_Edit.m_CommonPaletteModified = 1;
            return;
        }
        // Runs over added entries alone: growing from 6 to 11 entries covers 6 to 10, and
        // shrinking covers none.
        for (int i = before; i < list.Count(); ++i)
            K::SetInherit(list[i], m_Options.SrcKind(SituationStageEntry, K::kind), i,
                          m_Options.InheritCheck(SituationStageEntry, K::kind));
        K::Reinherit(m_Stage);
        m_Edit.m_StageModified = 1;
    });
    m_Edit.ClearClipboard();
    ValidateRefs();
    // Comes last and also brings this palette's chosen index back to 0 when it lies beyond the new
    // end.
    TakeChosenEntry();
    return true;
}

void cPaletteOps::MoveRange(int32_t first, int32_t last, int32_t dest, int32_t op)
{
    cOpsContext context(m_Common, m_Stage, m_Options);
    Visit([&](auto k, auto& list) {
        using K = decltype(k);
        MoveEntries(list, first, last, dest, op);
        // Falls back to the last entry; if the list was emptied this gives -1, which means no
        // choice. The held copy is renewed later, in AfterDataMove.
        if (HoldsChosen() && IndexOutside(m_Edit.m_ChosenIndex, list.Count()))
            m_Edit.m_ChosenIndex = list.Count() - 1;
        // Runs after the move, since entries may have changed their numbers. A stage list has its
        // inheritance applied again; for a common list the stage's references are checked.
        if (m_StageFlag)
            K::Reinherit(m_Stage);
        else
            K::CheckRefs(m_Stage);
    });
    m_Edit.ClearClipboard();
    MarkChanged();
}

void cPaletteOps::AfterDataMove()
{
    ValidateRefs();
    TakeChosenEntry();
}

// ---- Follow-up ----

void cPaletteOps::Refresh()
{
    cOpsContext context(m_Common, m_Stage, m_Options);
    Visit([&](auto k, auto&) { decltype(k)::CheckRefs(m_Stage); });
    ValidateRefs();
}

void cPaletteOps::ValidateRefs()
{
    // Opened again here because AfterEntryEdit and AfterDataMove call this without a context of
    // their own.
    cOpsContext context(m_Common, m_Stage, m_Options);
    m_Stage.CheckAll(1);
    m_Common.Validate(1);
}
