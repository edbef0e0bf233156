/*
 * Carries out the map edits of the drawing tools: stamps, lines, rectangles, fills, and copying,
 * clearing or turning a selection. An edit reads the tool state from cStageEdit, takes its layers
 * from Shift and the edit layer, clips to the map and changes cStage, with a cPatternStamp writing
 * the held pattern where one is laid down. Line, rectangle and fill push their undo snapshot
 * before the first write; the other edits push none here. Copying runs the other way, from the
 * stage into the held pattern that later stamps use.
 */
#include "editor/stage/mapedit.h"

#include "data/stage.h"
#include "editor/stage/mappreview.h"
#include "editor/stage/maptoolhost.h"
#include "editor/stage/patternstamp.h"
#include "editor/shared/stageedit.h"
#include "ui/dialoghelpers.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <vector>

namespace {

// Indexed by layer number: 0 blocks, 1 characters, 2 items. DrawRect tests the same masks as 1 <<
// layer, so the two have to agree.
constexpr int32_t LayerMasks[3] = {LayerMaskBlock, LayerMaskChara, LayerMaskItem};

// Facing of a character is switch 5 of its inherit flags.
constexpr int FacingInheritFlag = 5;

int32_t LayerMask(int32_t layer)
{
    // A layer out of range gives an empty mask, which the undo helpers take as nothing to save.
    return layer >= 0 && layer < 3 ? LayerMasks[layer] : 0;
}

// Position of d in a pattern of the size, counted from 0 at d = 0 in both
// directions.
int32_t PatternPos(int32_t d, int32_t size)
{
    // Guards the division below against an empty pattern.
    if (size <= 0)
        return 0;
    // The remainder of a negative number is negative or zero in C++, so it is moved up by one
    // size: d = -1 with size 3 gives -1, then 2, the last position.
    const int32_t m = d % size;
    return m < 0 ? m + size : m;
}

// The hourglass for the life of an edit.
class cBusy {
public:
    explicit cBusy(iMapToolHost& host) : m_Host(host) { m_Host.ShowBusy(true); }
    // Runs on every way out of the edit, early returns included.
    ~cBusy() { m_Host.ShowBusy(false); }
    cBusy(const cBusy&) = delete;
    cBusy& operator=(const cBusy&) = delete;

private:
    iMapToolHost& m_Host;
};

// The fill of one layer, without recursion, a row span at a time: a cell
// joins the fill when it equals the clicked cell and touches a filled one,
// and each joined span is written once, as runs of one held entry. Cells
// change only when written (and written cells are marked), so what was
// compared when a cell joined still holds when it is written. False when the
// working memory cannot be had; nothing is written then.
template <class T, class Differ>
bool FillLayer(cStage& stage, cCellLayer<T>& layer, int32_t layerNo, int32_t x, int32_t y, cPatternStamp& stamp,
               int32_t patternWidth, int32_t patternHeight, Differ differ)
{
    const int32_t width = stage.m_nWidth;
    const int32_t height = stage.m_nHeight;
    const int32_t start = stage.CellIndex(x, y);
    if (!layer.IsIndex(start))
        return true;
    std::vector<uint8_t> visited;
    std::vector<int32_t> seeds;
    try {
        // Sized by the layer's cell count and not by width times height, because the marks are
        // looked up by cell index, which steps by the row pitch.
        visited.assign(static_cast<size_t>(layer.Count()), 0);
        // Each cell is a seed once at most, so this is all the room the walk takes.
        seeds.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
    } catch (const std::bad_alloc&) {
        return false;
    }
    // The clicked cell's record stays alive while it is overwritten; a cell
    // that holds the very same record needs no comparison.
    const typename cCellLayer<T>::Record reference = layer.RecordAt(start);
    // The mark is tested first, so a cell already written is never compared again. The same-record
    // test comes before the full comparison because it is cheaper.
    auto joins = [&](int32_t cx, int32_t cy) {
        const int32_t i = stage.CellIndex(cx, cy);
        return !visited[static_cast<size_t>(i)] &&
               (layer.HoldsRecord(i, reference) || !differ(layer[i], reference.Value()));
    };
    // Seeds of the spans in the row whose cells from left to right join.
    auto seedRow = [&](int32_t left, int32_t right, int32_t row) {
        // One seed per unbroken stretch is enough, since the main loop widens it again. If columns
        // 2, 3 and 5 of 2 to 6 join, the seeds are 2 and 5.
        bool inSpan = false;
        for (int32_t cx = left; cx <= right; ++cx) {
            const bool join = joins(cx, row);
            if (join && !inSpan)
                seeds.push_back(stage.CellIndex(cx, row));
            inSpan = join;
        }
    };
    // A cell index is the row shifted left by the pitch shift, plus the column. With a shift of 5,
    // index 70 is row 2, column 6.
    const int32_t shift = stage.m_nPitchShift;
    const int32_t columnMask = (1 << shift) - 1;
    seeds.push_back(start);
    while (!seeds.empty()) {
        const int32_t seed = seeds.back();
        seeds.pop_back();
        // A span grown from another seed may have covered this one since it was pushed.
        if (visited[static_cast<size_t>(seed)])
            continue;
        const int32_t cy = seed >> shift;
        int32_t left = seed & columnMask, right = left;
        // The edge test comes first, so joins is never asked about a cell outside the row.
        while (left > 0 && joins(left - 1, cy))
            --left;
        while (right + 1 < width && joins(right + 1, cy))
            ++right;
        const int32_t first = stage.CellIndex(left, cy);
        // Marked before anything is written: a pattern equal to the clicked cell would otherwise
        // keep joining and the fill would not end.
        std::fill(visited.begin() + first, visited.begin() + first + (right - left + 1), uint8_t{1});
        // The pattern is anchored at the clicked cell, which gets entry 0. For a pattern 3 wide
        // and 2 high clicked at (10,5), cell (9,4) takes row 1 and column 2, which is entry 5.
        const int32_t row = PatternPos(cy - y, patternHeight) * patternWidth;
        if (patternWidth == 1) {
            stamp.PlaceRun(stage, layerNo, first, right - left + 1, row);
        } else {
            for (int32_t cx = left; cx <= right; ++cx)
                stamp.PlaceLayer(stage, layerNo, stage.CellIndex(cx, cy), row + PatternPos(cx - x, patternWidth));
        }
        // Only the cells straight above and below the span are looked at, so the fill does not
        // pass through diagonal gaps.
        if (cy > 0)
            seedRow(left, right, cy - 1);
        if (cy + 1 < height)
            seedRow(left, right, cy + 1);
    }
    return true;
}

}

