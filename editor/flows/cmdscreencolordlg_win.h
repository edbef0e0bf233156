#pragma once
// cCmdScreenColorDlg (238, "画面の色を変更"): the colour and strength the
// screen is tinted with, or a return to the normal colours, the time the
// change takes and an optional flash. The preview shows the slider colour
// at full strength.
#include "editor/flows/flowcmddlg_win.h"
#include "ui/ctrlbitmap_win.h"
#include "ui/ctrlcheck_win.h"
#include "ui/ctrleditval_win.h"
#include "ui/ctrlslider_win.h"

class cCmdScreenColorDlg : public cFlowCmdDlg {
public:
    cCmdScreenColorDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit,
                       cWindowManager* manager, cCtrl* owner, int centre);

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void UpdateState() override;
    void OnPaint() override;
    void DrawPreview();

    enum { CheckRestore, CheckFlash };
    enum { ValueTime, ValueFlashCount };

    cCtrlSliderArray m_Sliders{4};   // R, G, B, strength
    cCtrlCheckArray<int32_t> m_Checks{2};
    cCtrlEditValArray<int32_t> m_Values{2};
    cCtrlArray<cCtrlElem<cCtrlBitmap, CtrlBitmapParam>> m_Preview{1};
};
