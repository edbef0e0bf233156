#pragma once
// Tab "6" of the system settings window (dialog 272): for ten System.ini
// settings of the game, the key it looks up and the default it uses when the
// key is missing, and the real colour depth in full screen for depth 0. A
// default edit takes a number (0..99) or a text by its record's kind when the
// page is built.
#include "editor/project/syspage_win.h"

class cSysPageIni : public cSysPage {
public:
    cSysPageIni(cWindow* owner, cWindowManager* manager);
};
