#include "editor/shared/stageedit.h"

#include "app/programstage.h"
#include "base/heapblock.h"
#include "base/platform.h"
#include "data/calcpitch.h"
#include "data/stage.h"
#include "ui/messagebox.h"

#include <algorithm>
#include <new>

namespace {

// Bytes of one block, character and item cell in the estimate of a
// snapshot; fixed, so that the figure shown and compared never depends on
// what the cells hold.
constexpr uint64_t BlockCellBytes = 459;
constexpr uint64_t CharaCellBytes = 1137 + 244;
constexpr uint64_t ItemCellBytes = 453;

// The mouse mode of each tool: the fill and the edit tool both act on a click.
const int32_t ToolModes[] = {0, 1, 2, 3, 3};
constexpr int32_t ToolCount = 5;

constexpr int32_t LayerCount = 3;

const char* const UndoCountLoweredText = "元に戻せる回数を %d回 に強制変更！";

class cProgramStageHost : public iStageEditHost {
public:
    cStage& EditedStage() override { return ProgramStage(); }
};

iStageEditHost& ProgramStageHost()
{
    static cProgramStageHost host;
    return host;
}

template <class T>
void Release(cVector<T>& v)
{
    cVector<T>().swap(v);
}

}

cStageEdit::cStageEdit(iStageEditHost* host, cReleaseThread::ThreadStart start)
    : m_lpHost(host), m_Release(start), m_StageRelease(start)
{
    Clear();
}

iStageEditHost& cStageEdit::Host() const
{
    return m_lpHost ? *m_lpHost : ProgramStageHost();
}

cStage& cStageEdit::Stage() const
{
    return Host().EditedStage();
}

void cStageEdit::Clear()
{
    m_StageOpen = 0;
    m_StageModified = 0;
    m_CommonPaletteModified = 0;
    m_WorldMapModified = 0;
    m_EditLayer = 0;
    m_PrevLayer = 0;
    m_Tool = 0;
    m_Mode = 0;
    m_RightClickMode = 0;
    m_ChosenPalette = 0;
    m_ChosenIndex = 0;
    m_PatternWidth = 1;
    m_PatternHeight = 1;
    m_SelStartX = -1;
    m_SelStartY = -1;
    m_Drag = 0;
    m_pEditBlock = nullptr;
    m_pEditChara = nullptr;
    m_pEditItem = nullptr;
    m_EditCell = EditCell();
    ClearClipboard();
    m_HeldBlocks.Reset(1);
    m_HeldCharas.Reset(1);
    m_HeldItems.Reset(1);
    m_StagePath.clear();
}

// ---- Layer and tool ----

void cStageEdit::SetLayer(int32_t layer)
{
    m_PrevLayer = layer;
    ApplyLayer(layer);
}

void cStageEdit::SetLayerKeepPrevious(int32_t layer)
{
    m_PrevLayer = m_EditLayer;
    ApplyLayer(layer);
}

void cStageEdit::NextLayer()
{
    SetLayer(m_EditLayer < LayerCount - 1 ? m_EditLayer + 1 : 0);
}

void cStageEdit::ApplyLayer(int32_t layer)
{
    if (layer < 0 || layer >= LayerCount) {
        ClearClipboard();
        return;
    }
    if (m_EditLayer != layer) {
        // The chosen palette is shared by the layers; the rest is each layer's own.
        if (m_EditLayer >= 0 && m_EditLayer < LayerCount) {
            ToolState& left = m_ToolStates[m_EditLayer];
            left.chosenIndex = m_ChosenIndex;
            left.patternWidth = m_PatternWidth;
            left.patternHeight = m_PatternHeight;
        }
        const ToolState& entered = m_ToolStates[layer];
        m_ChosenIndex = entered.chosenIndex;
        m_PatternWidth = entered.patternWidth;
        m_PatternHeight = entered.patternHeight;
    }
    m_EditLayer = layer;
    iStageEditHost& host = Host();
    host.ShowLayer(layer);
    // Ends a selection drag.
    SetTool(m_Tool);
    host.ShowTool(layer, m_Tool);
    host.ShowRightClickMode(layer, m_RightClickMode);
    ClearClipboard();
}