cMapEdit::cMapEdit(cStage& stage, cStageEdit& edit, iMapToolHost& host) : m_Stage(stage), m_Edit(edit), m_Host(host)
{
}

bool cMapEdit::Inside(int32_t x, int32_t y) const
{
    return x >= 0 && y >= 0 && x < m_Stage.m_nWidth && y < m_Stage.m_nHeight;
}

int32_t cMapEdit::EditMask()
{
    // Shift overrides the edit layer. Without Shift, an edit layer out of range gives 0 and the
    // edit touches no layer.
    return m_Host.ShiftDown() ? LayerMaskAll : LayerMask(m_Edit.m_EditLayer);
}

void cMapEdit::PushUndoForEdit()
{
    if (const int32_t mask = EditMask())
        m_Host.PushUndo(mask);
}

void cMapEdit::PushUndoLayer()
{
    // Ignores Shift, because the fill that uses it works on the edit layer alone.
    if (const int32_t mask = LayerMask(m_Edit.m_EditLayer))
        m_Host.PushUndo(mask);
}

// Pushes no undo snapshot, unlike DrawLine and DrawRect, so the caller has to have one before the
// first stamp of a stroke.
void cMapEdit::StampPattern(int32_t x, int32_t y)
{
    if (!Inside(x, y))
        return;
    cPatternStamp stamp(m_Edit, EditMask());
    const int32_t w = m_Edit.m_PatternWidth;
    const int32_t h = m_Edit.m_PatternHeight;
    // Inside has ruled out negative positions, so clipping at the right and bottom is enough. A
    // pattern 4 wide stamped at x = 8 on a map 10 wide writes its columns 0 and 1.
    for (int32_t i = 0; i < h && y + i < m_Stage.m_nHeight; ++i)
        for (int32_t j = 0; j < w && x + j < m_Stage.m_nWidth; ++j)
            stamp.PlaceCell(m_Stage, m_Stage.CellIndex(x + j, y + i), j + i * w);
    m_Host.RedrawPaletteWindows();
}

void cMapEdit::DrawLine(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY)
{
    cBusy busy(m_Host);
    PushUndoForEdit();
    cPatternStamp stamp(m_Edit, EditMask());
    // The walk the map view previews.
    std::vector<sLineCell> cells;
    LineCells(fromX, fromY, toX, toY, m_Edit.m_PatternWidth, m_Stage.m_nWidth, m_Stage.m_nHeight, cells);
    // Cells are written without a bounds check here; the walk is given the map size and has to
    // keep within it.
    for (const sLineCell& c : cells)
        stamp.PlaceCell(m_Stage, m_Stage.CellIndex(c.x, c.y), c.column);
    m_Host.RedrawPaletteWindows();
}

