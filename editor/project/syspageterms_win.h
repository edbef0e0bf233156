#pragma once
// Tab "5" of the system settings window (dialog 251): the 28 terms the game
// uses in its displays and menus.
#include "editor/project/syspage_win.h"

class cSysPageTerms : public cSysPage {
public:
    cSysPageTerms(cWindow* owner, cWindowManager* manager);
};
