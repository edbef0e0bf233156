#pragma once
// Tab "4" of the system settings window (dialog 250): the status window, the
// title, world-map and option menus, the title picture and the names of the
// ranking registration kinds.
#include "editor/project/syspage_win.h"

class cSysPageMenu : public cSysPage {
public:
    cSysPageMenu(cWindow* owner, cWindowManager* manager);
};
