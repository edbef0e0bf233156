#include "data/stage.h"

#include "base/log.h"
#include "base/messagebox.h"
#include "data/calcpitch.h"
#include "data/entrybytes.h"
#include "data/entrylist.h"
#include "data/palette.h"
#include "data/prjoption.h"
#include "data/setinherit.h"
#include "data/stagerecovery.h"

#include <algorithm>
#include <new>

namespace {

// Sameness of two records of a cell, including what a fill ignores: a
// record changed by a check or by inheritance is told apart from its
// original, so that only changed records stop being shared with the undo
// snapshots.
bool SameBlock(const cEdBlock& a, const cEdBlock& b)
{
    return a.cellX == b.cellX && a.cellY == b.cellY && cDataRecord::Equals(a, b) && cEdEntry::TailsEqual(a, b);
}

bool SameChara(const cEdChara& a, const cEdChara& b)
{
    if (a.cellX != b.cellX || a.cellY != b.cellY || a.heldItem != b.heldItem || !cDataRecord::Equals(a, b) ||
        !cEdEntry::TailsEqual(a, b) || a.flows.Count() != b.flows.Count())
        return false;
    for (int i = 0; i < a.flows.Count(); ++i)
        if (!cEdFlow::Equals(a.flows[i], b.flows[i]))
            return false;
    return true;
}

bool SameItem(const cEdItem& a, const cEdItem& b)
{
    if (a.cellX != b.cellX || a.cellY != b.cellY || !cDataRecord::Equals(a, b) || !cEdEntry::TailsEqual(a, b) ||
        a.commands.Count() != b.commands.Count())
        return false;
    for (int i = 0; i < a.commands.Count(); ++i)
        if (!cEdCommand::Equals(a.commands[i], b.commands[i]))
            return false;
    return true;
}

template <class T>
bool Occupied(const T& entry)
{
    return entry.graphicNo != 0;
}

bool IsPlayer(const cEdChara& c)
{
    return Occupied(c) && c.control == PlayerControl;
}

// What checks and inheritance do to one entry of each kind.
struct cBlockKind {
    using Entry = cEdBlock;
    static bool Same(const cEdBlock& a, const cEdBlock& b) { return SameBlock(a, b); }
    static void CheckRefs(cEdBlock& e, const cDataContext& c) { e.CheckItemRef(c); }
};
struct cCharaKind {
    using Entry = cEdChara;
    static bool Same(const cEdChara& a, const cEdChara& b) { return SameChara(a, b); }
    static void CheckRefs(cEdChara& e, const cDataContext& c) { e.CheckRefs(c); }
};
struct cItemKind {
    using Entry = cEdItem;
    static bool Same(const cEdItem& a, const cEdItem& b) { return SameItem(a, b); }
    static void CheckRefs(cEdItem& e, const cDataContext& c) { e.CheckRefs(c); }
};

// Validation then the reference check, entry by entry.
template <class Kind>
void NormalizeEntry(typename Kind::Entry& e, const cDataContext& context)
{
    e.Validate(context);
    Kind::CheckRefs(e, context);
}

template <class Kind>
void NormalizeList(cVector<typename Kind::Entry>& list, const cDataContext& context)
{
    for (auto& entry : list)
        NormalizeEntry<Kind>(entry, context);
}

template <class Kind>
void NormalizeCells(cCellLayer<typename Kind::Entry>& layer, const cDataContext& context)
{
    layer.UpdateAll([&](typename Kind::Entry& e) { NormalizeEntry<Kind>(e, context); }, Kind::Same);
}

template <class Kind>
void ValidateList(cVector<typename Kind::Entry>& list, const cDataContext& context)
{
    for (auto& entry : list)
        entry.Validate(context);
}

template <class Kind>
void ValidateCells(cCellLayer<typename Kind::Entry>& layer, const cDataContext& context)
{
    layer.UpdateAll([&](typename Kind::Entry& e) { e.Validate(context); }, Kind::Same);
}

template <class Kind>
void CheckListRefs(cVector<typename Kind::Entry>& list, const cDataContext& context)
{
    for (auto& entry : list)
        Kind::CheckRefs(entry, context);
}

template <class Kind>
void CheckCellRefs(cCellLayer<typename Kind::Entry>& layer, const cDataContext& context)
{
    layer.UpdateAll([&](typename Kind::Entry& e) { Kind::CheckRefs(e, context); }, Kind::Same);
}

// Inheritance again of the occupied cells whose source is one of the kinds.
template <class Kind>
void ReinheritCells(cCellLayer<typename Kind::Entry>& layer, bool common, bool stage, const cDataContext& context)
{
    using Entry = typename Kind::Entry;
    if (!common && !stage)
        return;
    layer.Rewrite(
        [&](const Entry& e) {
            return Occupied(e) && ((common && e.srcKind == PaletteCommon) || (stage && e.srcKind == PaletteStage)) &&
                   e.InheritChanges(context);
        },
        [&](Entry& e) { e.ApplyInherit(context); });
}

// A stage-palette list shorter than two entries gets the default entry of
// the project options as entry 1, inheriting as a new stage-palette entry.
template <class T, class SetInherit>
void FillPaletteList(cVector<T>& list, const T& defaultEntry, eEntryKind kind, const cPrjOption& options,
                     SetInherit setInherit, const cDataContext& context)
{
    if (list.Count() >= 2)
        return;
    list.Resize(2);
    list[1] = defaultEntry;
    setInherit(list[1], kind, options.SrcKind(SituationStageEntry, kind), 1,
               options.InheritCheck(SituationStageEntry, kind), context);
}

}

