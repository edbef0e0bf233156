#include "editor/stage/mainwndtoolhost_win.h"

#include "editor/entries/blockdatawnd_win.h"
#include "editor/entries/charadatawnd_win.h"
#include "editor/entries/itemdatawnd_win.h"
#include "editor/stage/mainwnd_win.h"
#include "editor/stage/palettewnd_win.h"
#include "ui/messagebox.h"

#include <new>

bool IsShiftDown()
{
    return GetAsyncKeyState(VK_SHIFT) < 0;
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

namespace {

cEntryWndStandIn* NewEntryWindow(int32_t layer, cWindow* owner, cWindowManager* manager)
{
    switch (layer) {
    case 0:
        return new (std::nothrow) cBlockDataWnd(1, owner, manager);
    case 1:
        return new (std::nothrow) cCharaDataWnd(1, owner, manager);
    case 2:
        return new (std::nothrow) cItemDataWnd(1, owner, manager);
    default:
        return nullptr;
    }
}

}

void cMainWndToolHost::OpenEntryWindow(int32_t layer)
{
    if (layer < 0 || layer > 2)
        return;
    cPaletteWnd* holder = m_Wnd.PaletteWindow(1, layer);
    // Without its holder the window could never be deleted after it closed.
    if (!holder)
        return;
    cWindowManager* manager = m_Wnd.m_lpWndMgr;
    if (manager)
        manager->EnableAll(0);
    delete holder->m_lpEntryWnd;
    holder->m_lpEntryWnd = nullptr;
    cEntryWndStandIn* wnd = NewEntryWindow(layer, &m_Wnd, manager);
    if (!wnd) {
        OutOfMemory();
        return;
    }
    holder->m_lpEntryWnd = wnd;
    wnd->Register(static_cast<cPropWnd*>(wnd), &holder->m_lpEntryWnd);
    wnd->Create();
}
