#pragma once
// What the windows the stage editor opens tell it back, and all they see of
// it: the refreshes after they changed what the stage shows, an entry window
// the author closed, an undo point of the map before an entry's change, and
// the accelerator table they borrow. The main editor window implements it;
// the entry, flow and project editors never see the main window itself.
#include <cstdint>

// The stage editor's accelerator table, which the world-map editor borrows.
constexpr uint16_t MainWndAccelerators = 105;

class iEditorHost {
public:
    virtual ~iEditorHost() = default;

    // An undo snapshot of the layers of the mask; the redo history goes.
    virtual void PushUndo(int layerMask) = 0;

    // An entry window opened from a map cell, a palette window or the
    // project options closed.
    virtual void OnBlockEntryClosed() = 0;
    virtual void OnCharaEntryClosed() = 0;
    virtual void OnItemEntryClosed() = 0;
    // An entry window wrote a map cell or a palette entry back (OK or 適用),
    // whose look the map and the palette windows show.
    virtual void RefreshAfterEntry() = 0;

    // The windows that hid the stage editor closed, or applied a change.
    virtual void RefreshAfterStageSettings() = 0;
    virtual void RefreshAfterWorldMap() = 0;
    virtual void RefreshAfterDatabase() = 0;
    virtual void RefreshAfterSettings() = 0;
    virtual void RefreshAfterPrjOption() = 0;
};

// The stage editor of the running program, or null while it has no window.
iEditorHost* EditorHost();
