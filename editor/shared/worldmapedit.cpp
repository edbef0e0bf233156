/*
 * Holds the editing state between mouse events and turns pen actions into map changes. SetLayer
 * swaps tool, selection and stamp size through m_LayerStates, while the chips in m_Stamp are
 * shared by both layers. Chips reach the stamp from SelectChip or a BeginCopy and EndCopy drag and
 * are painted by StampChips; events come from SelectTemplate, and EventPlacing and EventForCell
 * settle how one lands. RecordEdit has to run before the map is changed, since Undo and Redo swap
 * in whole grids and event lists.
 */
#include "editor/shared/worldmapedit.h"

#include "base/platform.h"
#include "editor/shared/worldmaplayerview.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

void cWorldMapEdit::Reset(const cWorldMap& map)
{
    m_EditLayer = 0;
    m_Tool = 0;
    m_RightDrag = 0;
    m_EventAtCursor = nullptr;
    m_ClipboardFilled = 0;
    m_Selection = 0;
    m_TemplateRow = 0;
    m_AnchorX = -1;
    m_AnchorY = -1;
    m_StampWidth = 1;
    m_StampHeight = 1;
    m_Dragging = 0;
    m_CursorX = 0;
    m_CursorY = 0;
    m_LayerStates[0] = WorldLayerState{};
    // With templates the event layer starts on template 0, so the edit buffer takes its copy to
    // match selection 0. Without any, the state equals what SelectTemplate leaves for a row
    // without a template: selection -1 and a 0 x 0 stamp, for which EventPlacing answers Nothing.
    if (!map.m_PaletteEvents.empty()) {
        m_EditBuffer = map.m_PaletteEvents[0];
        m_LayerStates[1] = WorldLayerState{};
    } else {
        m_LayerStates[1] = WorldLayerState{0, 0, -1, -1, 0, 0};
    }
    // Snapshots of an earlier session must go, or Undo would put the old map's grid into the new
    // one.
    ClearUndo();
}

void cWorldMapEdit::SetLayer(int32_t layer, iWorldMapLayerView* view)
{
    if (layer != 0 && layer != 1)
        return;
    // The save has to come first, because the restore overwrites the same fields. Choosing the
    // current layer again skips the swap but still refreshes the view and opens the palette.
    if (m_EditLayer != layer) {
        SaveLayerState(m_EditLayer);
        RestoreLayerState(layer);
    }
    m_EditLayer = layer;
    if (!view)
        return;
    view->UpdateLayerButtons();
    view->UpdateLayerMenu();
    if (layer == 0)
        view->OpenChipPalette();
    else
        view->OpenEventPalette();
}

void cWorldMapEdit::SetTool(int32_t tool)
{
    m_Tool = tool;
    // EndCopy and CancelCopy call SetTool with the unchanged tool to get here: tool 0 drops the
    // right-drag flag set by BeginCopy, another tool keeps it.
    if (tool == 0)
        m_RightDrag = 0;
}

void cWorldMapEdit::SaveLayerState(int32_t layer)
{
    if (layer != 0 && layer != 1)
        return;
    m_LayerStates[layer] = {m_Tool, m_RightDrag, m_Selection, m_TemplateRow, m_StampWidth, m_StampHeight};
}

void cWorldMapEdit::RestoreLayerState(int32_t layer)
{
    if (layer != 0 && layer != 1)
        return;
    const WorldLayerState& s = m_LayerStates[layer];
    m_Tool = s.tool;
    m_RightDrag = s.rightDrag;
    m_Selection = s.selection;
    m_TemplateRow = s.templateRow;
    m_StampWidth = s.stampWidth;
    m_StampHeight = s.stampHeight;
}

uint64_t cWorldMapEdit::SnapshotSize(const cVector<int32_t>& grid, const cVector<cWorldMapEvent>& events)
{
    // A 100 x 100 grid with two one-page events gives 40000 + 2 * (76 + 16) = 40184.
    uint64_t size = 4 * static_cast<uint64_t>(grid.size());
    for (const auto& event : events)
        size += 76 + 16 * static_cast<uint64_t>(event.m_Pages.size());
    return size;
}

int cWorldMapEdit::PushUndo(ChipSnapshots& chips, EventSnapshots& events, const cWorldMap& map)
{
    if (Platform().FreePhysMemory() <= SnapshotSize(map.m_Grid, map.m_Events)) {
        ClearUndo();
        return 0;
    }
    // Only the chip list is counted, so both lists of a pair must grow and shrink together. At a
    // depth of 3, the fourth push drops the oldest snapshot and the pair holds 3 again.
    while (chips.Count() >= WorldUndoDepth) {
        chips.pop_front();
        events.pop_front();
    }
    chips.push_back(map.m_Grid);
    events.push_back(map.m_Events);
    return 1;
}

int cWorldMapEdit::RecordEdit(const cWorldMap& map)
{
    const int pushed = PushUndo(m_UndoChips, m_UndoEvents, map);
    // Redo snapshots belong to the course of editing that this edit leaves; restoring one
    // afterwards would overwrite the new edit.
    m_RedoChips.clear();
    m_RedoEvents.clear();
    return pushed;
}

