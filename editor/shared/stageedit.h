#pragma once
// The editing state of the stage editor: the stage file being edited and
// its modified flags, the edit layer and tool, the pattern the drawing tools
// write, selection and drag, the entries under edit and where their window
// was opened from, the entry and palette clipboards, the undo and redo
// buffers of the three map layers, and the releases that free on threads of
// their own what the editing lets go of: the snapshots an edit drops and the
// stage an open replaces.
//
// A snapshot is a whole-layer copy of a cell layer (its chunk pointers), so
// taking one copies no record, and an undone layer comes back exactly as it
// was, empty cells included. Moving a snapshot from one slot to the next is
// a swap, and undo and redo move layers between the stage and the buffers
// without copying them. A snapshot remembers when it was taken, so that only
// cells following a palette list changed since inherit again when it comes
// back. A slot that holds no snapshot holds no records either.
//
// The cursor cell is not kept here: it belongs to the cursor stack.
#include "base/containers.h"
#include "data/celllayer.h"
#include "data/edblock.h"
#include "data/edchara.h"
#include "data/edcommand.h"
#include "data/edcond.h"
#include "data/edflow.h"
#include "data/edkeycond.h"
#include "data/editem.h"
#include "data/layerrelease.h"
#include "data/stagerelease.h"
#include "editor/shared/stageedithost.h"

#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <string>

// Layer masks of the undo snapshots.
constexpr int32_t LayerMaskBlock = 1;
constexpr int32_t LayerMaskChara = 2;
constexpr int32_t LayerMaskItem = 4;
constexpr int32_t LayerMaskAll = 7;

// Where an entry window was opened from.
enum eEditSource {
    EditSourceMapCell = 0,
    EditSourceStagePalette = 1,
    EditSourceCommonPalette = 2,
    EditSourceDefaultEntry = 3,
};

// What a layer remembers of the drawing tools while another layer is edited.
struct ToolState {
    int32_t chosenIndex = 0;
    int32_t patternWidth = 1;
    int32_t patternHeight = 1;
};

// A map cell under edit, by layer and cell index. The entry windows reach
// the cell through the stage each time: a pointer into a layer would write
// into a record that the undo snapshots share.
struct EditCell {
    int32_t layer = -1;   // 0 block, 1 character, 2 item; -1 none
    int32_t index = -1;
};

class cStageEdit {
public:
    // Without a host the program's stage is edited and nothing is refreshed.
    // Both releases start their threads through start.
    explicit cStageEdit(iStageEditHost* host = nullptr,
                        cReleaseThread::ThreadStart start = &cReleaseThread::StartThread);
    cStageEdit(const cStageEdit&) = delete;
    cStageEdit& operator=(const cStageEdit&) = delete;

    void SetHost(iStageEditHost* host) { m_lpHost = host; }

    // Resets the editing state for a new main window. Kept: the opener kind,
    // the entry clipboards, the palette clipboard's source, the line and
    // rectangle drags, the per-layer tool states and the undo and redo
    // buffers with their counts.
    void Clear();

    // The previous layer becomes the layer too.
    void SetLayer(int32_t layer);
    // The previous layer keeps the layer edited now, to return to it later.
    void SetLayerKeepPrevious(int32_t layer);
    // Block, character, item, then block again.
    void NextLayer();
    void SetTool(int32_t tool);
    void SetRightClickMode(int32_t mode);
    void ClearClipboard();

    // The fixed estimate of one snapshot of all three layers, in bytes:
    // height x pitch x 2293, the pitch being the width rounded up to a power
    // of two. The stage settings show it for a size not yet made.
    static uint64_t SnapshotSize(int32_t width, int32_t height);
    // What one undo step of the stage takes in memory, in bytes: its slot in
    // both buffers (the slot's layer objects, mask and stamp, and the
    // layers' chunk tables), and the records and chunks one snapshot may keep
    // alive beyond the stage's own. That is at most all the stage's layers
    // hold now (an edit that replaces every layer), and at least a copy of
    // every chunk (an edit that touches every chunk). Undo and redo together
    // hold no more snapshots than there are steps.
    static uint64_t UndoStepBytes(const cStage& stage);

