/*
 * Edits one effect frame through two number fields, the cell and the display time. The constructor
 * chooses the frame and binds the fields to it; OnInitDialog registers and fills them.
 */
#include "editor/project/effectframedlg_win.h"

#include "editor/project/databaseids.h"

cEffectFrameDlg::cEffectFrameDlg(uint16_t resId, cWindow* parent, int kind, cWindowManager* manager,
                                 cCtrl* centreOn, int centre, cCtrlList<cDbEffectFrame>* list)
    : cDbSubDlg(resId, parent, kind, manager, centreOn, centre)
{
    const int row = list ? list->GetCurData() : -1;
    // The fields keep pointers into the list's vector, so its rows must stay in place while the
    // dialog is open.
    m_lpFrame = row >= 0 ? &list->WorkVec()->At(row) : &m_NoFrame;
    m_Values[0].m_Param.Set(EffectFrameCellId, &m_lpFrame->m_Frame, 0, 640, EffectFrameCellSpinId, 1);
    m_Values[1].m_Param.Set(EffectFrameTimeId, &m_lpFrame->m_Time, 0, 999, EffectFrameTimeSpinId, 1);
}

void cEffectFrameDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDbSubDlg::OnInitDialog(wParam, lParam);
    RegisterCtrlsEditVal(this, m_Values);
    UpdateCtrls();
    m_Initialised = 1;
}
