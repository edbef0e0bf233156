#pragma once
// The harness of the window tests: a dialog class that records what reaches
// it, a control that records its operations, and a message pump that goes
// through the window manager like the main loop.
#include "ui/dialog_win.h"
#include "ui/windowmanager_win.h"

#include <functional>
#include <vector>

#include "tests/win/framework_ids.h"

// Processes what is queued (bounded), offering each message to the manager first.
void PumpMessages(cWindowManager* manager, int rounds = 20);

// A control that records the operations the dialog runs on it.
class cProbeCtrl : public cCtrl {
public:
    explicit cProbeCtrl(int kind = KindPlain) { m_Kind = kind; }
    void OnChange() override { ++changes; }
    void OnKillFocus() override { ++killFocus; }
    void BeginUpdate() override { ++begins; }
    void EndUpdate() override { ++ends; }
    int OnScroll(WPARAM wParam, LPARAM) override
    {
        scrolls.push_back(LOWORD(wParam));
        return 0;
    }
    void OnKey(UINT vk, LPARAM, int ctrlHeld) override { keys.push_back({ vk, ctrlHeld }); }

    struct sKey {
        UINT vk;
        int ctrl;
    };
    int changes = 0, killFocus = 0, begins = 0, ends = 0;
    std::vector<int> scrolls;
    std::vector<sKey> keys;
};

class cTestDialog : public cDialog {
public:
    using cDialog::cDialog;
    ~cTestDialog() override { Destroy(); }

    int ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override { ++paints; }

    // Runs after the base initialisation (attach and register controls here).
    std::function<void(cTestDialog&)> onInit;
    // Runs on WM_APP (post it to drive a modal dialog from inside its loop).
    std::function<void(cTestDialog&)> onApp;
    // Runs for every command after the base dispatch.
    std::function<void(cTestDialog&, WPARAM)> onCommand;
    // Runs after every other message the class procedure handled, as a
    // window with a popup menu asks for its right click there.
    std::function<void(cTestDialog&)> onMessage;

    std::vector<UINT> messages;   // every message the class procedure saw
    std::vector<WPARAM> commands;
    int paints = 0;

    int Count(UINT msg) const;
};

// Window class for top windows of the tests (cTopWindow::WndProc).
const char* TestTopClass();
