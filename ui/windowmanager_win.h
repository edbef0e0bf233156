#pragma once
// cWindowManager: knows every modeless window and every open property sheet,
// and is offered each message of the main loop first: accelerators of the
// active window, removal of sheets the user closed, dialog navigation.
#include "ui/managedwindows.h"

#include <windows.h>

class cWindow;
class cPropWnd;

class cWindowManager : public cManagedWindows<cWindow, cPropWnd> {
public:
    // Non-zero when the message was consumed; the main loop then neither
    // translates nor dispatches it.
    int PreTranslate(MSG* msg);
    void ShowAll(int flag);
    void EnableAll(int flag);
};
