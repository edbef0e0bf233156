#pragma once
// The main editor window as the drawing tools see it: Shift from the
// keyboard, the window's undo snapshot and repaint, the hourglass, and the
// data window of a map cell.
#include "editor/stage/maptoolhost.h"

class cMainWnd;

// Held Shift makes the drawing tools work on all three layers.
bool IsShiftDown();

class cMainWndToolHost : public iMapToolHost {
public:
    explicit cMainWndToolHost(cMainWnd& wnd) : m_Wnd(wnd) {}

    bool ShiftDown() override { return IsShiftDown(); }
    void PushUndo(int32_t layerMask) override;
    void RedrawPaletteWindows() override;
    void ShowBusy(bool busy) override;
    // Every managed window is disabled while the data window is open; the
    // stage palette window of the layer holds it (one it held before is
    // deleted first), and the window manager deletes it once it is closed.
    void OpenEntryWindow(int32_t layer) override;
    void ReportOutOfMemory() override;

private:
    cMainWnd& m_Wnd;
};
