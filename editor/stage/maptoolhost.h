#pragma once
// What the map tools need of the window they work in: the Shift key, the
// undo snapshot with its buttons, the repaint of the palette windows, the
// hourglass, the data window of a map cell and the out-of-memory report.
// Tests give the Shift state and record the rest.
#include <cstdint>

class iMapToolHost {
public:
    virtual ~iMapToolHost() = default;
    // Held Shift makes the tools work on all three layers.
    virtual bool ShiftDown() = 0;
    // An undo snapshot of the layers of the mask; the redo history goes.
    virtual void PushUndo(int32_t layerMask) = 0;
    virtual void RedrawPaletteWindows() {}
    // The hourglass while an edit runs (busy), the arrow after it.
    virtual void ShowBusy(bool busy) {}
    // Opens the data window of the map cell that the editing state names
    // as the cell under edit, on that layer.
    virtual void OpenEntryWindow(int32_t layer) {}
    virtual void ReportOutOfMemory() {}
};