void cStage::Reset()
{
    ResetSettings();
    m_PaletteChanges.MarkAll();
    m_BlockLayer.Clear();
    m_CharaLayer.Clear();
    m_ItemLayer.Clear();
    m_StgBlockList.Reset(1);
    m_StgCharaList.Reset(1);
    m_StgItemList.Reset(1);
    m_BgList.Reset(1);
    m_BgList[0].m_ColourOn = 1;
    SetSize(ScreenCellsX, ScreenCellsY, 0, 0);
    m_VarNameList.Reset(StageVarCount);
}

cDataContext cStage::Context() const
{
    cDataContext context = CurrentDataContext();
    context.stagePalette = this;
    return context;
}

int cStage::EntryCount(eEntryKind kind) const
{
    switch (kind) {
    case EntryBlock:
        return m_StgBlockList.Count();
    case EntryChara:
        return m_StgCharaList.Count();
    case EntryItem:
        return m_StgItemList.Count();
    }
    return 0;
}

const cEdBlock* cStage::BlockAt(int index) const
{
    return EntryAt(m_StgBlockList, index);
}

const cEdChara* cStage::CharaAt(int index) const
{
    return EntryAt(m_StgCharaList, index);
}

const cEdItem* cStage::ItemAt(int index) const
{
    return EntryAt(m_StgItemList, index);
}

// ---- Grid ----