    // Drops every snapshot and the buffers' storage; the mask vectors keep
    // their size.
    void ResetUndo();
    // Buffers of count slots for layers of that row pitch and height. With
    // less free memory than count undo steps of the stage take
    // (UndoStepBytes), the count is lowered to the steps that fit, down to 0
    // (undo off), and stored as the stage's undo count; so is an allocation
    // that fails all the same. Where the free memory falls short, it is read
    // again once the releases have ended (WaitForRelease): the stage an open
    // replaced, still being freed on its thread, is no reason to lower the
    // count.
    void AllocUndo(int32_t count, int32_t rowPitch, int32_t height);
    // The current layers of the mask become the newest undo snapshot; the
    // oldest is dropped from a full buffer. Nothing while undo is off.
    // Snapshots an edit drops that are the last holders of many records are
    // freed on a thread of their own (cLayerRelease); ResetUndo, and so
    // AllocUndo, wait for it.
    void PushSnapshot(int32_t layerMask);
    // An edit's undo step: the snapshot, and the redo history is dropped.
    void PushUndo(int32_t layerMask);
    // The releases of dropped snapshots run on a thread so far.
    int32_t ThreadReleases() const { return m_Release.ThreadReleases(); }
    // Returns once the threads freeing dropped snapshots and the stage an
    // open replaced, where they run, have ended: the open waits for them
    // where the free memory falls short of its undo buffers (AllocUndo), and
    // the benchmarks before they time what follows.
    void WaitForRelease();
    // Where an open leaves the stage it replaces.
    cStageRelease& StageRelease() { return m_StageRelease; }
    // The newest undo (redo) snapshot goes back into the stage, the layers
    // it replaces becoming the newest redo (undo) snapshot.
    void Undo();
    void Redo();
    // The snapshots that Undo and Redo can go back to now.
    int32_t UndoSteps() const;
    int32_t RedoSteps() const;

    // The layers of the mask from one set into another; the copies share
    // their records.
    static void CopyLayers(int32_t layerMask, const cCellLayer<cEdBlock>& fromBlocks,
                           const cCellLayer<cEdChara>& fromCharas, const cCellLayer<cEdItem>& fromItems,
                           cCellLayer<cEdBlock>& toBlocks, cCellLayer<cEdChara>& toCharas,
                           cCellLayer<cEdItem>& toItems);

    std::string m_StagePath;             // relative to the project folder when possible; empty before the first save
    int32_t m_StageOpen = 0;
    int32_t m_StageModified = 0;
    int32_t m_CommonPaletteModified = 0;
    int32_t m_WorldMapModified = 0;
    int32_t m_EditLayer = 0;             // 0 block, 1 character, 2 item
    int32_t m_PrevLayer = 0;             // to return to after an entry window opened from another layer's cell
    int32_t m_Tool = 0;                  // 0 pen, 1 line, 2 rectangle, 3 fill, 4 edit
    int32_t m_Mode = 0;                  // 0 pen, 1 line, 2 rectangle, 3 fill or edit, 5 right-button selection
    int32_t m_RightClickMode = 0;        // in a palette window: 0 entry window, 1 popup menu

    // The pattern the drawing tools write, row-major, patternWidth wide.
    cVector<cEdBlock> m_HeldBlocks;
    cVector<cEdChara> m_HeldCharas;
    cVector<cEdItem> m_HeldItems;

    // Entries under edit: a palette entry or a default entry by pointer, a
    // map cell by its place.
    cEdBlock* m_pEditBlock = nullptr;
    cEdChara* m_pEditChara = nullptr;
    cEdItem* m_pEditItem = nullptr;
    EditCell m_EditCell;
    int32_t m_EditSource = EditSourceMapCell;   // eEditSource
    // Which entry window is open is not kept here: the kind under edit is
    // the kind of the window's cEntryEditContext, which the condition lines,
    // the placing of the condition dialogs and the item-get command dialog
    // ask, and a command picker is handed the list it opens over by the page
    // that opens it.