void cMapEdit::DrawRect()
{
    cBusy busy(m_Host);
    PushUndoForEdit();
    const int32_t mask = EditMask();
    cPatternStamp stamp(m_Edit, mask);
    const int32_t left = m_Edit.m_RectX;
    const int32_t top = m_Edit.m_RectY;
    const int32_t w = m_Edit.m_PatternWidth;
    int row = 0;
    for (int32_t i = 0; i < m_Edit.m_RectHeight && top + i < m_Stage.m_nHeight; ++i) {
        // A run starts at the left edge, so this way is taken only when that edge and the row are
        // not negative; otherwise the cells are tested one by one.
        if (w == 1 && left >= 0 && top + i >= 0) {
            // One held entry across the row: written as one run.
            const int32_t count = std::min(m_Edit.m_RectWidth, m_Stage.m_nWidth - left);
            if (count > 0)
                for (int32_t layer = 0; layer < 3; ++layer)
                    if (mask & (1 << layer))
                        stamp.PlaceRun(m_Stage, layer, m_Stage.CellIndex(left, top + i), count, row * w);
        } else {
            int column = 0;
            for (int32_t j = 0; j < m_Edit.m_RectWidth && left + j < m_Stage.m_nWidth; ++j) {
                if (Inside(left + j, top + i))
                    stamp.PlaceCell(m_Stage, m_Stage.CellIndex(left + j, top + i), row * w + column);
                // Advances for cells off the map as well, so the pattern stays aligned to the
                // rectangle's corner and not to the map edge.
                AddWrap(&column, 1, 0, w - 1);
            }
        }
        AddWrap(&row, 1, 0, m_Edit.m_PatternHeight - 1);
    }
    m_Host.RedrawPaletteWindows();
}

void cMapEdit::FloodFill(int32_t x, int32_t y)
{
    if (!Inside(x, y))
        return;
    cBusy busy(m_Host);
    PushUndoLayer();
    const int32_t layer = m_Edit.m_EditLayer;
    // Made for the edit layer alone and, unlike the other edits, with false as its last argument;
    // the one-player rule is applied once after a character fill.
    cPatternStamp stamp(m_Edit, LayerMask(layer), false);
    const int32_t w = m_Edit.m_PatternWidth;
    const int32_t h = m_Edit.m_PatternHeight;
    bool filled = true;
    switch (layer) {
    case 0:
        filled = FillLayer(m_Stage, m_Stage.m_BlockLayer, 0, x, y, stamp, w, h, BlocksDiffer);
        break;
    case 1:
        filled = FillLayer(m_Stage, m_Stage.m_CharaLayer, 1, x, y, stamp, w, h, CharasDiffer);
        // The fill copies characters without the one-player rule.
        if (filled)
            m_Stage.KeepOnePlayer();
        break;
    case 2:
        filled = FillLayer(m_Stage, m_Stage.m_ItemLayer, 2, x, y, stamp, w, h, ItemsDiffer);
        break;
    // With no valid edit layer the mask was 0, so no snapshot was pushed and nothing has changed.
    default:
        return;
    }
    // FillLayer gives up before its first write, so the map is still as it was.
    if (!filled) {
        m_Host.ReportOutOfMemory();
        return;
    }
    m_Host.RedrawPaletteWindows();
}

bool cMapEdit::SelectionRect(int32_t cursorX, int32_t cursorY, sRect& r)
{
    // A selection exists in mode 5 alone; in other modes r is left unset and the callers stop.
    if (m_Edit.m_Mode != 5)
        return false;
    // The drag may go either way, so the smaller coordinate is the corner, while the size comes
    // from the pattern size and has to match the selection already. Start 7, cursor 4 and width 4
    // give columns 4 to 7.
    r.left = std::max(0, std::min(m_Edit.m_SelStartX, cursorX));
    r.top = std::max(0, std::min(m_Edit.m_SelStartY, cursorY));
    r.width = std::min(m_Edit.m_PatternWidth, m_Stage.m_nWidth - r.left);
    r.height = std::min(m_Edit.m_PatternHeight, m_Stage.m_nHeight - r.top);
    return true;
}

namespace {

// Calls fn(cell, column, row) for each cell of the rectangle.
template <class Fn>
void ForEachSelected(const cStage& stage, int32_t left, int32_t top, int32_t width, int32_t height, Fn&& fn)
{
    for (int32_t i = 0; i < height; ++i)
        for (int32_t j = 0; j < width; ++j)
            fn(stage.CellIndex(left + j, top + i), j, i);
}

template <class T>
void CopyCells(cVector<T>& held, const cCellLayer<T>& layer, const cStage& stage, int32_t left, int32_t top,
               int32_t width, int32_t height, int32_t patternWidth, int32_t patternHeight)
{
    // The list gets the full pattern size even when the map edge cut the rectangle, so the row
    // step stays patternWidth. In a pattern 4 wide, column 1 of row 1 goes to entry 5; entries
    // past the edge stay as Reset leaves them.
    held.Reset(patternWidth * patternHeight);
    ForEachSelected(stage, left, top, width, height,
                    [&](int32_t cell, int32_t j, int32_t i) { held[i * patternWidth + j] = layer[cell]; });
}

}