int32_t cStage::SetSize(int32_t width, int32_t height, int32_t anchorRight, int32_t anchorBottom)
{
    DebugLog("SetSize In");
    if (width == 0 || height == 0) {
        ShowDebugBox("SetSize()で 0 を指定しました！");
        return 0;
    }
    if (width < MinStageSide || width > MaxStageSide || height < MinStageSide || height > MaxStageSide) {
        DebugLogF("SetSize()で %d x %d を指定しました！", width, height);
        return 0;
    }

    // The player's record, should its cell be cut.
    int32_t px, py;
    const bool hadPlayer = FindPlayer(px, py);
    const cEdChara player = hadPlayer ? m_CharaLayer[CellIndex(px, py)] : cEdChara();

    // The new layers are built beside the old ones, which they share their
    // records with (nothing is copied), and take their place only once built:
    // a size that cannot be had leaves the stage as it was.
    int32_t pitch, shift;
    CalcPitch(width, pitch, shift);
    const cGridShape old = Grid();
    const cGridShape grid{width, height, shift};
    cCellLayer<cEdBlock> blocks;
    cCellLayer<cEdChara> charas;
    cCellLayer<cEdItem> items;
    try {
        blocks.Reset(pitch * height);
        charas.Reset(pitch * height);
        items.Reset(pitch * height);
        if (!m_BlockLayer.Empty()) {
            // Offsets of the first kept row (column) in the old and in the new grid.
            auto offsets = [](int32_t oldSize, int32_t newSize, int32_t anchor, int32_t& src, int32_t& dst) {
                src = dst = 0;
                if (anchor == 1) {
                    if (newSize > oldSize)
                        dst = newSize - oldSize;
                    else
                        src = oldSize - newSize;
                }
            };
            int32_t srcY, dstY, srcX, dstX;
            offsets(old.height, height, anchorBottom, srcY, dstY);
            offsets(old.width, width, anchorRight, srcX, dstX);
            const int32_t rows = std::min(old.height, height);
            const int32_t columns = std::min(old.width, width);
            for (int32_t i = 0; i < rows; ++i) {
                for (int32_t j = 0; j < columns; ++j) {
                    const int32_t from = old.Index(j + srcX, i + srcY);
                    const int32_t to = grid.Index(j + dstX, i + dstY);
                    blocks.Share(to, m_BlockLayer, from);
                    charas.Share(to, m_CharaLayer, from);
                    items.Share(to, m_ItemLayer, from);
                }
            }
        }
    } catch (const std::bad_alloc&) {
        DebugLogF("SetSize()で %d x %d の領域を確保できませんでした！", width, height);
        return 0;
    }

    m_BlockLayer.Swap(blocks);
    m_CharaLayer.Swap(charas);
    m_ItemLayer.Swap(items);
    m_nWidth = width;
    m_nHeight = height;
    m_WidthPixels = width * CellPixels;
    m_HeightPixels = height * CellPixels;
    m_nPitch = pitch;
    m_nPitchShift = shift;
    if (hadPlayer && !HasPlayer())
        KeepPlayer(player);

    LowerScrollLimits();
    return 1;
}

void cStage::KeepPlayer(const cEdChara& player)
{
    int32_t target = 0;
    bool found = false;
    ForEachCell(Grid(), [&](int32_t index, int32_t, int32_t) {
        if (!found && !Occupied(m_CharaLayer[index])) {
            target = index;
            found = true;
        }
    });
    m_CharaLayer.Set(target, player);
}

bool cStage::FindPlayer(int32_t& x, int32_t& y) const
{
    x = y = -1;
    if (m_CharaLayer.Empty())
        return false;
    for (int32_t row = 0; row < m_nHeight; ++row)
        for (int32_t column = 0; column < m_nWidth; ++column)
            if (IsPlayer(m_CharaLayer[CellIndex(column, row)])) {
                x = column;
                y = row;
                return true;
            }
    return false;
}

bool cStage::HasPlayer() const
{
    int32_t x, y;
    return FindPlayer(x, y);
}

void cStage::ReadyToPlace(cEdChara& entry)
{
    if (entry.m_bbInherit.Count() > 1)
        entry.m_bbInherit[1] = 0;
}

void cStage::PlaceChara(int32_t index, cEdChara& entry)
{
    ReadyToPlace(entry);
    PlaceChara(index, cCellLayer<cEdChara>::Record(entry));
}

void cStage::PlaceChara(int32_t index, const cCellLayer<cEdChara>::Record& record)
{
    if (!record.Held())
        return;
    const bool currentIsPlayer = m_CharaLayer.IsIndex(index) && IsPlayer(m_CharaLayer[index]);
    const bool newIsPlayer = IsPlayer(record.Value());
    if (currentIsPlayer && newIsPlayer) {
        m_CharaLayer.SetRecord(index, record);
        return;
    }
    if (currentIsPlayer) {
        // The player moves out of the way, to the first free cell.
        int32_t target = -1;
        ForEachCell(Grid(), [&](int32_t i, int32_t, int32_t) {
            if (target < 0 && i != index && !Occupied(m_CharaLayer[i]))
                target = i;
        });
        m_CharaLayer.Share(target < 0 ? 0 : target, m_CharaLayer, index);
    }
    if (newIsPlayer) {
        // The earlier player becomes the empty entry.
        int32_t x, y;
        if (FindPlayer(x, y))
            m_CharaLayer.Set(CellIndex(x, y), m_StgCharaList.empty() ? cEdChara() : m_StgCharaList[0]);
    }
    m_CharaLayer.SetRecord(index, record);
}

