#pragma once
// The edits that the map tools and the selection keys make: each takes its
// undo snapshot, writes the held pattern of the editing state into the
// stage's layers (or reads the map into it) and has the palette windows
// repainted. Held Shift, asked of the host once per edit, extends an edit
// from the edit layer to all three layers.
//
// A pattern entry for column c and row r is held entry r x pattern width
// + c; an index beyond a layer's held vector writes nothing into that layer.
#include <cstdint>

class cStage;
class cStageEdit;
class iMapToolHost;

class cMapEdit {
public:
    cMapEdit(cStage& stage, cStageEdit& edit, iMapToolHost& host);

    cStage& Stage() { return m_Stage; }
    cStageEdit& Edit() { return m_Edit; }
    iMapToolHost& Host() { return m_Host; }

    // The layers an edit writes: all three while Shift is held, else the
    // edit layer.
    int32_t EditMask();
    // An undo snapshot of the layers an edit writes.
    void PushUndoForEdit();
    // An undo snapshot of the edit layer alone, Shift or not.
    void PushUndoLayer();

    // The pen: the pattern with its entry 0 at the cell, cut at the map's
    // right and bottom edges. No snapshot: the pen takes one per press.
    void StampPattern(int32_t x, int32_t y);
    // The line from one cell to another with pattern row 0, its column
    // advancing (and wrapping) cell by cell; at most LineStepLimit cells.
    void DrawLine(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY);
    // The rectangle of the editing state (top-left corner and size), the
    // pattern tiled from that corner.
    void DrawRect();
    // Every cell of the edit layer joined to the clicked cell through equal
    // neighbours takes the pattern anchored with its entry 0 at the clicked
    // cell.
    void FloodFill(int32_t x, int32_t y);

    // The selection (mode 5 only): the rectangle from the selection start
    // toward the cursor cell, pattern width x pattern height cells, cut at
    // the map's edges.
    // The selected cells become the held pattern.
    void CopySelection(int32_t cursorX, int32_t cursorY);
    // The selected cells become empty.
    void ClearSelection(int32_t cursorX, int32_t cursorY);
    // Selected characters whose facing is not inherited turn around; only
    // with Shift or on the character layer.
    void ReverseSelection(int32_t cursorX, int32_t cursorY);

    // The data window of a map cell: on the edit layer, or, when its cell
    // is empty there, on the first other layer (block: character, item;
    // character: item, block; item: character, block) whose cell is
    // occupied, which becomes the edit layer until the window closes.
    // Nothing when every layer's cell is empty.
    void OpenCellEntry(int32_t x, int32_t y);

private:
    struct sRect {
        int32_t left, top, width, height;
    };
    // The selection on the map; false outside mode 5.
    bool SelectionRect(int32_t cursorX, int32_t cursorY, sRect& r);
    bool Inside(int32_t x, int32_t y) const;

    cStage& m_Stage;
    cStageEdit& m_Edit;
    iMapToolHost& m_Host;
};
