#pragma once
// cWindowManager: knows every modeless window and every open property sheet,
// and is offered each message of the main loop first: accelerators of the
// active window, removal of sheets the user closed, dialog navigation.
#include "ui/managedwindows.h"

#include <windows.h>

class cWindow;
class cWindowHold;
class cPropWnd;

class cWindowManager : public cManagedWindows<cWindow, cPropWnd> {
public:
    // Non-zero when the message was consumed; the main loop then neither
    // translates nor dispatches it.
    int PreTranslate(MSG* msg);
    // Hides every listed window and sheet that has a window: the opener's own
    // step aside (its step back shows what it wants shown again).
    void HideAll();
    // A run's hold on every listed window and sheet that has a window, held
    // disabled; the run gives back through the hold exactly what it took.
    void HoldAll(cWindowHold& hold);
};