void cStage::KeepOnePlayer()
{
    // A run of cells holding one record is looked at once: a filled layer
    // is a few records.
    std::vector<int32_t> players;
    const cGridShape grid = Grid();
    m_CharaLayer.ForEachRecordRun([&](int32_t index, int32_t count, const cEdChara& c) {
        if (!IsPlayer(c))
            return;
        for (int32_t i = index; i < index + count; ++i)
            if (grid.IsCell(i))
                players.push_back(i);
    });
    for (size_t i = 0; i + 1 < players.size(); ++i) {
        cEdChara& c = m_CharaLayer.Edit(players[i]);
        c.SetDefaults();
        c.graphicNo = 0;
    }
}

bool cStage::IsPlayerEntry(const cEdChara& entry)
{
    return IsPlayer(entry);
}

bool cStage::HasPlayerIn(int32_t index, int32_t count) const
{
    const cEdChara* previous = nullptr;
    for (int32_t i = index; i < index + count; ++i) {
        if (!m_CharaLayer.IsIndex(i))
            return false;
        const cEdChara& c = m_CharaLayer[i];
        if (&c != previous && IsPlayer(c))
            return true;
        previous = &c;
    }
    return false;
}

// ---- Checks ----

void cStage::Normalize()
{
    m_PaletteChanges.MarkAll();
    const cDataContext context = Context();
    NormalizeIn(context);
}

void cStage::NormalizeIn(const cDataContext& context)
{
    NormalizeHead(context);
    NormalizeCells<cBlockKind>(m_BlockLayer, context);
    NormalizeCells<cCharaKind>(m_CharaLayer, context);
    NormalizeCells<cItemKind>(m_ItemLayer, context);
}

void cStage::NormalizeHead(const cDataContext& context)
{
    LowerScrollLimits();
    SetHitLevel(m_HitLevel);
    if (context.OutsideDb(DbBgm, m_Music))
        m_Music = 0;

    const cPrjOption& options = context.options ? *context.options : BuiltInPrjOption();
    FillPaletteList(m_StgBlockList, options.defBlock, EntryBlock, options, SetBlockInherit, context);
    FillPaletteList(m_StgCharaList, options.defChara, EntryChara, options, SetCharaInherit, context);
    FillPaletteList(m_StgItemList, options.defItem, EntryItem, options, SetItemInherit, context);

    // The palette's entries, each validated and then checked; the cells follow.
    NormalizeList<cBlockKind>(m_StgBlockList, context);
    NormalizeList<cCharaKind>(m_StgCharaList, context);
    NormalizeList<cItemKind>(m_StgItemList, context);
}

void cStage::CheckAll(int32_t withRefs)
{
    // The palette's lists, then the layers: every validation first, then
    // every reference check.
    m_PaletteChanges.MarkAll();
    const cDataContext context = Context();
    ValidateList<cBlockKind>(m_StgBlockList, context);
    ValidateList<cCharaKind>(m_StgCharaList, context);
    ValidateList<cItemKind>(m_StgItemList, context);
    ValidateCells<cBlockKind>(m_BlockLayer, context);
    ValidateCells<cCharaKind>(m_CharaLayer, context);
    ValidateCells<cItemKind>(m_ItemLayer, context);
    if (!withRefs)
        return;
    CheckListRefs<cBlockKind>(m_StgBlockList, context);
    CheckListRefs<cCharaKind>(m_StgCharaList, context);
    CheckListRefs<cItemKind>(m_StgItemList, context);
    CheckCellRefs<cBlockKind>(m_BlockLayer, context);
    CheckCellRefs<cCharaKind>(m_CharaLayer, context);
    CheckCellRefs<cItemKind>(m_ItemLayer, context);
}

namespace {

// The stage palette's entries that follow the common palette, then every
// cell that follows either palette (a cell depends on the palettes only, so
// one walk does both kinds).
template <class Kind>
void CheckRefsOf(cVector<typename Kind::Entry>& list, cCellLayer<typename Kind::Entry>& layer,
                 const cDataContext& context)
{
    for (auto& entry : list)
        if (Occupied(entry) && entry.srcKind == PaletteCommon)
            entry.ApplyInherit(context);
    ReinheritCells<Kind>(layer, true, true, context);
}

}

void cStage::CheckBlockRefs()
{
    m_PaletteChanges.Mark(PaletteCommon, EntryBlock);
    m_PaletteChanges.Mark(PaletteStage, EntryBlock);
    CheckRefsOf<cBlockKind>(m_StgBlockList, m_BlockLayer, Context());
}

