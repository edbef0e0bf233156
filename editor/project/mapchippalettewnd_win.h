#pragma once
// The map-chip palette (dialog 154): the world map's chip definitions in
// five columns; a click chooses the chip the world-map pen paints. The
// world-map window creates it for its chip layer; it cannot be closed by
// itself and reopens where it was.
#include "ui/dialog_win.h"

#include <cstdint>

class cMapChipPaletteWnd : public cDialog {
public:
    // The parent is the world-map window, which the palette opens beside.
    cMapChipPaletteWnd(uint16_t resId, cWindow* parent, int kind, cWindowManager* manager);
    ~cMapChipPaletteWnd() override;

    void OnIdle() override {}
    void OnCommand(WPARAM wParam, LPARAM lParam) override { cDialog::OnCommand(wParam, lParam); }
    void OnLButtonDown(WPARAM wParam, LPARAM lParam) override;
    int ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;

    int32_t m_TopRow = 0;

private:
    void OnSize();
    void SavePlace(HWND hWnd);
};