void cStageEdit::SetTool(int32_t tool)
{
    m_Tool = tool;
    if (tool >= 0 && tool < ToolCount)
        m_Mode = ToolModes[tool];
}

void cStageEdit::SetRightClickMode(int32_t mode)
{
    m_RightClickMode = mode;
    ClearClipboard();
}

void cStageEdit::ClearClipboard()
{
    m_ClipHeld = 0;
    m_ClipCut = 0;
    m_ClipBlock.reset();
    m_ClipChara.reset();
    m_ClipItem.reset();
}

// ---- Undo and redo ----

uint64_t cStageEdit::SnapshotSize(int32_t width, int32_t height)
{
    if (height <= 0)
        return 0;
    int32_t pitch, shift;
    CalcPitch(width, pitch, shift);
    return static_cast<uint64_t>(height) * static_cast<uint64_t>(pitch) *
           (BlockCellBytes + CharaCellBytes + ItemCellBytes);
}

uint64_t cStageEdit::UndoStepBytes(const cStage& stage)
{
    const int32_t cells = stage.m_BlockLayer.Count();
    // A slot of each buffer is a layer object of each kind, a mask and a
    // stamp in the buffers' own arrays; the heap's header and rounding of
    // each of the ten arrays are counted in every step.
    const uint64_t arrays = 10 * (HeapBlockBytes(1) - 1);
    const uint64_t slot = 2 * (sizeof(cCellLayer<cEdBlock>) + sizeof(cCellLayer<cEdChara>) +
                               sizeof(cCellLayer<cEdItem>) + sizeof(decltype(m_UndoMasks)::value_type) +
                               sizeof(decltype(m_UndoStamps)::value_type)) +
                          arrays;
    // Each of its layers holds a table of chunk pointers.
    const uint64_t tables = 2 * (cCellLayer<cEdBlock>::ChunkTableBytes(cells) +
                                 cCellLayer<cEdChara>::ChunkTableBytes(stage.m_CharaLayer.Count()) +
                                 cCellLayer<cEdItem>::ChunkTableBytes(stage.m_ItemLayer.Count()));
    const uint64_t chunks = static_cast<uint64_t>((cells + cCellLayer<cEdBlock>::ChunkCells - 1) /
                                                  cCellLayer<cEdBlock>::ChunkCells);
    const uint64_t everyChunk = chunks * (cCellLayer<cEdBlock>::ChunkBytes() + cCellLayer<cEdChara>::ChunkBytes() +
                                          cCellLayer<cEdItem>::ChunkBytes());
    return slot + tables + std::max(stage.LayerBytes(), everyChunk);
}

void cStageEdit::ResetUndo()
{
    // Freed means freed: a release still running on its thread ends first.
    m_Release.Wait();
    Release(m_UndoBlocks);
    Release(m_UndoCharas);
    Release(m_UndoItems);
    Release(m_RedoBlocks);
    Release(m_RedoCharas);
    Release(m_RedoItems);
    m_UndoCount = 0;
    m_RedoCount = 0;
}

void cStageEdit::WaitForRelease()
{
    m_Release.Wait();
    m_StageRelease.Wait();
}