void cStage::CheckCharaRefs()
{
    m_PaletteChanges.Mark(PaletteCommon, EntryChara);
    m_PaletteChanges.Mark(PaletteStage, EntryChara);
    CheckRefsOf<cCharaKind>(m_StgCharaList, m_CharaLayer, Context());
}

void cStage::CheckItemRefs()
{
    m_PaletteChanges.Mark(PaletteCommon, EntryItem);
    m_PaletteChanges.Mark(PaletteStage, EntryItem);
    CheckRefsOf<cItemKind>(m_StgItemList, m_ItemLayer, Context());
}

void cStage::ReinheritBlocks()
{
    m_PaletteChanges.Mark(PaletteStage, EntryBlock);
    ReinheritCells<cBlockKind>(m_BlockLayer, false, true, Context());
}

void cStage::ReinheritCharas()
{
    m_PaletteChanges.Mark(PaletteStage, EntryChara);
    ReinheritCells<cCharaKind>(m_CharaLayer, false, true, Context());
}

void cStage::ReinheritItems()
{
    m_PaletteChanges.Mark(PaletteStage, EntryItem);
    ReinheritCells<cItemKind>(m_ItemLayer, false, true, Context());
}

void cStage::ReinheritLayers(int32_t layerMask)
{
    const cDataContext context = Context();
    if (layerMask & 1)
        ReinheritCells<cBlockKind>(m_BlockLayer, true, true, context);
    if (layerMask & 2)
        ReinheritCells<cCharaKind>(m_CharaLayer, true, true, context);
    if (layerMask & 4)
        ReinheritCells<cItemKind>(m_ItemLayer, true, true, context);
}

void cStage::ReinheritLayers(int32_t layerMask, uint64_t since)
{
    const cPaletteChanges& changes = m_PaletteChanges;
    auto changed = [&](int32_t palette, eEntryKind kind) { return changes.ChangedSince(palette, kind, since); };
    const cDataContext context = Context();
    if (layerMask & 1)
        ReinheritCells<cBlockKind>(m_BlockLayer, changed(PaletteCommon, EntryBlock), changed(PaletteStage, EntryBlock),
                                   context);
    if (layerMask & 2)
        ReinheritCells<cCharaKind>(m_CharaLayer, changed(PaletteCommon, EntryChara), changed(PaletteStage, EntryChara),
                                   context);
    if (layerMask & 4)
        ReinheritCells<cItemKind>(m_ItemLayer, changed(PaletteCommon, EntryItem), changed(PaletteStage, EntryItem),
                                  context);
}

uint64_t cStage::LayerBytes() const
{
    auto heap = [](const auto& entry) { return EntryHeapBytes(entry); };
    return m_BlockLayer.HeldBytes(heap) + m_CharaLayer.HeldBytes(heap) + m_ItemLayer.HeldBytes(heap);
}

// ---- File ----

bool cStage::ReadPaletteLists(cInStream& stream)
{
    return LoadEntryList(stream, m_StgBlockList) && LoadEntryList(stream, m_StgCharaList) &&
           LoadEntryList(stream, m_StgItemList);
}

void cStage::WritePaletteLists(cOutStream& stream)
{
    SaveRecordVec(stream, m_StgBlockList);
    SaveRecordVec(stream, m_StgCharaList);
    SaveRecordVec(stream, m_StgItemList);
}

bool cStage::Load(cInStream& stream)
{
    const uint32_t version = static_cast<uint32_t>(LoadDataVersion);
    // The entries of the file check and inherit against the palette being read.
    const cDataContext context = Context();
    cDataContextScope scope(context);
    bool normalizedCells = false;
    if (!LoadPayload(stream, version, context, normalizedCells)) {
        stream.Fail();
        return false;
    }
    UpgradeSettings(version);
    if (!normalizedCells) {
        NormalizeIn(context);
        return true;
    }
    NormalizeHead(context);
    m_BlockLayer.UpdateEmpty([&](cEdBlock& e) { NormalizeEntry<cBlockKind>(e, context); }, SameBlock);
    m_CharaLayer.UpdateEmpty([&](cEdChara& e) { NormalizeEntry<cCharaKind>(e, context); }, SameChara);
    m_ItemLayer.UpdateEmpty([&](cEdItem& e) { NormalizeEntry<cItemKind>(e, context); }, SameItem);
    return true;
}

