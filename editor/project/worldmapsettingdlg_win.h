#pragma once
// The world-map settings dialog (153): size, start cell and background of
// the world map. Until its controls are built it changes nothing and
// answers as Cancel does.
#include "ui/dialog_win.h"

class cWorldMapSettingDlg : public cDialog {
public:
    cWorldMapSettingDlg(uint16_t resId, cWindow* parent, int kind, cWindowManager* manager);
    ~cWorldMapSettingDlg() override;

    // 1 when the map was changed.
    int DoModal(int flags);
};