// The snapshot is taken off its pair before the present state is pushed, so
// a push refused for memory (which empties every stack) still restores it.
int cWorldMapEdit::RestoreFrom(ChipSnapshots& fromChips, EventSnapshots& fromEvents, ChipSnapshots& toChips,
                               EventSnapshots& toEvents, cWorldMap& map)
{
    if (fromChips.empty() || fromEvents.empty())
        return 0;
    cVector<int32_t> grid = std::move(fromChips.back());
    cVector<cWorldMapEvent> placed = std::move(fromEvents.back());
    fromChips.pop_back();
    fromEvents.pop_back();
    PushUndo(toChips, toEvents, map);
    map.m_Grid = std::move(grid);
    map.m_Events = std::move(placed);
    // The event list has just been replaced, so a pointer into the old one must not survive.
    m_EventAtCursor = nullptr;
    return 1;
}

void cWorldMapEdit::Undo(cWorldMap& map)
{
    RestoreFrom(m_UndoChips, m_UndoEvents, m_RedoChips, m_RedoEvents, map);
}

void cWorldMapEdit::Redo(cWorldMap& map)
{
    RestoreFrom(m_RedoChips, m_RedoEvents, m_UndoChips, m_UndoEvents, map);
}

void cWorldMapEdit::ClearUndo()
{
    m_UndoChips.clear();
    m_UndoEvents.clear();
    m_RedoChips.clear();
    m_RedoEvents.clear();
}

CursorPos cWorldMapEdit::CursorCell(int32_t pixelX, int32_t pixelY, int32_t canvasWidth, int32_t canvasHeight,
                                    int32_t originX, int32_t originY)
{
    // The inner max keeps the upper bound at 0 or more for an empty canvas, since std::clamp needs
    // its bounds in order.
    pixelX = std::clamp(pixelX, 0, std::max(canvasWidth - 1, 0));
    pixelY = std::clamp(pixelY, 0, std::max(canvasHeight - 1, 0));
    CursorPos pos;
    // Pixel 70 with origin 5 is cell 5 + 70 / 32 = 7, and its left edge in the view is 2 * 32 =
    // 64.
    pos.x = originX + pixelX / WorldCellSize;
    pos.y = originY + pixelY / WorldCellSize;
    pos.viewX = pixelX / WorldCellSize * WorldCellSize;
    pos.viewY = pixelY / WorldCellSize * WorldCellSize;
    return pos;
}

void cWorldMapEdit::SelectChip(int32_t chip)
{
    m_Selection = chip;
    m_Stamp[0][0] = chip;
    m_StampWidth = 1;
    m_StampHeight = 1;
}

void cWorldMapEdit::SelectTemplate(const cVector<cWorldMapEvent>& templates, int32_t row, int32_t data)
{
    m_TemplateRow = row;
    if (templates.IsIndex(data)) {
        m_Selection = data;
        // This is a copy, so edits to the buffer leave the palette's template as it was.
        m_EditBuffer = templates[data];
        m_StampWidth = 1;
        m_StampHeight = 1;
    } else {
        m_Selection = -1;
        m_StampWidth = 0;
        m_StampHeight = 0;
    }
}

int32_t cWorldMapEdit::StampChips(cWorldMap& map, int32_t x, int32_t y) const
{
    int32_t written = 0;
    const int32_t height = std::min(m_StampHeight, WorldStampRows);
    const int32_t width = std::min(m_StampWidth, WorldStampColumns);
    for (int32_t j = 0; j < height && y + j < map.m_nHeight; ++j) {
        // A row above the map is skipped without ending the loop, as later rows may still land on
        // it: a stamp 5 high at y = -2 paints its rows 2 to 4 onto map rows 0 to 2.
        if (y + j < 0)
            continue;
        for (int32_t i = 0; i < width && x + i < map.m_nWidth; ++i)
            if (map.SetChipAt(x + i, y + j, m_Stamp[j][i]))
                ++written;
    }
    return written;
}

bool cWorldMapEdit::StampChanges(const cWorldMap& map, int32_t x, int32_t y) const
{
    const int32_t height = std::min(m_StampHeight, WorldStampRows);
    const int32_t width = std::min(m_StampWidth, WorldStampColumns);
    for (int32_t j = 0; j < height; ++j)
        for (int32_t i = 0; i < width; ++i) {
            const int32_t chip = m_Stamp[j][i];
            // Cells off the map or beyond the stored grid, and values that are no chip, cannot
            // count as a change. IsCell is tested first so that the index is computed for real
            // cells only.
            if (!map.IsCell(x + i, y + j) || map.CellIndex(x + i, y + j) >= map.m_Grid.Count() ||
                !map.m_Chips.IsIndex(chip))
                continue;
            if (map.ChipIndexAt(x + i, y + j) != chip)
                return true;
        }
    return false;
}

