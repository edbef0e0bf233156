#pragma once
// The editing state of the world-map editor: edit layer, the stamp the pen
// paints, palette selections, the event clipboard, the right-drag copy of a
// chip rectangle and the undo and redo stacks of whole (chip grid, placed
// events) snapshots. One global lives for the whole run; the world-map window
// and its palettes read and write the fields directly.
#include "editor/shared/cursorstack.h"
#include "base/containers.h"
#include "data/worldmap.h"

#include <cstdint>
#include <string>

class iWorldMapLayerView;

// The stamp covers the largest map the settings dialog offers.
constexpr int32_t WorldStampColumns = 200;
constexpr int32_t WorldStampRows = 150;
constexpr int32_t WorldUndoDepth = 3;
constexpr int32_t WorldCellSize = 32;

// The fields each edit layer keeps while the other one is edited.
struct WorldLayerState {
    int32_t tool = 0;
    int32_t rightDrag = 0;
    int32_t selection = 0;
    int32_t templateRow = 0;
    int32_t stampWidth = 1;
    int32_t stampHeight = 1;
};

// What a left click of the pen does on the event layer.
enum class eWorldEventPlacing {
    Nothing,          // no template selected
    EditPlaced,       // the event dialog on the event already at the cell
    EditBeforePlace,  // the dialog on a copy of the template, placed on OK
    PlaceAtOnce       // a copy of the template placed without a dialog
};

// Where a placed event's marker goes in the view and which image it shows.
struct WorldEventMarker {
    bool shown = false;
    int32_t x = 0, y = 0;         // top-left of the 16 x 16 marker in the canvas
    int32_t srcX = 0, srcY = 0;   // top-left of the 32 x 32 source image in the event sheet
    bool numbered = false;        // a world with a number: the number is written
    int32_t number = 0;
    int32_t textX = 0;            // where the number starts
};

class cWorldMapEdit {
public:
    using ChipSnapshots = cList<cVector<int32_t>>;
    using EventSnapshots = cList<cVector<cWorldMapEvent>>;

    // A map without template events.
    cWorldMapEdit() { Reset(cWorldMap()); }

    // The start state of an editing session over the map.
    void Reset(const cWorldMap& map);

    // Layer 0 map chips, 1 events; others do nothing. The view (may be null)
    // refreshes its checks and opens the layer's palette.
    void SetLayer(int32_t layer, iWorldMapLayerView* view);
    void ToggleLayer(iWorldMapLayerView* view) { SetLayer(m_EditLayer == 0 ? 1 : 0, view); }
    void SetTool(int32_t tool);
    void SaveLayerState(int32_t layer);
    void RestoreLayerState(int32_t layer);

    // An estimate in bytes of one snapshot of the map.
    static uint64_t SnapshotSize(const cVector<int32_t>& grid, const cVector<cWorldMapEvent>& events);
    // Pushes a snapshot of the map onto the pair, dropping its oldest beyond
    // the depth; 0 (and every stack emptied) when free memory is too short.
    int PushUndo(ChipSnapshots& chips, EventSnapshots& events, const cWorldMap& map);
    // The undo point of a new edit: a snapshot onto the undo pair, and the
    // redo pair emptied.
    int RecordEdit(const cWorldMap& map);
    // Restore the newest snapshot; the state replaced goes onto the other
    // pair. Nothing happens without a snapshot.
    void Undo(cWorldMap& map);
    void Redo(cWorldMap& map);
    void ClearUndo();
    int32_t UndoCount() const { return m_UndoChips.Count(); }
    int32_t RedoCount() const { return m_RedoChips.Count(); }

    // The cell under a mouse position of the canvas; a position outside is
    // first clamped to the canvas.
    static CursorPos CursorCell(int32_t pixelX, int32_t pixelY, int32_t canvasWidth, int32_t canvasHeight,
                                int32_t originX, int32_t originY);

    // The chip palette's choice: one chip, a 1 x 1 stamp.
    void SelectChip(int32_t chip);
    // The event palette's list changed: the row it shows as current is
    // remembered; a data row selects its template (a 1 x 1 stamp and a copy
    // in the edit buffer), any other row selects nothing (a 0 x 0 stamp).
    void SelectTemplate(const cVector<cWorldMapEvent>& templates, int32_t row, int32_t data);
    // Paints the stamp with its top-left at the cell, clipped at the map's
    // edges; values that are no chip leave their cells alone. Returns the
    // number of cells written.
    int32_t StampChips(cWorldMap& map, int32_t x, int32_t y) const;
    // Whether painting the stamp there would change a chip of the map.
    bool StampChanges(const cWorldMap& map, int32_t x, int32_t y) const;
    // Right-drag copy of a chip rectangle.
    void BeginCopy(int32_t x, int32_t y);
    // Copies the rectangle from the anchor to the cell into the stamp,
    // clipped to the map and to the stamp, and ends the drag.
    void EndCopy(const cWorldMap& map, int32_t x, int32_t y);
    void CancelCopy();

    // What the pen does on the event layer at a cell.
    eWorldEventPlacing EventPlacing(const cWorldMap& map, int32_t x, int32_t y, bool editPlaced,
                                    bool editBeforePlacing) const;
    // Whether the pen's press takes an undo point itself (on the event layer
    // the dialog's OK takes it when one will open).
    bool PenTakesUndo(const cWorldMap& map, int32_t x, int32_t y, bool editPlaced, bool editBeforePlacing) const;
    // An event to put at the cell: a copy of the source at the cell, its
    // world pages numbered with the lowest free number when asked (the event
    // it will replace not counting).
    static cWorldMapEvent EventForCell(const cWorldMap& map, const cWorldMapEvent& source, int32_t x, int32_t y,
                                       bool autoNumber);
    // The clipboard of the popup menu.
    void CopyToClipboard(const cWorldMapEvent& event);

    static WorldEventMarker MarkerOf(const cWorldMapEvent& event, int32_t originX, int32_t originY);

    int32_t m_EditLayer = 0;
    int32_t m_Tool = 0;
    int32_t m_RightDrag = 0;
    int32_t m_Stamp[WorldStampRows][WorldStampColumns] = {};
    cWorldMapEvent m_EditBuffer;
    cWorldMapEvent* m_EventAtCursor = nullptr;
    int32_t m_ClipboardFilled = 0;
    cWorldMapEvent m_ClipboardEvent;
    int32_t m_Selection = 0;
    int32_t m_TemplateRow = 0;
    int32_t m_AnchorX = -1;
    int32_t m_AnchorY = -1;
    int32_t m_StampWidth = 1;
    int32_t m_StampHeight = 1;
    int32_t m_Dragging = 0;
    WorldLayerState m_LayerStates[2];

    // The cursor cell of the world-map window.
    int32_t m_CursorX = 0;
    int32_t m_CursorY = 0;

private:
    int RestoreFrom(ChipSnapshots& fromChips, EventSnapshots& fromEvents, ChipSnapshots& toChips,
                    EventSnapshots& toEvents, cWorldMap& map);

    ChipSnapshots m_UndoChips;
    EventSnapshots m_UndoEvents;
    ChipSnapshots m_RedoChips;
    EventSnapshots m_RedoEvents;
};
