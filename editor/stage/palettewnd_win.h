#pragma once
// A palette window (dialog 103), one of six: the common and the stage
// palette, each for blocks, characters and items. Until the stage editor is
// built it is an empty window with its title that start-up creates and the
// idle tick repaints; the stage editor replaces this file.
#include "ui/dialog_win.h"

class cPropWnd;

class cPaletteWnd : public cDialog {
public:
    // stage: 0 common palette, 1 stage palette; kind: 0 block, 1 character, 2 item.
    cPaletteWnd(cWindow* parent, cWindowManager* manager, int stage, int kind);
    // Deletes the entry window it holds, then its own window.
    ~cPaletteWnd() override;

    int ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;

    // Fits the window to its list after the entry count changed.
    void UpdateSize() {}
    // Shows the tool as the checked tool button.
    void SetToolButtons(int tool) {}

    // The entry window of this window's kind that it opened, or null.
    cPropWnd* OpenEntryWnd() const { return m_lpEntryWnd; }
    const char* Title() const;

    int32_t m_Stage;
    int32_t m_EntryKind;
    cPropWnd* m_lpEntryWnd = nullptr;
};

constexpr uint16_t PaletteWndDialog = 103;
