#include "editor/stage/charagroupwnd_win.h"

#include "app/appobjects_win.h"
#include "app/programstage.h"
#include "data/projectfolder.h"
#include "data/stage.h"
#include "editor/stage/paletteids.h"
#include "ui/ctrlregistry.h"

#include <iterator>
#include <string>

namespace {

// The main window's commands whose keys work here too: new, open, save,
// test play, redo, undo and test play of the whole game.
constexpr uint16_t ForwardedCommands[] = {40003, 40004, 40005, 40006, 40010, 40011, 40133};

POINT InitialPlace(cWindow* parent)
{
    const cWindowPos& saved = EditConfig.m_Windows[WndCharaGroup];
    if (saved.m_Saved)
        return {saved.m_X, saved.m_Y};
    // Below the main window: clear of every caption and menu, the palette
    // windows being to its right.
    RECT main = {};
    if (parent && parent->m_hWnd)
        GetWindowRect(parent->m_hWnd, &main);
    return {main.left, main.bottom + 8};
}

}

cCharaGroupWnd::cCharaGroupWnd(cWindow* parent, cWindowManager* manager)
    : cDialog(CharaGroupWndDialog, parent, WindowKindDialog, manager, InitialPlace(parent).x, InitialPlace(parent).y)
{
    for (int g = 0; g < CharaGroupCount; ++g)
        m_Groups[g].m_Param.Set(CharaGroupCtrlId(g), &m_States[g]);
}

void cCharaGroupWnd::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    RegisterCtrlsCheck(this, m_Groups);
    AddAccelerator(m_hWnd, PaletteWndAccelerators);
    for (int g = 0; g < CharaGroupCount; ++g)
        SetDlgItemTextA(m_hWnd, CharaGroupCtrlId(g), std::to_string(g).c_str());
    UpdateCtrls();
    m_Initialised = 1;
    OnPaint();
}

void cCharaGroupWnd::OnPaint()
{
    if (!m_Initialised || !m_hWnd)
        return;
    const auto used = ScanCharaGroups(ProgramStage().m_CharaLayer);
    for (int g = 0; g < CharaGroupCount; ++g) {
        m_States[g] = used[g] ? 1 : 0;
        m_Groups[g].m_Ctrl.SetCheck(m_States[g]);
    }
}

void cCharaGroupWnd::OnCommand(WPARAM wParam, LPARAM)
{
    const uint16_t id = LOWORD(wParam);
    for (uint16_t forwarded : ForwardedCommands) {
        if (id == forwarded) {
            if (m_lpParentWnd && m_lpParentWnd->m_hWnd)
                SendMessageA(m_lpParentWnd->m_hWnd, WM_COMMAND, wParam, 0);
            return;
        }
    }
    // A click on a button changes nothing: the buttons only show the stage.
    if (HIWORD(wParam) == BN_CLICKED)
        OnPaint();
}

int cCharaGroupWnd::ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_CLOSE:
        // Shown and hidden only with the palette windows.
        return 1;
    case WM_KEYDOWN:
        if (wParam == VK_SPACE && m_lpParentWnd && m_lpParentWnd->m_hWnd) {
            SendMessageA(m_lpParentWnd->m_hWnd, WM_KEYDOWN, VK_SPACE, 0);
            return 1;
        }
        break;
    case WM_DESTROY: {
        RECT rc;
        if (GetWindowRect(hWnd, &rc)) {
            EditConfig.m_Windows[WndCharaGroup].Set(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top);
            EditConfig.SaveFile(ProjectPath(PathEditConfig));
        }
        break;
    }
    default:
        break;
    }
    return DefProc(hWnd, msg, wParam, lParam);
}
