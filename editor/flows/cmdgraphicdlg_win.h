#pragma once
// cCmdGraphicDlg (232, "グラフィックの変更"): the graphic kind, number and
// offset a character takes on, with the picker for the number and a 32 x 32
// preview of a default character wearing the shown graphic.
#include "editor/flows/flowcmddlg_win.h"
#include "ui/ctrlbitmap_win.h"
#include "ui/ctrlcombo_win.h"
#include "ui/ctrleditval_win.h"

class cCmdGraphicDlg : public cFlowCmdDlg {
public:
    cCmdGraphicDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit, cWindowManager* manager,
                   cCtrl* owner, int centre);

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void UpdateState() override;
    void ShowState() override;
    void OnPaint() override;
    void DrawPreview();

    cCtrlComboArray<int32_t> m_Kind{1};
    cCtrlEditValArray<int32_t> m_Values{2};   // number, offset
    cCtrlArray<cCtrlElem<cCtrlPlain, CtrlIdParam>> m_List{1};
    cCtrlArray<cCtrlElem<cCtrlBitmap, CtrlBitmapParam>> m_Preview{1};

protected:
    int OnOwnCommand(uint16_t id) override;
};
