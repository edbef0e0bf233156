/*
 * Implements the pump and the recording dialog of the window tests. PumpMessages hands messages on
 * to ClassProc, which records each one, lets DefProc do the framework's work and only then runs a
 * hook, so a hook sees the finished state.
 */
#include "tests/win/uitest_win.h"

#include "ui/topwindow_win.h"

#include <algorithm>

void PumpMessages(cWindowManager* manager, int rounds)
{
    for (int r = 0; r < rounds; ++r) {
        MSG msg;
        int handled = 0;
        // The limits end the pump even if handlers keep posting: with the default 20 rounds, at
        // most 20 x 1000 messages are handled.
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE) && handled < 1000) {
            ++handled;
            if (manager && manager->PreTranslate(&msg))
                continue;
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        if (!handled)
            break;
    }
}

int cTestDialog::ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    messages.push_back(msg);
    int result = DefProc(hWnd, msg, wParam, lParam);
    switch (msg) {
    case WM_CLOSE:
        Close(0);
        return 1;
    case WM_APP:
        if (onApp)
            onApp(*this);
        return 1;
    default:
        // Skipped while the object has no window handle.
        if (onMessage && m_hWnd)
            onMessage(*this);
        return result;
    }
}

void cTestDialog::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    if (onInit)
        onInit(*this);
    UpdateCtrls();
    m_Initialised = 1;
}

void cTestDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // A command that PreCommand refuses is neither dispatched nor recorded.
    if (!PreCommand(wParam))
        return;
    cDialog::OnCommand(wParam, lParam);
    commands.push_back(wParam);
    if (onCommand)
        onCommand(*this, wParam);
    RedrawList();
}

int cTestDialog::Count(UINT msg) const
{
    return static_cast<int>(std::count(messages.begin(), messages.end(), msg));
}

const char* TestTopClass()
{
    static bool registered = false;
    if (!registered) {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = cTopWindow::WndProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "FrameworkTestTop";
        wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
        // Windows takes a system colour as a brush when it is given as its index plus one.
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        RegisterClassA(&wc);
        registered = true;
    }
    return "FrameworkTestTop";
}
