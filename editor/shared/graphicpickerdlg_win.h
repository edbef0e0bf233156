#pragma once
// The graphic picker (dialog 276): one sheet of 32-pixel graphics; a click
// picks the cell under the cursor. A white frame follows the mouse.
#include "ui/dialog_win.h"

#include <cstdint>

class cGraphicPickerDlg : public cDialog {
public:
    // Centred over the anchor control (the "一覧" button beside the number field).
    cGraphicPickerDlg(int16_t* result, int sheet, cWindow* parent, cWindowManager* manager, cCtrl* anchor);
    ~cGraphicPickerDlg() override { Destroy(); }

    int ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;

    int32_t m_Hover = 0;           // the cell under the cursor at the last paint
    int16_t* m_lpResult = nullptr;
    int32_t m_Sheet = 0;
};

// Runs the picker modally on a sheet (0 blocks, 1 characters, 2 items, 3
// shots, 4 marks): 1 with the picked cell in result, 0 when it was closed
// (result unchanged) or could not be made.
int RunGraphicPicker(int16_t* result, int sheet, cWindow* parent, cCtrl* anchor);
// The same by graphic kind (PickerSheetForKind); the special bitmap kind has
// no sheet: 0 at once, no window.
int OpenGraphicPicker(int16_t* result, int kind, cWindow* parent, cCtrl* anchor);
