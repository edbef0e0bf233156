#pragma once
// cEffectFrameDlg: the effect frame dialog "アニメ" (236), the row editor of
// the effect page's frame list. It edits the frame at the list's current row
// inside the page's edit copy; its edits write only on OK.
#include "data/dbeffectframe.h"
#include "editor/project/dbsubdlg_win.h"
#include "ui/ctrleditval_win.h"
#include "ui/ctrllist_win.h"

class cEffectFrameDlg : public cDbSubDlg {
public:
    cEffectFrameDlg(uint16_t resId, cWindow* parent, int kind, cWindowManager* manager, cCtrl* centreOn, int centre,
                    cCtrlList<cDbEffectFrame>* list);
    ~cEffectFrameDlg() override { Destroy(); }

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;

    cDbEffectFrame* m_lpFrame = nullptr;
    cDbEffectFrame m_NoFrame;   // edited when the list has no current row

private:
    cCtrlEditValArray<int32_t> m_Values{2};
};