void cWorldMapEdit::BeginCopy(int32_t x, int32_t y)
{
    m_AnchorX = x;
    m_AnchorY = y;
    m_RightDrag = 1;
    // The rectangle replaces any palette choice, and -1 marks that no entry is selected.
    m_Selection = -1;
    m_Dragging = 1;
}

void cWorldMapEdit::EndCopy(const cWorldMap& map, int32_t x, int32_t y)
{
    // The drag may run in any direction. From anchor 7 to x = 3 the left edge is 3 and the width
    // |3 - 7| + 1 = 5; on a map 6 wide it is cut to 6 - 3 = 3.
    const int32_t left = std::min(m_AnchorX, x);
    const int32_t top = std::min(m_AnchorY, y);
    // The rectangle is cut to the map, so no cell of the stamp keeps a value
    // of an earlier copy, and to the stamp, which a larger map can exceed.
    m_StampWidth = std::clamp(std::min(std::abs(x - m_AnchorX) + 1, map.m_nWidth - left), 0, WorldStampColumns);
    m_StampHeight = std::clamp(std::min(std::abs(y - m_AnchorY) + 1, map.m_nHeight - top), 0, WorldStampRows);
    for (int32_t j = 0; j < m_StampHeight; ++j)
        for (int32_t i = 0; i < m_StampWidth; ++i)
            m_Stamp[j][i] = map.ChipIndexAt(left + i, top + j);
    SetTool(m_Tool);
    m_Dragging = 0;
}

void cWorldMapEdit::CancelCopy()
{
    // The stamp keeps its earlier chips and size, while the selection stays at the -1 BeginCopy
    // gave it.
    SetTool(m_Tool);
    m_Dragging = 0;
}

eWorldEventPlacing cWorldMapEdit::EventPlacing(const cWorldMap& map, int32_t x, int32_t y, bool editPlaced,
                                               bool editBeforePlacing) const
{
    if (m_Selection < 0 || m_StampWidth < 1 || m_StampHeight < 1 || !map.IsCell(x, y))
        return eWorldEventPlacing::Nothing;
    // An event already at the cell wins over editBeforePlacing, so with both options on its own
    // dialog opens and not one for the template.
    if (editPlaced && map.HasEventAt(x, y))
        return eWorldEventPlacing::EditPlaced;
    if (editBeforePlacing)
        return eWorldEventPlacing::EditBeforePlace;
    return eWorldEventPlacing::PlaceAtOnce;
}

bool cWorldMapEdit::PenTakesUndo(const cWorldMap& map, int32_t x, int32_t y, bool editPlaced,
                                 bool editBeforePlacing) const
{
    if (m_EditLayer == 0)
        return true;
    // These are the two dialog cases of EventPlacing; a change to one method needs the same change
    // in the other.
    return !((editPlaced && map.HasEventAt(x, y)) || editBeforePlacing);
}

cWorldMapEvent cWorldMapEdit::EventForCell(const cWorldMap& map, const cWorldMapEvent& source, int32_t x, int32_t y,
                                           bool autoNumber)
{
    cWorldMapEvent event = source;
    event.m_nX = x;
    event.m_nY = y;
    if (autoNumber) {
        const cWorldMapEvent* replaced = nullptr;
        // The first event at the cell is the one to be replaced. Passing it on lets its numbers
        // count as free, so placing over a world need not use up a new number.
        for (const auto& placed : map.m_Events)
            if (placed.m_nX == x && placed.m_nY == y) {
                replaced = &placed;
                break;
            }
        map.NumberNewWorlds(event, replaced);
    }
    return event;
}

void cWorldMapEdit::CopyToClipboard(const cWorldMapEvent& event)
{
    m_ClipboardEvent = event;
    // The flag alone tells whether the clipboard is filled; Reset lowers it and leaves the old
    // event in m_ClipboardEvent.
    m_ClipboardFilled = 1;
}

WorldEventMarker cWorldMapEdit::MarkerOf(const cWorldMapEvent& event, int32_t originX, int32_t originY)
{
    WorldEventMarker marker;
    if (event.m_Pages.empty())
        return marker;
    const cWorldMapEventPage& page = event.m_Pages[0];
    marker.shown = true;
    // Only the first page decides the marker. An event at cell 4, 3 with the view's origin at 1, 1
    // gets x = 3 * 32 + 15 = 111 and y = 2 * 32 + 1 = 65, near the top right of its cell.
    marker.x = (event.m_nX - originX) * WorldCellSize + 15;
    marker.y = (event.m_nY - originY) * WorldCellSize + 1;
    marker.srcX = page.m_nWorldNumber != 0 ? 0 : WorldCellSize;
    marker.srcY = page.m_nGraphic * WorldCellSize;
    marker.numbered = page.m_nType == WorldEventWorld && page.m_nWorldNumber != 0;
    marker.number = page.m_nWorldNumber;
    const size_t digits = std::to_string(page.m_nWorldNumber).size();
    // The text moves left as it grows to stay over the marker: at x = 111, number 7 starts at 115,
    // 12 at 111 and 123 at 103.
    marker.textX = digits <= 1 ? marker.x + 4 : digits == 2 ? marker.x : marker.x - 8;
    return marker;
}
