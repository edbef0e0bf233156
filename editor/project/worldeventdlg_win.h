#pragma once
// The world-map event dialog (161): edits one event, its name and pages, on
// a copy that OK writes back. Until the dialog's controls are built it
// accepts at once, doing what its OK does: the undo point of the world-map
// window, the copy written back and the map marked.
#include "data/worldmapevent.h"
#include "ui/dialog_win.h"

// What the dialog is opened on: the event it writes back into, and whether
// that event was inserted for it.
struct sWorldEventSource {
    cWorldMapEvent* target = nullptr;
    int32_t inserted = 0;
};

class cWorldEventDlg : public cDialog {
public:
    cWorldEventDlg(uint16_t resId, cWindow* parent, int kind, cWindowManager* manager, cCtrl* centreOn, int centre,
                   const sWorldEventSource& source);
    ~cWorldEventDlg() override;

    // 1 when the event was written back; 0 without a target.
    int DoModal(int flags);

    cWorldMapEvent* m_lpTarget = nullptr;
    int32_t m_Inserted = 0;
    cWorldMapEvent m_Event;

private:
    int OnOk();
};