void cStageEdit::AllocUndo(int32_t count, int32_t rowPitch, int32_t height)
{
    ResetUndo();
    if (count <= 0)
        return;
    cStage& stage = Stage();
    auto lower = [&](int32_t n) {
        stage.m_UndoCount = n;
        DebugMessage(UndoCountLoweredText, n);
    };
    // In 64 bits: free memory and the buffers of a large stage pass 4 GB.
    const uint64_t step = UndoStepBytes(stage);
    uint64_t free = Platform().FreePhysMemory();
    if (free / step < static_cast<uint64_t>(count)) {
        // Part of what is missing may be the stage an open replaced, still
        // being freed on its thread; with memory to spare the open does not
        // wait for it.
        WaitForRelease();
        free = Platform().FreePhysMemory();
    }
    if (free / step < static_cast<uint64_t>(count)) {
        count = static_cast<int32_t>(free / step);
        lower(count);
        if (count == 0)
            return;
    }
    try {
        m_UndoBlocks.Resize(count);
        m_UndoCharas.Resize(count);
        m_UndoItems.Resize(count);
        m_RedoBlocks.Resize(count);
        m_RedoCharas.Resize(count);
        m_RedoItems.Resize(count);
        m_UndoMasks.Reset(count);
        m_RedoMasks.Reset(count);
        m_UndoStamps.Reset(count);
        m_RedoStamps.Reset(count);
        const int32_t cells = rowPitch * height;
        for (int32_t i = 0; i < count; ++i) {
            m_UndoBlocks[i].Reset(cells);
            m_UndoCharas[i].Reset(cells);
            m_UndoItems[i].Reset(cells);
            m_RedoBlocks[i].Reset(cells);
            m_RedoCharas[i].Reset(cells);
            m_RedoItems[i].Reset(cells);
        }
    } catch (const std::bad_alloc&) {
        // Memory the estimate promised was not there after all: undo goes
        // off as it does for too little free memory.
        ResetUndo();
        lower(0);
    }
}

int32_t cStageEdit::Slots() const
{
    const int32_t n = Stage().m_UndoCount;
    if (n <= 0)
        return 0;
    const int sizes[] = {m_UndoBlocks.Count(), m_UndoCharas.Count(), m_UndoItems.Count(),
                         m_RedoBlocks.Count(), m_RedoCharas.Count(), m_RedoItems.Count(),
                         m_UndoMasks.Count(),  m_RedoMasks.Count(),  m_UndoStamps.Count(),
                         m_RedoStamps.Count()};
    for (int size : sizes)
        if (size < n)
            return 0;
    return n;
}

int32_t cStageEdit::UndoSteps() const
{
    return std::clamp(m_UndoCount, 0, Slots());
}

int32_t cStageEdit::RedoSteps() const
{
    return std::clamp(m_RedoCount, 0, Slots());
}

void cStageEdit::CopyLayers(int32_t layerMask, const cCellLayer<cEdBlock>& fromBlocks,
                            const cCellLayer<cEdChara>& fromCharas, const cCellLayer<cEdItem>& fromItems,
                            cCellLayer<cEdBlock>& toBlocks, cCellLayer<cEdChara>& toCharas,
                            cCellLayer<cEdItem>& toItems)
{
    if (layerMask & LayerMaskBlock)
        toBlocks = fromBlocks;
    if (layerMask & LayerMaskChara)
        toCharas = fromCharas;
    if (layerMask & LayerMaskItem)
        toItems = fromItems;
}

namespace {

// Moves a whole slot of one buffer to another place of it: the slots
// exchange their chunk tables, masks and stamps.
template <class Buffers>
void SwapSlots(Buffers& b, int32_t i, int32_t j)
{
    b.blocks[i].Swap(b.blocks[j]);
    b.charas[i].Swap(b.charas[j]);
    b.items[i].Swap(b.items[j]);
    std::swap(b.masks[i], b.masks[j]);
    std::swap(b.stamps[i], b.stamps[j]);
}

// The layers of the mask move between two sets; the source's layers are
// left empty.
void MoveLayers(int32_t layerMask, cCellLayer<cEdBlock>& fromBlocks, cCellLayer<cEdChara>& fromCharas,
                cCellLayer<cEdItem>& fromItems, cCellLayer<cEdBlock>& toBlocks, cCellLayer<cEdChara>& toCharas,
                cCellLayer<cEdItem>& toItems)
{
    if (layerMask & LayerMaskBlock)
        toBlocks = std::move(fromBlocks);
    if (layerMask & LayerMaskChara)
        toCharas = std::move(fromCharas);
    if (layerMask & LayerMaskItem)
        toItems = std::move(fromItems);
}

}