bool cStage::LoadPayload(cInStream& stream, uint32_t version, const cDataContext& context, bool& normalizedCells)
{
    if (!LoadSettings(stream))
        return false;
    // A size no stage can have is a damaged file, not a size to refuse later.
    if (m_nWidth < MinStageSide || m_nWidth > MaxStageSide || m_nHeight < MinStageSide || m_nHeight > MaxStageSide)
        return false;
    if (!ReadPaletteLists(stream))
        return false;
    // Entry 0 is the empty entry whatever the file held (a list the file
    // left empty is filled by the normalisation).
    if (!m_StgBlockList.empty())
        m_StgBlockList[0].SetDefaults();
    if (!m_StgCharaList.empty())
        m_StgCharaList[0].SetDefaults();
    if (!m_StgItemList.empty())
        m_StgItemList[0].SetDefaults();

    m_BlockLayer.Clear();
    m_CharaLayer.Clear();
    m_ItemLayer.Clear();
    SetSize(m_nWidth, m_nHeight, 0, 0);
    // The normalisation after the load checks every cell against the lists
    // as they are then. Unless it is to fill a list (which changes what lies
    // outside it), a record is checked as soon as it is read, while it is at
    // hand, and only the empty cells are left for afterwards. An entry's load
    // ends in its validation, which a second time changes nothing: only the
    // reference check is left to do.
    normalizedCells = m_StgBlockList.Count() >= 2 && m_StgCharaList.Count() >= 2 && m_StgItemList.Count() >= 2;
    const bool check = normalizedCells;
    const cGridShape grid = Grid();
    if (!LoadSparseLayer(stream, m_BlockLayer, grid,
                         [&](cEdBlock& e) {
                             if (check)
                                 cBlockKind::CheckRefs(e, context);
                         }) ||
        !LoadSparseLayer(stream, m_CharaLayer, grid,
                         [&](cEdChara& e) {
                             if (check)
                                 cCharaKind::CheckRefs(e, context);
                         }) ||
        !LoadSparseLayer(stream, m_ItemLayer, grid, [&](cEdItem& e) {
            if (check)
                cItemKind::CheckRefs(e, context);
        }))
        return false;

    if (!LoadRecordVec(stream, m_BgList) || !LoadRecordVec(stream, m_VarNameList))
        return false;
    // The marker is read but not examined: a missing one was dealt with before
    // the load (the recovery), and a file whose data is complete without it
    // is read as it is.
    int32_t marker;
    if (version >= 173 && stream.Remaining() >= 4)
        stream.ReadInt32(marker);
    return true;
}

bool cStage::Save(cOutStream& stream)
{
    const cDataContext context = Context();
    cDataContextScope scope(context);
    NormalizeHead(context);
    SavePayload(stream, context);
    return true;
}

namespace {

// What a save does to the record of a cell before it is written, in the
// order of the steps of the whole save: the check of the normalisation, then
// for an occupied entry the inheritance and the validation of its write.
template <class Kind>
void PrepareCell(typename Kind::Entry& e, const cDataContext& context)
{
    NormalizeEntry<Kind>(e, context);
    if (!Occupied(e))
        return;
    if (e.srcKind == PaletteCommon || e.srcKind == PaletteStage)
        e.ApplyInherit(context);
    if (Occupied(e))
        e.Validate(context);
}

// Writing changes no value of a prepared record (its sub-records validate
// again, to the same values); Save is not const only because a record binds
// its field layout as it writes.
template <class T>
T& ForWriting(const T& record)
{
    return const_cast<T&>(record);
}

}

