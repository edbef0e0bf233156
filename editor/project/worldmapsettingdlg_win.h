#pragma once
// The world-map settings dialog (153): the map's size, the start cell and
// the background (a colour, and an image drawn over it). Size edits work on
// copies; every field is written only by OK, which resizes the map, reloads
// the background image from a new path and tells the world-map window.
#include "ui/ctrlbitmap_win.h"
#include "ui/ctrlcheck_win.h"
#include "ui/ctrleditval_win.h"
#include "ui/ctrltext_win.h"
#include "ui/dialog_win.h"

class cWorldMapSettingDlg : public cDialog {
public:
    cWorldMapSettingDlg(uint16_t resId, cWindow* parent, int kind, cWindowManager* manager);
    ~cWorldMapSettingDlg() override;

    int ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;

    // The swatch shows the colour the colour field holds.
    void DrawSwatch();

    int32_t m_Width = 0;
    int32_t m_Height = 0;
    cCtrlEditValArray<int32_t> m_Numbers{5};
    cCtrlCheckArray<int32_t> m_UseImage{1};
    cCtrlArray<cCtrlElem<cCtrlText, CtrlTextParam>> m_Image{1};
    cCtrlArray<cCtrlElem<cCtrlButton, CtrlIdParam>> m_Browse{1};
    cCtrlArray<cCtrlElem<cCtrlBitmap, CtrlBitmapParam>> m_Swatch{1};

private:
    void Browse();
    void OnOk();
};