    // Rows copied between entry windows.
    cVector<cEdCond> m_CondClipboard;
    cVector<cEdFlow> m_FlowClipboard;
    cVector<cEdCond> m_FlowCondClipboard;
    cVector<cEdKeyCond> m_KeyCondClipboard;
    cVector<cEdCommand> m_CommandClipboard;
    cVector<cEdCommand> m_ItemCommandClipboard;

    // The palette entry cut or copied: a private copy of its kind.
    boost::shared_ptr<cEdBlock> m_ClipBlock;
    boost::shared_ptr<cEdChara> m_ClipChara;
    boost::shared_ptr<cEdItem> m_ClipItem;
    int32_t m_ClipHeld = 0;
    int32_t m_ClipIndex = 0;
    int32_t m_ClipPalette = 0;           // 0 common, 1 stage
    int32_t m_ClipCut = 0;

    int32_t m_ChosenPalette = 0;         // 0 common, 1 stage
    int32_t m_ChosenIndex = 0;           // -1 after a map selection
    int32_t m_SelStartX = -1;            // -1, -1: no selection
    int32_t m_SelStartY = -1;
    int32_t m_PatternWidth = 1;
    int32_t m_PatternHeight = 1;
    int32_t m_Drag = 0;
    int32_t m_LineStartX = 0;
    int32_t m_LineStartY = 0;
    int32_t m_RectX = 0;                 // top-left corner after the release
    int32_t m_RectY = 0;
    int32_t m_RectWidth = 0;
    int32_t m_RectHeight = 0;
    ToolState m_ToolStates[3];

    // Slot 0 holds the newest snapshot; a slot's mask names its valid layers.
    cVector<cCellLayer<cEdBlock>> m_UndoBlocks;
    cVector<cCellLayer<cEdChara>> m_UndoCharas;
    cVector<cCellLayer<cEdItem>> m_UndoItems;
    cVector<cCellLayer<cEdBlock>> m_RedoBlocks;
    cVector<cCellLayer<cEdChara>> m_RedoCharas;
    cVector<cCellLayer<cEdItem>> m_RedoItems;
    cVector<int32_t> m_UndoMasks;
    cVector<int32_t> m_RedoMasks;
    // When each slot's snapshot was taken (cPaletteChanges::Now()).
    cVector<uint64_t> m_UndoStamps;
    cVector<uint64_t> m_RedoStamps;
    int32_t m_UndoCount = 0;
    int32_t m_RedoCount = 0;

private:
    // One of the two snapshot buffers.
    struct Buffers {
        cVector<cCellLayer<cEdBlock>>& blocks;
        cVector<cCellLayer<cEdChara>>& charas;
        cVector<cCellLayer<cEdItem>>& items;
        cVector<int32_t>& masks;
        cVector<uint64_t>& stamps;
        int32_t& count;
    };
    Buffers UndoBuffers()
    {
        return {m_UndoBlocks, m_UndoCharas, m_UndoItems, m_UndoMasks, m_UndoStamps, m_UndoCount};
    }
    Buffers RedoBuffers()
    {
        return {m_RedoBlocks, m_RedoCharas, m_RedoItems, m_RedoMasks, m_RedoStamps, m_RedoCount};
    }

    iStageEditHost& Host() const;
    cStage& Stage() const;
    // The stage's undo count while every buffer holds that many slots, else
    // 0: missing or short buffers are undo off.
    int32_t Slots() const;
    void ApplyLayer(int32_t layer);
    // Moves every snapshot of the buffer down a slot (the oldest of a full
    // buffer ends in slot 0) and empties slot 0 for the snapshot to come
    // (what it held goes to the release); the count does not change.
    void MakeRoom(Buffers target, int32_t slots);
    void PushSnapshot(int32_t layerMask, Buffers target, int32_t slots);
    void Restore(Buffers from, Buffers to);

    // Moves the layers of slot i of the buffer to the release; the slot is
    // left empty. The edit calls m_Release.Finish once it is done.
    void LetGo(Buffers b, int32_t i);

    iStageEditHost* m_lpHost;
    // The snapshots an edit drops, freed on a thread of their own when large.
    cLayerRelease m_Release;
    // The stage an open replaces, freed on a thread of its own.
    cStageRelease m_StageRelease;
};