void cStageEdit::LetGo(Buffers b, int32_t i)
{
    m_Release.Take(b.blocks[i], b.charas[i], b.items[i]);
}

void cStageEdit::MakeRoom(Buffers target, int32_t slots)
{
    const int32_t count = std::clamp(target.count, 0, slots);
    // From a full buffer the oldest snapshot ends in slot 0, where the new
    // one replaces it: its layers go to the release, which frees a dense
    // one on a thread of its own rather than in the edit.
    for (int32_t n = std::min(count, slots - 1) - 1; n >= 0; --n)
        SwapSlots(target, n, n + 1);
    LetGo(target, 0);
}

void cStageEdit::PushSnapshot(int32_t layerMask)
{
    PushSnapshot(layerMask, UndoBuffers(), Slots());
    m_Release.Finish();
}

void cStageEdit::PushUndo(int32_t layerMask)
{
    PushSnapshot(layerMask, UndoBuffers(), Slots());
    // The redo history goes, and with it the records only it kept alive.
    Buffers redo = RedoBuffers();
    const int32_t held = std::min({m_RedoBlocks.Count(), m_RedoCharas.Count(), m_RedoItems.Count()});
    for (int32_t i = 0; i < held; ++i)
        LetGo(redo, i);
    m_RedoCount = 0;
    m_Release.Finish();
}

void cStageEdit::PushSnapshot(int32_t layerMask, Buffers target, int32_t slots)
{
    if (slots <= 0 || Host().TestPlayRunning())
        return;
    const int32_t count = std::clamp(target.count, 0, slots);
    MakeRoom(target, slots);
    target.masks[0] = layerMask;
    target.stamps[0] = cPaletteChanges::Now();
    cStage& stage = Stage();
    CopyLayers(layerMask, stage.m_BlockLayer, stage.m_CharaLayer, stage.m_ItemLayer, target.blocks[0],
               target.charas[0], target.items[0]);
    target.count = std::min(count + 1, slots);
}

void cStageEdit::Undo()
{
    Restore(UndoBuffers(), RedoBuffers());
    m_Release.Finish();
}

void cStageEdit::Redo()
{
    Restore(RedoBuffers(), UndoBuffers());
    m_Release.Finish();
}

void cStageEdit::Restore(Buffers from, Buffers to)
{
    const int32_t slots = Slots();
    const int32_t count = std::clamp(from.count, 0, slots);
    if (count <= 0)
        return;
    const int32_t mask = from.masks[0];
    cStage& stage = Stage();
    // A snapshot taken before the stage changed its size without new buffers
    // cannot go back into it.
    if (((mask & LayerMaskBlock) && from.blocks[0].Count() != stage.m_BlockLayer.Count()) ||
        ((mask & LayerMaskChara) && from.charas[0].Count() != stage.m_CharaLayer.Count()) ||
        ((mask & LayerMaskItem) && from.items[0].Count() != stage.m_ItemLayer.Count()))
        return;
    // The stage's layers become the newest snapshot of the other buffer and
    // the snapshot's layers the stage's: moved, not copied.
    const int32_t toCount = std::clamp(to.count, 0, slots);
    MakeRoom(to, slots);
    to.masks[0] = mask;
    to.stamps[0] = cPaletteChanges::Now();
    MoveLayers(mask, stage.m_BlockLayer, stage.m_CharaLayer, stage.m_ItemLayer, to.blocks[0], to.charas[0],
               to.items[0]);
    to.count = std::min(toCount + 1, slots);
    MoveLayers(mask, from.blocks[0], from.charas[0], from.items[0], stage.m_BlockLayer, stage.m_CharaLayer,
               stage.m_ItemLayer);
    // The palettes may have changed since the snapshot was taken.
    stage.ReinheritLayers(mask, from.stamps[0]);
    for (int32_t i = 1; i < count; ++i)
        SwapSlots(from, i, i - 1);
    from.count = count - 1;
}
