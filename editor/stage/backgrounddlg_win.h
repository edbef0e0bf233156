#pragma once
// The background layer dialog (dialog 136, "背景"): the row editor of the
// basic settings page's layer list. It edits the layer at the list's current
// row, which lives in the page's working copy, so the stage itself changes
// only when the settings window applies.
#include "data/stagebg.h"
#include "ui/ctrlbitmap_win.h"
#include "ui/ctrlcheck_win.h"
#include "ui/ctrleditval_win.h"
#include "ui/ctrllist_win.h"
#include "ui/ctrltext_win.h"

class cBackgroundDlg : public cDialog {
public:
    // Built by the list's row-dialog operations, which hand over the list.
    cBackgroundDlg(uint16_t resId, cWindow* parent, int kind, cWindowManager* manager, cCtrl* centreOn, int centre,
                   cCtrlList<cStageBg>* list);
    ~cBackgroundDlg() override;

    int ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;

    // A colour layer has a colour number; a bitmap layer a path, speeds and
    // auto-scroll switches. The greyed fields keep their values.
    void UpdateEnable();
    // Fills the preview with the palette colour of the number in the field.
    void DrawPreview();

    cStageBg* m_lpLayer = nullptr;   // the record at the list's current row
    cStageBg m_NoLayer;              // edited when the list has no current row

    cCtrlCheckArray<int32_t> m_Checks{5};
    cCtrlArray<cCtrlElem<cCtrlText, CtrlTextParam>> m_Bitmap{1};
    cCtrlEditValArray<int32_t> m_ColourNo{1};
    cCtrlEditValArray<double> m_Speeds{2};
    cCtrlArray<cCtrlElem<cCtrlButton, CtrlIdParam>> m_Browse{1};
    cCtrlArray<cCtrlElem<cCtrlBitmap, CtrlBitmapParam>> m_Preview{1};

private:
    void Browse();
};
