#pragma once
// The stage document: the grid the author draws on (three cell layers of
// block, character and item entries), the stage palette, the background
// layers, the names of the 255 stage variables and every setting the game
// program needs to play the stage.
//
// A cell at column x and row y has the index x + (y << pitch shift) in each
// layer; a layer holds pitch x height cells, and the cells of the columns
// from the width up to the pitch exist but are never occupied. A cell is
// occupied when the graphic number of its entry is not 0.
//
// The stage's entries are validated and inherit against the stage's own
// palette: its loads, saves and checks run in the current data-model context
// with the stage palette replaced by this stage's.
#include "data/celllayer.h"
#include "data/datacontext.h"
#include "data/edblock.h"
#include "data/edchara.h"
#include "data/editem.h"
#include "data/palettechanges.h"
#include "data/stagebg.h"
#include "data/stagelayerio.h"
#include "data/stagesettings.h"
#include "data/varname.h"

#include <cstdint>

// The stage variables a stage names.
constexpr int StageVarCount = 255;
// Control of the player character; a player is an occupied character cell
// with this control.
constexpr int8_t PlayerControl = 0;

class cStage : public cStageSettings, public iPaletteLists {
public:
    cCellLayer<cEdBlock> m_BlockLayer;
    cCellLayer<cEdChara> m_CharaLayer;
    cCellLayer<cEdItem> m_ItemLayer;
    cVector<cEdBlock> m_StgBlockList;
    cVector<cEdChara> m_StgCharaList;
    cVector<cEdItem> m_StgItemList;
    cVector<cStageBg> m_BgList;
    cVector<cVarName> m_VarNameList;
    // When each list of the two palettes last changed. The re-inheritance
    // below marks the lists it follows; so do the checks of every entry.
    cPaletteChanges m_PaletteChanges;

    cStage() { Reset(); }

    // The empty default stage: 20 x 15 empty cells, one default entry in
    // each stage-palette list, one background layer of plain colour, 255
    // empty variable names.
    void Reset();

    cGridShape Grid() const { return cGridShape{m_nWidth, m_nHeight, m_nPitchShift}; }
    int32_t CellIndex(int32_t x, int32_t y) const { return x + (y << m_nPitchShift); }

    // New size in cells. The content keeps its top-left corner, or its right
    // (bottom) edge when anchorRight (anchorBottom) is 1, and what falls
    // outside is cut. The player is never cut away: it moves with its cell
    // or, when that cell is cut, to the first unoccupied character cell of
    // the new grid (cell 0 when there is none). 0 and no change for a side
    // outside 1..MaxStageSide, or when the new layers cannot be allocated.
    int32_t SetSize(int32_t width, int32_t height, int32_t anchorRight, int32_t anchorBottom);

    // Repairs settings and references: the scroll limits, the derived
    // physics values, the stage music, stage-palette lists shorter than two
    // entries, and every entry of the palette and the layers.
    void Normalize();

    // The first player in row order.
    bool FindPlayer(int32_t& x, int32_t& y) const;
    bool HasPlayer() const;
    // Puts a character into a cell under the one-player rule. The entry's
    // flag for inheriting its control is cleared (on the caller's entry).
    void PlaceChara(int32_t index, cEdChara& entry);
    // The same with a record that the cell then shares, made from an entry
    // that ReadyToPlace has seen.
    void PlaceChara(int32_t index, const cCellLayer<cEdChara>::Record& record);
    // A placed character keeps the control it is placed with: the flag for
    // inheriting its control is cleared.
    static void ReadyToPlace(cEdChara& entry);
    // Of several players only the last in row order stays.
    void KeepOnePlayer();
    // A player: an occupied character of the player's control.
    static bool IsPlayerEntry(const cEdChara& entry);
    // True when one of count character cells from index on holds a player.
    bool HasPlayerIn(int32_t index, int32_t count) const;

    // Validates every entry of the stage palette and the layers; with
    // withRefs then also checks their references into other lists.
    void CheckAll(int32_t withRefs);
    // Inheritance again after the common palette changed.
    void CheckBlockRefs();
    void CheckCharaRefs();
    void CheckItemRefs();
    // Inheritance again of the cells that follow the stage palette.
    void ReinheritBlocks();
    void ReinheritCharas();
    void ReinheritItems();
    // Inheritance again of every occupied cell that follows a palette, in
    // the layers of the mask (1 blocks, 2 characters, 4 items). A cell whose
    // inheritance changes nothing is only read, so a layer that shares its
    // records with undo snapshots keeps sharing them.
    void ReinheritLayers(int32_t layerMask);
    // The same for layers whose cells inherited as the palettes were at a
    // stamp of m_PaletteChanges: only the cells that follow a list changed
    // since then inherit again; nothing is walked when none changed.
    void ReinheritLayers(int32_t layerMask, uint64_t since);

    // Bytes of the chunks and records the three layers hold (cCellLayer::
    // HeldBytes), for the estimate of what undo snapshots keep alive.
    uint64_t LayerBytes() const;

    bool Load(cInStream& stream) override;
    bool Save(cOutStream& stream) override;

    // The stage palette from a ".plt4" file: 1 when it was read, else 0 and
    // nothing changes. Entry 0 of each list is taken as the file holds it.
    int32_t ImportPalette(const char* path);
    // 1 when the file was written completely.
    int32_t ExportPalette(const char* path);
    // The same on the bytes after the version (which the caller has read
    // into LoadDataVersion).
    bool ImportPaletteFrom(cInStream& stream);
    void ExportPaletteTo(cOutStream& stream);

    // The current data-model context with this stage as the stage palette.
    cDataContext Context() const;

    int EntryCount(eEntryKind kind) const override;
    const cEdBlock* BlockAt(int index) const override;
    const cEdChara* CharaAt(int index) const override;
    const cEdItem* ItemAt(int index) const override;

private:
    void NormalizeIn(const cDataContext& context);
    // The settings and the stage palette's lists: the part of the
    // normalisation that comes before the cells.
    void NormalizeHead(const cDataContext& context);
    // normalizedCells: the records of the cells were normalised as they were
    // read.
    bool LoadPayload(cInStream& stream, uint32_t version, const cDataContext& context, bool& normalizedCells);
    void SavePayload(cOutStream& stream, const cDataContext& context);
    bool ReadPaletteLists(cInStream& stream);
    void WritePaletteLists(cOutStream& stream);
    void KeepPlayer(const cEdChara& player);
};
