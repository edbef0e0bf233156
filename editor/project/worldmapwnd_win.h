#pragma once
// The world-map editor window (dialog 152). Until the world-map editor is
// built it is an empty modeless window; the main editor window opens it with
// every other window hidden and disabled, and closing it hands the editor
// back to the main window as the finished window will.
#include "ui/dialog_win.h"

class cWorldMapWnd : public cDialog {
public:
    cWorldMapWnd(uint16_t resId, cWindow* parent, int kind, cWindowManager* manager);
    ~cWorldMapWnd() override { Destroy(); }

    int ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;

    // Shows or hides the world-map window with its two palette windows.
    void Show() { cWindow::Show(1); }
    void Hide() { cWindow::Show(0); }

    // The world-map window answers its own minimise without minimising, so
    // this stays 0.
    int32_t m_Minimised = 0;

private:
    // Set when the author closes the window; a window destroyed with the
    // program hands nothing back.
    int32_t m_Closing = 0;
};

constexpr uint16_t WorldMapWndDialog = 152;