void cStage::SavePayload(cOutStream& stream, const cDataContext& context)
{
    SaveSettings(stream);
    WritePaletteLists(stream);

    // Each layer is walked once: every record is prepared (once however many
    // cells share it), counted and written with its cell's position; the
    // records keep no position or held item of their own, so the cells that
    // share one, and the undo snapshots, go on sharing it.
    const cGridShape grid = Grid();
    {
        cCellLayer<cEdBlock>::cWalkMemo memo;
        auto prepare = [&](cEdBlock& e) { PrepareCell<cBlockKind>(e, context); };
        SaveSparseLayer(
            stream, m_BlockLayer, grid,
            [&](int32_t index) -> const cEdBlock& { return m_BlockLayer.UpdateOnce(index, prepare, SameBlock, memo); },
            Occupied<cEdBlock>,
            [&](const cEdBlock& e, int32_t, int32_t x, int32_t y) {
                ForWriting(e).SaveAt(stream, static_cast<int16_t>(x), static_cast<int16_t>(y));
            });
    }

    // The held item of a character is the position of the item in its cell
    // among the item cells written after the characters: the item layer is
    // prepared and counted alongside the character layer, up to the cell
    // being written.
    cCellLayer<cEdItem>::cWalkMemo itemMemo;
    auto prepareItem = [&](cEdItem& e) { PrepareCell<cItemKind>(e, context); };
    int32_t itemCursor = 0;     // the next item cell to prepare
    int32_t itemsThrough = 0;   // occupied item cells before the cursor
    bool itemHere = false;      // the item cell before the cursor is occupied
    auto prepareItemsThrough = [&](int32_t index) {
        for (; itemCursor <= index && itemCursor < m_ItemLayer.Count(); ++itemCursor) {
            const cEdItem& item = m_ItemLayer.UpdateOnce(itemCursor, prepareItem, SameItem, itemMemo);
            itemHere = grid.IsCell(itemCursor) && Occupied(item);
            itemsThrough += itemHere ? 1 : 0;
        }
    };
    {
        cCellLayer<cEdChara>::cWalkMemo memo;
        auto prepare = [&](cEdChara& e) { PrepareCell<cCharaKind>(e, context); };
        SaveSparseLayer(
            stream, m_CharaLayer, grid,
            [&](int32_t index) -> const cEdChara& {
                prepareItemsThrough(index);
                return m_CharaLayer.UpdateOnce(index, prepare, SameChara, memo);
            },
            Occupied<cEdChara>,
            [&](const cEdChara& e, int32_t, int32_t x, int32_t y) {
                const bool holds = e.control == 1 && e.holdsItem && itemHere;
                ForWriting(e).SaveAt(stream, static_cast<int16_t>(x), static_cast<int16_t>(y),
                                     holds ? itemsThrough - 1 : -1);
            });
    }
    prepareItemsThrough(m_ItemLayer.Count() - 1);

    SaveSparseLayer(
        stream, m_ItemLayer, grid, [&](int32_t index) -> const cEdItem& { return m_ItemLayer.ReadAhead(index); },
        Occupied<cEdItem>,
        [&](const cEdItem& e, int32_t, int32_t x, int32_t y) {
            ForWriting(e).SaveAt(stream, static_cast<int16_t>(x), static_cast<int16_t>(y));
        });

    SaveRecordVec(stream, m_BgList);
    SaveRecordVec(stream, m_VarNameList);
    stream.WriteInt32(StageEndMarker);
}

int32_t cStage::ImportPalette(const char* path)
{
    cInStream* stream = OpenDataFileRead(path);
    if (!stream)
        return 0;
    const bool ok = !stream->Failed() && ImportPaletteFrom(*stream);
    CloseDataFile(stream);
    return ok ? 1 : 0;
}

bool cStage::ImportPaletteFrom(cInStream& stream)
{
    // Read aside, so that a damaged file changes nothing; its entries check
    // against the palette being read.
    cPalette read;
    cDataContext context = Context();
    context.stagePalette = &read;
    {
        cDataContextScope scope(context);
        if (!read.ReadLists(stream))
            return false;
    }
    m_StgBlockList.swap(read.blocks);
    m_StgCharaList.swap(read.charas);
    m_StgItemList.swap(read.items);
    ReinheritBlocks();
    ReinheritCharas();
    ReinheritItems();
    return true;
}

int32_t cStage::ExportPalette(const char* path)
{
    return SaveDataFile(path, [&](cOutStream& stream) {
        ExportPaletteTo(stream);
        return true;
    }) ? 1 : 0;
}

void cStage::ExportPaletteTo(cOutStream& stream)
{
    const cDataContext context = Context();
    cDataContextScope scope(context);
    WritePaletteLists(stream);
}