void cMapEdit::CopySelection(int32_t cursorX, int32_t cursorY)
{
    sRect r;
    if (!SelectionRect(cursorX, cursorY, r))
        return;
    cBusy busy(m_Host);
    // Held lists of layers outside the mask keep their earlier contents.
    const int32_t mask = EditMask();
    const int32_t w = m_Edit.m_PatternWidth;
    const int32_t h = m_Edit.m_PatternHeight;
    if (mask & LayerMaskBlock)
        CopyCells(m_Edit.m_HeldBlocks, m_Stage.m_BlockLayer, m_Stage, r.left, r.top, r.width, r.height, w, h);
    if (mask & LayerMaskChara)
        CopyCells(m_Edit.m_HeldCharas, m_Stage.m_CharaLayer, m_Stage, r.left, r.top, r.width, r.height, w, h);
    if (mask & LayerMaskItem)
        CopyCells(m_Edit.m_HeldItems, m_Stage.m_ItemLayer, m_Stage, r.left, r.top, r.width, r.height, w, h);
}

void cMapEdit::ClearSelection(int32_t cursorX, int32_t cursorY)
{
    sRect r;
    if (!SelectionRect(cursorX, cursorY, r))
        return;
    cBusy busy(m_Host);
    // Read once before the walk, so all cells are cleared on the same layers.
    const int32_t mask = EditMask();
    ForEachSelected(m_Stage, r.left, r.top, r.width, r.height, [&](int32_t cell, int32_t, int32_t) {
        if (mask & LayerMaskBlock)
            m_Stage.m_BlockLayer.SetEmpty(cell);
        if (mask & LayerMaskChara)
            m_Stage.m_CharaLayer.SetEmpty(cell);
        if (mask & LayerMaskItem)
            m_Stage.m_ItemLayer.SetEmpty(cell);
    });
}

void cMapEdit::ReverseSelection(int32_t cursorX, int32_t cursorY)
{
    sRect r;
    if (!SelectionRect(cursorX, cursorY, r))
        return;
    // Only characters have a facing, so the edit needs their layer to be chosen, or Shift.
    if (!(m_Host.ShiftDown() || m_Edit.m_EditLayer == 1))
        return;
    cBusy busy(m_Host);
    cCellLayer<cEdChara>& layer = m_Stage.m_CharaLayer;
    ForEachSelected(m_Stage, r.left, r.top, r.width, r.height, [&](int32_t cell, int32_t, int32_t) {
        const cEdChara& c = layer[cell];
        if (c.graphicNo == 0)
            return;
        // The count is tested before the flag is read, as the list may be shorter. A set flag
        // means the facing is inherited, so the cell's own value is left alone.
        if (c.m_bbInherit.Count() > FacingInheritFlag && c.m_bbInherit[FacingInheritFlag])
            return;
        // Cells can share a record, so the change goes through Edit for this cell, and only once
        // the tests above have shown that it is needed.
        cEdChara& own = layer.Edit(cell);
        own.facingRight = own.facingRight ? 0 : 1;
    });
}

void cMapEdit::OpenCellEntry(int32_t x, int32_t y)
{
    if (!Inside(x, y))
        return;
    const int32_t cell = m_Stage.CellIndex(x, y);
    auto occupied = [&](int32_t layer) {
        switch (layer) {
        case 0:
            return m_Stage.m_BlockLayer[cell].graphicNo != 0;
        case 1:
            return m_Stage.m_CharaLayer[cell].graphicNo != 0;
        case 2:
            return m_Stage.m_ItemLayer[cell].graphicNo != 0;
        default:
            return false;
        }
    };
    // The other layers to look at, by edit layer.
    static const int32_t Others[3][2] = {{1, 2}, {2, 0}, {1, 0}};
    int32_t layer = m_Edit.m_EditLayer;
    if (layer < 0 || layer > 2)
        return;
    // An empty cell on the edit layer falls back to the other two in the table's order: from
    // items, characters are tried before blocks. The edit layer then follows the layer found.
    if (!occupied(layer)) {
        const int32_t* others = Others[layer];
        if (occupied(others[0]))
            layer = others[0];
        else if (occupied(others[1]))
            layer = others[1];
        else
            return;
        m_Edit.SetLayerKeepPrevious(layer);
    }
    // OpenEntryWindow is given just the layer, so the source and the cell have to be in place
    // before the call.
    m_Edit.m_EditSource = EditSourceMapCell;
    m_Edit.m_EditCell.layer = layer;
    m_Edit.m_EditCell.index = cell;
    m_Host.OpenEntryWindow(layer);
}
