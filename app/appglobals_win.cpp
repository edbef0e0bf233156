/*
 * Holds the process-wide state and offers MainWnd, possibly null, as the editor host.
 */
#include "app/appglobals_win.h"

#include "editor/stage/mainwnd_win.h"

int AppActive = 0;
uint8_t AppStarted = 0;
int RefocusPending = 0;
int EditorMode = 0;
int TestPlayRunning = 0;
cMainWnd* MainWnd = nullptr;

iEditorHost* EditorHost()
{
    return MainWnd;
}
