#pragma once
// Tab "2" of the system settings window (dialog 277): lives, the rules of
// story, challenge and free mode and of single-stage test play, and the
// ranking of each mode. Slot 3 of the lives and ranking lists (test play)
// has no control here.
#include "editor/project/syspage_win.h"

class cSysPageMode : public cSysPage {
public:
    cSysPageMode(cWindow* owner, cWindowManager* manager);
};
