#include "editor/stage/mainwndtoolhost_win.h"

#include "editor/stage/mainwnd_win.h"
#include "editor/stage/palettewnd_win.h"
#include "ui/messagebox.h"
#include "ui/windowmanager_win.h"

bool IsShiftDown()
{
    // As the message being handled found it: a Shift pressed after the
    // click, still in the queue, does not change what the click does.
    return GetKeyState(VK_SHIFT) < 0;
}

void cMainWndToolHost::PushUndo(int32_t layerMask)
{
    m_Wnd.PushUndo(layerMask);
}

void cMainWndToolHost::RedrawPaletteWindows()
{
    m_Wnd.RedrawPaletteWindows();
}

void cMainWndToolHost::ShowBusy(bool busy)
{
    SetCursor(LoadCursorA(nullptr, busy ? IDC_WAIT : IDC_ARROW));
}

void cMainWndToolHost::ReportOutOfMemory()
{
    OutOfMemory();
}

void cMainWndToolHost::OpenEntryWindow(int32_t layer)
{
    if (layer < 0 || layer > 2)
        return;
    cPaletteWnd* holder = m_Wnd.PaletteWindow(1, layer);
    // Without its holder the window could never be deleted after it closed.
    if (!holder)
        return;
    holder->NewEntryWindow(&m_Wnd);
}
